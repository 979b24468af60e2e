#include "Interfaces/PickupInterface.h"
