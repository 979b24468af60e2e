/*
 * Gives run-time access to values whose C++ type the caller does not know. Concrete property kinds
 * cast an untyped address to their own C++ type, and families share an interface: numbers pass
 * through int64 or double, object references through UObject*, and arrays through a table of
 * functions made per array type. The value accessors take the address of the value itself and do
 * not add the property's offset. TFieldIterator gathers the properties or functions of a type and
 * its supers, leading from a type to the properties that can read its values.
 */
#pragma once

#include "UObject/Property.h"
#include "UObject/Class.h"
#include "UObject/WeakObjectPtr.h"

// A number. Integers and floating-point values are read and written through the widest type.
class COREUOBJECT_API FNumericProperty : public FProperty
{
public:
	using FProperty::FProperty;

	virtual bool IsFloatingPoint() const = 0;
	bool IsInteger() const { return !IsFloatingPoint(); }
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	// The enum that names this integer's values, for enum-typed bytes.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
};

template <typename TCppType>
class TProperty_Numeric : public FNumericProperty
{
public:
	TProperty_Numeric(FName InName, EPropertyFlags InFlags, int32 InOffset, const FString& InCppType)
		: FNumericProperty(InName, InFlags, InOffset, GetPropertyValueOps<TCppType>(), InCppType)
	{
	}

	// Data must be the address of a live TCppType. Nothing here checks that, so pairing a property
	// with another member's memory reads the wrong bytes.
	static TCppType GetPropertyValue(const void* Data) { return *static_cast<const TCppType*>(Data); }
	static void SetPropertyValue(void* Data, TCppType Value) { *static_cast<TCppType*>(Data) = Value; }

	bool IsFloatingPoint() const override { return std::is_floating_point_v<TCppType>; }
	// There is no clamping. Writing 300 to a uint8 stores 300 - 256 = 44, so a caller that needs a
	// range must check it first.
	void SetIntPropertyValue(void* Data, int64 Value) const override { SetPropertyValue(Data, static_cast<TCppType>(Value)); }
	// For an integer type the fraction is dropped: 2.9 is stored as 2 and -2.9 as -2. The
	// truncated value must fit the type, as C++ leaves the conversion undefined otherwise.
	void SetFloatingPointPropertyValue(void* Data, double Value) const override { SetPropertyValue(Data, static_cast<TCppType>(Value)); }
	// A uint64 above the int64 maximum comes back negative: with all 64 bits set it reads as -1. A
	// floating-point value loses its fraction.
	int64 GetSignedIntPropertyValue(const void* Data) const override { return static_cast<int64>(GetPropertyValue(Data)); }
	double GetFloatingPointPropertyValue(const void* Data) const override { return static_cast<double>(GetPropertyValue(Data)); }
	void ExportTextItem(FString& Out, const void* Value) const override
	{
		// Unsigned types have their own branch so that the largest uint64 prints as
		// 18446744073709551615 and not as -1. The casts give each value exactly the type its
		// format expects, which a variable argument list would not do by itself.
		if constexpr (std::is_floating_point_v<TCppType>)
		{
			Out += FString::SanitizeFloat(static_cast<double>(GetPropertyValue(Value)));
		}
		else if constexpr (std::is_unsigned_v<TCppType>)
		{
			Out += FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(GetPropertyValue(Value)));
		}
		else
		{
			Out += FString::Printf(TEXT("%lld"), static_cast<long long>(GetPropertyValue(Value)));
		}
	}
};

// The kind name is the class name without its first letter: taking "FIntProperty" from index 1
// gives "IntProperty". ClassName must therefore start with a one-letter prefix. The result points
// into a string literal, so it stays valid for the whole run.
#define MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(ClassName, CppType) \
	class COREUOBJECT_API ClassName : public TProperty_Numeric<CppType> \
	{ \
	public: \
		using TProperty_Numeric<CppType>::TProperty_Numeric; \
		const TCHAR* GetKindName() const override { return &TEXT(#ClassName)[1]; } \
	};

MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FInt8Property, int8)
MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FInt16Property, int16)
MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FIntProperty, int32)
MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FInt64Property, int64)
MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16)
MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32)
MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64)
MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FFloatProperty, float)
MOSSGRAVE_DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double)

#undef MOSSGRAVE_DECLARE_NUMERIC_PROPERTY

