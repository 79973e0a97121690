#pragma once
// Resource and control ids of the cell format dialogs and of the grid's
// background pattern bitmaps. Preprocessor only: resource scripts include
// this file too.

// Dialog templates.
#define IDD_ZK_BORDER_STYLE             28007
#define IDD_ZK_FILL_PATTERN             28008
#define IDD_ZK_NUMBER_FORMAT            28009
#define IDD_ZK_TEXT_ALIGNMENT           28010

// Border Style.
#define IDC_ZK_BORDER_ID                28056
#define IDC_ZK_BORDER_LINE_STYLE        28057
#define IDC_ZK_COLOR_BUTTON             28058   // also Fill Pattern's
#define IDC_ZK_BORDER_COLOR             28059

// Text Alignment.
#define IDC_ZK_ALIGN_WORD_WRAP          28062
#define IDC_ZK_ALIGN_HORZ               28063
#define IDC_ZK_ALIGN_VERT               28064

// Fill Pattern.
#define IDC_ZK_PATTERN_COLOR            28065
#define IDC_ZK_PATTERN_LIST             28067

// Number Format.
#define IDC_ZK_FORMAT_STRING            28061
#define IDC_ZK_FORMAT_CATEGORY          28066

// The 8 x 8 monochrome pattern bitmaps a cell's background can show.
#define IDB_ZK_PATTERN_FIRST            28044
#define IDB_ZK_PATTERN_LAST             28059
