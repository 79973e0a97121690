#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKButtonCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKButtonCell)
public:
    CZKButtonCell() {}
};
