/*
 * Lists the objects in a world's viewport in their stored order, skipping null entries; a world
 * without a viewport gives an empty list.
 */
#include "Headless/GameViewportContent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"

TArray<UObject*> FGameViewportContent::Get(const UWorld& World)
{
	TArray<UObject*> Content;
	if (const UGameViewportClient* Viewport = World.GetGameViewport())
	{
		for (const FViewportContentEntry& Entry : Viewport->ViewportContent)
		{
			if (Entry.Content)
			{
				Content.Add(Entry.Content);
			}
		}
	}
	return Content;
}
