/*
 * Tests the object model from class description to collection, with AGadget, UGadgetPart and
 * UDelegateListener as subjects. The first tests compare reflected classes, properties and enums
 * with their declarations. The next ones construct objects, cast them and call functions through
 * parameter blocks, including events that a Blueprint class overrides at run time. The last ones
 * cover defaults inherited through Blueprint classes, the clearing of references and unique
 * naming. Blueprint classes are made in code, and their defaults must be edited before an instance
 * is made for that instance to start from them.
 */
#include "CorePrinters.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "DelegateListener.h"
#include "Gadget.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

namespace
{
	// Reaches a property by name through the object's class, so it also finds inherited ones. T
	// must be the property's C++ type; the check covers only an unknown name.
	template <typename T>
	T& ValueOf(UObject* Object, const TCHAR* PropertyName)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(PropertyName));
		check(Property);
		return *Property->ContainerPtrToValuePtr<T>(Object);
	}

	// BP_Gadget, for example, becomes the class BP_Gadget_C in the package
	// /Game/ObjectModel/BP_Gadget.
	UBlueprintGeneratedClass* MakeBlueprint(const TCHAR* Name, UClass* Parent)
	{
		UPackage* Package = CreatePackage(*(FString(TEXT("/Game/ObjectModel/")) + Name));
		return UBlueprintGeneratedClass::Create(Package, FName(*(FString(Name) + TEXT("_C"))), Parent);
	}
}

TEST(ObjectModel, ClassDescribesItsDeclaration)
{
	UClass* Class = AGadget::StaticClass();
	// The reflected name leaves out the C++ prefix, which is reported separately: A and Gadget
	// make AGadget.
	EXPECT_EQ(Class->GetName(), FString(TEXT("Gadget")));
	EXPECT_EQ(Class->GetPrefixCPP(), FString(TEXT("A")));
	EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/ObjectModelTests.Gadget")));
	EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), FString(TEXT("Game")));
	EXPECT_EQ(UGadgetPart::StaticClass()->GetConfigName(), FString());
	EXPECT_EQ(AActor::StaticClass()->GetConfigName(), FString(TEXT("Engine")));
	EXPECT_TRUE(Class->IsNative());
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));

	struct FExpected
	{
		const TCHAR* Name;
		const TCHAR* Kind;
		EPropertyFlags Flags;
	};
	// Rows follow the order of declaration in Gadget.h and are matched by index. Flags are
	// compared whole, so an extra flag fails as surely as a missing one. VisibleAnywhere, for
	// instance, yields CPF_Edit with CPF_EditConst, and EditDefaultsOnly yields CPF_Edit with
	// CPF_DisableEditOnInstance. NativeDescribeCalls has no row because it is not a UPROPERTY.
	const FExpected Table[] = {
		{TEXT("MainPart"), TEXT("ObjectProperty"), CPF_Edit | CPF_EditConst | CPF_NativeAccessSpecifierPublic},
		{TEXT("SparePart"), TEXT("ObjectProperty"), CPF_Edit | CPF_EditConst | CPF_NativeAccessSpecifierPublic},
		{TEXT("Count"), TEXT("IntProperty"), CPF_Edit | CPF_NativeAccessSpecifierPublic},
		{TEXT("Labels"), TEXT("ArrayProperty"), CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPublic},
		{TEXT("Offset"), TEXT("StructProperty"), CPF_Edit | CPF_DisableEditOnTemplate | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic},
		{TEXT("Mode"), TEXT("EnumProperty"), CPF_Edit | CPF_NativeAccessSpecifierPublic},
		{TEXT("SpawnClass"), TEXT("ClassProperty"), CPF_Edit | CPF_NativeAccessSpecifierPublic},
		{TEXT("Partner"), TEXT("ObjectProperty"), CPF_NativeAccessSpecifierPublic},
		{TEXT("Secret"), TEXT("DoubleProperty"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierProtected},
	};
	const TArray<FProperty*>& Properties = Class->GetOwnProperties();
	// Stops here on a mismatch, since the loop indexes the table by the property count.
	ASSERT_EQ(Properties.Num(), static_cast<int32>(std::size(Table)));
	for (int32 Index = 0; Index < Properties.Num(); ++Index)
	{
		EXPECT_EQ(Properties[Index]->GetName(), FString(Table[Index].Name));
		EXPECT_EQ(FString(Properties[Index]->GetKindName()), FString(Table[Index].Kind)) << Table[Index].Name;
		EXPECT_EQ(Properties[Index]->GetPropertyFlags(), Table[Index].Flags) << Table[Index].Name;
	}
	// The indexes below are rows of the table: 0 is MainPart, 3 Labels, 5 Mode, 6 SpawnClass and 8
	// Secret.
	EXPECT_EQ(Properties[3]->GetCPPType(), FString(TEXT("TArray<FName>")));
	EXPECT_EQ(CastField<FObjectProperty>(Properties[0])->PropertyClass, UGadgetPart::StaticClass());
	EXPECT_EQ(CastField<FClassProperty>(Properties[6])->MetaClass, AActor::StaticClass());
	EXPECT_EQ(CastField<FEnumProperty>(Properties[5])->GetEnum(), StaticEnum<EGadgetMode>());
	// The stored value is the text true, without its quotes, hence a length of 4.
	EXPECT_EQ(Properties[8]->FindMetaData(FName(TEXT("AllowPrivateAccess")))->Len(), 4);
}

