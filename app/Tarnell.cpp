#include "app/TarnellApp.h"

// The one application object. It lives outside the application library so
// that the linker keeps it in the program and the tests go without it.
CTarnellApp theApp;
