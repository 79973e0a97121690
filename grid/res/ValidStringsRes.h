#pragma once
// Resource and control ids of the Valid Strings dialog and of the drag list
// box's cursors. Preprocessor only: resource scripts include this file too.

#define IDD_ZK_VALID_STRINGS            28012

#define IDC_ZK_VS_TEXT_STRINGS          28069   // first of the two radio buttons
#define IDC_ZK_VS_EXTERNAL_DATA         28070
#define IDC_ZK_VS_GRID                  28078   // placeholder of the strings grid
#define IDC_ZK_VS_NAME                  28079
#define IDC_ZK_VS_CONNECT               28082
#define IDC_ZK_VS_DATABASE              28083
#define IDC_ZK_VS_DATABASE_LABEL        28085
#define IDC_ZK_VS_CONNECT_LABEL         28086
#define IDC_ZK_VS_RECORD_SOURCE         28087
#define IDC_ZK_VS_RECORD_SOURCE_LABEL   28088
#define IDC_ZK_VS_EDIT_REQUEST          28128

// The drag list box's cursors: no place to drop, and a place to drop.
#define IDC_ZK_DRAG_NO_DROP             28007
#define IDC_ZK_DRAG_DROP                28008
