#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKNumberedHeaderCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKNumberedHeaderCell)
public:
    CZKNumberedHeaderCell() {}
};
