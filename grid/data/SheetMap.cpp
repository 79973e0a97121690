#include "grid/data/SheetMap.h"

// The sheet writes its maps' contents itself.
void CSheetMap::Serialize(CArchive&) {}