TEST(ObjectModel, ElaboratedTypeNamesAreTheSameTypes)
{
	UClass* Class = UGadgetPart::StaticClass();
	FArrayProperty* SpawnClasses = CastField<FArrayProperty>(Class->FindPropertyByName(FName(TEXT("SpawnClasses"))));
	ASSERT_NE(SpawnClasses, nullptr);
	// The class keyword written in the header is dropped from the type text.
	EXPECT_EQ(SpawnClasses->GetCPPType(), FString(TEXT("TArray<TSubclassOf<AActor>>")));
	ASSERT_NE(CastField<FClassProperty>(SpawnClasses->Inner), nullptr);
	EXPECT_EQ(CastField<FClassProperty>(SpawnClasses->Inner)->MetaClass, AActor::StaticClass());
	FObjectProperty* Template = CastField<FObjectProperty>(Class->FindPropertyByName(FName(TEXT("Template"))));
	ASSERT_NE(Template, nullptr);
	// Here const is part of the type and stays, while the class keyword goes.
	EXPECT_EQ(Template->GetCPPType(), FString(TEXT("const UGadgetPart*")));
	EXPECT_EQ(Template->PropertyClass, Class);
}

TEST(ObjectModel, EnumKeepsExplicitValues)
{
	UEnum* Enum = StaticEnum<EGadgetMode>();
	ASSERT_EQ(Enum->NumEnums(), 3);
	EXPECT_EQ(Enum->GetValueByName(FName(TEXT("EGadgetMode::Spinning"))), 3);
	// Has no explicit value, so it follows Spinning: 3 + 1 = 4.
	EXPECT_EQ(Enum->GetValueByName(FName(TEXT("EGadgetMode::Broken"))), 4);
	// The string lookup accepts the short name and ignores case, unlike the full EGadgetMode::
	// names used above.
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("broken")), 4);
	EXPECT_EQ(Enum->GetValueByName(FName(TEXT("EGadgetMode::Missing"))), INDEX_NONE);
}

TEST(ObjectModel, ConstructionCreatesNamedSubobjects)
{
	AGadget* Gadget = NewObject<AGadget>();
	ASSERT_NE(Gadget->MainPart, nullptr);
	EXPECT_EQ(Gadget->MainPart->GetFName(), FName(TEXT("MainPart")));
	EXPECT_EQ(Gadget->MainPart->GetOuter(), Gadget);
	EXPECT_TRUE(Gadget->MainPart->HasAnyFlags(RF_DefaultSubObject));
	EXPECT_EQ(Gadget->MainPart->Sibling, Gadget->SparePart);

	// The class default object is built by the same constructor and so has parts of its own,
	// distinct from those of any instance.
	AGadget* Default = AGadget::StaticClass()->GetDefaultObject<AGadget>();
	ASSERT_NE(Default, nullptr);
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_NE(Default->MainPart, Gadget->MainPart);
	EXPECT_TRUE(Default->MainPart->HasAnyFlags(RF_ArchetypeObject));

	AGadget* Other = NewObject<AGadget>();
	EXPECT_NE(Other->GetFName(), Gadget->GetFName());
	// Looks up by outer and name, whereas the next line resolves a full path with no outer given.
	EXPECT_EQ(StaticFindObjectFast(nullptr, Gadget, FName(TEXT("SparePart"))), Gadget->SparePart);
	EXPECT_EQ(StaticFindObject(UGadgetPart::StaticClass(), nullptr, *Gadget->MainPart->GetPathName()), Gadget->MainPart);
}

