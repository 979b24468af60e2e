#include "HUD/TargetLockedComponent.h"
