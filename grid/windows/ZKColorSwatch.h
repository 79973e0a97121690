#pragma once
// The colour swatch of the format dialogs: a static control filled with the
// dialog's brush, and the Color dialog that picks the colour it shows.

#include "framework/ui/Gui.h"

// Runs the Color dialog on cr, owned by pParentWnd; TRUE with the chosen colour in cr.
BOOL ZKPickColor(CWnd* pParentWnd, COLORREF& cr);
// The dialog's WM_CTLCOLOR answer for the swatch pWnd: filled with brush,
// opaque on crBack (which a pattern brush shows between its set bits).
HBRUSH ZKPaintSwatch(CDC* pDC, CWnd* pWnd, CBrush& brush, COLORREF crBack);
