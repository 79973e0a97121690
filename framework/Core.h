#pragma once
// The non-window part of the framework layer.

#include "framework/Types.h"
#include "framework/Object.h"
#include "framework/String.h"
#include "framework/Exception.h"
#include "framework/FixedAlloc.h"
#include "framework/Arrays.h"
#include "framework/Lists.h"
#include "framework/Maps.h"
#include "framework/File.h"
#include "framework/Archive.h"
