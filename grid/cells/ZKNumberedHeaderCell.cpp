#include "grid/cells/ZKNumberedHeaderCell.h"

IMPLEMENT_DYNCREATE(CZKNumberedHeaderCell, CZKGridCellObject)
