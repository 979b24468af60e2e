/*
 * Turns compiled-in type descriptions into live packages, classes, structs, enums and delegate
 * signatures. FRegisterCompiledInInfo only queues a package's constructor functions;
 * ProcessNewlyLoadedUObjects later drains the queue. Structs and delegate signatures are filled in
 * as they are constructed, but a class is first created as a shell and its build function is
 * stored in FCompiledInRegistry. Each batch then runs in three steps: construct the types, build
 * the classes with supers before subclasses, and create the default objects.
 */
#include "UObject/ReflectionBuilder.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "CompiledInRegistry.h"
#include "UObjectArray.h"

namespace
{
	// Built on demand, when the first type of the package is constructed.
	UPackage* CreateCompiledInPackage(const TCHAR* PackageName)
	{
		UPackage* Package = CreatePackage(PackageName);
		Package->SetPackageFlags(PKG_CompiledIn);
		return Package;
	}
}

namespace UECodeGen
{
	FFunctionBuilder& FFunctionBuilder::MetaData(const TCHAR* Key, const TCHAR* Value)
	{
		Function->SetMetaData(FName(Key), FString(Value));
		return *this;
	}

	void FFunctionBuilder::AddParam(FProperty* Property)
	{
		Function->AddOwnProperty(Property);
	}

	FStructBuilder& FStructBuilder::MetaData(const TCHAR* Key, const TCHAR* Value)
	{
		Struct->SetMetaData(FName(Key), FString(Value));
		return *this;
	}

	FProperty& FStructBuilder::AddProperty(FProperty* Property)
	{
		Struct->AddOwnProperty(Property);
		return *Property;
	}

	// The function joins the class before it has any parameters; the caller adds those through the
	// returned builder. ParmsSize and ParmsAlignment are taken as given, not derived from the
	// parameters.
	FFunctionBuilder FClassBuilder::Function(const TCHAR* Name, EFunctionFlags Flags, FNativeFuncPtr NativeFunc,
		int32 ParmsSize, int32 ParmsAlignment)
	{
		UClass* Class = GetClass();
		UFunction* NewFunction = new UFunction();
		FIntrinsicObjects::Register(NewFunction, UFunction::StaticClass(), FName(Name), Class, RF_Public | RF_Standalone);
		NewFunction->FunctionFlags = Flags;
		NewFunction->SetNativeFunc(NativeFunc);
		NewFunction->SetPropertiesSize(ParmsSize, ParmsAlignment);
		Class->AddFunction(NewFunction);
		return FFunctionBuilder(NewFunction);
	}

	UFunction* ConstructDelegateSignature(const FDelegateSignatureParams& Params)
	{
		UPackage* Package = CreateCompiledInPackage(Params.PackageName);
		UFunction* Signature = new UFunction();
		FIntrinsicObjects::Register(Signature, UFunction::StaticClass(), FName(Params.FunctionName), Package, RF_Public | RF_Standalone);
		Signature->FunctionFlags = Params.Flags;
		Signature->SetPropertiesSize(Params.ParmsSize, Params.ParmsAlignment);
		FFunctionBuilder Builder(Signature);
		Params.Build(Builder);
		return Signature;
	}

	void FClassBuilder::Interface(FClassFunc InterfaceClassFunc, int32 PointerOffset)
	{
		GetClass()->Interfaces.Add(FImplementedInterface{InterfaceClassFunc(), PointerOffset, false});
	}

	// Returns a class with its size, constructor and super set but without the properties and
	// functions that BuildClass adds later. A null ConfigName is remembered as a request to
	// inherit the super's config name, which may itself not be settled at this point.
	UClass* ConstructNativeClass(const FNativeClassParams& Params)
	{
		UPackage* Package = CreateCompiledInPackage(Params.PackageName);
		UClass* Class = new UClass();
		FIntrinsicObjects::Register(Class, UClass::StaticClass(), FName(Params.ClassName), Package, RF_Public | RF_Standalone);
		Class->ClassFlags = Params.Flags | CLASS_Native;
		Class->ClassConstructor = Params.Constructor;
		Class->SetPropertiesSize(Params.Size, Params.Alignment);
		if (Params.ConfigName)
		{
			Class->ClassConfigName = FName(Params.ConfigName);
		}
		Class->SetSuperStruct(Params.SuperClassFunc ? Params.SuperClassFunc() : nullptr);
		FCompiledInRegistry::Get().SetClassBuild(Class, Params.Build, Params.ConfigName == nullptr);
		return Class;
	}

	UEnum* ConstructNativeEnum(const TCHAR* PackageName, const TCHAR* EnumName, const TCHAR* CppType,
		UEnum::ECppForm Form, std::initializer_list<FEnumValue> Values)
	{
		UPackage* Package = CreateCompiledInPackage(PackageName);
		UEnum* Enum = new UEnum();
		FIntrinsicObjects::Register(Enum, UEnum::StaticClass(), FName(EnumName), Package, RF_Public | RF_Standalone);
		TArray<TPair<FName, int64>> Names;
		for (const FEnumValue& Value : Values)
		{
			FString Name(Value.Name);
			// Forms other than Regular get qualified names: Red in EColor is stored as
			// EColor::Red, while a Regular enum keeps Red.
			if (Form != UEnum::ECppForm::Regular)
			{
				Name = FString(EnumName) + TEXT("::") + Name;
			}
			Names.Add(TPair<FName, int64>(FName(*Name), Value.Value));
		}
		Enum->SetEnums(Names, Form, FString(CppType));
		return Enum;
	}

