#include "Interfaces/HitInterface.h"
