// The cell-class registry: find-or-add, the lookup by name, owned copies of
// the class records, and the class that serves a cell.

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/BareEngine.h"
#include "grid/data/CellDataMap.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKRowSettings.h"
#include "grid/engine/ZKGridCellObject.h"
#include <gtest/gtest.h>

namespace
{
// A null class gets a printable name, so a failed lookup can be compared and streamed like any
// other result.
const char* NameOf(const CRuntimeClass* pClass)
{
    return pClass != NULL ? pClass->m_lpszClassName : "(none)";
}

// Two records whose names differ only in letter case.
CObject* PASCAL NoObject() { return NULL; }
// The records serve name lookups only: NoObject makes CreateObject return NULL, and there is no
// base class. They are static, so they outlive each engine that registers them.
CRuntimeClass s_mixedA = {"CZKMixedCaseCell", sizeof(CZKGridCellObject), 0xFFFF, NoObject, NULL};
CRuntimeClass s_mixedB = {"CZKMIXEDcaseCell", sizeof(CZKGridCellObject), 0xFFFF, NoObject, NULL};
}

TEST(CellClassRegistry, RegistrationFindsOrAddsByExactName)
{
    CMessageBoxRecorder boxes;
    CBareEngine engine;
    const CRuntimeClass* pEdit = CRuntimeClass::FromName("CZKEditCell");
    ASSERT_TRUE(pEdit != NULL);
    POSITION first = engine.RegisterCellClass(pEdit);
    // The second registration has to return the position of the first instead of adding an entry.
    POSITION again = engine.RegisterCellClass(pEdit);
    EXPECT_TRUE(first != NULL);
    EXPECT_EQ(first, again);
    EXPECT_EQ(15, engine.GetRegisteredClassCount());
    EXPECT_TRUE(engine.RegisterCellClass(NULL) == NULL);

    // The count goes from 15 to 17 with these two names, which also shows that the NULL
    // registration above added nothing.
    POSITION a = engine.RegisterCellClass(&s_mixedA);
    POSITION b = engine.RegisterCellClass(&s_mixedB);
    EXPECT_NE(a, b) << "names are compared case-sensitively";
    EXPECT_EQ(17, engine.GetRegisteredClassCount());
    // New entries go to the end of the list, so the last class registered sits at the tail.
    EXPECT_EQ(b, engine.m_registeredClasses.GetTailPosition());
}

TEST(CellClassRegistry, EntriesAreOwnedCopiesThatCreateTheRealClass)
{
    CMessageBoxRecorder boxes;
    CBareEngine engine;
    const CRuntimeClass* pEdit = CRuntimeClass::FromName("CZKEditCell");
    // The position returned by the registration is the key for reading the held record back.
    const CRuntimeClass* pHeld = engine.GetRegisteredClass(engine.RegisterCellClass(pEdit));
    ASSERT_TRUE(pHeld != NULL);
    EXPECT_NE(pEdit, pHeld) << "the registry keeps its own copy";
    EXPECT_STREQ("CZKEditCell", pHeld->m_lpszClassName);

    // The copy carries the same creation function as the original. The new object reports the
    // static record of its own class, which is why it is compared with pEdit and not with pHeld.
    CObject* pObject = pHeld->CreateObject();
    ASSERT_TRUE(pObject != NULL);
    EXPECT_EQ(pEdit, pObject->GetRuntimeClass()) << "a copy creates an object of the class itself";
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CZKGridCellObject)));
    delete pObject;

    // A copy of an engine copies the records again.
    CBareEngine copy;
    copy.CopyFrom(engine);
    POSITION pos = copy.m_registeredClasses.GetHeadPosition();
    // Both lists are walked in step, driven by the source list. The assertion on pos stops the
    // test if the copy is shorter, before GetNext would be given a null position. Each pair must
    // have different addresses but equal names, in the same order.
    for (POSITION src = engine.m_registeredClasses.GetHeadPosition(); src != NULL;)
    {
        const void* pMine = engine.m_registeredClasses.GetNext(src);
        ASSERT_TRUE(pos != NULL);
        const void* pTheirs = copy.m_registeredClasses.GetNext(pos);
        EXPECT_NE(pMine, pTheirs);
        EXPECT_STREQ(((const CRuntimeClass*)pMine)->m_lpszClassName, ((const CRuntimeClass*)pTheirs)->m_lpszClassName);
    }
}

