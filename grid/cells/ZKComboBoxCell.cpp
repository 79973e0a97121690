#include "grid/cells/ZKComboBoxCell.h"

IMPLEMENT_DYNCREATE(CZKComboBoxCell, CZKGridCellObject)
