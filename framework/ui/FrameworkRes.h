/*
 * Gives fixed numbers to the commands, child windows, strings and style bits that frames, control
 * bars and resource scripts share. Code and compiled resources meet only through these numbers, so
 * a changed value needs both rebuilt. A command id also names the string that holds its prompt,
 * which the frame shows up to the first newline. The ids stay within 16 bits, the room a
 * WM_COMMAND message has for them. The styles at the end are bits and masks to be combined with OR
 * and tested with AND.
 */
#pragma once
#include "framework/ui/Layer.h"
// Command, control and string ids of the framework layer. Preprocessor only:
// resource scripts include this file too.

#ifndef ID_SEPARATOR
#define ID_SEPARATOR                    0
#endif

// Application title and idle prompt of the message pane.
#define AFX_IDS_APP_TITLE               0xE000
#define AFX_IDS_IDLEMESSAGE             0xE001

// File commands.
#define ID_FILE_NEW                     0xE100
#define ID_FILE_OPEN                    0xE101
#define ID_FILE_CLOSE                   0xE102
#define ID_FILE_SAVE                    0xE103
#define ID_FILE_SAVE_AS                 0xE104
#define ID_FILE_PAGE_SETUP              0xE105
#define ID_FILE_PRINT_SETUP             0xE106
#define ID_FILE_PRINT                   0xE107
#define ID_FILE_PRINT_DIRECT            0xE108
#define ID_FILE_PRINT_PREVIEW           0xE109
#define ID_FILE_MRU_FIRST               0xE110
// Same value as ID_FILE_MRU_FIRST, so an entry's zero-based index is its id minus the first:
// ID_FILE_MRU_FILE3 gives 0xE112 - 0xE110 = 2.
#define ID_FILE_MRU_FILE1               0xE110
#define ID_FILE_MRU_FILE2               0xE111
#define ID_FILE_MRU_FILE3               0xE112
#define ID_FILE_MRU_FILE4               0xE113
// The range holds 16 ids, 0xE110 to 0xE11F, though only four entries have names. The edit commands
// start right after it at 0xE120, so it cannot grow in place.
#define ID_FILE_MRU_LAST                0xE11F

// Edit commands.
#define ID_EDIT_CLEAR                   0xE120
#define ID_EDIT_CLEAR_ALL               0xE121
#define ID_EDIT_COPY                    0xE122
#define ID_EDIT_CUT                     0xE123
#define ID_EDIT_FIND                    0xE124
#define ID_EDIT_PASTE                   0xE125
#define ID_EDIT_REPEAT                  0xE128
#define ID_EDIT_REPLACE                 0xE129
#define ID_EDIT_SELECT_ALL              0xE12A
#define ID_EDIT_UNDO                    0xE12B
#define ID_EDIT_REDO                    0xE12C

// Window, application and pane commands.
#define ID_APP_ABOUT                    0xE140
#define ID_APP_EXIT                     0xE141
#define ID_NEXT_PANE                    0xE150
#define ID_PREV_PANE                    0xE151

// View commands.
#define ID_VIEW_TOOLBAR                 0xE800
// The two view commands have the same values as AFX_IDW_TOOLBAR and AFX_IDW_STATUS_BAR, so the
// command's id is also the child window id of its bar. Change them in pairs.
#define ID_VIEW_STATUS_BAR              0xE801

// Status-bar indicators.
#define ID_INDICATOR_EXT                0xE700
#define ID_INDICATOR_CAPS               0xE701
#define ID_INDICATOR_NUM                0xE702
#define ID_INDICATOR_SCRL               0xE703
#define ID_INDICATOR_OVR                0xE704
#define ID_INDICATOR_REC                0xE705

// Child window ids of a frame.
#define AFX_IDW_TOOLBAR                 0xE800
#define AFX_IDW_STATUS_BAR              0xE801
#define AFX_IDW_PANE_FIRST              0xE900
// Room for 256 panes. CFrameWnd::CreateView uses the first id unless told otherwise.
#define AFX_IDW_PANE_LAST               0xE9FF
// Lies outside the pane range, so a range test on pane ids does not match it.
#define AFX_IDW_PANE_SAVE               0xEA21     // the frame's pane while a preview takes its place

