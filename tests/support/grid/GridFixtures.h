#pragma once
// Shared grid fixtures.
//
// Fixture G: a shown grid on the test display, client 360x220; 1 fixed row
// and 1 fixed column, 6 columns and 10 rows in all; column 0 is 40 px wide,
// columns 1-5 60 px; rows 20 px; a cell data map as data source; selection
// style 5; resize zone 4. Cells are (row, column).

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/RecordingDataSource.h"
#include "tests/support/grid/TestGridWnd.h"
#include <gtest/gtest.h>
#include <memory>

class GridFixtureG : public ::testing::Test
{
protected:
    static const int kClientWidth = 360;
    static const int kClientHeight = 220;

    void SetUp() override;
    void TearDown() override;
    // Tests that need a window or data source of their own class override these.
    virtual CTestGridWnd* NewGrid() { return new CTestGridWnd; }
    virtual CRecordingDataSource* NewData() { return new CRecordingDataSource; }

    CMessageBoxRecorder m_boxes;
    std::unique_ptr<CRecordingDataSource> m_pData;
    std::unique_ptr<CTestGridWnd> m_pGrid;
};
