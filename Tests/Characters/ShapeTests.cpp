/*
 * Pins the size rules of capsule, sphere and box components: clamping at initialisation, default
 * sizes, later changes and scaling by the world transform. The components are created in the
 * transient package without a world or registration, because sizes and attachment scale can be
 * read without either.
 */
#include "CorePrinters.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Character.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

TEST(Shapes, InitCapsuleSizeKeepsTheHalfHeightAtLeastTheRadius)
{
	struct FCase
	{
		float Radius;
		float HalfHeight;
		float ExpectedRadius;
		float ExpectedHalfHeight;
	};
	// A negative radius becomes 0 first, then the half height is raised to at least the radius. So
	// 50 x 20 gives 50 x 50, -5 x 10 gives 0 x 10, and -5 x -10 gives 0 x 0.
	const FCase Cases[] = {
		{42.f, 96.f, 42.f, 96.f},
		{50.f, 20.f, 50.f, 50.f},
		{30.f, 30.f, 30.f, 30.f},
		{-5.f, 10.f, 0.f, 10.f},
		{-5.f, -10.f, 0.f, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Radius << " x " << Case.HalfHeight);
		UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(GetTransientPackage());
		Capsule->InitCapsuleSize(Case.Radius, Case.HalfHeight);
		EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), Case.ExpectedRadius);
		EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), Case.ExpectedHalfHeight);
	}
}

TEST(Shapes, DefaultSizesAreTheEngines)
{
	const UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(GetTransientPackage());
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), 22.f);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 44.f);
	EXPECT_EQ(NewObject<UBoxComponent>(GetTransientPackage())->GetUnscaledBoxExtent(), FVector(32.0, 32.0, 32.0));
	EXPECT_FLOAT_EQ(NewObject<USphereComponent>(GetTransientPackage())->GetUnscaledSphereRadius(), 32.f);

	// Read from the class default object, so no character has to be spawned. Its capsule is 34 x
	// 88, not the 22 x 44 of a bare capsule component.
	const UCapsuleComponent* CharacterCapsule = ACharacter::StaticClass()->GetDefaultObject<ACharacter>()->GetCapsuleComponent();
	EXPECT_FLOAT_EQ(CharacterCapsule->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_FLOAT_EQ(CharacterCapsule->GetUnscaledCapsuleHalfHeight(), 88.f);
}

TEST(Shapes, SizesChangedLaterFollowTheSameRules)
{
	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(GetTransientPackage());
	Capsule->SetCapsuleSize(40.f, 90.f);
	// The radius passes the half height of 90, which is pushed up to 100 with it.
	Capsule->SetCapsuleRadius(100.f);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), 100.f);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 100.f);
	Capsule->SetCapsuleHalfHeight(150.f);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 150.f);

	USphereComponent* Sphere = NewObject<USphereComponent>(GetTransientPackage());
	Sphere->SetSphereRadius(12.5f);
	EXPECT_FLOAT_EQ(Sphere->GetUnscaledSphereRadius(), 12.5f);
	UBoxComponent* Box = NewObject<UBoxComponent>(GetTransientPackage());
	Box->SetBoxExtent(FVector(1.0, 2.0, 3.0));
	EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(1.0, 2.0, 3.0));
}

// Round shapes scale by their smallest world axis, so they stay round; a box scales axis by axis. The
// scale comes down the attachment chain.
TEST(Shapes, ScaledSizesUseTheWorldScale)
{
	USceneComponent* Parent = NewObject<USceneComponent>(GetTransientPackage());
	Parent->SetRelativeScale3D(FVector(2.0, 3.0, 4.0));

	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(GetTransientPackage());
	Capsule->InitCapsuleSize(10.f, 20.f);
	USphereComponent* Sphere = NewObject<USphereComponent>(GetTransientPackage());
	Sphere->InitSphereRadius(5.f);
	UBoxComponent* Box = NewObject<UBoxComponent>(GetTransientPackage());
	Box->InitBoxExtent(FVector(1.0, 1.0, 1.0));
	// The casts give the list a single element type, without which the loop could not deduce one
	// from three different pointer types.
	for (USceneComponent* Child : {static_cast<USceneComponent*>(Capsule), static_cast<USceneComponent*>(Sphere), static_cast<USceneComponent*>(Box)})
	{
		Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
	}
	// Multiplied by the parent's scale this is (2, -1.5, 4) in the world. The sign is ignored, so
	// the smallest axis is 1.5 and the radius 5 * 1.5 = 7.5.
	Sphere->SetRelativeScale3D(FVector(1.0, -0.5, 1.0));

	// The smallest parent axis is 2, which doubles both radius and half height.
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleRadius(), 20.f);
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight(), 40.f);
	EXPECT_FLOAT_EQ(Sphere->GetScaledSphereRadius(), 7.5f);
	EXPECT_TRUE(Box->GetScaledBoxExtent().Equals(FVector(2.0, 3.0, 4.0)));
	// Scaling is applied on reading; the stored size stays as it was set.
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), 10.f);
}
