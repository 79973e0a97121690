/*
 * Wraps a cell settings object so that a row's settings can be archived as an object of their own:
 * a version word, then the embedded settings, which read and write themselves.
 */
#include "grid/data/ZKRowSettings.h"

#include "grid/data/ArchiveFields.h"

IMPLEMENT_SERIAL(CZKRowSettings, CObject, 0)

CZKRowSettings::CZKRowSettings()
{
}

CZKRowSettings::CZKRowSettings(const CZKRowSettings& other)
    : CObject(), m_settings(other.m_settings)
{
}

CZKRowSettings::~CZKRowSettings()
{
}

void CZKRowSettings::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        m_settings.Serialize(ar);
        return;
    }
    if (ReadVersion(ar) != 0)
        return;
    m_settings.Serialize(ar);
}
