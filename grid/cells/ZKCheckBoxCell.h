#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKCheckBoxCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKCheckBoxCell)
public:
    CZKCheckBoxCell() {}
};
