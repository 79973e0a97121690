// Clipboard transfer of cell blocks as text: the cells of a row separated by
// TAB, rows separated by CR LF, no line end after the last row.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/res/ClipboardRes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

HGLOBAL (WINAPI* CZKGridEngine::s_pfnClipboardAlloc)(UINT, SIZE_T) = ::GlobalAlloc;
LPVOID (WINAPI* CZKGridEngine::s_pfnClipboardLock)(HGLOBAL) = ::GlobalLock;

namespace
{
const int kToTheEnd = 0x7FFFFFFE;

// Reads a text block line by line and cell by cell. A line ends at a CR (an
// LF right after it belongs to the line end) or where the text ends; the text
// ends at its length or at a NUL, whichever comes first. A TAB ends a cell,
// and a cell follows it even at the very end of the text.
class CTextBlockReader
{
public:
    explicit CTextBlockReader(const CString& text)
        : m_p((LPCSTR)text), m_pEnd(m_p + ::strnlen((LPCSTR)text, (size_t)text.GetLength()))
    {
    }

    bool AtEnd() const { return m_p == m_pEnd && !m_bCellDue; }

    // The next cell of the current line; bEndOfLine tells whether it was the
    // line's last. Only called when not AtEnd.
    CString NextCell(bool& bEndOfLine)
    {
        LPCSTR pStart = m_p;
        while (m_p != m_pEnd && *m_p != '\t' && *m_p != '\r')
            ++m_p;
        CString cell(pStart, (int)(m_p - pStart));
        m_bCellDue = false;
        bEndOfLine = true;
        if (m_p == m_pEnd)
            return cell;
        if (*m_p == '\t')
        {
            ++m_p;
            bEndOfLine = false;
            m_bCellDue = m_p == m_pEnd;
            return cell;
        }
        ++m_p;   // the CR
        if (m_p != m_pEnd && *m_p == '\n')
            ++m_p;
        return cell;
    }

private:
    LPCSTR m_p;
    LPCSTR m_pEnd;
    bool m_bCellDue = false;
};

void ClipboardMessage(UINT nID)
{
    AfxMessageBox(nID, MB_OK, 0);
}

HWND ClipboardOwner(CZKGridEngine& e)
{
    CWnd* pOwner = e.GetOwnerWindow();
    return pOwner != NULL ? pOwner->GetSafeHwnd() : NULL;
}

// A range bound of the end sentinel (or past the end) becomes the last index.
int ResolveEnd(int nBound, int nCount)
{
    return nBound >= kToTheEnd || nBound > nCount - 1 ? nCount - 1 : nBound;
}
}

