#include "GameFramework/Actor.h"

AActor::AActor() = default;