// The buttons of the print preview's bar.
#define AFX_ID_PREVIEW_CLOSE            0xE300
#define AFX_ID_PREVIEW_NEXT             0xE302
#define AFX_ID_PREVIEW_PREV             0xE303
#define AFX_ID_PREVIEW_PRINT            0xE304

// The framework's own strings (framework/res/Framework.rc).
#define AFX_IDS_OPENFILE                0xF000
#define AFX_IDS_SAVEFILE                0xF001
#define AFX_IDS_ALLFILTER               0xF002
#define AFX_IDS_UNTITLED                0xF003
#define AFX_IDS_SAVEFILECOPY            0xF004

#define AFX_IDP_INVALID_FILENAME        0xF100
#define AFX_IDP_FAILED_TO_OPEN_DOC      0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC      0xF102
#define AFX_IDP_ASK_TO_SAVE             0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC    0xF104
#define AFX_IDP_FAILED_TO_START_PRINT   0xF106
#define AFX_IDP_NO_PRINTER              0xF107
#define AFX_IDP_INTERNAL_FAILURE        0xF108
#define AFX_IDP_COMMAND_FAILURE         0xF109
#define AFX_IDP_FAILED_MEMORY_ALLOC     0xF10A
#define AFX_IDP_PARSE_INT               0xF110
#define AFX_IDP_PARSE_REAL              0xF111
#define AFX_IDP_PARSE_STRING_SIZE       0xF114
#define AFX_IDP_FAILED_INVALID_FORMAT   0xF120
#define AFX_IDP_FAILED_INVALID_PATH     0xF121
#define AFX_IDP_FAILED_DISK_FULL        0xF122
#define AFX_IDP_FAILED_ACCESS_READ      0xF123
#define AFX_IDP_FAILED_ACCESS_WRITE     0xF124
#define AFX_IDP_FAILED_IO_ERROR_READ    0xF125
#define AFX_IDP_FAILED_IO_ERROR_WRITE   0xF126

// Control-bar styles (kept by the bar, not by Windows).
#define CBRS_ALIGN_LEFT                 0x1000L
#define CBRS_ALIGN_TOP                  0x2000L
#define CBRS_ALIGN_RIGHT                0x4000L
#define CBRS_ALIGN_BOTTOM               0x8000L
// Mask of the four alignment bits; CFrameWnd::EnableDocking keeps just these of its argument.
#define CBRS_ALIGN_ANY                  0xF000L
#define CBRS_BORDER_LEFT                0x0100L
#define CBRS_BORDER_TOP                 0x0200L
#define CBRS_BORDER_RIGHT               0x0400L
#define CBRS_BORDER_BOTTOM              0x0800L
// Mask of the four border bits. A border bit is the alignment bit of the same side shifted right
// by four: top is 0x2000 >> 4 = 0x0200.
#define CBRS_BORDER_ANY                 0x0F00L
#define CBRS_TOOLTIPS                   0x0010L
#define CBRS_FLYBY                      0x0020L
#define CBRS_FLOAT_MULTI                0x0040L
#define CBRS_BORDER_3D                  0x0080L
#define CBRS_HIDE_INPLACE               0x0008L
#define CBRS_SIZE_DYNAMIC               0x0004L
#define CBRS_SIZE_FIXED                 0x0002L
#define CBRS_FLOATING                   0x0001L
// Covers the low 16 bits, thus the alignment, border and option bits above, plus bit 22.
#define CBRS_ALL                        0x0040FFFFL
// Zero cannot be tested with AND: compare the style masked by CBRS_ALIGN_ANY with it instead.
#define CBRS_NOALIGN                    0x00000000L
// The four combinations put the border on the edge opposite the docked one, facing the frame's
// middle: CBRS_LEFT is 0x1000 | 0x0400 = 0x1400.
#define CBRS_LEFT                       (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP                        (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT                      (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM                     (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// Frame styles (low word of the frame's window style).
#define FWS_ADDTOTITLE                  0x00008000L
// The frame styles reuse values of the bar alignments (0x4000 is also CBRS_ALIGN_RIGHT), so the
// two sets must not be mixed in one word.
#define FWS_PREFIXTITLE                 0x00004000L
#define FWS_SNAPTOBARS                  0x00002000L
