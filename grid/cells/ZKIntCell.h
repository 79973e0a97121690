#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKIntCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKIntCell)
public:
    CZKIntCell() {}
};
