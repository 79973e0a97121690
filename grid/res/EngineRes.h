#pragma once
// Resource ids of the grid engine.

// Cursors shown for the hit codes of the same numbers.
#define IDC_ZK_RESIZE_COL    28001
#define IDC_ZK_RESIZE_ROW    28002
#define IDC_ZK_SELECT_ROW    28003
#define IDC_ZK_SELECT_COL    28004
#define IDC_ZK_SELECT_ALL    28005
#define IDC_ZK_CELL          28006

#define IDB_ZK_ENGINE        28043

#define IDS_ZK_ALPHABET      32001
#define IDS_ZK_TRUE          32005
#define IDS_ZK_FALSE         32006
#define IDS_ZK_SAMPLE_TEXT   32009
