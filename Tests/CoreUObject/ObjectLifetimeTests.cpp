/*
 * Tests what becomes of objects, and of the references to them, when objects are marked as garbage
 * and collected. The usual path is to make objects, mark some with MarkAsGarbage, call
 * CollectGarbage and then check what survived, what reads null and what the object array and the
 * index by outer still hold. Marking decides what goes: unmarked objects held only by local
 * pointers are still used after a collection, while the inners of a marked object go with it.
 * Reflected references are gathered as path and object pairs, so a failure names the exact array
 * element or struct member.
 */
#include "CorePrinters.h"
#include "ComponentRack.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Gadget.h"
#include "UObject/Package.h"
#include "UObject/ReferenceVisitor.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"
#include <gtest/gtest.h>
#include <set>
#include <utility>

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace
{
	// Described by hand, as generated code describes a struct, with the reference kinds that reflected
	// headers declare.
	struct FReferenceHolder
	{
		TObjectPtr<UGadgetPart> Strong;
		TArray<TObjectPtr<UGadgetPart>> StrongArray;
		TWeakObjectPtr<UGadgetPart> Weak;
		TArray<TWeakObjectPtr<UGadgetPart>> WeakArray;
		int32 Count = 0;
	};

	UScriptStruct* ReferenceHolderStruct()
	{
		// Built once and shared by later calls. A member added to FReferenceHolder must be
		// registered here too, or the reference walk cannot see it.
		static UScriptStruct* const Struct = UECodeGen::ConstructNativeStruct(TEXT("/Script/ObjectModelTests"),
			TEXT("ReferenceHolder"), nullptr, GetPropertyValueOps<FReferenceHolder>(), [](UECodeGen::FStructBuilder& Builder) {
				Builder.Property<TObjectPtr<UGadgetPart>>(TEXT("Strong"), offsetof(FReferenceHolder, Strong), CPF_None,
					TEXT("TObjectPtr<UGadgetPart>"), &UGadgetPart::StaticClass);
				Builder.Property<TArray<TObjectPtr<UGadgetPart>>>(TEXT("StrongArray"), offsetof(FReferenceHolder, StrongArray),
					CPF_None, TEXT("TArray<TObjectPtr<UGadgetPart>>"), &UGadgetPart::StaticClass);
				Builder.Property<TWeakObjectPtr<UGadgetPart>>(TEXT("Weak"), offsetof(FReferenceHolder, Weak), CPF_None,
					TEXT("TWeakObjectPtr<UGadgetPart>"), &UGadgetPart::StaticClass);
				Builder.Property<TArray<TWeakObjectPtr<UGadgetPart>>>(TEXT("WeakArray"), offsetof(FReferenceHolder, WeakArray),
					CPF_None, TEXT("TArray<TWeakObjectPtr<UGadgetPart>>"), &UGadgetPart::StaticClass);
				// A plain value among the references: the walk must pass over it, and the expected
				// sets below have no entry for it.
				Builder.Property<int32>(TEXT("Count"), offsetof(FReferenceHolder, Count), CPF_None, TEXT("int32"));
			});
		return Struct;
	}

	using FSeenReferences = std::set<std::pair<FString, UObject*>>;

	// Collects what ForEachReference reports into a set, so the order of the walk does not matter.
	// Null references are kept as entries, for example StrongArray[1] paired with null.
	FSeenReferences ReferencesOf(const UStruct* Struct, void* Container)
	{
		FSeenReferences Seen;
		ForEachReference(Struct, Container, [&Seen](const FObjectReference& Reference) {
			Seen.insert({Reference.GetPathName(), Reference.Get()});
		});
		return Seen;
	}

	// Returns a set so that tests can compare inners without depending on the order in which the
	// index yields them.
	std::set<UObject*> InnersOf(const UObject* Outer, bool bIncludeNested, EObjectFlags ExclusionFlags = RF_NoFlags)
	{
		TArray<UObject*> Found;
		GetObjectsWithOuter(Outer, Found, bIncludeNested, ExclusionFlags);
		return std::set<UObject*>(Found.begin(), Found.end());
	}

	// The package and the class share a name: BP_ComponentRack gives
	// /Game/ObjectLifetime/BP_ComponentRack holding BP_ComponentRack_C.
	UBlueprintGeneratedClass* MakeBlueprint(const TCHAR* Name, UClass* Parent)
	{
		UPackage* Package = CreatePackage(*(FString(TEXT("/Game/ObjectLifetime/")) + Name));
		return UBlueprintGeneratedClass::Create(Package, FName(*(FString(Name) + TEXT("_C"))), Parent);
	}
}

