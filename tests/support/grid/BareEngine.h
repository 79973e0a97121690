#pragma once
// An engine without a window, for tests of what needs none.

#include "grid/engine/ZKGridEngine.h"

class CBareEngine : public CZKGridEngine
{
public:
    void RepaintNow() override { m_nRepaints++; }
    int m_nRepaints = 0;
};
