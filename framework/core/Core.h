#pragma once
// The non-window part of the framework layer.

#include "framework/core/Types.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/core/Exception.h"
#include "framework/core/FixedAlloc.h"
#include "framework/core/Arrays.h"
#include "framework/core/Lists.h"
#include "framework/core/Maps.h"
#include "framework/core/File.h"
#include "framework/core/Archive.h"
