#pragma once

#include "grid/data/ZKCellSettings.h"

// The settings of a whole row; the mask of the embedded settings tells
// which attributes the row sets.
class CZKRowSettings : public CObject
{
    DECLARE_SERIAL(CZKRowSettings)
public:
    CZKRowSettings();
    CZKRowSettings(const CZKRowSettings& other);
    virtual ~CZKRowSettings();

    // Body: WORD version 0, the CZKCellSettings body.
    virtual void Serialize(CArchive& ar);

    CZKCellSettings m_settings;

private:
    CZKRowSettings& operator=(const CZKRowSettings&);
};
