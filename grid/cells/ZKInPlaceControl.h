#pragma once
// What an in-place control of a cell knows of its cell. Each control keeps
// its own cell, so that with several controls open (cells in edit mode 4)
// a key or a lost focus acts on the control's own cell, not on whichever
// cell opened a control last. The cell clears it before it lets go of the
// control.

#include "framework/ui/Gui.h"

class CZKGridCellObject;

class CZKInPlaceControl
{
public:
    explicit CZKInPlaceControl(CZKGridCellObject* pCell) : m_pOwnerCell(pCell) {}
    virtual ~CZKInPlaceControl() {}

    CZKGridCellObject* GetOwnerCell() const { return m_pOwnerCell; }
    void ReleaseOwnerCell() { m_pOwnerCell = nullptr; }

    // The keys that move the grid's current cell rather than act in a control.
    static BOOL IsGridMoveKey(UINT nChar);
    // A key handed on to the grid window, the control's parent.
    static void PassKeyToGrid(HWND hControl, UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        ::SendMessage(::GetParent(hControl), WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
    }

protected:
    // The control has lost the focus (its default handling done): when the
    // focus went to a window outside the grid, the cell's edit ends, which
    // may destroy the control, and the grid is told from its queue. The
    // message names the new focus window only when bNameNewFocus is set.
    void EndEditOnFocusLeavingGrid(HWND hControl, CWnd* pNewWnd, BOOL bNameNewFocus);

    CZKGridCellObject* m_pOwnerCell;
};

// Takes a cell's in-place control down: the control forgets its cell first
// (losing the focus while it goes then ends nothing), a focused control gives
// the focus back to the grid, the window and the object go, and the cell no
// longer counts as the grid's control cell.
void DestroyInPlaceControl(CZKGridCellObject* pCell, CWnd* pWnd, CZKInPlaceControl* pControl);

// The same for a control the cell holds in a member: the member is cleared
// first, so that nothing reached while the control goes finds it again.
template <class TControl>
void DestroyInPlaceControl(CZKGridCellObject* pCell, TControl*& pMember)
{
    TControl* pControl = pMember;
    pMember = NULL;
    if (pControl != NULL)
        DestroyInPlaceControl(pCell, pControl, pControl);
}

// Ends a cell's edit on its control once nothing is left to store: the grid
// no longer counts as editing, the cell destroys its controls, and the grid
// repaints where the control stood, with the grid line above it (and the
// extra rectangle, when one is given).
void CloseInPlaceControl(CZKGridCellObject* pCell, CWnd* pControl, const RECT* pAlsoRepaint);
