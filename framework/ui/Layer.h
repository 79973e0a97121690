#pragma once
// Every header of the window layer includes this one, so that a library built
// on the core alone (ZK_CORE_ONLY) cannot reach the window layer by accident.

#ifdef ZK_CORE_ONLY
#error "the window layer is not available to this library"
#endif
