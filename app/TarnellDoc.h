#pragma once

#include "framework/ui/Gui.h"

class CZKHierarchyMap;

// The document: the project list, one archived CZKHierarchyMap. Once a
// document has been made new or opened it always holds a map.
class CTarnellDoc : public CDocument
{
protected:
    CTarnellDoc();
    DECLARE_DYNCREATE(CTarnellDoc)

public:
    ~CTarnellDoc() override;

    // The hint the views get just before the map is replaced and deleted:
    // nothing may point into it afterwards.
    enum { hintReleaseMap = 0x4D41 };

    // The map is the document's; NULL only before the first New or Open.
    CZKHierarchyMap* GetProjectMap() const { return m_pProjectMap; }

    BOOL OnNewDocument() override;
    // A file without a map (empty, or a null root) opens as an empty map, as
    // File New makes it; a failed open leaves the document as it was.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Stores the map as one archived object; loading takes a map (or a class
    // derived from it) and replaces the current one only once it is read.
    // A body of an unknown version or bytes after the map refuse the file.
    void Serialize(CArchive& ar) override;

protected:
    void ReplaceProjectMap(CZKHierarchyMap* pMap);

    CZKHierarchyMap* m_pProjectMap;

private:
    BOOL m_bMapRead;    // Serialize read a map during this open

    DECLARE_MESSAGE_MAP()
};
