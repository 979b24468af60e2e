/*
 * Describes a typed value at a fixed byte offset in some container, so that code can handle the
 * value without knowing its C++ type. GetPropertyValueOps builds a table of functions for a type,
 * and FProperty forwards lifetime, copy and comparison calls to such a table, while derived
 * classes supply the kind name and text form. Raw memory must go through InitializeValue before a
 * value is copied into it, and through DestroyValue before it is released.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include <new>

class UStruct;

// How to construct, destroy, copy and compare a value of one C++ type, without knowing the type.
struct FPropertyValueOps
{
	int32 Size = 0;
	int32 Alignment = 1;
	void (*Construct)(void* Dest) = nullptr;
	void (*Destruct)(void* Dest) = nullptr;
	void (*Copy)(void* Dest, const void* Src) = nullptr;
	bool (*Identical)(const void* A, const void* B) = nullptr;
};

// One table exists per T and lasts for the program's run, so a property can keep a pointer to it.
template <typename T>
const FPropertyValueOps& GetPropertyValueOps()
{
	// The initialisers follow the field order of FPropertyValueOps. T() value-initialises, so an
	// int32 starts at 0 rather than holding whatever the memory contained. Copy assigns, which
	// needs a live value at Dest.
	static const FPropertyValueOps Ops{
		static_cast<int32>(sizeof(T)),
		static_cast<int32>(alignof(T)),
		[](void* Dest) { new (Dest) T(); },
		[](void* Dest) { static_cast<T*>(Dest)->~T(); },
		[](void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); },
		[](const void* A, const void* B) {
			if constexpr (requires(const T& X, const T& Y) { X == Y; })
			{
				return static_cast<bool>(*static_cast<const T*>(A) == *static_cast<const T*>(B));
			}
			else
			{
				// A type without operator== never compares as identical, not even with itself, so
				// false here does not prove that two values differ.
				return false;
			}
		},
	};
	return Ops;
}

// A reflected member of a struct, class or function, at a fixed offset in its container.
class COREUOBJECT_API FProperty
{
public:
	FProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, const FPropertyValueOps& InOps, const FString& InCppType);
	// Virtual so that deletion through the base works; the class being polymorphic is also what
	// lets CastField use dynamic_cast.
	virtual ~FProperty() = default;

	FProperty(const FProperty&) = delete;
	FProperty& operator=(const FProperty&) = delete;

	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != CPF_None; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }
	// Only adds bits; flags already set stay set.
	void SetPropertyFlags(EPropertyFlags Flags) { PropertyFlags |= Flags; }
	int32 GetOffset_ForInternal() const { return Offset; }
	int32 GetSize() const { return Ops->Size; }
	int32 GetMinAlignment() const { return Ops->Alignment; }
	// The declared C++ type, as written in the header ("TArray<FName>", "UParticleSystem*").
	const FString& GetCPPType() const { return CppType; }
	// The reflection kind ("FloatProperty", "ArrayProperty", ...).
	virtual const TCHAR* GetKindName() const = 0;

	UStruct* GetOwnerStruct() const { return Owner; }
	void SetOwnerStruct(UStruct* InOwner) { Owner = InOwner; }

	template <typename ValueType = void>
	ValueType* ContainerPtrToValuePtr(void* Container) const
	{
		// Offset counts bytes, hence the uint8 cast: a container at 0x1000 with Offset 24 gives
		// 0x1018. Neither the container's type nor ValueType is checked, so the caller must pass
		// both correctly.
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset);
	}
	template <typename ValueType = void>
	const ValueType* ContainerPtrToValuePtr(const void* Container) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset);
	}

	// Dest is the value's own address, not the container's, and must be raw memory of GetSize()
	// bytes at GetMinAlignment(). Constructing over a live value skips its destructor.
	void InitializeValue(void* Dest) const { Ops->Construct(Dest); }
	void DestroyValue(void* Dest) const { Ops->Destruct(Dest); }
	void CopyCompleteValue(void* Dest, const void* Src) const { Ops->Copy(Dest, Src); }
	bool Identical(const void* A, const void* B) const { return Ops->Identical(A, B); }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
	{
		// Applies the same Offset to both sides, so both containers must have the layout this
		// property belongs to.
		CopyCompleteValue(ContainerPtrToValuePtr(Dest), ContainerPtrToValuePtr(Src));
	}

	// The value as text, for listings and the event log.
	virtual void ExportTextItem(FString& Out, const void* Value) const = 0;
	FString ExportText_InContainer(const void* Container) const;

	const FString* FindMetaData(FName Key) const { return MetaData.Find(Key); }
	bool HasMetaData(FName Key) const { return MetaData.Contains(Key); }
	FProperty& SetMetaData(FName Key, const FString& Value)
	{
		MetaData.Add(Key, Value);
		// Returning the property lets calls be chained.
		return *this;
	}
	const TMap<FName, FString>& GetMetaDataMap() const { return MetaData; }

private:
	FName Name;
	EPropertyFlags PropertyFlags;
	int32 Offset;
	// Not owned: the table must outlive the property.
	const FPropertyValueOps* Ops;
	FString CppType;
	UStruct* Owner = nullptr;
	TMap<FName, FString> MetaData;
};

template <class T>
T* CastField(FProperty* Property)
{
	// Gives null when Property is null or of another kind, so callers can test the result to pick
	// a kind.
	return dynamic_cast<T*>(Property);
}
template <class T>
const T* CastField(const FProperty* Property)
{
	return dynamic_cast<const T*>(Property);
}

// Iterates the properties (or functions) of a struct: its own first, then those of its supers.
namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
}
