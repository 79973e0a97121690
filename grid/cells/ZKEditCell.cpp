#include "grid/cells/ZKEditCell.h"

IMPLEMENT_DYNCREATE(CZKEditCell, CZKGridCellObject)
