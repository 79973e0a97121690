#pragma once
// A list box whose items can be dragged into other list boxes (the drop
// targets) or to another place in itself, and deleted with the Delete key.
// A click toggles an item's selection: the list is meant to allow several.
// Every change is told to the parent as a posted LBN_SELCHANGE.

#include "framework/ui/Gui.h"

class CZKDragListBox : public CListBox
{
    DECLARE_DYNAMIC(CZKDragListBox)
public:
    CZKDragListBox();

    // A list that accepts this list's items; this list itself, to let its
    // items be reordered. Not owned: it must outlive this list's drags.
    void AddDropTarget(CListBox* pList) { m_targets.Add(pList); }
    void RemoveDropTargets() { m_targets.RemoveAll(); }
    void SetAllowDelete(BOOL bAllow) { m_bAllowDelete = bAllow; }

    // The item of a list whose rectangle holds a client point, searched
    // from the top visible item; -1 when none.
    static int ItemAtPoint(const CListBox& list, POINT point);
    // The first drop target whose window holds the client point, or NULL.
    CListBox* DropTargetAt(POINT point) const;

    BOOL m_bDragActive;         // the mouse moved with an item held
    int m_nPressedItem;         // -1 when none
    BOOL m_bTracking;
    CString m_strDragText;
    BOOL m_bAllowDelete;
    CPtrArray m_targets;        // CListBox*

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);

    // Posts LBN_SELCHANGE to the parent, as list nID.
    void NotifyParent(int nID);
    // Drops the held item at a client point.
    void Drop(POINT point);

    DECLARE_MESSAGE_MAP()
};
