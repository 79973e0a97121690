#pragma once
// Bitmaps of the tree column's cell. Preprocessor only: resource scripts
// include this file too.
#define IDB_ZK_TREE_MINUS       130     // expanded node's box
#define IDB_ZK_TREE_HLINE       131     // horizontal dotted line pattern
#define IDB_ZK_TREE_PLUS        132     // collapsed node's box
#define IDB_ZK_TREE_VLINE       133     // vertical dotted line pattern
