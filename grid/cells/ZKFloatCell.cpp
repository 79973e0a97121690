#include "grid/cells/ZKFloatCell.h"

IMPLEMENT_DYNCREATE(CZKFloatCell, CZKGridCellObject)
