#pragma once
// Byte-level helpers for archive tests: compose expected bytes by hand, run
// a body's Serialize into bytes, and read bytes back through an archive.

#include "framework/core/Core.h"

#include <cstring>
#include <string>
#include <vector>

typedef std::vector<unsigned char> Bytes;

// Composes little-endian archive fields in the order they are appended.
class ByteComposer
{
public:
    ByteComposer& Byte(unsigned value) { m_bytes.push_back((unsigned char)value); return *this; }
    ByteComposer& Word(unsigned value) { return Byte(value & 0xFF).Byte((value >> 8) & 0xFF); }
    ByteComposer& Dword(unsigned long value)
    {
        return Word((unsigned)(value & 0xFFFF)).Word((unsigned)((value >> 16) & 0xFFFF));
    }
    ByteComposer& Int(int value) { return Dword((unsigned long)(unsigned)value); }
    ByteComposer& Float(float value) { return Raw(&value, sizeof value); }
    ByteComposer& Double(double value) { return Raw(&value, sizeof value); }
    ByteComposer& Zeros(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); return *this; }
    ByteComposer& Raw(const void* data, size_t count)
    {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), p, p + count);
        return *this;
    }
    ByteComposer& Chars(const std::string& text) { return Raw(text.data(), text.size()); }
    // The archive's CString form for lengths below 255.
    ByteComposer& Str(const std::string& text) { return Byte((unsigned)text.size()).Chars(text); }
    // A class tag for a class not yet written.
    ByteComposer& NewClass(unsigned schema, const std::string& name)
    {
        return Word(0xFFFF).Word(schema).Word((unsigned)name.size()).Chars(name);
    }
    ByteComposer& Append(const Bytes& more) { m_bytes.insert(m_bytes.end(), more.begin(), more.end()); return *this; }

    const Bytes& bytes() const { return m_bytes; }
    operator const Bytes&() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// Runs body(ar) on a storing archive and answers what it wrote.
template <class Body>
Bytes StoreBytes(Body body, CObject* document = NULL)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = document;
        body(ar);
        ar.Close();
    }
    const size_t length = (size_t)file.GetLength();
    Bytes bytes(length);
    file.SeekToBegin();
    if (length != 0)
        file.Read(bytes.data(), (UINT)length);
    return bytes;
}

// Runs body(ar) on a loading archive over the bytes; exceptions pass.
template <class Body>
void LoadBytes(const Bytes& bytes, Body body, CObject* document = NULL)
{
    CMemFile file;
    if (!bytes.empty())
        file.Write(bytes.data(), (UINT)bytes.size());
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = document;
    try
    {
        body(ar);
    }
    catch (...)
    {
        ar.Abort();
        throw;
    }
    ar.Close();
}

// Loads damaged forms of a good archive: every prefix, and every byte
// flipped in turn. Each load must succeed or end in a framework exception;
// a crash, hang or other exception fails the test. Answers how many loads
// ended in an exception.
template <class Load>
int LoadDamagedForms(const Bytes& good, Load load)
{
    int thrown = 0;
    auto attempt = [&](const Bytes& bytes) {
        try
        {
            LoadBytes(bytes, load);
        }
        catch (CArchiveException&)
        {
            ++thrown;
        }
        catch (CFileException&)
        {
            ++thrown;
        }
        catch (CMemoryException&)
        {
            ++thrown;
        }
    };
    for (size_t cut = 0; cut < good.size(); ++cut)
        attempt(Bytes(good.begin(), good.begin() + (std::ptrdiff_t)cut));
    for (size_t at = 0; at < good.size(); ++at)
    {
        for (unsigned char mask : { 0xFF, 0x80, 0x01 })
        {
            Bytes flipped = good;
            flipped[at] ^= mask;
            attempt(flipped);
        }
    }
    return thrown;
}
