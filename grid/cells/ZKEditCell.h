#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKEditCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKEditCell)
public:
    CZKEditCell() {}
};
