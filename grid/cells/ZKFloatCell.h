#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKFloatCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKFloatCell)
public:
    CZKFloatCell() {}
};
