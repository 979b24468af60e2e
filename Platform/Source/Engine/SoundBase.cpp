/*
 * Defines the default constructor; members take their declared initial values.
 */
#include "Sound/SoundBase.h"

USoundBase::USoundBase() = default;
