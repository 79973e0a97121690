#pragma once

#include "app/BuildConfiguration.h"
#include "app/BuildRunner.h"
#include "grid/windows/ZKHierarchyGridCtrl.h"

class CZKFileIdentifier;
class CZKHierarchyMap;
class CTarnellDoc;

// The project list as the user edits it: a hierarchy grid with seven
// columns, one project per row, in record mode (the last row adds a
// project). Holds the build configuration the view collects at every
// initial update.
class CBuildGrid : public CZKHierarchyGridCtrl, public CBuildConfiguration
{
    DECLARE_DYNCREATE(CBuildGrid)
public:
    enum { colProject, colPath, colBuild, colResults, colCmdFile, colOutputDir, colRun, nColumns };

    CBuildGrid();
    ~CBuildGrid() override;

    // ---- Engine operations ----
    void InitCellTypes() override;
    void SetDefaultSettings() override;
    // Every sheet of the map gets the project columns' cell classes, also
    // one read from a file that stored none.
    void SetDataSource(CZKDataSource* pDataSource) override;
    // Attaches the document's project map (nothing while it has none).
    void Initialize() override;
    // Results opens the row's log in Notepad, Run starts its program.
    void OnCellNotify(int nRow, int nCol, CZKGridCellObject* pCell, int nCode) override;
    // ZKCP_BUTTONENABLED: whether the Results or Run file exists.
    void GetCellProperty(int nRow, int nCol, VARIANT* pValue, int nId) override;
    // A master's Build tick goes to all its sub-projects.
    void SetCellText(int nRow, int nCol, const CString& text) override;
    void OnNodeRemoving(CZKNode* node) override;

    // The widths shown: column 1 takes what the others leave.
    void ResizeColumns();
    // Drops every pointer into the document's map (data source, rows, tabs)
    // before the document deletes it.
    void ReleaseMap();

    // The directory relative project paths start from: the view's
    // "Path Relative to:" base, else the samples directory.
    CString GetBaseDirectory() const;
    // What a build takes from the configuration and the base directory.
    CBuildSettings GetBuildSettings() const;
    // The directory of a row's log and program; FALSE when it has none.
    BOOL GetRowOutputDirectory(int nRow, CString& strDir);

    // Identify File on the identifier; TRUE on OK with the identifier read back.
    virtual BOOL RunIdentifyFile(CZKFileIdentifier& fileId, const CString& strBaseDir);
    // Starts a program (a command line) with its window shown normally.
    virtual BOOL StartProgram(const CString& strCommandLine);
    virtual void Beep();

    // The document whose map the grid shows; set by the view.
    CTarnellDoc* GetTarnellDocument() const;

    // The projects in build order, served to the build runner: every sheet
    // in turn, every node in list order, collapsed branches included.
    class CProjects : public CBuildProjectList
    {
    public:
        explicit CProjects(CBuildGrid& grid);
        void BeginBuild() override;
        void EndBuild() override;
        int GetRowCount() override;
        BOOL GetRow(int nIndex, CBuildRow& row) override;
        // The node's row becomes current; a node hidden in a collapsed
        // branch has no row, and the current row stays.
        void SelectRow(int nIndex) override;

    private:
        CZKNode* NodeAt(int nIndex);
        CBuildGrid& m_grid;
        int m_nSheetBefore;
    };

private:
    CZKHierarchyMap* DocumentMap() const;
    BOOL HasSheet(int nSheet);
    void SetFontPoints(int nSheet, int nPoints);
    void WriteColumnTitles(int nSheet);
    // Widths in characters of the grid font for columns 0, 2 to 6.
    void SetColumnWidths(int nSheet, const int* pnChars);
    void SetColumnCountOn(int nSheet);

    // Where the build's walk stands, so each next node is one step.
    int m_nWalkSheet;
    int m_nWalkIndex;
    CZKNode* m_pWalkNode;

    friend class CProjects;
};