// A byte, optionally named by an enum (the form of TEnumAsByte and of plain uint8 enums).
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
public:
	FByteProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FString& InCppType, UEnum* InEnum)
		: TProperty_Numeric<uint8>(InName, InFlags, InOffset, InCppType)
		, Enum(InEnum)
	{
	}
	const TCHAR* GetKindName() const override { return TEXT("ByteProperty"); }
	UEnum* GetIntPropertyEnum() const override { return Enum; }
	void ExportTextItem(FString& Out, const void* Value) const override;

	// Null for a plain number; MakeProperty sets it only for TEnumAsByte members.
	// GetIntPropertyEnum returns it as it is, so callers must expect null.
	UEnum* Enum = nullptr;
};

// An enum class member, stored in its underlying integer type.
class COREUOBJECT_API FEnumProperty : public FProperty
{
public:
	FEnumProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
		const FString& InCppType, UEnum* InEnum, FNumericProperty* InUnderlying);
	~FEnumProperty() override;

	const TCHAR* GetKindName() const override { return TEXT("EnumProperty"); }
	UEnum* GetEnum() const { return Enum; }
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	void ExportTextItem(FString& Out, const void* Value) const override;

private:
	UEnum* Enum;
	// Works on the same bytes as the enum value: MakeProperty creates it at offset 0 with the
	// enum's size. Integer reads and writes of an enum go through it, since FEnumProperty is not
	// itself an FNumericProperty.
	FNumericProperty* UnderlyingProp;
};

// Reads and writes a whole bool at the address, so a bit-field member cannot be described by this
// property.
class COREUOBJECT_API FBoolProperty : public FProperty
{
public:
	FBoolProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FString& InCppType)
		: FProperty(InName, InFlags, InOffset, GetPropertyValueOps<bool>(), InCppType)
	{
	}
	const TCHAR* GetKindName() const override { return TEXT("BoolProperty"); }
	bool GetPropertyValue(const void* Data) const { return *static_cast<const bool*>(Data); }
	void SetPropertyValue(void* Data, bool bValue) const { *static_cast<bool*>(Data) = bValue; }
	void ExportTextItem(FString& Out, const void* Value) const override { Out += GetPropertyValue(Value) ? TEXT("True") : TEXT("False"); }
};

template <typename TCppType, typename TDerived>
class TProperty_WithValue : public FProperty
{
public:
	TProperty_WithValue(FName InName, EPropertyFlags InFlags, int32 InOffset, const FString& InCppType)
		: FProperty(InName, InFlags, InOffset, GetPropertyValueOps<TCppType>(), InCppType)
	{
	}
	static const TCppType& GetPropertyValue(const void* Data) { return *static_cast<const TCppType*>(Data); }
	// Assigns rather than constructs, so Data must already hold a constructed value; raw memory
	// has to be initialised first.
	static void SetPropertyValue(void* Data, const TCppType& Value) { *static_cast<TCppType*>(Data) = Value; }
};

class COREUOBJECT_API FStrProperty : public TProperty_WithValue<FString, FStrProperty>
{
public:
	using TProperty_WithValue::TProperty_WithValue;
	const TCHAR* GetKindName() const override { return TEXT("StrProperty"); }
	void ExportTextItem(FString& Out, const void* Value) const override;
};

class COREUOBJECT_API FNameProperty : public TProperty_WithValue<FName, FNameProperty>
{
public:
	using TProperty_WithValue::TProperty_WithValue;
	const TCHAR* GetKindName() const override { return TEXT("NameProperty"); }
	void ExportTextItem(FString& Out, const void* Value) const override { Out += GetPropertyValue(Value).ToString(); }
};

class COREUOBJECT_API FTextProperty : public FProperty
{
public:
	FTextProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FString& InCppType);
	const TCHAR* GetKindName() const override { return TEXT("TextProperty"); }
	static const FText& GetPropertyValue(const void* Data) { return *static_cast<const FText*>(Data); }
	static void SetPropertyValue(void* Data, const FText& Value) { *static_cast<FText*>(Data) = Value; }
	void ExportTextItem(FString& Out, const void* Value) const override;
};

