#pragma once

#include "framework/core/Core.h"
#include "grid/data/ZKFileIdentifier.h"

class CZKDataSource;

// The description of a database query that may feed a sheet or a
// valid-strings list. The system never runs one.
class CZKDatabaseRequest : public CObject
{
    DECLARE_SERIAL(CZKDatabaseRequest)
public:
    CZKDatabaseRequest();
    virtual ~CZKDatabaseRequest();  // deletes the parameters

    virtual void ExecuteOn(CZKDataSource* source);
    virtual void UpdateOn(CZKDataSource* source);

    // Body version 0. Reading empties the parameter list after the string
    // lists and reads the parameters as objects that must be CZKParamInfo.
    virtual void Serialize(CArchive& ar);

    // Deletes every parameter, empties the list, sets m_bParamsChanged.
    void ClearParams();

    // Deep copy of everything archived (parameters as new objects); the
    // unarchived lists are not copied. Assignment to itself does nothing.
    CZKDatabaseRequest& operator=(const CZKDatabaseRequest& other);

    CString           m_strText1;
    CZKFileIdentifier m_dbFile;
    CString           m_strText2;
    int               m_nNumber1;
    int               m_nFlag1;         // archived as one byte
    int               m_nFlag2;         // archived as one byte
    int               m_nNumber2;
    int               m_bParamsChanged; // not archived
    CString           m_strText3;
    CObArray          m_params;         // CZKParamInfo*, owned
    CStringArray      m_lists[5];       // archived in this order
    CStringArray      m_extraLists[2];  // not archived
    CUIntArray        m_uintList;       // not archived

private:
    CZKDatabaseRequest(const CZKDatabaseRequest&);
};
