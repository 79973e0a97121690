/*
 * Gives the test document the run-time class through which the framework can create it by name.
 */
#include "tests/grid/windows/ViewFixture.h"

IMPLEMENT_DYNCREATE(CViewTestDoc, CDocument)