TEST(ObjectModel, CastsFollowTheClassTree)
{
	AGadget* Gadget = NewObject<AGadget>();
	UObject* AsObject = Gadget;
	EXPECT_EQ(Cast<AGadget>(AsObject), Gadget);
	EXPECT_EQ(Cast<AActor>(AsObject), Gadget);
	EXPECT_EQ(Cast<UGadgetPart>(AsObject), nullptr);
	EXPECT_EQ(Cast<AGadget>(static_cast<UObject*>(nullptr)), nullptr);
	EXPECT_TRUE(Gadget->IsA<AActor>());
	EXPECT_FALSE(Gadget->MainPart->IsA<AActor>());

	TSubclassOf<AActor> ActorClass = AGadget::StaticClass();
	EXPECT_EQ(*ActorClass, AGadget::StaticClass());
	// The assignment compiles, because the class is only known at run time; reading a class
	// outside the AActor tree gives null.
	TSubclassOf<AActor> NotAnActor = UGadgetPart::StaticClass();
	EXPECT_EQ(*NotAnActor, nullptr);
}

TEST(ObjectModel, ProcessEventRunsACallableThroughItsParameterBlock)
{
	AGadget* Gadget = NewObject<AGadget>();
	// Written in lower case on purpose: name comparison ignores case.
	UFunction* AddCount = Gadget->FindFunction(FName(TEXT("addcount")));
	ASSERT_NE(AddCount, nullptr);
	// FUNC_Final marks a function that is not an event, which is why OverrideEvent refuses
	// AddCount in the next test.
	EXPECT_TRUE(AddCount->HasAllFunctionFlags(FUNC_Native | FUNC_BlueprintCallable | FUNC_Final | FUNC_Public));

	TArray<uint8> Parms;
	Parms.SetNumZeroed(AddCount->GetParmsSize());
	// Constructs the parameters in the raw bytes before any is written; DestroyStruct at the end
	// is its counterpart and must run before the array is released.
	AddCount->InitializeStruct(Parms.GetData());
	*AddCount->FindPropertyByName(FName(TEXT("Delta")))->ContainerPtrToValuePtr<int32>(Parms.GetData()) = 5;
	Gadget->ProcessEvent(AddCount, Parms.GetData());
	// Count starts at 2, and 2 + 5 = 7.
	EXPECT_EQ(Gadget->Count, 7);
	// The return value comes back in the same block that carried the arguments.
	EXPECT_EQ(*AddCount->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms.GetData()), 7);
	AddCount->DestroyStruct(Parms.GetData());
}

TEST(ObjectModel, EventsRunTheBlueprintBodyWhereThereIsOne)
{
	AGadget* Plain = NewObject<AGadget>();
	EXPECT_EQ(Plain->Describe(TEXT("a ")), FString(TEXT("a gadget")));
	EXPECT_EQ(Plain->NativeDescribeCalls, 1);
	// The event has no body in the native class, so the call must simply do nothing.
	Plain->OnPoked(2.f);

	UBlueprintGeneratedClass* Blueprint = MakeBlueprint(TEXT("BP_Gadget"), AGadget::StaticClass());
	float PokedWith = 0.f;
	UFunction* PokeSignature = AGadget::StaticClass()->FindFunctionByName(FName(TEXT("OnPoked")));
	// An override receives the raw parameter block, so it finds its arguments through the
	// properties of the native signature.
	ASSERT_NE(Blueprint->OverrideEvent(FName(TEXT("OnPoked")),
				  [&](UObject*, void* Parms) {
					  PokedWith = *PokeSignature->FindPropertyByName(FName(TEXT("Strength")))->ContainerPtrToValuePtr<float>(Parms);
				  }),
		nullptr);
	UFunction* DescribeSignature = AGadget::StaticClass()->FindFunctionByName(FName(TEXT("Describe")));
	// The result is assigned to the return property inside the block, from which Describe takes
	// it.
	Blueprint->OverrideEvent(FName(TEXT("Describe")), [DescribeSignature](UObject*, void* Parms) {
		const FString& Prefix = *DescribeSignature->FindPropertyByName(FName(TEXT("Prefix")))->ContainerPtrToValuePtr<FString>(Parms);
		*DescribeSignature->GetReturnProperty()->ContainerPtrToValuePtr<FString>(Parms) = Prefix + TEXT("blueprint");
	});
	// AddCount is an ordinary callable, not an event, so no override is made and null comes back.
	EXPECT_EQ(Blueprint->OverrideEvent(FName(TEXT("AddCount")), [](UObject*, void*) {}), nullptr);

	AGadget* Scripted = NewObject<AGadget>(GetTransientPackage(), Blueprint);
	Scripted->OnPoked(2.5f);
	EXPECT_EQ(PokedWith, 2.5f);
	EXPECT_EQ(Scripted->Describe(TEXT("a ")), FString(TEXT("a blueprint")));
	// Zero shows that the override replaced the native body instead of running alongside it.
	EXPECT_EQ(Scripted->NativeDescribeCalls, 0);
}

