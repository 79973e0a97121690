#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKSpinBtnCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKSpinBtnCell)
public:
    CZKSpinBtnCell() {}
};
