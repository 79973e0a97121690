// Leaving an edited record row: the commit steps told to the data source,
// and a refused commit that keeps the current cell in the record.

#include "tests/grid/engine/MessageFixture.h"

namespace
{
// Reports a pending result, naming the rejected cell, from a record state on.
class CCommitSource : public CRecordingDataSource
{
public:
    // The base call comes first, so the step is already in the log when the refusal is raised and
    // the refused step still shows up in Steps().
    void SetRecordState(int a, int b) override
    {
        CRecordingDataSource::SetRecordState(a, b);
        // The pair must match exactly. With 1 and 3, the call (1, 2) raises nothing and the call
        // (1, 3) does.
        if (a == m_nPendFrom[0] && b == m_nPendFrom[1])
            m_bValidationPending = TRUE;
    }
    BOOL GetValidationResult(int position[2], int* flag, CString* message, int* code) override
    {
        BOOL bPending = CRecordingDataSource::GetValidationResult(position, flag, message, code);
        if (bPending)
        {
            // The rejected cell replaces whatever the base reported, but only while a result is
            // pending; otherwise the caller's position stays as the base left it.
            position[0] = m_rejected.nRow;
            position[1] = m_rejected.nCol;
            if (code != NULL)
                *code = 1;   // no message box
        }
        return bPending;
    }

    // The commit passes no pair of -1 and -1, so this default lets every step through.
    int m_nPendFrom[2] = {-1, -1};
    Cell m_rejected = {3, 4};
};
}

class RecordModeTest : public MessageFixture
{
protected:
    CRecordingDataSource* NewData() override { return new CCommitSource; }
    // The cast holds because NewData above supplies the data source.
    CCommitSource& Source() { return static_cast<CCommitSource&>(*m_pData); }

    // An edited record in row 3, as the windows leave it when typing begins.
    void EditRecordRow()
    {
        // The log is cleared last, so that Steps() lists only what leaving the row causes and
        // nothing from this preparation.
        m_pGrid->SetRecordMode(TRUE, FALSE, -1);
        Click(3, 2);
        m_pGrid->SetRecordRowLocal(3);
        m_pGrid->SetRecordStateLocal(1, 1);
        m_pData->Clear();
    }
    std::vector<std::string> Steps()
    {
        std::vector<std::string> steps;
        // Each count has to equal the length of its literal (14, 12 and 11), since compare matches
        // that many characters of the call against the whole literal.
        for (const std::string& call : m_pData->m_calls)
            if (call.compare(0, 14, "SetRecordState") == 0 || call.compare(0, 12, "SetRecordRow") == 0 ||
                call.compare(0, 11, "SetCellText") == 0)
                steps.push_back(call);
        return steps;
    }
};

TEST_F(RecordModeTest, LeavingTheRowCommitsItThroughTheDataSource)
{
    const std::string write = "SetCellText(3, -1, 0) ";
    struct Case
    {
        const char* name;
        int nPendA;
        int nPendB;
        Cell current;
        std::vector<std::string> steps;
        int nStateA;
        int nStateB;
        int nRecordRow;
    } cases[] = {
        {"committed", -1, -1, {5, 2},
         {"SetRecordState(1, 2)", write, "SetRecordState(1, 3)", write, "SetRecordState(1, 4)", write,
          "SetRecordState(0, 0)", "SetRecordRow(0)"},
         0, 0, 0},
        {"refused at the third step", 1, 3, {3, 4},
         {"SetRecordState(1, 2)", write, "SetRecordState(1, 3)", write, "SetRecordState(1, 1)"}, 1, 1, 3},
        {"refused at the last step", 1, 4, {3, 4},
         {"SetRecordState(1, 2)", write, "SetRecordState(1, 3)", write, "SetRecordState(1, 4)", write,
          "SetRecordState(1, 1)"},
         1, 1, 3},
    };
    for (const Case& c : cases)
    {
        Reset();
        Source().m_nPendFrom[0] = c.nPendA;
        Source().m_nPendFrom[1] = c.nPendB;
        EditRecordRow();
        Click(5, 2);
        EXPECT_EQ(c.steps, Steps()) << c.name;
        EXPECT_TRUE(SameCell(c.current, Current())) << c.name;
        int a = -1;
        int b = -1;
        m_pGrid->GetRecordStateLocal(&a, &b);
        EXPECT_EQ(c.nStateA, a) << c.name;
        EXPECT_EQ(c.nStateB, b) << c.name;
        EXPECT_EQ(c.nRecordRow, m_pGrid->m_nRecordRow) << c.name;
        // The rejection does not outlast the click, even in the refused cases.
        EXPECT_FALSE(m_pGrid->IsEntryRejected()) << c.name;
    }
}

TEST_F(RecordModeTest, MovesInsideTheRecordRowCommitNothing)
{
    EditRecordRow();
    // Both moves stay in row 3: the click goes to column 4 and the key back to column 3.
    Click(3, 4);
    Key(VK_LEFT);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(SameCell({3, 3}, Current()));

    // Without record mode, leaving the row commits nothing either.
    Reset();
    EditRecordRow();
    m_pGrid->SetRecordMode(FALSE, FALSE, -1);
    Click(5, 2);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(SameCell({5, 2}, Current()));
}

TEST_F(RecordModeTest, AKeyLeavingTheRowCommitsItToo)
{
    Source().m_nPendFrom[0] = 1;
    Source().m_nPendFrom[1] = 3;
    EditRecordRow();
    // From (3, 2) the key would lead to row 4. The refusal at (1, 3) puts the current cell on the
    // rejected (3, 4) instead and returns the state to (1, 1).
    Key(VK_DOWN);
    EXPECT_TRUE(SameCell({3, 4}, Current()));
    int a = -1;
    int b = -1;
    m_pGrid->GetRecordStateLocal(&a, &b);
    EXPECT_EQ(1, a);
    EXPECT_EQ(1, b);
}
