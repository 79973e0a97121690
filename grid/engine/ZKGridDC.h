#pragma once
// A client device context of the grid's window, prepared by the engine
// (mapping mode, grid font); stock objects go back in before it is released.

#include "framework/ui/Gui.h"

class CZKGridEngine;

class CZKGridDC : public CClientDC
{
public:
    explicit CZKGridDC(CZKGridEngine* pEngine);
    ~CZKGridDC() override;

    CZKGridEngine* m_pEngine;
};