class COREUOBJECT_API FStructProperty : public FProperty
{
public:
	FStructProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
		const FString& InCppType, UScriptStruct* InStruct)
		: FProperty(InName, InFlags, InOffset, InOps, InCppType)
		, Struct(InStruct)
	{
	}
	const TCHAR* GetKindName() const override { return TEXT("StructProperty"); }
	void ExportTextItem(FString& Out, const void* Value) const override;

	UScriptStruct* Struct;
};

// A reference to an object of PropertyClass or a class derived from it, however it is held.
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
public:
	FObjectPropertyBase(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
		const FString& InCppType, UClass* InClass)
		: FProperty(InName, InFlags, InOffset, InOps, InCppType)
		, PropertyClass(InClass)
	{
	}
	virtual UObject* GetObjectPropertyValue(const void* Data) const = 0;
	// Refuses (returns false for) an object that is not of PropertyClass.
	virtual bool SetObjectPropertyValue(void* Data, UObject* Value) const = 0;
	// Weak references do not keep their object and read null once it is gone.
	virtual bool IsWeak() const { return false; }
	void ExportTextItem(FString& Out, const void* Value) const override;

	UClass* PropertyClass;
};

// A pointer to an object: a raw pointer or a TObjectPtr, which has the same layout.
class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
public:
	using FObjectPropertyBase::FObjectPropertyBase;
	const TCHAR* GetKindName() const override { return TEXT("ObjectProperty"); }
	// The stored pointer is read as a UObject* whatever class the member names. MakeProperty
	// asserts the equal size this depends on.
	UObject* GetObjectPropertyValue(const void* Data) const override { return *static_cast<UObject* const*>(Data); }
	bool SetObjectPropertyValue(void* Data, UObject* Value) const override;
};

// A TWeakObjectPtr: reads null once its object is collected, or while it is marked as garbage.
class COREUOBJECT_API FWeakObjectProperty : public FObjectPropertyBase
{
public:
	using FObjectPropertyBase::FObjectPropertyBase;
	const TCHAR* GetKindName() const override { return TEXT("WeakObjectProperty"); }
	// The memory holds an FWeakObjectPtr and not a bare address, so this class cannot inherit the
	// direct pointer read of FObjectProperty.
	UObject* GetObjectPropertyValue(const void* Data) const override { return static_cast<const FWeakObjectPtr*>(Data)->Get(); }
	bool SetObjectPropertyValue(void* Data, UObject* Value) const override;
	bool IsWeak() const override { return true; }
};

// A class reference (TSubclassOf): holds a class that is MetaClass or derives from it.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
public:
	FClassProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
		const FString& InCppType, UClass* InMetaClass);
	const TCHAR* GetKindName() const override { return TEXT("ClassProperty"); }
	// Overridden because checking what kind of object the value is does not tell which class it
	// derives from; that second limit is MetaClass.
	bool SetObjectPropertyValue(void* Data, UObject* Value) const override;

	UClass* MetaClass;
};

// A single-cast dynamic delegate member; its signature function names the parameters it passes.
class COREUOBJECT_API FDelegateProperty : public FProperty
{
public:
	FDelegateProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
		const FString& InCppType, UFunction* InSignatureFunction)
		: FProperty(InName, InFlags, InOffset, InOps, InCppType)
		, SignatureFunction(InSignatureFunction)
	{
	}
	const TCHAR* GetKindName() const override { return TEXT("DelegateProperty"); }
	void ExportTextItem(FString& Out, const void* Value) const override;

	UFunction* SignatureFunction;
};

// A dynamic multicast delegate member (BlueprintAssignable events), stored in the object itself.
class COREUOBJECT_API FMulticastInlineDelegateProperty : public FProperty
{
public:
	FMulticastInlineDelegateProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
		const FString& InCppType, UFunction* InSignatureFunction)
		: FProperty(InName, InFlags, InOffset, InOps, InCppType)
		, SignatureFunction(InSignatureFunction)
	{
	}
	const TCHAR* GetKindName() const override { return TEXT("MulticastInlineDelegateProperty"); }
	void ExportTextItem(FString& Out, const void* Value) const override;

	UFunction* SignatureFunction;
};

// How to reach the elements of a TArray of one element type without knowing the type.
struct FScriptArrayOps
{
	int32 (*Num)(const void* Array) = nullptr;
	void* (*GetRawPtr)(void* Array, int32 Index) = nullptr;
	void (*Resize)(void* Array, int32 NewNum) = nullptr;
};

