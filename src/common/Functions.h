#pragma once

// The shared module `Functions`: conversions, formatters, validators and text routines
// that every screen and report reads field values through.
#include "DateFunctions.h"
#include "NumberFunctions.h"
#include "TextFunctions.h"