TEST(ObjectLifetime, WeakPointerStaysNullWhenItsSlotIsReused)
{
	UGadgetPart* Part = NewObject<UGadgetPart>();
	const TWeakObjectPtr<UGadgetPart> Weak(Part);
	// Read now, because Part must not be dereferenced once it has been collected.
	const uint32 Slot = Part->GetUniqueID();
	Part->MarkAsGarbage();
	EXPECT_EQ(Weak.Get(), nullptr);
	// Passing true also accepts an object that is marked but not yet freed; the plain Get already
	// hides it.
	EXPECT_EQ(Weak.Get(true), Part);

	CollectGarbage();
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_TRUE(Weak.IsStale());

	UGadgetPart* Successor = nullptr;
	// Objects made here stay unmarked and keep their slots, so each attempt takes a different slot
	// until the freed one comes round. The cap of 1000 ends the loop if it never does.
	for (int32 Attempt = 0; Attempt < 1000 && !Successor; ++Attempt)
	{
		UGadgetPart* Made = NewObject<UGadgetPart>();
		Successor = Made->GetUniqueID() == Slot ? Made : nullptr;
	}
	ASSERT_NE(Successor, nullptr) << "the freed slot is never reused";
	// The slot holds a live object again, so a weak pointer that compared the slot alone would now
	// resolve to Successor.
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_TRUE(Weak.IsStale());
	const TWeakObjectPtr<UGadgetPart> SuccessorWeak(Successor);
	EXPECT_EQ(SuccessorWeak.Get(), Successor);
	EXPECT_NE(SuccessorWeak, Weak);
}

TEST(ObjectLifetime, CollectingInRoundsKeepsSlotsAndIndexesBounded)
{
	const FUObjectArray& Objects = FUObjectArray::Get();
	// A round makes about a thousand objects: gadgets with their parts, and unnamed parts that number their
	// names under an outer of their own, then collects them all.
	const auto Round = [] {
		UGadgetPart* Outer = NewObject<UGadgetPart>();
		for (int32 Index = 0; Index < 250; ++Index)
		{
			// Each step makes four objects, a gadget with its two parts and a loose part, so 250
			// steps make 1000.
			NewObject<AGadget>(Outer);
			NewObject<UGadgetPart>(Outer);
		}
		// This gadget is not under Outer, so marking Outer would not take it; it needs a mark of
		// its own.
		NewObject<AGadget>()->MarkAsGarbage();
		Outer->MarkAsGarbage();
		CollectGarbage();
	};
	// A first round lets the array grow to what one round needs before the baseline is read.
	// Otherwise that growth would look like a leak.
	Round();
	const int32 Slots = Objects.GetObjectArrayNum();
	const int32 Live = Objects.GetObjectArrayNumMinusAvailable();
	const int32 Outers = Objects.GetNumIndexedOuters();
	for (int32 Index = 0; Index < 100; ++Index)
	{
		Round();
	}
	// Exact equality is meant: a single slot lost per round would show as 100 after the loop.
	EXPECT_EQ(Objects.GetObjectArrayNum(), Slots);
	EXPECT_EQ(Objects.GetObjectArrayNumMinusAvailable(), Live);
	EXPECT_EQ(Objects.GetNumIndexedOuters(), Outers);
}