void CZKGridEngine::BuildSelectedCellList()
{
    ClearSelectedCells();
    std::vector<std::pair<int, int>> cells;   // (row, column)
    for (INT_PTR i = 0; i < m_selRanges.GetSize(); ++i)
    {
        const RECT* pRange = (const RECT*)m_selRanges[i];
        int nTop = std::max<int>(pRange->top, m_nFixedRows);
        int nLeft = std::max<int>(pRange->left, m_nFixedCols);
        int nBottom = ResolveEnd(pRange->bottom, m_nRows);
        int nRight = ResolveEnd(pRange->right, m_nCols);
        for (int nRow = nTop; nRow <= nBottom; ++nRow)
            for (int nCol = nLeft; nCol <= nRight; ++nCol)
                cells.emplace_back(nRow, nCol);
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (const auto& cell : cells)
        m_selectedCells.AddTail(new CZKCellKey(cell.second, cell.first));
}

void CZKGridEngine::GetSelectionText(CString& text)
{
    text.Empty();
    CMemFile file(1024);
    int nPrevRow = -1;
    bool bFirst = true;
    POSITION pos = m_selectedCells.GetHeadPosition();
    while (pos != NULL)
    {
        const CZKCellKey* pKey = (const CZKCellKey*)m_selectedCells.GetNext(pos);
        int nCol = pKey->m_nFirst;
        int nRow = pKey->m_nSecond;
        if (!bFirst)
        {
            if (nRow == nPrevRow)
                file.Write("\t", 1);
            else
                file.Write("\r\n", 2);
        }
        bFirst = false;
        nPrevRow = nRow;
        CString cell;
        GetCellText(nRow, nCol, cell);
        file.Write((LPCSTR)cell, (UINT)cell.GetLength());
    }
    UINT nLength = (UINT)file.GetLength();
    BYTE* pBuffer = file.Detach();
    if (pBuffer != NULL)
    {
        text = CString((LPCSTR)pBuffer, (int)nLength);
        free(pBuffer);
    }
}

void CZKGridEngine::CountTextBlock(const CString& text, int* pRows, int* pCols)
{
    int nRows = 0;
    int nCols = 1;
    CTextBlockReader reader(text);
    while (!reader.AtEnd())
    {
        int nCells = 0;
        bool bEndOfLine = false;
        while (!bEndOfLine)
        {
            reader.NextCell(bEndOfLine);
            ++nCells;
        }
        ++nRows;
        nCols = std::max(nCols, nCells);
    }
    if (pRows != NULL)
        *pRows = nRows;
    if (pCols != NULL)
        *pCols = nCols;
}

void CZKGridEngine::PasteText(const CString& text, int nRow, int nCol, int nRows, int nCols)
{
    if (nRows <= 0 || nCols <= 0)
        return;
    // Never into the fixed rows or columns, never past the grid.
    int nLastRow = (int)std::min<long long>((long long)nRow + nRows - 1, m_nRows - 1);
    int nLastCol = (int)std::min<long long>((long long)nCol + nCols - 1, m_nCols - 1);
    int nFirstRow = std::max(nRow, m_nFixedRows);
    int nFirstCol = std::max(nCol, m_nFixedCols);
    if (nLastRow < nFirstRow || nLastCol < nFirstCol)
        return;
    CTextBlockReader reader(text);
    for (int r = nFirstRow; r <= nLastRow && !reader.AtEnd(); ++r)
    {
        bool bEndOfLine = false;
        for (int c = nFirstCol; !bEndOfLine; ++c)
        {
            CString cell = reader.NextCell(bEndOfLine);
            if (c <= nLastCol)
                SetCellText(r, c, cell);
        }
    }
    InvalidateCells(nFirstRow, nFirstCol, nLastRow, nLastCol, 0);
}

void CZKGridEngine::CopyToClipboard()
{
    m_bCopyPlacedText = FALSE;
    if (!::OpenClipboard(ClipboardOwner(*this)))
    {
        ClipboardMessage(IDS_ZK_CLIPBOARD_OPEN);
        return;
    }
    BuildSelectedCellList();
    CString text;
    GetSelectionText(text);
    if (!text.IsEmpty())
    {
        SIZE_T nBytes = (SIZE_T)text.GetLength() + 1;
        HGLOBAL hMem = s_pfnClipboardAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nBytes);
        void* pMem = hMem != NULL ? s_pfnClipboardLock(hMem) : NULL;
        if (pMem == NULL)
        {
            // Nothing goes onto the clipboard, and what is there stays.
            if (hMem != NULL)
                ::GlobalFree(hMem);
            ClipboardMessage(IDS_ZK_CLIPBOARD_COPY);
        }
        else
        {
            memcpy(pMem, (LPCSTR)text, nBytes);
            ::GlobalUnlock(hMem);
            if (!::EmptyClipboard())
                ClipboardMessage(IDS_ZK_CLIPBOARD_CLEAR);
            if (::SetClipboardData(CF_TEXT, hMem) == NULL)
            {
                // Not taken: the block is still ours.
                ::GlobalFree(hMem);
                ClipboardMessage(IDS_ZK_CLIPBOARD_COPY);
            }
            else
                m_bCopyPlacedText = TRUE;
        }
    }
    else if (!::EmptyClipboard())
        ClipboardMessage(IDS_ZK_CLIPBOARD_CLEAR);
    if (!::CloseClipboard())
        ClipboardMessage(IDS_ZK_CLIPBOARD_CLOSE);
}

void CZKGridEngine::CutToClipboard()
{
    m_bCopyPlacedText = FALSE;
    CopyToClipboard();
    // A copy that failed leaves the cells as they are.
    if (m_bCopyPlacedText)
        EraseSelection();
}

