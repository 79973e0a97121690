#pragma once
// A grid window as an OLE drop target for text blocks: it draws a frame where
// the block would land, scrolls near the edges and hands the drop to the
// engine (a move or copy of whole rows or columns inside the grid, else a
// paste at the drop point).

#include "grid/engine/ZKGridEngine.h"

class CZKGridDropTarget : public COleDropTarget
{
    DECLARE_DYNAMIC(CZKGridDropTarget)
public:
    CZKGridDropTarget();
    ~CZKGridDropTarget() override;

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

    // The frame of the block dropped at the point; a side of -1 lies before
    // the first shown row or column. Left unchanged without text.
    virtual void GetBlockRect(RECT* pOut, COleDataObject* pDataObject, POINT point);
    // Inverts the frame: drawing it twice erases it.
    virtual void DrawFeedback(int nLeft, int nTop, int nRight, int nBottom);

    // Whether a frame is on the screen now.
    BOOL IsFeedbackDrawn() const { return m_bFeedbackDrawn; }
    const RECT& GetFeedbackRect() const { return m_rcFeedback; }

    CZKGridEngine* m_pEngine;
    RECT m_rcFeedback;
    CBrush m_brFeedback;
    CString m_strDropText;
    int m_nBlockRows;
    int m_nBlockCols;
    BOOL m_bFeedbackDrawn;

private:
    void ResetFeedback();
    void EraseFeedback();
    // The area a drop may land in for the grid's kind of selection.
    const RECT& DropBand() const;
};
