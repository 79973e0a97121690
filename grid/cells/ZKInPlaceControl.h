#pragma once
// What an in-place control of a cell knows of its cell. Each control keeps
// its own cell, so that with several controls open (cells in edit mode 4)
// a key or a lost focus acts on the control's own cell, not on whichever
// cell opened a control last. The cell clears it before it lets go of the
// control.

class CWnd;
class CZKGridCellObject;

class CZKInPlaceControl
{
public:
    explicit CZKInPlaceControl(CZKGridCellObject* pCell) : m_pOwnerCell(pCell) {}
    virtual ~CZKInPlaceControl() {}

    CZKGridCellObject* GetOwnerCell() const { return m_pOwnerCell; }
    void ReleaseOwnerCell() { m_pOwnerCell = nullptr; }

protected:
    CZKGridCellObject* m_pOwnerCell;
};

// Takes a cell's in-place control down: the control forgets its cell first
// (losing the focus while it goes then ends nothing), a focused control gives
// the focus back to the grid, the window and the object go, and the cell no
// longer counts as the grid's control cell.
void DestroyInPlaceControl(CZKGridCellObject* pCell, CWnd* pWnd, CZKInPlaceControl* pControl);
