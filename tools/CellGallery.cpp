// A window with one grid row for every built-in cell class: its name, a cell
// of that class holding a sample value, and what the cell is for. It shows a
// user of the library what each kind of cell looks like and does.
//   cell_gallery.exe            shows the window until it is closed
//   cell_gallery.exe shot.bmp   paints it once into a bitmap file and ends

#include "grid/data/CellDataMap.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKValidStrings.h"
#include "grid/cells/ZKDropDownGrid.h"
#include "grid/cells/ZKModBtnCell.h"
#include "grid/windows/ZKGridCtrl.h"

#include <cstring>

namespace
{
struct GalleryRow
{
    const char* className;
    const char* sample;
    const char* notes;
    int nEditMode;   // -1: the cell's own
};

// Entry i is shown in grid row i + 1, below the captions. The class name is both shown and used to
// assign the cell class, so it must match a built-in class or one registered in RegisterOwnCells.
const GalleryRow kRows[] = {
    { "CZKGridCellObject", "Plain text", "the default cell: text, colours, borders", -1 },
    { "CZKEditCell", "Edit me", "edits its text in place; F2 or typing opens the editor", -1 },
    { "CZKDropDownListCell", "Red", "picks one of a named list of strings", -1 },
    { "CZKComboBoxCell", "Blue", "a combo box: types or picks", -1 },
    { "CZKCheckBoxCell", "1", "\"1\" is ticked; Space or a click toggles", -1 },
    { "CZKDialogPromptCell", "C:\\Zelkor\\", "text with a prompt button that opens a dialog", -1 },
    { "CZKButtonCell", "Press", "a push button filling the cell", 4 },
    { "CZKIntCell", "42", "a whole number with a format mask", -1 },
    { "CZKFloatCell", "3.14159", "a floating-point number with a format mask", -1 },
    { "CZKOverFlowCell", "A long text runs on into empty cells", "text that overflows into empty neighbours", -1 },
    { "CZKDateTimeCell", "12/19/2026", "a date and time with a format mask", -1 },
    { "CZKHeaderCell", "Header", "a raised caption, as in the fixed rows", -1 },
    { "CZKLetteredHeaderCell", "", "captions A, B, C ... by column", -1 },
    { "CZKNumberedHeaderCell", "", "captions 1, 2, 3 ... by row", -1 },
    { "CZKSpinBtnCell", "5", "a number with up and down arrows", -1 },
    { "CZKDropDownGrid", "Pick a row", "drops a grid below the cell; a row's first column is taken", 4 },
    { "CZKModBtnCell", "Change me", "an editor with ACCEPT and DELETE buttons", 4 },
};
// One more than the table for the caption row: 17 entries make 18 rows. Loops over the entries
// therefore stop at kRowCount - 1.
const int kRowCount = sizeof(kRows) / sizeof(kRows[0]) + 1;

// The list cells offer a few colours and show their controls all the time,
// so that the gallery shows what they look like while they are edited.
void ShowListCells(CZKGridCtrl& grid, CCellDataMap& data)
{
    // One list serves both cells; it is added to the data map before any settings refer to it.
    CZKValidStrings* pColours = new CZKValidStrings;
    pColours->m_strName = "Colours";
    for (const char* colour : { "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow" })
        pColours->m_displayStrings.Add(colour);
    data.AddValidStrings(pColours);
    for (int i = 0; i < kRowCount - 1; ++i)
    {
        const CString name = kRows[i].className;
        if (name != "CZKDropDownListCell" && name != "CZKComboBoxCell")
            continue;
        CZKCellSettings* pSettings = new CZKCellSettings;
        // The mask names the fields that are filled in here, the list and the edit mode.
        pSettings->m_dwMask = CZKCellSettings::maskValidStrings | CZKCellSettings::maskEditMode;
        pSettings->m_pValidStrings = pColours;
        pSettings->m_nEditMode = 4;
        // Each cell gets a settings object of its own. The call takes the address of the pointer,
        // so pSettings is not used again afterwards.
        grid.SetCellSettings(i + 1, 1, &pSettings, -1);
    }
}

// The number and date cells with masks that show what they do, and the spin
// box shown as while the cell is edited.
void ShowNumberCells(CZKGridCtrl& grid, CCellDataMap& data)
{
    struct Sample
    {
        const char* className;
        const char* text;
        const char* mask;
        int nEditMode;  // -1: the cell's own
    };
    // Matched to the gallery rows by class name, so rows can be reordered in kRows without
    // touching this table.
    static const Sample samples[] = {
        { "CZKIntCell", "1234567", "#,##0", -1 },
        { "CZKFloatCell", "-1234.5", "$#,##0.00", -1 },
        { "CZKDateTimeCell", "12/19/2026 14:05:07", "m/d/y hh:mm:ss", -1 },
        { "CZKSpinBtnCell", "5", NULL, 4 },
    };
    for (int i = 0; i < kRowCount - 1; ++i)
        for (const Sample& sample : samples)
        {
            if (strcmp(kRows[i].className, sample.className) != 0)
                continue;
            // Replaces the sample that Fill wrote from kRows, so the integer cell shows 1234567
            // under its mask instead of 42. This is why Fill calls this function after its own
            // loop.
            data.SetCellText(i + 1, 1, sample.text, 0);
            CZKCellSettings* pSettings = new CZKCellSettings;
            // A sample without a mask leaves the format flag alone, as for the spin box.
            if (sample.mask != NULL)
            {
                pSettings->m_dwMask |= CZKCellSettings::maskFormat;
                pSettings->m_strFormat = sample.mask;
            }
            if (sample.nEditMode >= 0)
            {
                pSettings->m_dwMask |= CZKCellSettings::maskEditMode;
                pSettings->m_nEditMode = sample.nEditMode;
            }
            grid.SetCellSettings(i + 1, 1, &pSettings, -1);
        }
}

// A grid whose row 0 and column 0 stay in place as captions while the rest scrolls.
class CGalleryGrid : public CZKGridCtrl
{
public:
    void InitCellTypes() override
    {
        // The base class runs first, so that the values below are the ones that remain.
        CZKGridCtrl::InitCellTypes();
        m_nFixedRows = 1;
        m_nFixedCols = 1;
        // Scrolling starts just behind the fixed part: with one fixed row, row 1 is the first that
        // scrolls and the first shown. Change these together with the fixed counts.
        m_nFirstScrollRow = m_nFirstVisibleRow = 1;
        m_nFirstScrollCol = m_nFirstVisibleCol = 1;
    }
};

// The cells a grid registers itself, not being built in.
void RegisterOwnCells(CZKGridEngine& grid)
{
    // Has to run before a row is given one of these classes by name.
    grid.RegisterCellClass(RUNTIME_CLASS(CZKDropDownGrid));
    grid.RegisterCellClass(RUNTIME_CLASS(CZKModBtnCell));
}

// The top-level window: the grid fills it; closing it ends the program.
class CGalleryFrame : public CWnd
{
public:
    BOOL CreateShown()
    {
        // Adding 1 to a system colour index is the Windows convention for passing it as a
        // background brush.
        LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                                (HBRUSH)(COLOR_BTNFACE + 1));
        // WS_CLIPCHILDREN keeps the frame's background from being painted over the grid, which
        // avoids flicker on resizing.
        if (!CreateEx(0, lpszClass, "Zelkor cell gallery", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40, 760,
                      440, NULL, NULL, NULL))
            return FALSE;
        RECT client;
        GetClientRect(&client);
        m_grid.m_bBorder = FALSE;
        // The grid is created and filled while the frame is still hidden, so the window first
        // appears complete. If creation fails, the frame is not shown and the caller ends the
        // program.
        if (!m_grid.Create(this, 1, client))
            return FALSE;
        Fill();
        ShowWindow(SW_SHOW);
        UpdateWindow();
        return TRUE;
    }

