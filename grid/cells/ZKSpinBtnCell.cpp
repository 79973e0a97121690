#include "grid/cells/ZKSpinBtnCell.h"

IMPLEMENT_DYNCREATE(CZKSpinBtnCell, CZKGridCellObject)
