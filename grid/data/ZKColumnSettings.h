#pragma once

#include "grid/data/ZKCellSettings.h"

// The settings of a whole column and the column's mapping number.
class CZKColumnSettings : public CObject
{
    DECLARE_SERIAL(CZKColumnSettings)
public:
    CZKColumnSettings();
    CZKColumnSettings(const CZKColumnSettings& other);
    virtual ~CZKColumnSettings();

    // Body: WORD version 0, the CZKCellSettings body, DWORD mapping.
    virtual void Serialize(CArchive& ar);

    int             m_nMapping;     // 0 when constructed
    CZKCellSettings m_settings;

private:
    CZKColumnSettings& operator=(const CZKColumnSettings&);
};