TEST(CellClassRegistry, OnlyAnAllCapitalsNameMatchesInAnyCase)
{
    CMessageBoxRecorder boxes;
    CBareEngine engine;
    struct Case
    {
        const char* pszAsked;
        const char* pszFound;   // NULL: not found
    };
    // Only a request written wholly in capitals ignores case. A single wrong letter in a
    // mixed-case name (CZKEditcell) fails, and so does an all-lowercase name. An unknown or empty
    // name gives NULL.
    const Case cases[] = {
        {"CZKEDITCELL", "CZKEditCell"},
        {"CZKEditCell", "CZKEditCell"},
        {"CZKEditcell", NULL},
        {"czkeditcell", NULL},
        {"CZKSPINBTNCELL", "CZKSpinBtnCell"},
        {"CZKNOSUCHCELL", NULL},
        {"", NULL},
    };
    for (const Case& c : cases)
    {
        const CRuntimeClass* pFound = engine.FindCellClass(c.pszAsked);
        // A miss is tested on the pointer itself, because NameOf would turn NULL into a text.
        if (c.pszFound == NULL)
            EXPECT_TRUE(pFound == NULL) << c.pszAsked << " found " << NameOf(pFound);
        else
            EXPECT_STREQ(c.pszFound, NameOf(pFound)) << c.pszAsked;
    }
}

TEST(CellClassRegistry, NamesDifferingInCaseResolveAlikeEveryTime)
{
    CMessageBoxRecorder boxes;
    std::string first;
    for (int nRun = 0; nRun < 3; nRun++)
    {
        // Other allocations between the runs must not change the answer.
        std::vector<CString> noise(nRun * 17, CString("x"));
        CBareEngine engine;
        engine.RegisterCellClass(&s_mixedA);
        engine.RegisterCellClass(&s_mixedB);
        const char* pszFound = NameOf(engine.FindCellClass("CZKMIXEDCASECELL"));
        // Both records match the all-capitals request, and the test accepts either. What it fixes
        // is that later runs give the same answer as the first.
        EXPECT_TRUE(strcmp(pszFound, "CZKMixedCaseCell") == 0 || strcmp(pszFound, "CZKMIXEDcaseCell") == 0)
            << pszFound;
        if (nRun == 0)
            first = pszFound;
        else
            EXPECT_EQ(first, pszFound) << "run " << nRun;
    }
}

namespace
{
// Fixed row 0 and column 0 over a cell data map of 10 x 6.
class CellClassChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data.SetRowCount(10, 0);
        m_data.SetColCount(6, 0);
    }
    // This is kept out of SetUp because some tests need an engine without a data source, where the
    // order of row and column is different.
    void Attach()
    {
        m_engine.SetDataSource(&m_data);
        m_engine.m_nFixedRows = 1;
        m_engine.m_nFixedCols = 1;
    }
    // The settings object is allocated here and handed over through the address of the pointer;
    // the helper does not delete it. Sheet -1 means the current sheet, here and in the helpers
    // below.
    void AssignColumn(int nCol, const char* pszClass)
    {
        CZKColumnSettings* p = new CZKColumnSettings;
        p->m_settings.SetCellObjectName(pszClass);
        m_engine.SetColumnSettings(nCol, &p, -1);
    }
    void AssignRow(int nRow, const char* pszClass)
    {
        CZKRowSettings* p = new CZKRowSettings;
        p->m_settings.SetCellObjectName(pszClass);
        m_engine.SetRowSettings(nRow, &p, -1);
    }
    void AssignCell(int nRow, int nCol, const char* pszClass)
    {
        CZKCellSettings* p = new CZKCellSettings;
        p->SetCellObjectName(pszClass);
        m_engine.SetCellSettings(nRow, nCol, &p, -1);
    }
    const char* ClassOf(int nRow, int nCol) { return NameOf(m_engine.GetCellClass(nRow, nCol, -1)); }

    CMessageBoxRecorder m_boxes;
    CCellDataMap m_data;
    // Declared after m_data, so the engine is destroyed first and its data source outlives it.
    CBareEngine m_engine;
};
}