	UScriptStruct* ConstructNativeStruct(const TCHAR* PackageName, const TCHAR* StructName, UScriptStruct* (*SuperFunc)(),
		const FPropertyValueOps& Ops, FStructBuildFunc Build)
	{
		UPackage* Package = CreateCompiledInPackage(PackageName);
		UScriptStruct* Struct = new UScriptStruct();
		FIntrinsicObjects::Register(Struct, UScriptStruct::StaticClass(), FName(StructName), Package, RF_Public | RF_Standalone);
		Struct->SetSuperStruct(SuperFunc ? SuperFunc() : nullptr);
		Struct->SetPropertiesSize(Ops.Size, Ops.Alignment);
		Struct->SetCppStructOps(&Ops);
		// Struct fields are needed as soon as a property of the struct's type is made: build them now.
		if (Build)
		{
			FStructBuilder Builder(Struct);
			Build(Builder);
		}
		return Struct;
	}

	FRegisterCompiledInInfo::FRegisterCompiledInInfo(const TCHAR* PackageName, std::initializer_list<FClassFunc> Classes,
		std::initializer_list<FStructFunc> Structs, std::initializer_list<FEnumFunc> Enums,
		std::initializer_list<FDelegateSignatureFunc> DelegateSignatures)
	{
		FCompiledInRegistry::Get().Queue(FCompiledInRegistry::FQueued{PackageName, Classes, Structs, Enums, DelegateSignatures});
	}
}

FCompiledInRegistry& FCompiledInRegistry::Get()
{
	// A function-local static is created on first use, so registration objects in other source
	// files can queue during static initialization, whatever order they run in.
	static FCompiledInRegistry Instance;
	return Instance;
}

void FCompiledInRegistry::SetClassBuild(UClass* Class, UECodeGen::FClassBuildFunc Build, bool bInheritConfig)
{
	Builds.push_back(FClassBuild{Class, Build, bInheritConfig, false});
}

FCompiledInRegistry::FClassBuild* FCompiledInRegistry::FindBuild(UClass* Class)
{
	for (FClassBuild& Entry : Builds)
	{
		if (Entry.Class == Class)
		{
			return &Entry;
		}
	}
	return nullptr;
}

void FCompiledInRegistry::BuildClass(FClassBuild& Entry)
{
	if (Entry.bBuilt)
	{
		return;
	}
	// Set before the work so that a class reached twice, through a subclass and through the loop
	// in ProcessPending, is built once.
	Entry.bBuilt = true;
	UClass* Class = Entry.Class;
	if (UClass* SuperClass = Class->GetSuperClass())
	{
		// The super has to be finished first because its flags and config name are copied below.
		// With C under B under A and neither B nor C naming a config, building C first recurses to
		// A, then B takes A's name and C takes B's.
		if (FClassBuild* SuperEntry = FindBuild(SuperClass))
		{
			BuildClass(*SuperEntry);
		}
		Class->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
		if (Entry.bInheritConfig)
		{
			Class->ClassConfigName = SuperClass->ClassConfigName;
		}
	}
	if (Entry.Build)
	{
		UECodeGen::FClassBuilder Builder(Class);
		Entry.Build(Builder);
	}
	Class->ClassFlags |= CLASS_Constructed;
}

void FCompiledInRegistry::ProcessPending()
{
	// Registration can queue more (a class's constructor may touch another module's types): loop until dry.
	while (!Pending.empty())
	{
		// The queue is moved out first, so whatever these functions queue lands in the emptied
		// Pending and is picked up by the next pass instead of changing Batch during iteration.
		std::vector<FQueued> Batch = MoveTemp(Pending);
		Pending.clear();
		std::vector<UClass*> Classes;
		for (const FQueued& Entry : Batch)
		{
			for (UECodeGen::FEnumFunc EnumFunc : Entry.Enums)
			{
				EnumFunc();
			}
			for (UECodeGen::FStructFunc StructFunc : Entry.Structs)
			{
				StructFunc();
			}
			for (UECodeGen::FDelegateSignatureFunc SignatureFunc : Entry.DelegateSignatures)
			{
				SignatureFunc();
			}
			for (UECodeGen::FClassFunc ClassFunc : Entry.Classes)
			{
				Classes.push_back(ClassFunc());
			}
		}
		// The size is read again on each pass because a build function can construct another
		// class, which appends to Builds. Entries from earlier batches are still there and return
		// at once through bBuilt.
		for (size_t Index = 0; Index < Builds.size(); ++Index)
		{
			BuildClass(Builds[Index]);
		}
		// Default objects wait until the build loop has ended, so that their classes already have
		// their properties, inherited flags and config names.
		for (UClass* Class : Classes)
		{
			Class->GetDefaultObject();
		}
	}
}

void ProcessNewlyLoadedUObjects()
{
	FCompiledInRegistry::Get().ProcessPending();
}