    CGalleryGrid m_grid;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        // The frame gets size messages while it is being created, before the grid has a window;
        // those are skipped, as the grid is created with the client size anyway.
        if (m_grid.m_hWnd != NULL)
            m_grid.MoveWindow(0, 0, cx, cy, TRUE);
    }
    // Ends the message loop, and with it the program.
    afx_msg void OnDestroy() { ::PostQuitMessage(0); }
    DECLARE_MESSAGE_MAP()

private:
    // Sets up the grid in order: data source, extra cell classes, sheet size, cell classes and
    // widths, then the texts and the settings of single cells. Later steps name rows, columns and
    // classes that the earlier ones set up.
    void Fill()
    {
        m_grid.SetDataSource(&m_data);
        RegisterOwnCells(m_grid);
        m_grid.SetColumnCount(3, FALSE, -1);
        // Counts come before anything that addresses a row or column by index.
        m_grid.SetRowCount(kRowCount, FALSE, -1);
        m_grid.SetDefaultCellObjectName("CZKGridCellObject", -1);
        m_grid.SetRowsCellObject(0, 0, "CZKHeaderCell", -1);
        m_grid.SetColumnsCellObject(0, 0, "CZKHeaderCell", -1);
        m_grid.SetColumnsCellObject(2, 2, "CZKGridCellObject", -1);
        m_grid.SetColumnWidth(0, 170.0f, FALSE, 0, -1);
        m_grid.SetColumnWidth(1, 190.0f, FALSE, 0, -1);
        m_grid.SetColumnWidth(2, 360.0f, FALSE, 0, -1);
        m_data.SetCellText(0, 0, "Cell class", 0);
        m_data.SetCellText(0, 1, "Sample", 0);
        m_data.SetCellText(0, 2, "What it is for", 0);
        for (int i = 0; i < kRowCount - 1; ++i)
        {
            const GalleryRow& row = kRows[i];
            const int r = i + 1;
            m_grid.SetRowsCellObject(r, r, row.className, -1);
            m_data.SetCellText(r, 0, row.className, 0);
            m_data.SetCellText(r, 1, row.sample, 0);
            m_data.SetCellText(r, 2, row.notes, 0);
            // Entries with -1 get no settings here. The rows that the two Show functions treat all
            // have -1, so no cell is given settings twice.
            if (row.nEditMode >= 0)
            {
                CZKCellSettings* pSettings = new CZKCellSettings;
                pSettings->m_dwMask = CZKCellSettings::maskEditMode;
                pSettings->m_nEditMode = row.nEditMode;
                m_grid.SetCellSettings(r, 1, &pSettings, -1);
            }
        }
        // Both look up rows by class name and must follow the loop, whose sample texts the second
        // one partly replaces.
        ShowListCells(m_grid, m_data);
        ShowNumberCells(m_grid, m_data);
        // The sheet was saved before the grid set its fixed rows and columns.
        if (CZKGridSettings* pSettings = m_grid.GetSheetGridSettings(-1))
            m_grid.SaveGridSettings(pSettings);
        m_grid.Redraw();
    }

    CCellDataMap m_data;
};

