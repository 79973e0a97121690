#pragma once
// A test grid that writes down what the engine tells its hooks and which
// scrolls it asks for, and passes the scrolls on.

#include "tests/support/grid/TestGridWnd.h"
#include <vector>

class CHookRecordingGrid : public CTestGridWnd
{
public:
    struct SizeCall
    {
        int nIndex;
        float fValue;
        int nUnits;
    };
    struct ScrollCall
    {
        BOOL bVertical;
        UINT nCode;
        int nPosition;
    };

    void OnColumnWidthChanged(int nCol, float* pWidth, int nUnits) override
    {
        m_widthCalls.push_back({nCol, *pWidth, nUnits});
    }
    void OnRowHeightChanged(int nRow, float* pHeight, int nUnits) override
    {
        m_heightCalls.push_back({nRow, *pHeight, nUnits});
    }
    void OnGridVScroll(UINT nCode, int nPosition, CScrollBar* pBar) override
    {
        m_scrollCalls.push_back({TRUE, nCode, nPosition});
        CTestGridWnd::OnGridVScroll(nCode, nPosition, pBar);
    }
    void OnGridHScroll(UINT nCode, int nPosition, CScrollBar* pBar) override
    {
        m_scrollCalls.push_back({FALSE, nCode, nPosition});
        CTestGridWnd::OnGridHScroll(nCode, nPosition, pBar);
    }

    std::vector<SizeCall> m_widthCalls;
    std::vector<SizeCall> m_heightCalls;
    std::vector<ScrollCall> m_scrollCalls;
};
