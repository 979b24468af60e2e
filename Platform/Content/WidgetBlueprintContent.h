#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// A "WidgetBlueprint" file: a widget class ("<Asset>_C") deriving from a native user widget class
// ("/Script/Mossgrave.HUDOverlay") or another widget Blueprint, with the fields of any Blueprint and its
// layout: "root", a tree of named widgets of native widget classes, each with its property values and,
// for a panel, its children. Without a root of its own, the class takes its parent's layout.
class FWidgetBlueprintContent
{
public:
	static void Load(const FContentAsset& Asset);
};
