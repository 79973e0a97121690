#include "grid/cells/ZKLetteredHeaderCell.h"

IMPLEMENT_DYNCREATE(CZKLetteredHeaderCell, CZKGridCellObject)
