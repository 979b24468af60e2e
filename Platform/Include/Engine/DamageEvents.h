#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Templates/SubclassOf.h"
#include "GameFramework/DamageType.h"

// Describes one application of damage to TakeDamage; kinds of damage event derive from it.
struct ENGINE_API FDamageEvent
{
	FDamageEvent() = default;
	explicit FDamageEvent(TSubclassOf<UDamageType> InDamageTypeClass)
		: DamageTypeClass(InDamageTypeClass)
	{
	}
	FDamageEvent(const FDamageEvent&) = default;
	FDamageEvent& operator=(const FDamageEvent&) = default;
	virtual ~FDamageEvent() = default;

	TSubclassOf<UDamageType> DamageTypeClass;

	static const int32 ClassID = 0;
	virtual int32 GetTypeID() const { return FDamageEvent::ClassID; }
	virtual bool IsOfType(int32 InID) const { return FDamageEvent::ClassID == InID; }
};
