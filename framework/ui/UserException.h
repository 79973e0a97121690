#pragma once
#include "framework/ui/Layer.h"
// CUserException: an operation stopped after the user was told why (a field
// that failed data exchange). Whoever catches it shows nothing more.

#include "framework/core/Core.h"

class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() {}
};

[[noreturn]] void AFXAPI AfxThrowUserException();
