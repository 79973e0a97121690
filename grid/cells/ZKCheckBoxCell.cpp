#include "grid/cells/ZKCheckBoxCell.h"

IMPLEMENT_DYNCREATE(CZKCheckBoxCell, CZKGridCellObject)
