#pragma once
// A list cell's valid strings, read from the engine in order.

#include "framework/ui/Gui.h"

#include <functional>

class CZKGridCellObject;

// Hands each valid string of the cell's position, with its index and value,
// to the function, in order, until the engine has no more.
void ZKForEachValidString(CZKGridCellObject* pCell, const std::function<void(int, const CString&, DWORD_PTR)>& fn);
