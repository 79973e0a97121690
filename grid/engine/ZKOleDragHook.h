#pragma once
// The drag-start hook that EnableOleDragDrop installs: a press on a selected
// cell starts an OLE drag of the selection text.

#include "grid/engine/ZKGridEngine.h"

class CZKOleDragHook : public CZKGridDragHook
{
public:
    explicit CZKOleDragHook(CZKGridEngine* pEngine) : m_pEngine(pEngine) {}
    // Deletes the engine's drop target (which revokes it).
    void Cleanup() override;
    // TRUE when the drag ended in a drop; otherwise the press is completed as
    // a click by a button-up posted at (x, y).
    BOOL StartDrag(int x, int y) override;
    ~CZKOleDragHook() override;

    CZKGridEngine* m_pEngine;
};
