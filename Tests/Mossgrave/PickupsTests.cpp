/*
 * Runs a pickup's overlap handling in a small test world. FPickupScene puts a pickup with an
 * effect at the origin; a second actor is spawned at Away and then moved on and off the sphere,
 * which raises the overlap events. The results are read from the calls the receiver recorded, the
 * pickup's hover flag and the world's Niagara event records.
 */
#include "Components/SphereComponent.h"
#include "CorePrinters.h"
#include "Items/Pickups.h"
#include "NiagaraComponent.h"
#include "PickupReceivers.h"
#include "WeaponArena.h"
#include <gtest/gtest.h>

namespace
{
	const FVector Away(500.0, 0.0, 0.0);
	// Within the sphere's default radius of 32.
	const FVector OnThePickup(20.0, 0.0, 0.0);

	// A pickup at the origin playing an effect that content gave it, and an actor standing away from it.
	struct FPickupScene
	{
		FTestWorld World;
		APickups* Pickup = nullptr;
		UNiagaraComponent* Embers = nullptr;

		explicit FPickupScene(const TCHAR* TypeOfPickup)
		{
			Pickup = World.Spawn<APickups>();
			*PropertyOf<FString>(Pickup, TEXT("TypeOfPickup")) = TypeOfPickup;
			// The component's name is part of the test: the event records read "Activate None on
			// Embers". It is attached and registered before a test calls BeginPlay, after which
			// the effect is expected to be active.
			Embers = NewObject<UNiagaraComponent>(Pickup, UNiagaraComponent::StaticClass(), FName(TEXT("Embers")));
			Embers->SetupAttachment(Pickup->GetRootComponent());
			Embers->RegisterComponent();
			Pickup->EmbersEffect = Embers;
		}

		USphereComponent* Sphere() { return *PropertyOf<USphereComponent*>(Pickup, TEXT("Sphere")); }
		bool& StopHovering() { return *PropertyOf<bool>(Pickup, TEXT("bStophovering")); }

		TArray<FString> EffectRecords() const
		{
			TArray<FString> Texts;
			for (const FGameEventRecord& Record : World.GetEvents().GetRecordsOfCategory(FName(TEXT("Niagara"))))
			{
				Texts.Add(Record.Text);
			}
			return Texts;
		}
	};
}

TEST(Pickups, HandsItselfOverOnTheBeginOverlapAndNothingOnTheEnd)
{
	struct FCase
	{
		const char* Label;
		UClass* OtherClass;
		const TCHAR* TypeOfPickup;
	};
	const FCase Cases[] = {
		{"a receiver is handed the pickup and its type", APickupReceiver::StaticClass(), TEXT("Beer")},
		{"an empty type is handed over as it is", APickupReceiver::StaticClass(), TEXT("")},
		{"an actor without the interface gets nothing", APickupBystander::StaticClass(), TEXT("Rum")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		FPickupScene Scene(Case.TypeOfPickup);
		APickupBystander* Other = Scene.World.Spawn<APickupBystander>(Case.OtherClass, Away);
		APickupReceiver* Receiver = Cast<APickupReceiver>(Other);
		Scene.World.BeginPlay();
		ASSERT_TRUE(Scene.Embers->IsActive());
		// Raised by hand so that both halves show: the begin overlap has to leave it true and the
		// end overlap has to clear it.
		Scene.StopHovering() = true;

		// At 20 units from the centre the actor is inside the radius of 32, and the move itself is
		// what starts the overlap.
		Other->SetActorLocation(OnThePickup);
		ASSERT_TRUE(Scene.Sphere()->IsOverlappingActor(Other));
		if (Receiver)
		{
			ASSERT_EQ(Receiver->Calls.Num(), 1);
			EXPECT_EQ(Receiver->Calls[0].Item, Scene.Pickup);
			EXPECT_TRUE(Receiver->Calls[0].PickupName.Equals(Case.TypeOfPickup, ESearchCase::CaseSensitive));
			EXPECT_TRUE(Receiver->Calls[0].bEmbersActive) << "the receiver is called before the effect stops";
		}
		EXPECT_FALSE(Scene.Embers->IsActive());
		EXPECT_EQ(Scene.EffectRecords(), (TArray<FString>{TEXT("Activate None on Embers"), TEXT("Deactivate None on Embers")}));
		EXPECT_TRUE(Scene.StopHovering()) << "the begin overlap leaves the hover flag alone";
		EXPECT_FALSE(Scene.Pickup->IsActorBeingDestroyed());

		Other->SetActorLocation(Away);
		EXPECT_FALSE(Scene.StopHovering());
		if (Receiver)
		{
			// Leaving makes a second call, with a null item and an empty name, so a receiver has
			// to accept a null item.
			ASSERT_EQ(Receiver->Calls.Num(), 2);
			EXPECT_EQ(Receiver->Calls[1].Item, nullptr);
			EXPECT_TRUE(Receiver->Calls[1].PickupName.IsEmpty());
		}

		Other->SetActorLocation(OnThePickup);
		EXPECT_EQ(Scene.EffectRecords().Num(), 2) << "a stopped effect is not restarted";
	}
}

TEST(Pickups, AReceiverMayDestroyThePickupItIsHanded)
{
	FPickupScene Scene(TEXT("Vodka"));
	APickupReceiver* Receiver = Scene.World.Spawn<APickupReceiver>(APickupReceiver::StaticClass(), Away);
	Receiver->bDestroysPickup = true;
	Scene.World.BeginPlay();

	Receiver->SetActorLocation(OnThePickup);
	// At least one call, not exactly one: destroying the pickup during the hand-over may end the
	// overlap at once, and that can bring a further call.
	ASSERT_GE(Receiver->Calls.Num(), 1);
	EXPECT_EQ(Receiver->Calls[0].Item, Scene.Pickup);
	EXPECT_TRUE(Receiver->Calls[0].PickupName.Equals(TEXT("Vodka"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Scene.Pickup->IsActorBeingDestroyed());
	EXPECT_FALSE(Scene.Embers->IsActive()) << "the effect of a destroyed pickup is stopped all the same";
	EXPECT_TRUE(Scene.EffectRecords().Contains(TEXT("Deactivate None on Embers")));

	Receiver->SetActorLocation(Away);
	Scene.World.Step(2);
	CollectGarbage();
	Receiver->SetActorLocation(OnThePickup);
	// The receiver has crossed the old place again after garbage collection. Calls after the first
	// must carry a null item, since the pickup is gone by then.
	for (int32 Index = 1; Index < Receiver->Calls.Num(); ++Index)
	{
		EXPECT_EQ(Receiver->Calls[Index].Item, nullptr) << "call " << Index;
	}
}
