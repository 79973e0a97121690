#pragma once
// How wide a list cell's dropped list must be to show its longest item.

#include "framework/ui/Gui.h"

#include <functional>

// The width of the widest of nCount texts (the text of item i from pfnText)
// in the control's own font; -1 when the control gives no device context.
int ZKWidestText(CWnd* pControl, int nCount, const std::function<CString(int)>& pfnText);
