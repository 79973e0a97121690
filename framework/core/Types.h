#pragma once
// Base types of the framework layer: the Windows headers and the few names
// every framework class shares.

#include <windows.h>
#include <ole2.h>
#include <oleauto.h>
#include <tchar.h>
#include <stddef.h>

// An opaque iteration handle of the lists and maps.
struct CPositionTag;
typedef CPositionTag* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

#ifndef AFXAPI
#define AFXAPI
#endif

#ifdef _DEBUG
#include <assert.h>
#define ASSERT(f) assert(f)
#define VERIFY(f) assert(f)
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#endif
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)
