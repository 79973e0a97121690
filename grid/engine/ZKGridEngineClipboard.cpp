// Clipboard transfer of cell blocks as text.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

void CZKGridEngine::CutToClipboard()
{
}

void CZKGridEngine::PasteFromClipboard()
{
}

void CZKGridEngine::CopyToClipboard()
{
}

void CZKGridEngine::EraseSelection()
{
}

void CZKGridEngine::DeleteSelection()
{
}

void CZKGridEngine::CountTextBlock(const CString& text, int* pRows, int* pCols)
{
}

void CZKGridEngine::PasteText(const CString& text, int nRow, int nCol, int nRows, int nCols)
{
}

void CZKGridEngine::BuildSelectedCellList()
{
}

void CZKGridEngine::GetSelectionText(CString& text)
{
}

