#pragma once
// The button a cell shows at its right edge while it is edited: the drop
// button of the list and popup-grid cells, the spin box of the spin cell,
// the prompt button. Its place is the same for all of them, and the drawn
// ones share their raised frame.

#include "framework/ui/Gui.h"

class CZKGridEngine;

// The button's place in a cell: a square of the cell's height at the right
// edge, at most a quarter of the cell wide.
RECT ZKDropButtonRect(const RECT& rcCell);

// Draws the button's frame one pixel below the top of its place: an outer
// and an inner rectangle over the face, and a shadow inside the inner one at
// its bottom and right. Dark: white and black over dark grey; light: black
// and white over light grey. Returns the inner rectangle; the pen of the
// outer rectangle and the face brush are left selected.
CRect ZKDrawDropButtonFrame(CDC* pDC, const RECT& rcButton, BOOL bDark);

// Whether the grid asks for dark buttons: the current sheet's selection
// style has bit 2 set, or the grid shows no frame round the current cell.
BOOL ZKGridWantsDarkButtons(CZKGridEngine* pEngine);

// The arrow cursor over the button: TRUE when the point is in it and the
// cursor was set, FALSE (nothing done) for a point elsewhere or none.
BOOL ZKSetCursorOverButton(const RECT& rcButton, const POINT* pPt);
