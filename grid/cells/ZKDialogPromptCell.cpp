#include "grid/cells/ZKDialogPromptCell.h"

IMPLEMENT_DYNCREATE(CZKDialogPromptCell, CZKGridCellObject)
