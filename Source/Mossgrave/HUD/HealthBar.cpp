#include "HUD/HealthBar.h"
