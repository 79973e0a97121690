#include "grid/cells/ZKDropDownListCell.h"

IMPLEMENT_DYNCREATE(CZKDropDownListCell, CZKGridCellObject)
