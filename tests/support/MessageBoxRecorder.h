/*
 * Lets a test choose the answer to message boxes and inspect them afterwards. Recorders stack
 * through m_pPrevious: the newest gets the boxes, and they must be destroyed in reverse order.
 */
#pragma once
// Answers the framework's message boxes while it lives and keeps what they said.

#include "framework/ui/Gui.h"
#include <string>
#include <vector>

struct RecordedMessageBox
{
    HWND hWndOwner;
    std::string text;
    std::string caption;
    UINT nType;
};

class CMessageBoxRecorder
{
public:
    explicit CMessageBoxRecorder(int nAnswer = IDOK);
    ~CMessageBoxRecorder();

    void SetAnswer(int nAnswer) { m_nAnswer = nAnswer; }
    // The reference lives as long as the recorder, but a further box may move the elements.
    const std::vector<RecordedMessageBox>& Boxes() const { return m_boxes; }

private:
    // A copy would restore the hook a second time when destroyed.
    CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
    CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

    static int CALLBACK Hook(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

    int m_nAnswer;
    std::vector<RecordedMessageBox> m_boxes;
    AFX_MSGBOX_HOOK m_pfnPrevious;
    CMessageBoxRecorder* m_pPrevious;
};
