#pragma once

#include "framework/core/Core.h"
#include "grid/data/ZKIntMap.h"

// The per-sheet assignment of cell classes, by name, to rows, columns and
// blocks of cells.
class CZKGCOMappings : public CObject
{
    DECLARE_SERIAL(CZKGCOMappings)
public:
    CZKGCOMappings();
    virtual ~CZKGCOMappings();

    // Body version 0. A range-class count that differs from the range count
    // is a bad-class error: the two arrays must stay parallel.
    virtual void Serialize(CArchive& ar);

    // name := class name number index and TRUE; FALSE (name untouched) when
    // index lies outside the list, so a damaged index is simply ignored.
    BOOL GetClassNameAt(int index, CString& name) const;

    // Deletes the range RECTs and empties the ranges and their classes.
    void RemoveAllRanges();
    // Appends a copy of the block with the index of its class name.
    void AddRange(const RECT& range, UINT classIndex);

    CStringArray m_classNames;      // registration order; the maps hold indexes into it
    CZKIntMap    m_spareMapA;       // archived, never filled
    CZKIntMap    m_rowClasses;      // row -> class-name index
    CZKIntMap    m_spareMapB;       // archived, never filled
    CZKIntMap    m_colClasses;      // column -> class-name index
    CPtrArray    m_ranges;          // RECT*, owned {left col, top row, right col, bottom row}
    CUIntArray   m_rangeClasses;    // parallel to m_ranges
    CString      m_strDefaultClass;

private:
    CZKGCOMappings(const CZKGCOMappings&);
    CZKGCOMappings& operator=(const CZKGCOMappings&);
};
