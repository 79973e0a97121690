/*
 * Turns a cell's path text into the identifier that the file dialog starts from, and the dialog's
 * answer back into cell text. OnClicked reads the text through the engine, runs the dialog through
 * the build grid, and writes the result back only if it differs. Whether the old text was relative
 * decides which form the new text takes, and an answer without a file name leaves the cell as it
 * was.
 */
#include "app/FileOpenDialogCell.h"

#include "app/BuildCommand.h"
#include "app/BuildGrid.h"
#include "grid/data/ZKFileIdentifier.h"
#include "grid/windows/ZKIdentifyFileDlg.h"

IMPLEMENT_DYNCREATE(CFileOpenDialogCell, CZKDialogPromptCell)

namespace
{
// Doubled separators collapse to one; a leading "\\" of a network path stays.
CString SingleSeparators(const CString& strDir)
{
    CString strHead = strDir.Left(2) == "\\\\" ? CString("\\\\") : CString();
    CString strRest = strDir.Mid(strHead.GetLength());
    // One pass is not enough for longer runs: four separators become two, and only the next pass
    // makes them one.
    while (strRest.Find("\\\\") >= 0)
        strRest.Replace("\\\\", "\\");
    return strHead + strRest;
}

BOOL SameIdentifier(const CZKFileIdentifier& a, const CZKFileIdentifier& b)
{
    return a.m_strFileName == b.m_strFileName && a.m_strAbsoluteDir == b.m_strAbsoluteDir &&
           a.m_strRelativeDir == b.m_strRelativeDir && a.m_nTryFirst == b.m_nTryFirst;
}
}

CFileOpenDialogCell::CFileOpenDialogCell()
{
}

void CFileOpenDialogCell::IdentifierFromText(const CString& strText, CZKFileIdentifier& fileId, BOOL& bRelative)
{
    fileId = CZKFileIdentifier();
    fileId.m_nTryFirst = CZKFileIdentifier::tryAbsolute;
    bRelative = TRUE;
    if (strText.IsEmpty())
    {
        fileId.m_nTryFirst = CZKFileIdentifier::tryRelative;
        return;
    }
    int nSlash = strText.ReverseFind('\\');
    CString strDir = nSlash >= 0 ? SingleSeparators(strText.Left(nSlash + 1)) : CString();
    fileId.m_strFileName = strText.Mid(nSlash + 1);
    // A colon anywhere rules out a relative path, so c:app.mak counts as absolute although it has
    // no separator.
    bRelative = !CBuildCommand::IsAbsolutePath(strText) && strText.Find(':') < 0;
    if (bRelative)
    {
        fileId.m_nTryFirst = CZKFileIdentifier::tryRelative;
        fileId.m_strRelativeDir = strDir;
    }
    else
        fileId.m_strAbsoluteDir = strDir;
}

CString CFileOpenDialogCell::TextFromIdentifier(const CZKFileIdentifier& given, const CZKFileIdentifier& chosen,
                                                BOOL bRelative, const CString& strBaseDir,
                                                const CString& strOldText)
{
    CString strText;
    if (bRelative)
    {
        // With base C:\work and a choice of a.mak in D:\x, the relative directory is empty and the
        // directories differ, so the cell gets D:\x\a.mak and not just a.mak.
        strText = chosen.m_strRelativeDir + chosen.m_strFileName;
        // A file outside the base directory has no relative directory: its
        // own name alone would name another file, below the base.
        if (chosen.m_strRelativeDir.IsEmpty() && !chosen.m_strAbsoluteDir.IsEmpty() &&
            ZKDirectoryWithSeparator(chosen.m_strAbsoluteDir).CompareNoCase(ZKDirectoryWithSeparator(strBaseDir)) != 0)
            strText = ZKDirectoryWithSeparator(chosen.m_strAbsoluteDir) + chosen.m_strFileName;
    }
    else
    {
        strText = chosen.ResolvePath();
        // A file that does not exist (yet) resolves to nothing: the path as
        // the dialog shows it, or the cell's own text when nothing changed.
        if (strText.IsEmpty() && !SameIdentifier(given, chosen) && !chosen.m_strFileName.IsEmpty())
            strText = chosen.m_nTryFirst == CZKFileIdentifier::tryRelative
                          ? chosen.m_strRelativeDir + chosen.m_strFileName
                          : chosen.m_strAbsoluteDir + chosen.m_strFileName;
    }
    if (chosen.m_strFileName.IsEmpty() || strText.IsEmpty())
        return strOldText;
    return strText;
}

void CFileOpenDialogCell::OnClicked()
{
    CZKGridEngine* pEngine = m_pEngine;
    if (pEngine == NULL)
        return;
    CString strText;
    pEngine->GetCellText(m_nRow, m_nCol, strText);
    CZKFileIdentifier fileId;
    BOOL bRelative = TRUE;
    IdentifierFromText(strText, fileId, bRelative);
    fileId.m_strExtension = "mak";

    // Copied before the dialog runs, because the members of this cell cannot be relied on
    // afterwards.
    int nRow = m_nRow, nCol = m_nCol;
    CBuildGrid* pGrid = dynamic_cast<CBuildGrid*>(pEngine);
    CString strBaseDir = pGrid != NULL ? pGrid->GetBaseDirectory() : CString();
    CZKFileIdentifier chosen(fileId);
    // In an engine that is not a build grid no dialog opens, and the cell is merely redrawn.
    BOOL bOK = pGrid != NULL ? pGrid->RunIdentifyFile(chosen, strBaseDir) : FALSE;
    // The dialog may have rebuilt the cell objects: only the engine is used now.
    if (bOK)
    {
        CString strNew = TextFromIdentifier(fileId, chosen, bRelative, strBaseDir, strText);
        if (strNew != strText)
            pEngine->SetCellText(nRow, nCol, strNew);
    }
    pEngine->InvalidateCell(nRow, nCol);
}
