#pragma once
// Resource ids of the grid's clipboard transfer.

#define IDS_ZK_CLIPBOARD_OPEN      32002
#define IDS_ZK_CLIPBOARD_CLEAR     32003
#define IDS_ZK_CLIPBOARD_CLOSE     32004
#define IDS_ZK_CLIPBOARD_TRUNCATE  32010
#define IDS_ZK_CLIPBOARD_COPY      32012
