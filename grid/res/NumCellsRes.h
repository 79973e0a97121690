#pragma once
// Resource ids of the numeric and date cells.

#define IDS_ZK_NUM_OUT_OF_RANGE    32011
