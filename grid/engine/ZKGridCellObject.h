#pragma once
// The engine's interface to a cell and the plain text cell: one object per
// visible cell position, created by class name through its run-time class.
// It keeps no value: values are read and written through the engine.

#include "framework/ui/Gui.h"
#include "grid/engine/ZKOrderList.h"

class CZKGridEngine;
class CZKValidStrings;

class CZKGridCellObject : public CObject
{
    DECLARE_DYNCREATE(CZKGridCellObject)
public:
    CZKGridCellObject();
    ~CZKGridCellObject() override;

    // ---- The cell interface (fixed order after CObject's) ----
    virtual void InitDefaults();
    virtual void DrawBackground(CDC* pDC, RECT* pFrame);
    virtual void DrawBorders(CDC* pDC, RECT* pCell);
    virtual void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText);
    virtual void DrawOrderNumber(CDC* pDC, int, int nCol, POINT* pAt, int);
    virtual CZKCellKey GetOrderKey();
    virtual CZKCellKey* BuildOrderKey(CZKCellKey* pBuffer);
    virtual void OnKillCellFocus();
    virtual void OnSetCellFocus();
    virtual void EndEdit();
    virtual void LoadSettings();
    virtual void OnMouseMove(UINT nFlags, POINT pt);
    virtual void OnLButtonDown(UINT nFlags, POINT pt);
    virtual void OnLButtonUp(UINT nFlags, POINT pt);
    virtual void OnRButtonDown(UINT nFlags, POINT pt);
    virtual void OnRButtonUp(UINT nFlags, POINT pt);
    virtual void OnLButtonDblClk(UINT nFlags, POINT pt);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL OnSetCursor(UINT nFlags, POINT* pPt);
    virtual void BeginEdit(int);
    virtual void LoadValidStrings();
    virtual void DestroyEditor();
    virtual void OnTimer(UINT nIDEvent);
    virtual CString GetText(CWnd* pEditor);
    virtual BOOL Validate(CString& text, CWnd* pEditor);
    virtual void FormatText(CString& text);
    virtual void Edit(BOOL bBegin, BOOL bSetFocus);
    virtual void CreateEditor(CWnd* pParent);
    virtual BOOL IsEditing();
    virtual void SetFormat(CString mask);

    // ---- Notifications of an in-place control ----
    // The grid window calls these three by position: a cell class that owns
    // a control overrides them in the order the window calls them (first,
    // second, third notification of that control). Empty here.
    virtual void OnControlNotify1();
    virtual void OnControlNotify2();
    virtual void OnControlNotify3();
    // A modify-button cell's ACCEPT and DELETE buttons (28126, 28127).
    virtual void OnControlAccept() {}
    virtual void OnControlDelete() {}

    // ---- Used by the cell types ----
    // The cell's rectangle in grid client coordinates, grown over a covered
    // range; empty when the cell is not visible.
    RECT* GetCellRect(RECT* pOut);
    // Whether this cell is the grid's current cell.
    BOOL IsCurrentCell() const;
    void CreateEditFont(CDC* pDC);
    void CreateDrawFont(CDC* pDC);
    void DeleteEditFont();
    void DeleteDrawFont();
    BOOL HasCoveredRange() const
    {
        return m_rcCovered.left != 0 || m_rcCovered.top != 0 || m_rcCovered.right != 0 || m_rcCovered.bottom != 0;
    }
    // Clips to the covered range's part outside the fixed bands; the caller
    // has saved the device context.
    void ClipCoveredCell(CDC* pDC, const RECT* pDraw);
    // Draws one side's line of the given style between two corners.
    void DrawBorderSide(CDC* pDC, int nSide, const POINT* pCorners);
    void DrawDoubleSide(CDC* pDC, int nSide, const POINT* pCorners);
    // The fixed counts of the current sheet (its settings, else the engine's).
    int FixedRowCount() const;
    int FixedColCount() const;
    // A font of the cell's own style members for that device.
    CFont* MakeFont(CDC* pDC);
    BOOL IsSharedFontObject(const CFont* pFont) const;

    // ---- State ----
    CZKGridEngine* m_pEngine;
    int      m_nRow;
    int      m_nCol;
    RECT     m_rcCovered;        // {left col, top row, right col, bottom row}; all 0: itself
    CString  m_strLoadedText;
    INT_PTR  m_nItemData;
    BOOL     m_bFetchItemData;
    int      m_nEditMode;        // 0 hidden, 1 on focus, 2 click again, 3 double click, 4 always
    CFont*   m_pDrawFont;
    CFont*   m_pEditFont;
    BOOL     m_bBold;
    CString  m_strFaceName;
    BOOL     m_bItalic;
    int      m_nPointSize;
    BOOL     m_bStrikeOut;
    BOOL     m_bUnderline;
    COLORREF m_crBack;
    COLORREF m_crText;
    BOOL     m_bSharedFont;
    BOOL     m_bGridBack;
    BOOL     m_bGridText;
    BOOL     m_bDarkButtons;
    UINT     m_nDrawTextFormat;
    int      m_nVertAlign;       // 0 top, 1 centre, 2 bottom
    int      m_nHorzAlign;       // 0 left, 1 centre, 2 right
    BOOL     m_bWordWrap;
    int      m_nBorders[4];      // left, top, right, bottom border codes
    COLORREF m_crBorder;
    int      m_nBitmap;
    COLORREF m_crBitmap;
    CString  m_strFormat;
    CZKValidStrings* m_pValidStrings;   // not owned
    CWnd*    m_pLiveEditor;
    BOOL     m_bOverflowMarker;
    BOOL     m_bNoInput;
};
