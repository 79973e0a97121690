#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKLetteredHeaderCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKLetteredHeaderCell)
public:
    CZKLetteredHeaderCell() {}
};