TEST_F(CellClassChoice, WithADataSourceTheColumnComesBeforeTheRow)
{
    Attach();
    // The assignments cross at (4, 3) and at the corner (0, 0). Only such cells, with a class from
    // both sides, can show which side is asked first.
    AssignColumn(3, "CZKCheckBoxCell");
    AssignRow(4, "CZKEditCell");
    AssignRow(0, "CZKHeaderCell");
    AssignColumn(0, "CZKNumberedHeaderCell");
    struct Case
    {
        int nRow, nCol;
        const char* pszClass;
    };
    const Case cases[] = {
        {4, 3, "CZKCheckBoxCell"},         // data cell: column first
        {4, 2, "CZKEditCell"},             // data cell: then row
        {5, 2, "CZKGridCellObject"},       // data cell: then the default
        {0, 3, "CZKHeaderCell"},           // fixed row: its row, never the column
        {4, 0, "CZKNumberedHeaderCell"},   // fixed column: its column, never the row
        {0, 0, "CZKHeaderCell"},           // corner: row before column
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.pszClass, ClassOf(c.nRow, c.nCol)) << "(" << c.nRow << "," << c.nCol << ")";
}

TEST_F(CellClassChoice, AHeaderOfAnAssignedColumnKeepsTheDefaultClass)
{
    Attach();
    // Row 0 has no class of its own here, so nothing hides a column class leaking into the header:
    // (0, 3) has to fall back to the default although column 3 is assigned.
    AssignColumn(3, "CZKCheckBoxCell");
    AssignRow(4, "CZKEditCell");
    EXPECT_STREQ("CZKCheckBoxCell", ClassOf(4, 3));
    EXPECT_STREQ("CZKGridCellObject", ClassOf(0, 3));
}

TEST_F(CellClassChoice, WithoutADataSourceTheLiveRowComesBeforeTheColumn)
{
    m_engine.m_nFixedRows = 1;
    m_engine.m_nFixedCols = 1;
    // The live setters take a first and last index and a runtime class instead of a name. Cell (4,
    // 3) gets a class from both and follows its row, the reverse of the order with a data source;
    // (5, 3) has only its column.
    m_engine.SetColumnsCellClassLive(3, 3, CRuntimeClass::FromName("CZKCheckBoxCell"), FALSE);
    m_engine.SetRowsCellClassLive(4, 4, CRuntimeClass::FromName("CZKEditCell"), FALSE);
    EXPECT_TRUE(m_engine.m_bForceRebuild);
    EXPECT_STREQ("CZKEditCell", ClassOf(4, 3));
    EXPECT_STREQ("CZKCheckBoxCell", ClassOf(5, 3));
    EXPECT_STREQ("CZKGridCellObject", ClassOf(0, 3)) << "a fixed row does not take a column's class";
}

TEST_F(CellClassChoice, ACellsOwnClassWinsUntilItsRowIsAssigned)
{
    Attach();
    AssignColumn(3, "CZKCheckBoxCell");
    AssignCell(4, 3, "CZKIntCell");
    AssignCell(4, 2, "CZKFloatCell");
    EXPECT_STREQ("CZKIntCell", ClassOf(4, 3));
    AssignCell(5, 3, "CZKNoSuchCell");
    EXPECT_STREQ("CZKCheckBoxCell", ClassOf(5, 3)) << "an unregistered name falls through";

    // Assigning row 4 clears the own classes of its cells. Cell (4, 3) then takes the class of
    // column 3, which comes before the row. Column 2 has no class, so (4, 2) loses CZKFloatCell
    // and takes the row's CZKEditCell.
    EXPECT_TRUE(m_engine.SetRowsCellObject(4, 4, "CZKEditCell", -1));
    EXPECT_STREQ("CZKCheckBoxCell", ClassOf(4, 3)) << "the cell's own class is cleared; the column comes next";
    EXPECT_STREQ("CZKEditCell", ClassOf(4, 2));
    // The cell's settings object survives the row assignment; only the mask bit for its class is
    // cleared.
    ASSERT_TRUE(m_engine.GetCellSettings(4, 3, -1) != NULL);
    EXPECT_EQ(0u, m_engine.GetCellSettings(4, 3, -1)->m_dwMask & CZKCellSettings::maskCellClass);

    EXPECT_FALSE(m_engine.SetRowsCellObject(6, 6, "CZKNoSuchCell", -1));
    EXPECT_TRUE(m_engine.GetRowSettings(6, -1) == NULL) << "a refused assignment changes nothing";
}