void CZKGridEngine::PasteFromClipboard()
{
    if (!::OpenClipboard(ClipboardOwner(*this)))
    {
        ClipboardMessage(IDS_ZK_CLIPBOARD_OPEN);
        return;
    }
    CString text;
    if (HANDLE hData = ::GetClipboardData(CF_TEXT))
    {
        if (LPCSTR pData = (LPCSTR)::GlobalLock(hData))
        {
            text = CString(pData, (int)::strnlen(pData, ::GlobalSize(hData)));
            ::GlobalUnlock(hData);
        }
    }
    if (!::CloseClipboard())
        ClipboardMessage(IDS_ZK_CLIPBOARD_CLOSE);

    int nRows = 0, nCols = 0;
    CountTextBlock(text, &nRows, &nCols);
    if (m_selRanges.GetSize() == 0)
        return;
    const RECT range = *(const RECT*)m_selRanges[0];
    if (range.left < 0 || range.top < 0)
        return;   // a placeholder selects nothing
    // The target is the range's part outside the fixed rows and columns.
    int nTop = std::max<int>(range.top, m_nFixedRows);
    int nLeft = std::max<int>(range.left, m_nFixedCols);
    int nRegionRows = ResolveEnd(range.bottom, m_nRows) - nTop + 1;
    int nRegionCols = ResolveEnd(range.right, m_nCols) - nLeft + 1;
    if (nRegionRows <= 0 || nRegionCols <= 0)
        return;
    int nPasteRows = nRegionRows;
    int nPasteCols = nRegionCols;
    if (nRegionRows < nRows || nRegionCols < nCols)
    {
        switch (AfxMessageBox(IDS_ZK_CLIPBOARD_TRUNCATE, MB_YESNOCANCEL, 0))
        {
        case IDYES:
            nPasteRows = std::min(nRegionRows, nRows);
            nPasteCols = std::min(nRegionCols, nCols);
            break;
        case IDNO:
            nPasteRows = nRows;
            nPasteCols = nCols;
            break;
        default:
            return;
        }
    }
    PasteText(text, nTop, nLeft, nPasteRows, nPasteCols);
}

void CZKGridEngine::EraseSelection()
{
    BuildSelectedCellList();
    const CString empty;
    POSITION pos = m_selectedCells.GetHeadPosition();
    while (pos != NULL)
    {
        const CZKCellKey* pKey = (const CZKCellKey*)m_selectedCells.GetNext(pos);
        SetCellText(pKey->m_nSecond, pKey->m_nFirst, empty);
    }
    InvalidateSelection();
}

void CZKGridEngine::DeleteSelection()
{
    if (m_selRanges.GetSize() == 0)
        return;
    if (!m_bSelRows && !m_bSelCols)
    {
        if (m_bSelCells)
            EraseSelection();
        return;
    }
    // Every deletion moves the ranges after it: the blocks are taken first,
    // joined where they overlap, and deleted from the last one up.
    const bool bRows = m_bSelRows != FALSE;
    int nCount = bRows ? m_nRows : m_nCols;
    int nFixed = bRows ? m_nFixedRows : m_nFixedCols;
    std::vector<std::pair<int, int>> blocks;
    for (INT_PTR i = 0; i < m_selRanges.GetSize(); ++i)
    {
        const RECT* pRange = (const RECT*)m_selRanges[i];
        int lo = std::max<int>(bRows ? pRange->top : pRange->left, nFixed);
        int hi = ResolveEnd(bRows ? pRange->bottom : pRange->right, nCount);
        if (lo <= hi)
            blocks.emplace_back(lo, hi);
    }
    std::sort(blocks.begin(), blocks.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& block : blocks)
    {
        if (!joined.empty() && block.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, block.second);
        else
            joined.push_back(block);
    }
    if (joined.empty())
        return;

    int nSheet = m_nCurrentSheet;
    if (!bRows)
    {
        for (auto it = joined.rbegin(); it != joined.rend(); ++it)
            DeleteColumns(it->first, it->second - it->first + 1, TRUE, nSheet);
        return;
    }
    bool bDeleted = false;
    ++m_nDeleteBatch;
    for (auto it = joined.rbegin(); it != joined.rend(); ++it)
        if (DeleteRows(it->first, it->second - it->first + 1, TRUE, nSheet))
            bDeleted = true;
    --m_nDeleteBatch;
    if (!bDeleted)
        return;
    int nRow = std::min(joined.front().first, m_nRows - 1);
    if (nRow < m_nFixedRows || m_nFixedCols >= m_nCols)
        RefreshCurrentCell(-1, -1, 0, 0, 0);
    else
        RefreshCurrentCell(nRow, m_nFixedCols, 0, 0, 0);
}
