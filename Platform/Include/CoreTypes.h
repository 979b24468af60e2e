/*
 * Supplies the shared int32 sentinel for an absent index, -1.
 */
#pragma once

#include "HAL/Platform.h"

inline constexpr int32 INDEX_NONE = -1;