TEST_F(CellClassChoice, TheLaterOfTwoOverlappingRangesWins)
{
    CZKGCOMappings mappings;
    mappings.m_classNames.Add("CZKGridCellObject");
    mappings.m_classNames.Add("CZKEditCell");
    mappings.m_classNames.Add("CZKIntCell");
    mappings.m_classNames.Add("CZKNoSuchCell");
    mappings.m_strDefaultClass = "CZKGridCellObject";
    // The number is an index into m_classNames, counted from 0, so 1 is CZKEditCell and 2 is
    // CZKIntCell. Bounds are inclusive: (3, 3) lies in both ranges and (5, 5) in the second.
    mappings.AddRange(CRect(1, 1, 4, 4), 1);
    mappings.AddRange(CRect(3, 3, 5, 5), 2);
    mappings.AddRange(CRect(0, 0, 9, 9), 3);   // names no registered class: dropped
    m_engine.RestoreGCOMappings(&mappings);
    EXPECT_EQ(2, (int)m_engine.m_rangeRects.GetSize());
    // The two arrays run in parallel, so a dropped range must leave no entry in either.
    EXPECT_EQ(m_engine.m_rangeRects.GetSize(), m_engine.m_rangeClasses.GetSize());
    EXPECT_STREQ("CZKEditCell", ClassOf(2, 2));
    EXPECT_STREQ("CZKIntCell", ClassOf(3, 3));
    EXPECT_STREQ("CZKIntCell", ClassOf(5, 5));
    // Only the dropped range covers (7, 7), which therefore gets the default class.
    EXPECT_STREQ("CZKGridCellObject", ClassOf(7, 7));
}

TEST_F(CellClassChoice, DefaultNameForAnotherSheetKeepsTheLiveDefault)
{
    m_data.AddSheet("Second", 0);
    Attach();
    m_engine.CreateSheetSettings(&m_data);
    ASSERT_TRUE(m_engine.GetSheetGCOMappings(1) != NULL);
    // A name set for sheet 1 is stored in that sheet's mappings and grid settings, while the
    // engine goes on using its live default.
    EXPECT_TRUE(m_engine.SetDefaultCellObjectName("CZKEditCell", 1));
    EXPECT_STREQ("CZKGridCellObject", NameOf(m_engine.GetDefaultCellClass()));
    EXPECT_EQ(CString("CZKEditCell"), m_engine.GetSheetGCOMappings(1)->m_strDefaultClass);
    EXPECT_EQ(CString("CZKEditCell"), m_engine.GetSheetGridSettings(1)->m_strDefaultCellClass);

    // For the current sheet the live default changes too. The refused name after it returns FALSE
    // and leaves CZKEditCell in use.
    EXPECT_TRUE(m_engine.SetDefaultCellObjectName("CZKEditCell", -1));
    EXPECT_STREQ("CZKEditCell", NameOf(m_engine.GetDefaultCellClass()));
    EXPECT_FALSE(m_engine.SetDefaultCellObjectName("CZKNotListed", -1));
    EXPECT_STREQ("CZKEditCell", NameOf(m_engine.GetDefaultCellClass()));
    EXPECT_EQ(CString("CZKNotListed"), m_engine.GetSheetGridSettings(-1)->m_strDefaultCellClass)
        << "the grid settings keep the name even when it is refused";
}
