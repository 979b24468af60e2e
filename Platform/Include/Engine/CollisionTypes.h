/*
 * Defines the vocabulary for collision filtering: which channels exist, how something responds to
 * each, and which channels a trace may name. A response container holds one response per channel,
 * and combining two containers gives what a pair does to each other. UEngineTypes converts between
 * the channel numbering and the shorter trace type numbering. The enumerators have no explicit
 * values, so their order is their value, and the channel list, the container's fields and the
 * trace types have to be changed together.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Containers/EnumAsByte.h"
#include "CollisionTypes.generated.h"

// The collision part of the engine's EngineTypes.h; EngineTypes.h includes it.

// Object types and trace channels. The project's own channels are the game channels.
UENUM(BlueprintType)
enum ECollisionChannel : int
{
	// Numbering starts at 0 here and runs without gaps to ECC_MAX.
	ECC_WorldStatic UMETA(DisplayName = "WorldStatic"),
	ECC_WorldDynamic UMETA(DisplayName = "WorldDynamic"),
	ECC_Pawn UMETA(DisplayName = "Pawn"),
	// Visibility and Camera, 3 and 4, are trace channels that sit between object types, so a
	// single numeric comparison cannot separate the two kinds.
	ECC_Visibility UMETA(DisplayName = "Visibility"),
	ECC_Camera UMETA(DisplayName = "Camera"),
	ECC_PhysicsBody UMETA(DisplayName = "PhysicsBody"),
	ECC_Vehicle UMETA(DisplayName = "Vehicle"),
	ECC_Destructible UMETA(DisplayName = "Destructible"),

	// The engine's own trace channels take 8 to 13. ETraceTypeQuery has no entries for them.
	ECC_EngineTraceChannel1 UMETA(Hidden),
	ECC_EngineTraceChannel2 UMETA(Hidden),
	ECC_EngineTraceChannel3 UMETA(Hidden),
	ECC_EngineTraceChannel4 UMETA(Hidden),
	ECC_EngineTraceChannel5 UMETA(Hidden),
	ECC_EngineTraceChannel6 UMETA(Hidden),

	// The 18 game channels take 14 to 31. Inserting a channel above this line would shift every
	// one of them, and any number stored for them would then mean another channel.
	ECC_GameTraceChannel1 UMETA(Hidden),
	ECC_GameTraceChannel2 UMETA(Hidden),
	ECC_GameTraceChannel3 UMETA(Hidden),
	ECC_GameTraceChannel4 UMETA(Hidden),
	ECC_GameTraceChannel5 UMETA(Hidden),
	ECC_GameTraceChannel6 UMETA(Hidden),
	ECC_GameTraceChannel7 UMETA(Hidden),
	ECC_GameTraceChannel8 UMETA(Hidden),
	ECC_GameTraceChannel9 UMETA(Hidden),
	ECC_GameTraceChannel10 UMETA(Hidden),
	ECC_GameTraceChannel11 UMETA(Hidden),
	ECC_GameTraceChannel12 UMETA(Hidden),
	ECC_GameTraceChannel13 UMETA(Hidden),
	ECC_GameTraceChannel14 UMETA(Hidden),
	ECC_GameTraceChannel15 UMETA(Hidden),
	ECC_GameTraceChannel16 UMETA(Hidden),
	ECC_GameTraceChannel17 UMETA(Hidden),
	ECC_GameTraceChannel18 UMETA(Hidden),

	// Equals 32, the number of channels: 8 named, 6 engine and 18 game. It is a count and an
	// out-of-range marker, not a channel to set a response for.
	ECC_MAX UMETA(Hidden),
};

UENUM(BlueprintType)
enum ECollisionResponse : int
{
	// Ordered from weakest to strongest, so the weaker of two responses is the smaller value.
	// Overlap, 1, against Block, 2, gives Overlap; anything against Ignore, 0, gives Ignore.
	ECR_Ignore UMETA(DisplayName = "Ignore"),
	ECR_Overlap UMETA(DisplayName = "Overlap"),
	ECR_Block UMETA(DisplayName = "Block"),
	// As the count, 3, this is already out of range as a response.
	ECR_MAX UMETA(Hidden),
};

// The namespace keeps the plain enumerator names out of the global scope, so the type is written
// ECollisionEnabled::Type.
UENUM(BlueprintType)
namespace ECollisionEnabled
{
	enum Type : int
	{
		NoCollision UMETA(DisplayName = "No Collision"),
		QueryOnly UMETA(DisplayName = "Query Only (No Physics Collision)"),
		PhysicsOnly UMETA(DisplayName = "Physics Only (No Query Collision)"),
		// The value 3 is also the bitwise or of QueryOnly, 1, and PhysicsOnly, 2; a new enumerator
		// placed before it would break that relation.
		QueryAndPhysics UMETA(DisplayName = "Collision Enabled (Query and Physics)"),
	};
}

// Trace types of the trace functions: the first is the Visibility channel, the second the Camera channel,
// and the rest are the game channels in order.
UENUM(BlueprintType)
enum ETraceTypeQuery : int
{
	// Names count from 1 but values from 0, so TraceTypeQuery1 has the value 0. It stands for
	// ECC_Visibility, whose value is 3, so a cast between the two enums gives the wrong channel.
	TraceTypeQuery1 UMETA(Hidden),
	TraceTypeQuery2 UMETA(Hidden),
	// First of the game channels: value 2 here corresponds to ECC_GameTraceChannel1, value 14, a
	// distance of 12 that holds for the rest of the list.
	TraceTypeQuery3 UMETA(Hidden),
	TraceTypeQuery4 UMETA(Hidden),
	TraceTypeQuery5 UMETA(Hidden),
	TraceTypeQuery6 UMETA(Hidden),
	TraceTypeQuery7 UMETA(Hidden),
	TraceTypeQuery8 UMETA(Hidden),
	TraceTypeQuery9 UMETA(Hidden),
	TraceTypeQuery10 UMETA(Hidden),
	TraceTypeQuery11 UMETA(Hidden),
	TraceTypeQuery12 UMETA(Hidden),
	TraceTypeQuery13 UMETA(Hidden),
	TraceTypeQuery14 UMETA(Hidden),
	TraceTypeQuery15 UMETA(Hidden),
	TraceTypeQuery16 UMETA(Hidden),
	TraceTypeQuery17 UMETA(Hidden),
	TraceTypeQuery18 UMETA(Hidden),
	TraceTypeQuery19 UMETA(Hidden),
	// Value 19 corresponds to ECC_GameTraceChannel18, value 31, the last channel.
	TraceTypeQuery20 UMETA(Hidden),

	// Equals 20: Visibility, Camera and the 18 game channels. It doubles as the answer for a
	// channel without a trace type.
	TraceTypeQuery_MAX UMETA(Hidden),
};

// A response for every channel, by the channel's name.
USTRUCT(BlueprintType)
struct ENGINE_API FCollisionResponseContainer
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> WorldStatic;
	// The enums have int as their underlying type; TEnumAsByte stores each response in a single
	// byte.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> WorldDynamic;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> Pawn;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> Visibility;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> Camera;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> PhysicsBody;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> Vehicle;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> Destructible;

	// The fields follow the order of ECollisionChannel without a gap, so this one, at position 8
	// counting from 0, belongs to the channel with value 8.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel2;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel3;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel4;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel5;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel6;

	// Position 14, matching ECC_GameTraceChannel1. A channel added to the enum needs its field at
	// the same place here to keep the two in step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel2;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel3;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel4;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel5;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel6;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel7;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel8;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel9;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel10;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel11;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel12;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel13;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel14;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel15;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel16;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel17;
	// The 32nd and last field, for channel 31.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CollisionResponseContainer)
	TEnumAsByte<ECollisionResponse> GameTraceChannel18;

	// Block on every channel.
	FCollisionResponseContainer();
	// Explicit, so a lone response is not silently turned into a whole container where one is
	// expected.
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse);

	// Returns whether the response changed. An out-of-range channel or response changes nothing.
	bool SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
	bool SetAllChannels(ECollisionResponse NewResponse);
	// Both parameters have the same type, so swapped arguments compile and ask for the opposite
	// replacement.
	bool ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse);
	// Ignore for an out-of-range channel.
	ECollisionResponse GetResponse(ECollisionChannel Channel) const;

	// C++20 derives != from this operator, so no separate one is declared.
	bool operator==(const FCollisionResponseContainer& Other) const;

	// Hands out a const reference, so a caller that wants a variation takes a copy and changes
	// that.
	static const FCollisionResponseContainer& GetDefaultResponseContainer();
	// The weaker response of the two on every channel: what the pair does to each other.
	static FCollisionResponseContainer CreateMinContainer(const FCollisionResponseContainer& A, const FCollisionResponseContainer& B);
};

// Abstract because the conversions are static and need no instance.
UCLASS(abstract, config = Engine)
class ENGINE_API UEngineTypes : public UObject
{
	GENERATED_BODY()

public:
	UEngineTypes();

	// ECC_MAX for a trace type that names no channel.
	static ECollisionChannel ConvertToCollisionChannel(ETraceTypeQuery TraceType);
	// TraceTypeQuery_MAX for a channel that is not a trace channel (the object types).
	static ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel);
};
