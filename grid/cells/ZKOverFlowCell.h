#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKOverFlowCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKOverFlowCell)
public:
    CZKOverFlowCell() {}
};
