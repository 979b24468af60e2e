#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "TextBlock.generated.h"

// A line of display text. A change of the text goes to the event log.
UCLASS()
class UMG_API UTextBlock : public UWidget
{
	GENERATED_BODY()

public:
	UTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetText(FText InText);

	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const { return Text; }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Content, meta = (MultiLine = "true"))
	FText Text;
};
