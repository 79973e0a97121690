#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKComboBoxCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKComboBoxCell)
public:
    CZKComboBoxCell() {}
};
