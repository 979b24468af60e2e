/*
 * Turns C++ member types, names and offsets into the property objects the object system uses at
 * run time. One compile-time choice by type, MakeProperty, serves function parameters and struct
 * or class members alike: the builders' templates call it and hand the result to a single
 * non-template method that takes it in. Other classes are named by functions that return them, so
 * a description can be written down before the class object is at hand. The parameter structs
 * carry a callback that receives a builder and describes the members through it.
 */
#pragma once

#include "UObject/UnrealType.h"
#include "Templates/SubclassOf.h"
#include "Containers/EnumAsByte.h"
#include <initializer_list>

// What the header tool's generated code calls to describe the reflected types to the object system.
namespace UECodeGen
{
	using FClassFunc = UClass* (*)();

	// These traits recognise wrapper templates at compile time: the primary template answers false
	// and the partial specialisation matches one exact wrapper. A const-qualified or derived type
	// gets false, so MakeProperty must be given the plain member type.
	template <typename T>
	struct TIsTArray : std::false_type
	{
	};
	template <typename T>
	struct TIsTArray<TArray<T>> : std::true_type
	{
		using ElementType = T;
	};
	template <typename T>
	struct TIsSubclassOf : std::false_type
	{
	};
	template <typename T>
	struct TIsSubclassOf<TSubclassOf<T>> : std::true_type
	{
	};
	template <typename T>
	struct TIsObjectPtr : std::false_type
	{
	};
	template <typename T>
	struct TIsObjectPtr<TObjectPtr<T>> : std::true_type
	{
	};
	template <typename T>
	struct TIsWeakObjectPtr : std::false_type
	{
	};
	template <typename T>
	struct TIsWeakObjectPtr<TWeakObjectPtr<T>> : std::true_type
	{
	};
	template <typename T>
	struct TIsEnumAsByte : std::false_type
	{
	};
	template <typename T>
	struct TIsEnumAsByte<TEnumAsByte<T>> : std::true_type
	{
		using EnumType = T;
	};

