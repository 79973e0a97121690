#include "grid/cells/ZKDateTimeCell.h"

IMPLEMENT_DYNCREATE(CZKDateTimeCell, CZKGridCellObject)
