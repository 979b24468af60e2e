/*
 * Defines the default constructor, which adds no setup of its own.
 */
#include "Sound/SoundWave.h"

USoundWave::USoundWave() = default;
