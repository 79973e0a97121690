#pragma once
// Resource, control and command ids of the tab strip and its dialogs.
// Preprocessor only: resource scripts include this file too.

// Dialog templates.
#define IDD_ZK_RENAME_TAB               28004
#define IDD_ZK_INSERT_TAB               28005
#define IDD_ZK_ARRANGE_TABS             28006

// Controls of the dialogs.
#define IDC_ZK_TAB_NAME                 28048
#define IDC_ZK_TAB_LIST                 28049
#define IDC_ZK_TAB_MOVE_UP              28050
#define IDC_ZK_TAB_MOVE_DOWN            28051

// The strip window's own scroll bars.
#define IDC_ZK_TAB_HSCROLL              28052
#define IDC_ZK_TAB_VSCROLL              28053
#define IDC_ZK_TAB_SIZEBOX              28054
#define IDC_ZK_TAB_SCROLLER             28055

// The cursor over the splitter between tabs and horizontal bar.
#define IDC_ZK_TAB_SPLIT_CURSOR         28010

// Texts of the strip's context menu.
#define IDS_ZK_TAB_INSERT               32013
#define IDS_ZK_TAB_DELETE               32014
#define IDS_ZK_TAB_RENAME               32015
#define IDS_ZK_TAB_ARRANGE              32016

// The strip's commands (also its context menu's items).
#define ID_ZK_TAB_INSERT                40001
#define ID_ZK_TAB_DELETE                40002
#define ID_ZK_TAB_RENAME                40003
#define ID_ZK_TAB_ARRANGE               40004
