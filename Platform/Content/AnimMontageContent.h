#pragma once

#include "CoreMinimal.h"

struct FContentAsset;

// An "AnimMontage" file: sections one after another (each starts where the one before it ends) and notifies
// at a time within a section, naming the reflected function the owning actor has called. With "ownerClass"
// the notifies' functions and arguments are checked against that class at load; without it, only when they
// are dispatched.
class FAnimMontageContent
{
public:
	static void Load(const FContentAsset& Asset);
};
