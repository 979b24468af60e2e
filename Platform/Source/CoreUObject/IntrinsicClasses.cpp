/*
 * Creates the class objects that describe the object system's own types, each on the first call of
 * its StaticClass. Most go through MakeIntrinsicClass, which fills in size, alignment, super and
 * constructor from the template arguments. UClass and UPackage need special care because they take
 * part in their own making: a class object has a class, and a class lives in a package. The queued
 * registration and the Z_Construct functions at the end lead back to the same StaticClass
 * functions.
 */
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectArray.h"

// The object system's own classes, made by hand: the header tool's generated code needs them to exist.
namespace
{
	constexpr const TCHAR* CoreUObjectPackage = TEXT("/Script/CoreUObject");

	template <class T>
	void ConstructIntrinsic(const FObjectInitializer& X)
	{
		// Constructs in memory that is already allocated. The initializer is not passed on: the
		// UObject constructor fetches the current one itself.
		new (X.GetObj()) T;
	}

	template <class T, class TSuper>
	UClass* MakeIntrinsicClass(const TCHAR* Name, EClassFlags Flags = CLASS_None)
	{
		// The super is given as a function, not as a class object, so nothing is asked of it while
		// the parameters are put together.
		return UECodeGen::ConstructNativeClass(UECodeGen::FNativeClassParams{CoreUObjectPackage, Name, &TSuper::StaticClass,
			static_cast<int32>(sizeof(T)), static_cast<int32>(alignof(T)), Flags | CLASS_Intrinsic, nullptr,
			&ConstructIntrinsic<T>, nullptr});
	}
}

UClass* UClass::StaticClass()
{
	// Not a guarded static: making the class of classes runs through code that asks for it again.
	static UClass* Instance = nullptr;
	if (!Instance)
	{
		// Instance is set before anything else is called, so that nested calls return this object
		// instead of making a second one.
		Instance = new UClass();
		UPackage* Package = CreatePackage(CoreUObjectPackage);
		// A class object is itself an instance of UClass, so Instance is passed both as the object
		// and as its class.
		FIntrinsicObjects::Register(Instance, Instance, FName(TEXT("Class")), Package, RF_Public | RF_Standalone);
		Instance->ClassFlags = CLASS_Native | CLASS_Intrinsic | CLASS_Constructed;
		Instance->ClassConstructor = &ConstructIntrinsic<UClass>;
		Instance->SetPropertiesSize(static_cast<int32>(sizeof(UClass)), static_cast<int32>(alignof(UClass)));
		// Comes last because it makes another class, which may ask for this one; by now the flags,
		// constructor and size are filled in.
		Instance->SetSuperStruct(UStruct::StaticClass());
	}
	return Instance;
}

UClass* UObject::StaticClass()
{
	static UClass* Instance = nullptr;
	if (!Instance)
	{
		// The null after the name stands where other classes give their super: UObject is the root
		// of the hierarchy.
		Instance = UECodeGen::ConstructNativeClass(UECodeGen::FNativeClassParams{CoreUObjectPackage, TEXT("Object"), nullptr,
			static_cast<int32>(sizeof(UObject)), static_cast<int32>(alignof(UObject)), CLASS_Intrinsic, nullptr,
			&UObject::__DefaultConstructor, nullptr});
	}
	return Instance;
}

UClass* UField::StaticClass()
{
	static UClass* const Instance = MakeIntrinsicClass<UField, UObject>(TEXT("Field"), CLASS_Abstract);
	return Instance;
}

UClass* UStruct::StaticClass()
{
	static UClass* const Instance = MakeIntrinsicClass<UStruct, UField>(TEXT("Struct"));
	return Instance;
}

UClass* UScriptStruct::StaticClass()
{
	static UClass* const Instance = MakeIntrinsicClass<UScriptStruct, UStruct>(TEXT("ScriptStruct"));
	return Instance;
}

UClass* UFunction::StaticClass()
{
	static UClass* const Instance = MakeIntrinsicClass<UFunction, UStruct>(TEXT("Function"));
	return Instance;
}

UClass* UEnum::StaticClass()
{
	static UClass* const Instance = MakeIntrinsicClass<UEnum, UField>(TEXT("Enum"));
	return Instance;
}

UClass* UPackage::StaticClass()
{
	// Making the package class needs its package, whose class is this one: packages made meanwhile get
	// their class once it exists.
	static UClass* Instance = nullptr;
	static bool bConstructing = false;
	// A nested call during construction skips this block and returns null. The flag need not be
	// reset, since Instance is set from then on.
	if (!Instance && !bConstructing)
	{
		bConstructing = true;
		UClass* Made = MakeIntrinsicClass<UPackage, UObject>(TEXT("Package"));
		Instance = Made;
		FIntrinsicObjects::AssignMissingPackageClasses(Instance);
	}
	return Instance;
}

UClass* UInterface::StaticClass()
{
	static UClass* const Instance = MakeIntrinsicClass<UInterface, UObject>(TEXT("Interface"), CLASS_Interface | CLASS_Abstract);
	return Instance;
}

// The StaticClass functions are handed over uncalled, because the order in which statics of
// different source files are initialized is not fixed.
static UECodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_CoreUObject(CoreUObjectPackage,
	{&UObject::StaticClass, &UField::StaticClass, &UStruct::StaticClass, &UScriptStruct::StaticClass, &UClass::StaticClass,
		&UFunction::StaticClass, &UEnum::StaticClass, &UPackage::StaticClass, &UInterface::StaticClass},
	{}, {});

// What generated code calls to reach these classes from reflected references to them.
UClass* Z_Construct_UClass_UObject_NoRegister()
{
	return UObject::StaticClass();
}

UClass* Z_Construct_UClass_UClass_NoRegister()
{
	return UClass::StaticClass();
}

UClass* Z_Construct_UClass_UPackage_NoRegister()
{
	return UPackage::StaticClass();
}

UClass* Z_Construct_UClass_UInterface_NoRegister()
{
	return UInterface::StaticClass();
}