template <typename TArrayType>
const FScriptArrayOps& GetScriptArrayOps()
{
	// One table per array type, built on first use. It is static because each FArrayProperty keeps
	// a reference to it, not a copy. Lambdas without captures convert to the plain function
	// pointers the table holds.
	static const FScriptArrayOps Ops{
		[](const void* Array) { return static_cast<const TArrayType*>(Array)->Num(); },
		[](void* Array, int32 Index) -> void* { return &(*static_cast<TArrayType*>(Array))[Index]; },
		[](void* Array, int32 NewNum) { static_cast<TArrayType*>(Array)->SetNum(NewNum); },
	};
	return Ops;
}

class COREUOBJECT_API FArrayProperty : public FProperty
{
public:
	FArrayProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps,
		const FString& InCppType, const FScriptArrayOps& InArrayOps, FProperty* InInner);
	~FArrayProperty() override;
	const TCHAR* GetKindName() const override { return TEXT("ArrayProperty"); }
	void ExportTextItem(FString& Out, const void* Value) const override;

	FProperty* Inner;
	const FScriptArrayOps& ArrayOps;
};

// Element access to one array value of an FArrayProperty.
class COREUOBJECT_API FScriptArrayHelper
{
public:
	// The const is cast away so that one helper serves readers and writers; Resize, AddValue and
	// EmptyValues may be used only when the array itself is not const. Both arguments are kept as
	// pointers and must outlive the helper.
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
		: Property(InProperty)
		, Array(const_cast<void*>(InArray))
	{
	}
	int32 Num() const { return Property->ArrayOps.Num(Array); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	// Index must be valid, including the default 0: an empty array has no element to point to, so
	// test Num or IsValidIndex first.
	uint8* GetRawPtr(int32 Index = 0) const { return static_cast<uint8*>(Property->ArrayOps.GetRawPtr(Array, Index)); }
	void Resize(int32 NewNum) const { Property->ArrayOps.Resize(Array, NewNum); }
	// Grows the array by one and returns the new element's index: with 3 elements it resizes to 4
	// and returns 3. Growing may move the storage, so fetch raw pointers again afterwards.
	int32 AddValue() const
	{
		const int32 Index = Num();
		Resize(Index + 1);
		return Index;
	}
	void EmptyValues() const { Resize(0); }

private:
	const FArrayProperty* Property;
	void* Array;
};

// Iterates the properties (FProperty) or functions (UFunction) of a struct: its own first, then its supers'.
template <class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags SuperFlags = EFieldIteratorFlags::IncludeSuper)
	{
		// All fields are collected here, so later additions to the type are not seen. With 2
		// properties in the struct and 3 in its super, indexes 0 and 1 are its own and 2 to 4 the
		// super's. A null InStruct leaves the list empty. Names are not compared: a function
		// declared again in a subclass is listed as well as the super's, and ahead of it.
		for (const UStruct* Struct = InStruct; Struct; Struct = Struct->GetSuperStruct())
		{
			if constexpr (std::is_same_v<T, UFunction>)
			{
				// Functions are kept by classes only. For another kind of struct the cast gives
				// null, nothing is added and the walk goes on to the super.
				if (const UClass* Class = dynamic_cast<const UClass*>(Struct))
				{
					Fields.Append(Class->GetOwnFunctions());
				}
			}
			else
			{
				for (FProperty* Property : Struct->GetOwnProperties())
				{
					// Keeps the properties of kind T: TFieldIterator<FNumericProperty> yields an
					// FByteProperty but not an FEnumProperty, which derives from FProperty
					// directly.
					if (T* Typed = dynamic_cast<T*>(Property))
					{
						Fields.Add(Typed);
					}
				}
			}
			// Tested after the fields are added, so ExcludeSuper still lists those of InStruct
			// itself.
			if (SuperFlags == EFieldIteratorFlags::ExcludeSuper)
			{
				break;
			}
		}
	}

	// False once Index has passed the last field, and from the start for an empty list. Test it
	// before dereferencing.
	explicit operator bool() const { return Fields.IsValidIndex(Index); }
	TFieldIterator& operator++()
	{
		++Index;
		return *this;
	}
	T* operator*() const { return Fields[Index]; }
	T* operator->() const { return Fields[Index]; }

private:
	TArray<T*> Fields;
	int32 Index = 0;
};
