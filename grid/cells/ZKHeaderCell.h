#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKHeaderCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKHeaderCell)
public:
    CZKHeaderCell() {}
};
