#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/TimerHandle.h"
#include "Engine/CollisionTypes.h"
#include "EngineTypes.generated.h"

DECLARE_DELEGATE(FTimerDelegate);

namespace EWorldType
{
	enum Type
	{
		None,
		Game,
		Editor,
		PIE,
		EditorPreview,
		GamePreview,
		GameRPC,
		Inactive
	};
}

// Why an actor or component stops playing.
namespace EEndPlayReason
{
	enum Type : int
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}

enum ENetRole : int
{
	ROLE_None,
	ROLE_SimulatedProxy,
	ROLE_AutonomousProxy,
	ROLE_Authority,
	ROLE_MAX,
};

enum ERelativeTransformSpace : int
{
	RTS_World,
	RTS_Actor,
	RTS_Component,
	RTS_ParentBoneSpace,
};

enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics
};

enum EMoveComponentFlags
{
	MOVECOMP_NoFlags = 0x0000,
	MOVECOMP_IgnoreBases = 0x0001,
	MOVECOMP_SkipPhysicsMove = 0x0002,
	MOVECOMP_NeverIgnoreBlockingOverlaps = 0x0004,
	MOVECOMP_DisableBlockingOverlapDispatch = 0x0008,
};
ENUM_CLASS_FLAGS(EMoveComponentFlags)

UENUM(BlueprintType)
enum class EAttachmentRule : uint8
{
	// Keeps the relative transform: the component moves to the same offset from its new parent.
	KeepRelative,
	// Keeps the world transform: the relative transform becomes the offset from the new parent.
	KeepWorld,
	// Moves onto the parent (or its socket): the relative part becomes identity.
	SnapToTarget,
};

UENUM(BlueprintType)
enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
};

struct ENGINE_API FAttachmentTransformRules
{
	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static const FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}
	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule, EAttachmentRule InScaleRule,
		bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	// Simulated bodies join the parent's body; there is no physics simulation here, so nothing welds.
	bool bWeldSimulatedBodies;
};

struct ENGINE_API FDetachmentTransformRules
{
	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bCallModify(bInCallModify)
	{
	}
	FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule, EDetachmentRule InScaleRule,
		bool bInCallModify)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bCallModify(bInCallModify)
	{
	}
	// The rules that undo an attachment made with these rules.
	FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify);

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	// Marks the objects for undo; there is no editor transaction here.
	bool bCallModify;
};

// How a spawned particle system component is pooled.
UENUM(BlueprintType)
enum class EPSCPoolMethod : uint8
{
	None,
	AutoRelease,
	ManualRelease,
	ManualRelease_OnComplete,
	FreeInPool,
};

// What SpawnActor does when the new actor would collide where it is spawned.
// Which pawns an AI controller of their AIControllerClass possesses on their own: placed in the level
// (spawned while it loads), spawned later, both, or none.
UENUM(BlueprintType)
enum class EAutoPossessAI : uint8
{
	Disabled,
	PlacedInWorld,
	Spawned,
	PlacedInWorldOrSpawned,
};

UENUM(BlueprintType)
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};
