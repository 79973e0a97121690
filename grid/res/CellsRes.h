#pragma once
// Child ids of the cells' in-place controls; every grid window routes them.
#define IDC_ZK_CELL_EDIT        28038   // the in-cell edit box
#define IDC_ZK_CELL_BUTTON      28041   // a button cell's push button
#define IDC_ZK_CELL_LIST        28047   // a combo-box cell's list box
#define IDC_ZK_MODBTN_ACCEPT    28126   // a modify-button cell's ACCEPT button
#define IDC_ZK_MODBTN_DELETE    28127   // and its DELETE button
#define IDC_ZK_CELL_DROPLIST    28129   // a drop-down list cell's combo box
