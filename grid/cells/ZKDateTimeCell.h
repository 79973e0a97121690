#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKDateTimeCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKDateTimeCell)
public:
    CZKDateTimeCell() {}
};
