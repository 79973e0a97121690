#pragma once
// Resource ids of the grid library. Each area keeps its ids in a header of
// its own, included here, so that every resource script sees all of them.
#include "grid/res/EngineRes.h"
#include "grid/res/CellsRes.h"
#include "grid/res/ClipboardRes.h"
#include "grid/res/TabsRes.h"
#include "grid/res/HierarchyRes.h"
#include "grid/res/DialogsRes.h"
#include "grid/res/NumCellsRes.h"
#include "grid/res/FormatDialogsRes.h"
#include "grid/res/ValidStringsRes.h"