BEGIN_MESSAGE_MAP(CGalleryFrame, CWnd)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void Pump()
{
    // Handles what is waiting in the queue and returns as soon as it is empty, without blocking
    // for new messages.
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

// The window's client area as it shows now, as a 24-bit bitmap file.
BOOL SaveClientBitmap(HWND hWnd, const char* path)
{
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    const int cx = rc.right, cy = rc.bottom;
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16, while a width of 4 needs exactly 12.
    const int stride = (cx * 3 + 3) & ~3;
    // The positive height means the rows are stored bottom-up, in memory as in the file, so the
    // pixels can be written in one piece.
    BITMAPINFOHEADER info = { sizeof(info), cx, cy, 1, 24, BI_RGB };
    void* pBits = NULL;
    HDC hWndDC = ::GetDC(hWnd);
    HDC hMemDC = ::CreateCompatibleDC(hWndDC);
    // Gives direct access to the pixels through pBits, which stays null if the bitmap cannot be
    // made.
    HBITMAP hBitmap = ::CreateDIBSection(hWndDC, (BITMAPINFO*)&info, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
    ::BitBlt(hMemDC, 0, 0, cx, cy, hWndDC, 0, 0, SRCCOPY);
    ::SelectObject(hMemDC, hOld);
    BOOL bSaved = FALSE;
    HANDLE hFile = ::CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (hFile != INVALID_HANDLE_VALUE && pBits != NULL)
    {
        BITMAPFILEHEADER header = { 0x4D42 };
        // The pixels follow both headers directly: 14 + 40 = 54 bytes from the start of the file.
        header.bfOffBits = sizeof(header) + sizeof(info);
        header.bfSize = header.bfOffBits + stride * cy;
        DWORD nWritten = 0;
        // The chain stops at the first write that fails.
        bSaved = ::WriteFile(hFile, &header, sizeof(header), &nWritten, NULL) &&
                 ::WriteFile(hFile, &info, sizeof(info), &nWritten, NULL) &&
                 ::WriteFile(hFile, pBits, stride * cy, &nWritten, NULL);
    }
    if (hFile != INVALID_HANDLE_VALUE)
        ::CloseHandle(hFile);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemDC);
    ::ReleaseDC(hWnd, hWndDC);
    return bSaved;
}
}

class CGalleryApp : public CWinApp
{
public:
    // Chooses between the two modes by the command line. Returning TRUE starts the message loop;
    // returning FALSE ends the program without it.
    BOOL InitInstance() override
    {
        AfxOleInit();
        m_pMainWnd = &m_frame;
        if (!m_frame.CreateShown())
            return FALSE;
        if (m_lpCmdLine != NULL && *m_lpCmdLine != '\0')
        {
            // The first pump handles messages left from creating and showing the window, then the
            // grid is painted, and the second pump deals with what that posted. The copy is taken
            // from the window itself, so painting has to be finished by then.
            Pump();
            m_frame.m_grid.RepaintNow();
            Pump();
            // The whole command line is taken as the path, so a path with spaces needs no quotes.
            SaveClientBitmap(m_frame.m_hWnd, m_lpCmdLine);
            m_frame.DestroyWindow();
            return FALSE;
        }
        return TRUE;
    }

private:
    // A member of the application object, so the frame, its grid and its data last through the
    // message loop.
    CGalleryFrame m_frame;
};

// The framework finds the application through this global object, which must exist before the
// program's entry code runs.
CGalleryApp theApp;
