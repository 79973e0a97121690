#include "grid/cells/ZKHeaderCell.h"

IMPLEMENT_DYNCREATE(CZKHeaderCell, CZKGridCellObject)