TEST(ObjectModel, BlueprintClassObjectsStartFromItsDefaults)
{
	UBlueprintGeneratedClass* Blueprint = MakeBlueprint(TEXT("BP_HeavyGadget"), AGadget::StaticClass());
	EXPECT_FALSE(Blueprint->IsNative());
	EXPECT_EQ(Blueprint->GetNativeClass(), AGadget::StaticClass());
	EXPECT_EQ(Blueprint->GetConfigName(), FString(TEXT("Game")));
	AGadget* Defaults = Blueprint->GetDefaultObject<AGadget>();
	// Edits the Blueprint's default object, MainPart's weight included, before an instance exists.
	Defaults->Count = 9;
	Defaults->Labels = {FName(TEXT("Heavy"))};
	Defaults->MainPart->Weight = 4.f;

	AGadget* Gadget = NewObject<AGadget>(GetTransientPackage(), Blueprint);
	EXPECT_EQ(Gadget->GetClass(), Blueprint);
	// Copied from the Blueprint's defaults; the native initial value is 2.
	EXPECT_EQ(Gadget->Count, 9);
	EXPECT_EQ(ValueOf<TArray<FName>>(Gadget, TEXT("Labels")).Num(), 1);
	// Its parts are its own, with the defaults' values, and refer to each other, not to the defaults' parts.
	ASSERT_NE(Gadget->MainPart, Defaults->MainPart);
	EXPECT_EQ(Gadget->MainPart->GetOuter(), Gadget);
	EXPECT_EQ(Gadget->MainPart->Weight, 4.f);
	EXPECT_EQ(Gadget->MainPart->Sibling, Gadget->SparePart);
	// The native class's defaults are untouched.
	EXPECT_EQ(NewObject<AGadget>()->Count, 2);

	// A Blueprint of a Blueprint starts from its parent's defaults.
	UBlueprintGeneratedClass* Child = MakeBlueprint(TEXT("BP_HeavierGadget"), Blueprint);
	// Nothing was set on Child itself: 9 comes from Blueprint's defaults, which were edited before
	// Child was created.
	EXPECT_EQ(Child->GetDefaultObject<AGadget>()->Count, 9);
	EXPECT_EQ(NewObject<AGadget>(GetTransientPackage(), Child)->MainPart->Weight, 4.f);
}

TEST(ObjectModel, GarbageIsFreedAndReferencesToItCleared)
{
	AGadget* Keeper = NewObject<AGadget>();
	AGadget* Doomed = NewObject<AGadget>();
	Keeper->Partner = Doomed;
	// Saved before the collection, after which Doomed can no longer be asked for its name.
	const FName DoomedName = Doomed->GetFName();
	Doomed->MarkAsGarbage();
	// Marking alone neither frees the object nor clears strong references; both wait for
	// CollectGarbage.
	EXPECT_TRUE(Doomed->IsValidLowLevel());
	EXPECT_EQ(Keeper->Partner, Doomed);

	CollectGarbage();
	EXPECT_EQ(Keeper->Partner, nullptr);
	EXPECT_EQ(StaticFindObjectFast(nullptr, GetTransientPackage(), DoomedName), nullptr);
	EXPECT_NE(Keeper->MainPart, nullptr);
}

TEST(ObjectModel, UniqueNamesAreTheClassEntryWithANumber)
{
	UDelegateListener* First = NewObject<UDelegateListener>();
	EXPECT_STREQ(*First->GetFName().GetPlainNameString(), TEXT("DelegateListener"));
	EXPECT_NE(First->GetFName().GetNumber(), NAME_NO_NUMBER_INTERNAL);
	// The number is stored one higher than it is shown, because zero is reserved for names without
	// a number. A stored 6 therefore prints as DelegateListener_5.
	EXPECT_EQ(First->GetName(), FString::Printf(TEXT("DelegateListener_%d"), NAME_INTERNAL_TO_EXTERNAL(First->GetFName().GetNumber())));

	const int32 NumEntries = FName::GetNumNameEntries();
	TArray<UObject*> Made;
	for (int32 Index = 0; Index < 10000; ++Index)
	{
		Made.Add(NewObject<UDelegateListener>());
	}
	// All 10000 names share the text DelegateListener and differ only by number, so the name table
	// may grow by one entry at most.
	EXPECT_LE(FName::GetNumNameEntries(), NumEntries + 1);
	EXPECT_NE(Made[0]->GetFName(), Made[1]->GetFName());
	EXPECT_EQ(StaticFindObjectFast(nullptr, GetTransientPackage(), Made[9999]->GetFName()), Made[9999]);
	EXPECT_EQ(FindObject<UDelegateListener>(GetTransientPackage(), *Made[5000]->GetName()), Made[5000]);
	// Without this the 10000 objects would stay alive for whichever test runs next.
	for (UObject* Object : Made)
	{
		Object->MarkAsGarbage();
	}
	CollectGarbage();
}
