/*
 * Holds one grid cell: its position, text, item data and an optional settings object, and serves
 * as the base of the typed cells. Settings come in through SetSettings or an archive read and
 * leave through DetachSettings or the destructor, so one owner at a time deletes them. Serialize
 * reads its fields back in the order it writes them.
 */
#include "grid/data/CellDataObject.h"

#include "grid/data/ArchiveFields.h"
#include "grid/data/ZKCellSettings.h"

IMPLEMENT_SERIAL(CCellDataObject, CObject, 1)
IMPLEMENT_FIXED_ALLOC(CCellDataObject, 128)

CCellDataObject::CCellDataObject()
    : m_nRow(0), m_nCol(0), m_nItemData(0), m_pSettings(nullptr)
{
}

CCellDataObject::~CCellDataObject()
{
    delete m_pSettings;
}

void CCellDataObject::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        WriteInt(ar, m_nRow);
        WriteInt(ar, m_nCol);
        ar << m_strText;
        if (m_pSettings != nullptr)
        {
            WriteFlag(ar, 1);
            m_pSettings->Serialize(ar);
        }
        else
        {
            WriteFlag(ar, 0);
        }
        return;
    }

    // Another version ends the read before a field has changed.
    if (ReadVersion(ar) != 0)
        return;
    m_nRow = ReadInt(ar);
    m_nCol = ReadInt(ar);
    ar >> m_strText;
    if (ReadFlag(ar) != 0)
    {
        if (m_pSettings == nullptr)
            m_pSettings = new CZKCellSettings;
        m_pSettings->Serialize(ar);
    }
}

void CCellDataObject::SetText(CString text)
{
    m_strText = text;
}

CString CCellDataObject::GetText() const
{
    return m_strText;
}

void CCellDataObject::SetItemData(INT_PTR data)
{
    m_nItemData = data;
}

INT_PTR CCellDataObject::GetItemData() const
{
    return m_nItemData;
}

void CCellDataObject::Copy(const CCellDataObject& source)
{
    if (&source == this)
        return;
    m_nRow = source.m_nRow;
    m_nCol = source.m_nCol;
    // The text as shown: a typed cell that was never displayed still has an
    // empty stored text, and its value would be lost.
    m_strText = source.GetText();
    m_nItemData = 0;
    // The settings are cloned because each cell deletes its own; a source without settings clears
    // the target's.
    SetSettings(source.m_pSettings != nullptr ? new CZKCellSettings(*source.m_pSettings) : nullptr);
}

void CCellDataObject::SetSettings(CZKCellSettings* settings)
{
    // Without this test, passing in the object already held would delete it and keep a dangling
    // pointer.
    if (settings == m_pSettings)
        return;
    delete m_pSettings;
    m_pSettings = settings;
}

CZKCellSettings* CCellDataObject::DetachSettings()
{
    CZKCellSettings* settings = m_pSettings;
    m_pSettings = nullptr;
    return settings;
}
