#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// An "AnimMontage" file: sections one after another (each starts where the one before it ends) and notifies
// at a time within a section, naming the reflected function the owning actor has called, or an object that a
// "target" path of object properties reaches from it. With "ownerClass" the notifies' targets, functions and
// arguments are checked against that class at load; without it, the functions and arguments only when they
// are dispatched, and a notify cannot have a target.
class FAnimMontageContent
{
public:
	static void Load(const FContentAsset& Asset);
};
