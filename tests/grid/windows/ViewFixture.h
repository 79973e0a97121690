#pragma once
// Grid views as the framework makes them: a document, a shown frame (a
// captionless popup, so that it hides at once) whose client is one view or a
// static splitter of views, every view given one cell data map. The views'
// initial updates run pane by pane, first row first.

#include "framework/ui/Gui.h"
#include "grid/data/CellDataMap.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridEngine.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

class CViewTestDoc : public CDocument
{
    DECLARE_DYNCREATE(CViewTestDoc)
};

// A frame whose client is a rows x columns splitter when rows is above 0.
class CViewTestFrame : public CFrameWnd
{
public:
    CViewTestFrame(int nRows, int nCols) : m_nRows(nRows), m_nCols(nCols) {}

    CSplitterWnd m_splitter;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        if (m_nRows == 0)
            return CFrameWnd::OnCreateClient(lpcs, pContext);
        if (!m_splitter.CreateStatic(this, m_nRows, m_nCols))
            return FALSE;
        for (int r = 0; r < m_nRows; ++r)
            for (int c = 0; c < m_nCols; ++c)
                if (!m_splitter.CreateView(r, c, pContext->m_pNewViewClass, CSize(200, 150), pContext))
                    return FALSE;
        return TRUE;
    }

    int m_nRows;
    int m_nCols;
};

class ViewFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The frame and its views first: they refer to the data map.
        if (m_pFrame != NULL && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        m_pFrame = NULL;
        PumpMessages();
    }

    // A frame of 440 x 340 pixels with views of pViewClass; nRows 0: one view.
    void MakeFrame(CRuntimeClass* pViewClass, int nRows = 0, int nCols = 0)
    {
        m_pDoc = new CViewTestDoc;
        CCreateContext context;
        context.m_pNewViewClass = pViewClass;
        context.m_pCurrentDoc = m_pDoc;
        m_pFrame = new CViewTestFrame(nRows, nCols);
        ASSERT_TRUE(m_pFrame->Create(NULL, "Views", WS_POPUP | WS_CLIPCHILDREN, CRect(0, 0, 440, 340), NULL, NULL,
                                     WS_EX_TOOLWINDOW, &context));
        m_pFrame->ShowWindow(SW_SHOWNA);
        m_pFrame->RecalcLayout();
    }

    // The views: the one view, or the panes row by row.
    template <class TView>
    std::vector<TView*> Views()
    {
        std::vector<TView*> views;
        if (m_pFrame->m_splitter.m_hWnd == NULL)
        {
            views.push_back(dynamic_cast<TView*>(CWnd::FromHandlePermanent(::GetDlgItem(m_pFrame->m_hWnd, AFX_IDW_PANE_FIRST))));
            return views;
        }
        for (int r = 0; r < m_pFrame->m_splitter.GetRowCount(); ++r)
            for (int c = 0; c < m_pFrame->m_splitter.GetColumnCount(); ++c)
                views.push_back(dynamic_cast<TView*>(m_pFrame->m_splitter.GetPane(r, c)));
        return views;
    }

    // The data map, 6 columns and 10 rows of 20 pixels, columns of 60
    // pixels, one fixed row and column, and the texts "r<row>c<col>".
    static void Shape(CZKGridEngine& grid, CCellDataMap& data)
    {
        grid.SetDataSource(&data);
        grid.m_nFixedRows = grid.m_nFixedCols = 1;
        grid.m_nFirstScrollRow = grid.m_nFirstVisibleRow = 1;
        grid.m_nFirstScrollCol = grid.m_nFirstVisibleCol = 1;
        grid.SetNumberColumns(6, FALSE, -1);
        grid.SetNumberRows(10, FALSE, -1);
        for (int c = 0; c < 6; ++c)
            grid.SetColumnWidth(c, 60, FALSE, 0, -1);
        for (int r = 0; r < 10; ++r)
            grid.SetRowHeight(r, 20, FALSE, 0, -1);
        grid.SetFitColumnsToWidth(FALSE, FALSE, -1);
        if (CZKGridSettings* pSettings = grid.GetSheetGridSettings(-1))
            grid.SaveGridSettings(pSettings);
    }

    static void FillTexts(CZKGridEngine& grid)
    {
        for (int r = 1; r < 10; ++r)
            for (int c = 1; c < 6; ++c)
            {
                CString text;
                text.Format("r%dc%d", r, c);
                grid.SetCellText(r, c, text);
            }
    }

    // The initial update of each view, in the order given.
    template <class TView>
    static void InitialUpdate(const std::vector<TView*>& views)
    {
        for (TView* pView : views)
            pView->SendMessage(WM_INITIALUPDATE, 0, 0);
        PumpMessages();
    }

    static void PumpMessages()
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    // Sends a key as the keyboard would, to the view's window, with Ctrl
    // held when asked (the thread's key state, which the grid reads).
    static void Key(CWnd* pWnd, UINT nVK, bool bCtrl = false)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = bCtrl ? 0x80 : 0;
        ::SetKeyboardState(keys);
        pWnd->SendMessage(WM_KEYDOWN, nVK, 1);
        pWnd->SendMessage(WM_KEYUP, nVK, 1);
        keys[VK_CONTROL] = 0;
        ::SetKeyboardState(keys);
    }

    // The window's update region's box, empty when nothing waits for painting.
    static CRect UpdateRect(CWnd* pWnd)
    {
        CRect rc;
        if (!::GetUpdateRect(pWnd->m_hWnd, &rc, FALSE))
            rc.SetRectEmpty();
        return rc;
    }

    // A hidden control of the class in the view holding one item (or the
    // text) "Apple", selected: what a cell's in-place control would send.
    static HWND MakeControl(CWnd* pView, const char* lpszClass, UINT nID)
    {
        HWND hWnd = ::CreateWindowEx(0, lpszClass, "", WS_CHILD | WS_VSCROLL | (UINT)CBS_DROPDOWNLIST, 0, 0, 80, 80,
                                     pView->m_hWnd, (HMENU)(UINT_PTR)nID, NULL, NULL);
        if (lstrcmpi(lpszClass, "COMBOBOX") == 0)
        {
            ::SendMessage(hWnd, CB_ADDSTRING, 0, (LPARAM) "Apple");
            ::SendMessage(hWnd, CB_SETCURSEL, 0, 0);
        }
        else if (lstrcmpi(lpszClass, "LISTBOX") == 0)
        {
            ::SendMessage(hWnd, LB_ADDSTRING, 0, (LPARAM) "Apple");
            ::SendMessage(hWnd, LB_SETCURSEL, 0, 0);
        }
        else
            ::SetWindowText(hWnd, "Apple");
        return hWnd;
    }

    // The notifications of a cell's in-place control, counted.
    class CNotedCell : public CZKGridCellObject
    {
    public:
        int m_nFirst = 0;
        int m_nSecond = 0;
        void OnControlNotify1() override { ++m_nFirst; }
        void OnControlNotify2() override { ++m_nSecond; }
    };

    // Record mode with the current cell in column 2 of the new-record row,
    // then the control's notification as a cell's control sends it; answers
    // the rows appended and, in text, the cell's text afterwards.
    static int NotifyInNewRecordRow(CZKGridEngine& grid, CWnd* pView, const char* lpszClass, UINT nID, UINT nCode,
                                    CNotedCell& cell, CString& text)
    {
        grid.SetRecordMode(TRUE, FALSE, -1);
        // No record being entered: each case starts one afresh.
        grid.SetRecordStateLocal(0, 0);
        const int nLast = grid.GetRowCount() - 1;
        grid.RefreshCurrentCell(nLast, 2, 0, 0, 0);
        HWND hControl = MakeControl(pView, lpszClass, nID);
        grid.m_pControlCell = &cell;
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(nID, nCode), (LPARAM)hControl);
        if (grid.m_pControlCell == &cell)
            grid.m_pControlCell = NULL;
        ::DestroyWindow(hControl);
        grid.GetCellText(nLast, 2, text);
        return grid.GetRowCount() - 1 - nLast;
    }

    // A record being entered in row 3, then the current cell moved to row 5;
    // answers the record state afterwards (1, 1: still being entered).
    static std::pair<int, int> RecordStateAfterLeavingTheRecord(CZKGridEngine& grid)
    {
        grid.SetRecordMode(TRUE, FALSE, -1);
        grid.SelectCell(3, 2, 0, 1, 1);
        grid.SetRecordStateLocal(1, 1);
        grid.SetRecordRowLocal(3);
        grid.SelectCell(5, 2, 0, 1, 1);
        int a = 0;
        int b = 0;
        grid.GetRecordStateLocal(&a, &b);
        return std::make_pair(a, b);
    }

    CMessageBoxRecorder m_boxes;
    CCellDataMap m_data;
    CViewTestDoc* m_pDoc = NULL;
    CViewTestFrame* m_pFrame = NULL;
};
