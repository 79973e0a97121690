/*
 * Wraps the cell-settings body between a version word of its own and the mapping number, so a
 * stored column holds two version words.
 */
#include "grid/data/ZKColumnSettings.h"

#include "grid/data/ArchiveFields.h"

IMPLEMENT_SERIAL(CZKColumnSettings, CObject, 0)

CZKColumnSettings::CZKColumnSettings()
    : m_nMapping(0)
{
}

CZKColumnSettings::CZKColumnSettings(const CZKColumnSettings& other)
    : CObject(), m_nMapping(other.m_nMapping), m_settings(other.m_settings)
{
}

CZKColumnSettings::~CZKColumnSettings()
{
}

void CZKColumnSettings::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        m_settings.Serialize(ar);
        WriteInt(ar, m_nMapping);
        return;
    }
    if (ReadVersion(ar) != 0)
        return;
    // Called directly on the member, so no class tag is stored or expected here.
    m_settings.Serialize(ar);
    m_nMapping = ReadInt(ar);
}
