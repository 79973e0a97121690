#pragma once

#include "grid/engine/ZKGridCellObject.h"

class CZKDialogPromptCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKDialogPromptCell)
public:
    CZKDialogPromptCell() {}
};
