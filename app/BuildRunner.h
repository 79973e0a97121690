#pragma once

#include "app/BuildCommand.h"

class CWnd;
class CBuildProgressDlg;
class CBuildProcess;

// The projects a build walks, in build order (sheets one after another, a
// master before its sub-projects). The project grid serves it.
class CBuildProjectList
{
public:
    virtual ~CBuildProjectList() {}

    virtual void BeginBuild() {}
    virtual void EndBuild() {}
    // Asked again after every row: a run may see the list change.
    virtual int GetRowCount() = 0;
    // FALSE ends the walk (the list has no such row any more).
    virtual BOOL GetRow(int nIndex, CBuildRow& row) = 0;
    // The row about to be built becomes the current one.
    virtual void SelectRow(int /*nIndex*/) {}
};

#define ID_TIMER_BUILDPOLL 1

// Builds the rows one after another: writes "envset.bat", runs the command
// file as a child and waits for it, pumping messages, until it ends or
// Cancel is pressed.
class CBuildRunner
{
public:
    CBuildRunner(CWnd* pView, const CBuildSettings& settings);
    virtual ~CBuildRunner();

    // bAll: every row, else the ticked ones. A file error writing
    // "envset.bat" ends the run and is thrown after the clean-up.
    void Run(CBuildProjectList& list, BOOL bAll);

    BOOL IsRunning() const { return m_pDialog != NULL; }
    // As the dialog's Cancel: the child ends at the next tick, no row follows.
    void Cancel();
    // Rows refused because their texts could change the command.
    const CStringArray& GetRefusedRows() const { return m_refused; }
    // The run met the quit message (posted again after the run).
    BOOL HasMetQuit() const { return m_bQuit; }

    CString m_strEnvsetFile;            // the Windows directory's "envset.bat" by default
    int m_nShowDialog;                  // how the progress dialog is shown

protected:
    // One message retrieved and dispatched; FALSE on WM_QUIT.
    virtual BOOL Pump();
    // Idle processing; TRUE while there is more to do.
    virtual BOOL Idle(LONG lCount);
    virtual void OnChildStarted(const CBuildProcess& /*process*/) {}
    // Tells the user of refused rows.
    virtual void ReportRefused();

    CBuildProgressDlg* m_pDialog;

private:
    void BuildRow(const CBuildRow& row);
    void Wait(CBuildProcess& process);

    CWnd* m_pView;
    CBuildSettings m_settings;
    CStringArray m_refused;
    BOOL m_bQuit;
    int m_nQuitCode;
};
