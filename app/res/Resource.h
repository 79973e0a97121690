#pragma once
// Resource ids of the application. The files that store them (the document
// template string, menus, dialogs) depend on these exact numbers.

#define IDD_ABOUTBOX                    100
#define IDD_TARNELL_FORM                101
#define IDR_MAINFRAME                   128
#define IDD_BUILD_PROGRESS              130

#define IDC_BUILDALL                    1000
#define IDC_BUILD                       1001
#define IDC_GRID                        1003
#define IDC_PATHRELATIVETO              1004
#define IDC_PROGRESS_FILE               1005
#define IDC_PROGRESS_NAME               1006
#define IDC_PROGRESS_STATUS             1007
#define IDC_PATHRELATIVETO_LABEL        1008

#define ID_PROJECT_INDENT               32773
#define ID_PROJECT_OUTDENT              32774
#define ID_PROJECT_BUILDALL             32775
#define ID_PROJECT_BUILDPARTIAL         32776

#ifndef IDC_STATIC
#define IDC_STATIC                      (-1)
#endif
