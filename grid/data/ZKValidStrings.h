#pragma once

#include "framework/core/Core.h"
#include "grid/data/ZKDatabaseRequest.h"

class CZKDataSource;

// A named list of display strings with parallel values, from which list
// cells fill their choices.
class CZKValidStrings : public CObject
{
    DECLARE_SERIAL(CZKValidStrings)
public:
    CZKValidStrings();
    virtual ~CZKValidStrings();  // not what the item data point to

    // Body: WORD version 0, CString name, BYTE flag, the request body, the
    // display and value string arrays. Item data is not archived.
    virtual void Serialize(CArchive& ar);

    // text := display string index; FALSE when there is no such string.
    BOOL GetString(CString& text, int index) const;
    // *value := the item data of index, else a pointer to its value string
    // (LPCTSTR, valid while the list is unchanged), TRUE; else 0 and FALSE.
    BOOL GetValue(DWORD_PTR* value, int index) const;

    CString            m_strName;       // the key the data map registers it under
    CZKDataSource*     m_pOwner;        // the data map that read it; not owned
    int                m_nFlag;         // 1; archived as one byte
    CZKDatabaseRequest m_request;
    CStringArray       m_displayStrings;
    CStringArray       m_values;        // element i belongs to display string i
    CPtrArray          m_itemData;      // element i belongs to display string i; not archived

private:
    CZKValidStrings(const CZKValidStrings&);
    CZKValidStrings& operator=(const CZKValidStrings&);
};
