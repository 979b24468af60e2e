#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NavigationData.h"
#include "NavigationPath.generated.h"

// A path as Blueprints see it: its points, and whether it reaches the goal.
UCLASS(BlueprintType)
class NAVIGATIONSYSTEM_API UNavigationPath : public UObject
{
	GENERATED_BODY()

public:
	UNavigationPath() = default;

	UPROPERTY(BlueprintReadOnly, Category = Navigation)
	TArray<FVector> PathPoints;

	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsValid() const;

	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	bool IsPartial() const;

	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	double GetPathLength() const;

	FNavPathSharedPtr GetPath() const { return SharedPath; }
	// Takes the path and its points; a path that is not valid leaves no points.
	void SetPath(FNavPathSharedPtr NewSharedPath);

private:
	FNavPathSharedPtr SharedPath;
};
