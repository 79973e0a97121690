#pragma once
// The result of a hit test: hit code (0 or one of 28001-28006, 28009), row,
// column and the cell's rectangle in client coordinates.

#include "framework/core/Core.h"

class CZKCellPos : public CObject
{
public:
    // Leaves every field unset: whoever fills the record sets all of them.
    CZKCellPos() {}

    // Copies hit code, row and column; the rectangle stays as it was.
    void Copy(const CZKCellPos& other)
    {
        m_nHitCode = other.m_nHitCode;
        m_nRow = other.m_nRow;
        m_nCol = other.m_nCol;
    }

    int m_nHitCode;
    int m_nRow;
    int m_nCol;
    RECT m_rcCell;
};