TEST(ObjectLifetime, InnerObjectsAreIndexedByOuterThroughCollection)
{
	AGadget* Gadget = NewObject<AGadget>();
	// Bolt sits under MainPart, so it is an inner of the gadget only when nested objects are
	// included.
	UGadgetPart* Bolt = NewObject<UGadgetPart>(Gadget->MainPart, UGadgetPart::StaticClass(), FName(TEXT("Bolt")));
	EXPECT_EQ(InnersOf(Gadget, false), (std::set<UObject*>{Gadget->MainPart, Gadget->SparePart}));
	EXPECT_EQ(InnersOf(Gadget, true), (std::set<UObject*>{Gadget->MainPart, Gadget->SparePart, Bolt}));
	// An excluded object's own inners are left out with it.
	EXPECT_EQ(InnersOf(Gadget, true, RF_DefaultSubObject), std::set<UObject*>{});
	// A null outer finds nothing, rather than the objects that have no outer.
	EXPECT_EQ(InnersOf(nullptr, true), std::set<UObject*>{});

	int32 Visited = 0;
	ForEachObjectWithOuter(Gadget, [&Visited, Gadget](UObject* Inner) {
		++Visited;
		// Objects made during the walk are not visited.
		NewObject<UGadgetPart>(Gadget);
		EXPECT_TRUE(Inner->IsInOuter(Gadget));
	});
	// MainPart, SparePart and Bolt: the walk includes nested objects by default.
	EXPECT_EQ(Visited, 3);
	// Two parts plus one object made on each of the three visits; Bolt is nested and not counted.
	EXPECT_EQ(InnersOf(Gadget, false).size(), 5u);

	const TWeakObjectPtr<UGadgetPart> WeakBolt(Bolt);
	// Only MainPart is marked, yet Bolt must go as well because MainPart is its outer.
	Gadget->MainPart->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(Gadget->MainPart, nullptr);
	EXPECT_EQ(WeakBolt.Get(true), nullptr);
	EXPECT_EQ(InnersOf(Gadget, true).count(Gadget->SparePart), 1u);
	// SparePart and the three objects made during the walk remain.
	EXPECT_EQ(InnersOf(Gadget, true).size(), 4u);
	EXPECT_EQ(StaticFindObjectFast(nullptr, Gadget, FName(TEXT("MainPart"))), nullptr);
}

TEST(ObjectLifetime, WeakAndObjectPointerPropertiesAreReflectedAndVisited)
{
	UScriptStruct* Struct = ReferenceHolderStruct();
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Kind;
		const TCHAR* InnerKind;
	};
	const FCase Cases[] = {
		{TEXT("Strong"), TEXT("ObjectProperty"), nullptr},
		{TEXT("StrongArray"), TEXT("ArrayProperty"), TEXT("ObjectProperty")},
		{TEXT("Weak"), TEXT("WeakObjectProperty"), nullptr},
		{TEXT("WeakArray"), TEXT("ArrayProperty"), TEXT("WeakObjectProperty")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FProperty* Property = Struct->FindPropertyByName(FName(Case.Name));
		ASSERT_NE(Property, nullptr);
		EXPECT_STREQ(Property->GetKindName(), Case.Kind);
		const FArrayProperty* Array = CastField<FArrayProperty>(Property);
		// For an array the class check applies to the element property, since the array property
		// itself refers to no class.
		const FProperty* Reference = Array ? Array->Inner : Property;
		if (Case.InnerKind)
		{
			ASSERT_NE(Array, nullptr);
			EXPECT_STREQ(Reference->GetKindName(), Case.InnerKind);
		}
		ASSERT_NE(CastField<FObjectPropertyBase>(Reference), nullptr);
		EXPECT_EQ(CastField<FObjectPropertyBase>(Reference)->PropertyClass, UGadgetPart::StaticClass());
	}

	UGadgetPart* First = NewObject<UGadgetPart>();
	UGadgetPart* Second = NewObject<UGadgetPart>();
	FReferenceHolder Holder;
	Holder.Strong = First;
	Holder.StrongArray = {Second, nullptr};
	Holder.Weak = Second;
	Holder.WeakArray = {First};
	// Elements are reported one by one with their index, the null one included.
	EXPECT_EQ(ReferencesOf(Struct, &Holder), (FSeenReferences{{TEXT("Strong"), First}, {TEXT("StrongArray[0]"), Second},
		{TEXT("StrongArray[1]"), nullptr}, {TEXT("Weak"), Second}, {TEXT("WeakArray[0]"), First}}));
	EXPECT_EQ(Struct->FindPropertyByName(FName(TEXT("Weak")))->ExportText_InContainer(&Holder), Second->GetPathName());

	// Writes through a reference are checked against the property's class, weak or not.
	ForEachReference(Struct, &Holder, [First, Second](const FObjectReference& Reference) {
		// A gadget is an actor, not a UGadgetPart, so the write is refused and the reference keeps
		// its old value for the next line to replace.
		EXPECT_FALSE(Reference.Set(NewObject<AGadget>())) << *Reference.GetPathName();
		// Leaves every strong reference at First and every weak one at Second, so marking Second
		// below affects just the weak ones.
		EXPECT_TRUE(Reference.Set(Reference.IsWeak() ? Second : First)) << *Reference.GetPathName();
	});
	EXPECT_EQ(Holder.Strong, First);
	EXPECT_EQ(Holder.StrongArray[1], First);
	EXPECT_EQ(Holder.WeakArray[0].Get(), Second);

	// A weak reference reads null once its object is marked, and after collection.
	Second->MarkAsGarbage();
	EXPECT_EQ(Struct->FindPropertyByName(FName(TEXT("Weak")))->ExportText_InContainer(&Holder), FString(TEXT("None")));
	CollectGarbage();
	EXPECT_EQ(ReferencesOf(Struct, &Holder), (FSeenReferences{{TEXT("Strong"), First}, {TEXT("StrongArray[0]"), First},
		{TEXT("StrongArray[1]"), First}, {TEXT("Weak"), nullptr}, {TEXT("WeakArray[0]"), nullptr}}));
}

