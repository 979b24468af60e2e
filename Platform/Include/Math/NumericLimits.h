/*
 * Gives the lowest and highest int32 values as typed constants.
 */
#pragma once

#include "CoreTypes.h"

#define MIN_int32 ((int32)0x80000000)
#define MAX_int32 ((int32)0x7fffffff)
