#pragma once
// Bitmaps of the drop-down grid and modify-button cells. Preprocessor only:
// resource scripts include this file too. The modify buttons' bitmaps are
// named resources ("ACCEPTU", ...), as the buttons load them by name.
#define IDB_ZK_DROP_BUTTON      28060   // the drop-down grid's arrow, drawn inverted
