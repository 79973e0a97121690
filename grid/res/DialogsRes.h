#pragma once
// Resource and control ids of the Identify File, SQL and Parameters dialogs.
// Preprocessor only: resource scripts include this file too.

// Dialog templates.
#define IDD_ZK_SQL                      28015
#define IDD_IDENTIFYFILE                28016
#define IDD_ZK_PARAMETERS               28017

// SQL.
#define IDC_ZK_SQL_TEXT                 28091
#define IDC_ZK_SQL_QBE                  28110

// Identify File; the three radio buttons are one group, in this order.
#define IDC_ZK_IDF_FILENAME             28114
#define IDC_ZK_IDF_BROWSE               28115
#define IDC_ZK_IDF_ABSOLUTE             28116
#define IDC_ZK_IDF_RELATIVE             28117
#define IDC_ZK_IDF_URL                  28118
#define IDC_ZK_IDF_TRY_ABSOLUTE         28119
#define IDC_ZK_IDF_TRY_RELATIVE         28120
#define IDC_ZK_IDF_TRY_URL              28121

// Parameters.
#define IDC_ZK_PARAM_VALUE              28095
#define IDC_ZK_PARAM_NAME               28123
#define IDC_ZK_PARAM_LIST               28124
#define IDC_ZK_PARAM_APPLY              28125
