/*
 * Gives the user exception its runtime class and its throwing helper.
 */
#include "framework/ui/UserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

void AFXAPI AfxThrowUserException()
{
    // Thrown by value, so handlers catch it by reference and delete nothing.
    throw CUserException();
}
