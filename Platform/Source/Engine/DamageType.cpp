/*
 * Constructs damage types, with nothing added to the base class's construction.
 */
#include "GameFramework/DamageType.h"

UDamageType::UDamageType(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
