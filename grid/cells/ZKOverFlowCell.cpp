#include "grid/cells/ZKOverFlowCell.h"

IMPLEMENT_DYNCREATE(CZKOverFlowCell, CZKGridCellObject)
