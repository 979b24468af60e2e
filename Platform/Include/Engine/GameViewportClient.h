#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameViewportClient.generated.h"

// One piece of the viewport's content with the z-order it was added at.
USTRUCT()
struct ENGINE_API FViewportContentEntry
{
	GENERATED_BODY()

	// Reflected, so that the collector clears it when the content goes.
	UPROPERTY()
	UObject* Content = nullptr;

	UPROPERTY()
	int32 ZOrder = 0;

	bool operator==(const FViewportContentEntry& Other) const = default;
};

// The game's viewport, which the game world reaches through UWorld::GetGameViewport. There is no Slate
// here: the content it shows is the user widgets themselves, kept back to front (by z-order, and among
// equal z-orders in the order added, the last on top). Additions and removals go to the event log.
UCLASS(transient, config = Engine)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	UGameViewportClient();

	void AddViewportWidgetContent(UObject* ViewportContent, const int32 ZOrder = 0);
	void RemoveViewportWidgetContent(UObject* ViewportContent);

private:
	friend class FGameViewportContent;

	// Entries whose content was collected leave when the list next changes.
	void RemoveCollectedContent();

	UPROPERTY(Transient)
	TArray<FViewportContentEntry> ViewportContent;
};
