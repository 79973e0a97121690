#pragma once
// Cursors of the grid: each id is also the hit code it is shown for.
#define IDC_ZK_RESIZE_COLUMN            28001
#define IDC_ZK_RESIZE_ROW               28002
#define IDC_ZK_SELECT_ROW               28003
#define IDC_ZK_SELECT_COLUMN            28004
#define IDC_ZK_SELECT_ALL               28005
#define IDC_ZK_CELL                     28006
