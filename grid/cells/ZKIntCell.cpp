#include "grid/cells/ZKIntCell.h"

IMPLEMENT_DYNCREATE(CZKIntCell, CZKGridCellObject)