	// Makes the property of the right kind for a member of C++ type T. Object and class references name
	// their class through ClassFunc, because the pointee may be only forward-declared where this runs.
	template <typename T>
	FProperty* MakeProperty(FName Name, EPropertyFlags Flags, int32 Offset, const FString& CppType, FClassFunc ClassFunc)
	{
		// Only the branch that matches T is instantiated, so a branch may use calls that compile
		// for its own kind of type alone. The wrapper and delegate tests must stay ahead of the
		// final else, which takes whatever is left as a struct.
		if constexpr (std::is_same_v<T, bool>)
		{
			return new FBoolProperty(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, int8>)
		{
			return new FInt8Property(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, int16>)
		{
			return new FInt16Property(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, int32>)
		{
			return new FIntProperty(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, int64>)
		{
			return new FInt64Property(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, uint8>)
		{
			return new FByteProperty(Name, Flags, Offset, CppType, nullptr);
		}
		else if constexpr (std::is_same_v<T, uint16>)
		{
			return new FUInt16Property(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, uint32>)
		{
			return new FUInt32Property(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, uint64>)
		{
			return new FUInt64Property(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, float>)
		{
			return new FFloatProperty(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, double>)
		{
			return new FDoubleProperty(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, FString>)
		{
			return new FStrProperty(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, FName>)
		{
			return new FNameProperty(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_same_v<T, FText>)
		{
			return new FTextProperty(Name, Flags, Offset, CppType);
		}
		else if constexpr (std::is_enum_v<T>)
		{
			using FUnderlying = std::underlying_type_t<T>;
			FNumericProperty* Underlying = nullptr;
			if constexpr (sizeof(FUnderlying) == 1)
			{
				// Offset 0, because the integer begins where the enum value does. Only the size
				// was tested, so an int8-based enum is treated as uint8 too.
				Underlying = new FByteProperty(TEXT("UnderlyingType"), CPF_None, 0, TEXT("uint8"), nullptr);
			}
			else
			{
				// An enum class based on uint8 has size 1 and took the branch above; one with no
				// stated type is an int of 4 bytes and passes here. A 16-bit or 64-bit enum stops
				// the build, as 2 or 8 is not 4.
				static_assert(sizeof(FUnderlying) == sizeof(int32), "reflected enums are 8-bit or 32-bit");
				Underlying = new FIntProperty(TEXT("UnderlyingType"), CPF_None, 0, TEXT("int32"));
			}
			return new FEnumProperty(Name, Flags, Offset, GetPropertyValueOps<T>(), CppType, StaticEnum<T>(), Underlying);
		}
		else if constexpr (TIsEnumAsByte<T>::value)
		{
			return new FByteProperty(Name, Flags, Offset, CppType, StaticEnum<typename TIsEnumAsByte<T>::EnumType>());
		}
		else if constexpr (TIsSubclassOf<T>::value)
		{
			static_assert(sizeof(T) == sizeof(UClass*));
			// ClassFunc is called without a null test, here and for object and weak pointers, so
			// the nullptr default of Param and Property suits only types that hold no class or
			// object reference, directly or as array elements.
			return new FClassProperty(Name, Flags, Offset, GetPropertyValueOps<T>(), CppType, ClassFunc());
		}
		else if constexpr (std::is_pointer_v<T> || TIsObjectPtr<T>::value)
		{
			static_assert(sizeof(T) == sizeof(UObject*));
			return new FObjectProperty(Name, Flags, Offset, GetPropertyValueOps<T>(), CppType, ClassFunc());
		}
		else if constexpr (TIsWeakObjectPtr<T>::value)
		{
			// Read and written as the FWeakObjectPtr it holds.
			static_assert(sizeof(T) == sizeof(FWeakObjectPtr) && std::is_standard_layout_v<T>);
			return new FWeakObjectProperty(Name, Flags, Offset, GetPropertyValueOps<T>(), CppType, ClassFunc());
		}
		else if constexpr (TIsTArray<T>::value)
		{
			using FElement = typename TIsTArray<T>::ElementType;
			// Describes one element by the same rules as a member. Its offset is 0 because
			// elements are addressed one by one, and ClassFunc is passed on so that an array of
			// object pointers names the class of its elements. The mask drops flags that concern
			// the member as a whole: CPF_Edit plus a flag outside the mask leaves CPF_Edit alone
			// on the inner property.
			FProperty* Inner = MakeProperty<FElement>(Name, Flags & (CPF_Edit | CPF_EditConst | CPF_BlueprintVisible
				| CPF_BlueprintReadOnly | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate), 0, FString(), ClassFunc);
			return new FArrayProperty(Name, Flags, Offset, GetPropertyValueOps<T>(), CppType, GetScriptArrayOps<T>(), Inner);
		}
		else if constexpr (std::is_base_of_v<FMulticastScriptDelegate, T>)
		{
			// Declared delegate types derive from the script delegate base, hence the base class
			// test. Each must have a static GetSignature of its own.
			return new FMulticastInlineDelegateProperty(Name, Flags, Offset, GetPropertyValueOps<T>(), CppType, T::GetSignature());
		}
		else if constexpr (std::is_base_of_v<FScriptDelegate, T>)
		{
			return new FDelegateProperty(Name, Flags, Offset, GetPropertyValueOps<T>(), CppType, T::GetSignature());
		}
		else
		{
			return new FStructProperty(Name, Flags, Offset, GetPropertyValueOps<T>(), CppType, TBaseStructure<T>::Get());
		}
	}

	class COREUOBJECT_API FFunctionBuilder
	{
	public:
		explicit FFunctionBuilder(UFunction* InFunction)
			: Function(InFunction)
		{
		}

		template <typename T>
		FFunctionBuilder& Param(const TCHAR* Name, int32 Offset, EPropertyFlags Flags, const TCHAR* CppType,
			FClassFunc ClassFunc = nullptr)
		{
			AddParam(MakeProperty<T>(Name, Flags, Offset, CppType, ClassFunc));
			return *this;
		}
		FFunctionBuilder& MetaData(const TCHAR* Key, const TCHAR* Value);

		UFunction* Get() const { return Function; }

	private:
		void AddParam(FProperty* Property);
		UFunction* Function;
	};

	class COREUOBJECT_API FStructBuilder
	{
	public:
		explicit FStructBuilder(UStruct* InStruct)
			: Struct(InStruct)
		{
		}

		// Unlike Param, this returns the new property and not the builder, so calls are not
		// chained and the caller can go on to work on that property.
		template <typename T>
		FProperty& Property(const TCHAR* Name, int32 Offset, EPropertyFlags Flags, const TCHAR* CppType,
			FClassFunc ClassFunc = nullptr)
		{
			return AddProperty(MakeProperty<T>(Name, Flags, Offset, CppType, ClassFunc));
		}
		FStructBuilder& MetaData(const TCHAR* Key, const TCHAR* Value);

	protected:
		FProperty& AddProperty(FProperty* Property);
		UStruct* Struct;
	};

	class COREUOBJECT_API FClassBuilder : public FStructBuilder
	{
	public:
		explicit FClassBuilder(UClass* InClass)
			: FStructBuilder(InClass)
		{
		}

		FFunctionBuilder Function(const TCHAR* Name, EFunctionFlags Flags, FNativeFuncPtr NativeFunc, int32 ParmsSize,
			int32 ParmsAlignment);
		void Interface(FClassFunc InterfaceClassFunc, int32 PointerOffset);
		// The cast holds because the constructor accepts only a UClass; Struct must not be pointed
		// at another kind of struct later.
		UClass* GetClass() const { return static_cast<UClass*>(Struct); }
	};

	using FClassBuildFunc = void (*)(FClassBuilder&);
	using FFunctionBuildFunc = void (*)(FFunctionBuilder&);

	// The signature of a dynamic delegate: a function object of the package, "<Name>__DelegateSignature",
	// whose parameters are the delegate's, laid out as a parameter block of ParmsSize bytes.
	struct FDelegateSignatureParams
	{
		const TCHAR* PackageName;
		const TCHAR* FunctionName;
		EFunctionFlags Flags;
		int32 ParmsSize;
		int32 ParmsAlignment;
		FFunctionBuildFunc Build;
	};
	COREUOBJECT_API UFunction* ConstructDelegateSignature(const FDelegateSignatureParams& Params);
	using FStructBuildFunc = void (*)(FStructBuilder&);

	struct FNativeClassParams
	{
		const TCHAR* PackageName;
		const TCHAR* ClassName;
		FClassFunc SuperClassFunc;
		int32 Size;
		int32 Alignment;
		EClassFlags Flags;
		// Null keeps the super class's configuration section.
		const TCHAR* ConfigName;
		UClass::ClassConstructorType Constructor;
		FClassBuildFunc Build;
	};

	// The class object itself, without its members; they are added when the registrations are processed.
	COREUOBJECT_API UClass* ConstructNativeClass(const FNativeClassParams& Params);

	struct FEnumValue
	{
		const TCHAR* Name;
		int64 Value;
	};
	COREUOBJECT_API UEnum* ConstructNativeEnum(const TCHAR* PackageName, const TCHAR* EnumName, const TCHAR* CppType,
		UEnum::ECppForm Form, std::initializer_list<FEnumValue> Values);

	COREUOBJECT_API UScriptStruct* ConstructNativeStruct(const TCHAR* PackageName, const TCHAR* StructName,
		UScriptStruct* (*SuperFunc)(), const FPropertyValueOps& Ops, FStructBuildFunc Build);

	using FEnumFunc = UEnum* (*)();
	using FDelegateSignatureFunc = UFunction* (*)();
	using FStructFunc = UScriptStruct* (*)();

	// One generated source's types, queued at static initialisation for the engine to build at start-up.
	struct COREUOBJECT_API FRegisterCompiledInInfo
	{
		// The lists hold functions, not finished types, so static initialisers of different
		// sources may run in any order. An initializer_list does not keep its elements alive after
		// the call, so whatever is queued has to be copied out in the constructor.
		FRegisterCompiledInInfo(const TCHAR* PackageName, std::initializer_list<FClassFunc> Classes,
			std::initializer_list<FStructFunc> Structs, std::initializer_list<FEnumFunc> Enums,
			std::initializer_list<FDelegateSignatureFunc> DelegateSignatures = {});
	};

	// The natively implemented interface I of class C, as an offset from the object's address.
	template <class C, class I>
	int32 InterfaceOffset()
	{
		constexpr std::uintptr_t Probe = 0x1000;
		return static_cast<int32>(reinterpret_cast<std::uintptr_t>(static_cast<I*>(reinterpret_cast<C*>(Probe))) - Probe);
	}
}
