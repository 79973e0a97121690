#include "grid/cells/ZKButtonCell.h"

IMPLEMENT_DYNCREATE(CZKButtonCell, CZKGridCellObject)
