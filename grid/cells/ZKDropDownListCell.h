#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKDropDownListCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKDropDownListCell)
public:
    CZKDropDownListCell() {}
};
