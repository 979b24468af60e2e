#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Containers/EnumAsByte.h"
#include "ProgressBar.generated.h"

// The direction in which a progress bar fills.
UENUM(BlueprintType)
namespace EProgressBarFillType
{
	enum Type : int
	{
		LeftToRight,
		RightToLeft,
		FillFromCenter,
		TopToBottom,
		BottomToTop,
	};
}

// A bar filled to a fraction: 0 is empty, 1 full. A fraction outside [0, 1] is kept as given (the bar
// draws it clamped). A change of the fill goes to the event log.
UCLASS()
class UMG_API UProgressBar : public UWidget
{
	GENERATED_BODY()

public:
	UProgressBar(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetPercent(float InPercent);

	float GetPercent() const { return Percent; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Progress", meta = (UIMin = "0", UIMax = "1"))
	float Percent = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Progress")
	TEnumAsByte<EProgressBarFillType::Type> BarFillType = EProgressBarFillType::LeftToRight;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FLinearColor FillColorAndOpacity = FLinearColor::White;
};