TEST(ObjectLifetime, BlueprintInstancesReferToTheirOwnComponentsInArraysAndStructs)
{
	UBlueprintGeneratedClass* Blueprint = MakeBlueprint(TEXT("BP_ComponentRack"), AComponentRack::StaticClass());
	AComponentRack* Rack = NewObject<AComponentRack>(GetTransientPackage(), Blueprint);
	ASSERT_NE(Rack->Left, nullptr);
	ASSERT_NE(Rack->Right, nullptr);
	EXPECT_EQ(Rack->Left->GetOuter(), Rack);

	// An instance starts from its class defaults, whose references point at the defaults' own
	// components. Each one must have been redirected to the matching component of Rack, at any
	// depth.
	const FSeenReferences Seen = ReferencesOf(Rack->GetClass(), Rack);
	// Pairs[0] is filled in reverse order, so Left is its Second while it is First in Pair.
	for (const TCHAR* Path : {TEXT("Components[0]"), TEXT("Pair.First"), TEXT("Pairs[0].Second")})
	{
		EXPECT_EQ(Seen.count({Path, Rack->Left}), 1u) << *FString(Path);
	}
	for (const TCHAR* Path : {TEXT("Components[1]"), TEXT("Pair.Second"), TEXT("Pairs[0].First")})
	{
		EXPECT_EQ(Seen.count({Path, Rack->Right}), 1u) << *FString(Path);
	}
	for (const auto& [Path, Object] : Seen)
	{
		if (Object && Object->IsA(USceneComponent::StaticClass()))
		{
			EXPECT_EQ(Object->GetOuter(), Rack) << *Path;
		}
	}
}

TEST(ObjectLifetime, CollectionClearsReferencesInArraysAndStructs)
{
	AComponentRack* Rack = NewObject<AComponentRack>();
	// Kept in a local so the checks below do not depend on the field that collection might have
	// altered.
	USceneComponent* Right = Rack->Right;
	Rack->Left->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(Rack->Left, nullptr);
	// The element is nulled in place, not removed, so Right stays at index 1.
	EXPECT_EQ(Rack->Components, (TArray<USceneComponent*>{nullptr, Right}));
	EXPECT_EQ(Rack->Pair.First, nullptr);
	EXPECT_EQ(Rack->Pair.Second, Right);
	ASSERT_EQ(Rack->Pairs.Num(), 1);
	EXPECT_EQ(Rack->Pairs[0].First, Right);
	EXPECT_EQ(Rack->Pairs[0].Second, nullptr);
}
