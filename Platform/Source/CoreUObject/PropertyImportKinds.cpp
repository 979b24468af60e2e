// The import of each property kind from a JSON value, behind FPropertyImporter::ImportValue.
#include "PropertyImporter.h"
#include "Dom/JsonObject.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include <cfloat>
#include <cmath>
#include <limits>

namespace
{
	FString WrongType(const TCHAR* Expected, const FJsonValue& Value)
	{
		return FString::Printf(TEXT("wrong type: expected %s, got %s"), Expected, Value.DescribeType())
			+ (Value.Type() == EJson::String || Value.Type() == EJson::Number ? TEXT(" ") + Value.ToString() : FString());
	}

	// The minimum is printed as signed and the maximum as unsigned 64 bit, so one format fits both
	// the lowest int64 and the highest uint64. For int8 it gives 'int8 holds -128 to 127'.
	template <typename T>
	FString RangeText(const TCHAR* TypeName)
	{
		return FString::Printf(TEXT("%s holds %lld to %llu"), TypeName,
			static_cast<long long>(std::numeric_limits<T>::min()), static_cast<unsigned long long>(std::numeric_limits<T>::max()));
	}

	// Dest is written only after the value has proved to be a number, whole and within T. The
	// double serves the first two tests only: the value is read again as a 64 bit integer, because
	// a double cannot hold every integer above 2^53, such as 9007199254740993.
	template <typename T>
	bool ImportInteger(FPropertyImporter& Importer, const TCHAR* TypeName, const FJsonValue& Value, void* Dest, const FString& Path)
	{
		double Number = 0.0;
		if (!Value.TryGetNumber(Number))
		{
			Importer.AddError(Path, WrongType(TEXT("an integer"), Value));
			return false;
		}
		// 2.5 is refused here and 2.0 goes on. Without the isfinite test a NaN, which is unequal
		// to itself, would be reported as a number that is not whole.
		if (std::isfinite(Number) && std::trunc(Number) != Number)
		{
			Importer.AddError(Path, FString::Printf(TEXT("out of range for %s: %s is not a whole number"), TypeName, *Value.ToString()));
			return false;
		}
		bool bInRange = false;
		T Converted{};
		if constexpr (std::is_signed_v<T>)
		{
			int64 Signed = 0;
			bInRange = Value.TryGetInt64(Signed) && Signed >= std::numeric_limits<T>::min() && Signed <= std::numeric_limits<T>::max();
			Converted = static_cast<T>(Signed);
		}
		else
		{
			uint64 Unsigned = 0;
			bInRange = Value.TryGetUInt64(Unsigned) && Unsigned <= std::numeric_limits<T>::max();
			// The range is tested on the 64 bit value, before narrowing. For a uint8, 300 turns
			// into 44 here, but bInRange is already false and the function returns before the
			// store.
			Converted = static_cast<T>(Unsigned);
		}
		if (!bInRange)
		{
			Importer.AddError(Path, FString::Printf(TEXT("out of range for %s: %s (%s)"), TypeName, *Value.ToString(), *RangeText<T>(TypeName)));
			return false;
		}
		*static_cast<T*>(Dest) = Converted;
		return true;
	}

	template <typename T>
	bool ImportFloatingPoint(FPropertyImporter& Importer, const TCHAR* TypeName, const FJsonValue& Value, void* Dest, const FString& Path)
	{
		double Number = 0.0;
		if (!Value.TryGetNumber(Number))
		{
			Importer.AddError(Path, WrongType(TEXT("a number"), Value));
			return false;
		}
		// Must come before the cast, since converting a double beyond the range of float is
		// undefined. 1e39 is refused for a float, whose maximum is about 3.4e38; a value within
		// range is stored rounded to the nearest T can hold.
		if (!std::isfinite(Number) || std::fabs(Number) > static_cast<double>(std::numeric_limits<T>::max()))
		{
			Importer.AddError(Path, FString::Printf(TEXT("out of range for %s: %s (beyond %g)"), TypeName, *Value.ToString(),
										static_cast<double>(std::numeric_limits<T>::max())));
			return false;
		}
		*static_cast<T*>(Dest) = static_cast<T>(Number);
		return true;
	}

	// The type argument must match the storage of the property kind, since the import writes a
	// whole T at Dest: a wider type would overwrite the neighbouring member. A byte property with
	// an enum is handled by ImportValue before it gets here.
	bool ImportNumeric(FPropertyImporter& Importer, const FNumericProperty& Property, const FJsonValue& Value, void* Dest, const FString& Path)
	{
		if (CastField<FByteProperty>(&Property))
		{
			return ImportInteger<uint8>(Importer, TEXT("uint8"), Value, Dest, Path);
		}
		if (CastField<FInt8Property>(&Property))
		{
			return ImportInteger<int8>(Importer, TEXT("int8"), Value, Dest, Path);
		}
		if (CastField<FInt16Property>(&Property))
		{
			return ImportInteger<int16>(Importer, TEXT("int16"), Value, Dest, Path);
		}
		if (CastField<FIntProperty>(&Property))
		{
			return ImportInteger<int32>(Importer, TEXT("int32"), Value, Dest, Path);
		}
		if (CastField<FInt64Property>(&Property))
		{
			return ImportInteger<int64>(Importer, TEXT("int64"), Value, Dest, Path);
		}
		if (CastField<FUInt16Property>(&Property))
		{
			return ImportInteger<uint16>(Importer, TEXT("uint16"), Value, Dest, Path);
		}
		if (CastField<FUInt32Property>(&Property))
		{
			return ImportInteger<uint32>(Importer, TEXT("uint32"), Value, Dest, Path);
		}
		if (CastField<FUInt64Property>(&Property))
		{
			return ImportInteger<uint64>(Importer, TEXT("uint64"), Value, Dest, Path);
		}
		if (CastField<FFloatProperty>(&Property))
		{
			return ImportFloatingPoint<float>(Importer, TEXT("float"), Value, Dest, Path);
		}
		if (CastField<FDoubleProperty>(&Property))
		{
			return ImportFloatingPoint<double>(Importer, TEXT("double"), Value, Dest, Path);
		}
		// A numeric kind without a branch above is reported, not written at a guessed width.
		Importer.AddError(Path, FString::Printf(TEXT("content cannot write a %s"), Property.GetKindName()));
		return false;
	}

	// Finds "EEnum::Value" or "Value": exactly, else without regard to case (with a warning).
	bool ImportEnumValue(FPropertyImporter& Importer, const UEnum& Enum, const FJsonValue& Value, int64& OutValue, const FString& Path)
	{
		FString Name;
		if (!Value.TryGetString(Name))
		{
			Importer.AddError(Path, WrongType(*(TEXT("the name of a value of ") + Enum.GetName()), Value));
			return false;
		}
		// The first match that differs only in case is remembered while the scan goes on, because
		// a later entry may match exactly. Given entries 'RED' and 'Red', the input 'Red' notes
		// index 0, then returns the value at index 1 without a warning.
		int32 CaseInsensitiveIndex = INDEX_NONE;
		TArray<FString> ValueNames;
		for (int32 Index = 0; Index < Enum.NumEnums(); ++Index)
		{
			const FString FullName = Enum.GetNameByIndex(Index).ToString();
			const FString ShortName = Enum.GetNameStringByIndex(Index);
			if (FullName.Equals(Name, ESearchCase::CaseSensitive) || ShortName.Equals(Name, ESearchCase::CaseSensitive))
			{
				OutValue = Enum.GetValueByIndex(Index);
				return true;
			}
			if (CaseInsensitiveIndex == INDEX_NONE
				&& (FullName.Equals(Name, ESearchCase::IgnoreCase) || ShortName.Equals(Name, ESearchCase::IgnoreCase)))
			{
				CaseInsensitiveIndex = Index;
			}
			// The list is complete when the error below uses it, since that point is reached only
			// after every entry was visited.
			ValueNames.Add(ShortName);
		}
		if (CaseInsensitiveIndex != INDEX_NONE)
		{
			Importer.AddWarning(Path, FString::Printf(TEXT("'%s' matches the value '%s' only without regard to case"), *Name,
										  *Enum.GetNameByIndex(CaseInsensitiveIndex).ToString()));
			OutValue = Enum.GetValueByIndex(CaseInsensitiveIndex);
			return true;
		}
		Importer.AddError(Path, FString::Printf(TEXT("no value '%s' in %s (values: %s)"), *Name, *Enum.GetName(),
									*FString::Join(ValueNames, TEXT(", "))));
		return false;
	}

	// An object path (loaded if need be) or null. Loads nothing for null.
	bool ResolveObjectPath(FPropertyImporter& Importer, const FJsonValue& Value, UObject*& OutObject, const TCHAR* Missing,
		const FString& Path)
	{
		if (Value.IsNull())
		{
			OutObject = nullptr;
			return true;
		}
		FString ObjectPath;
		if (!Value.TryGetString(ObjectPath))
		{
			Importer.AddError(Path, WrongType(TEXT("an object path or null"), Value));
			return false;
		}
		// An empty string is an error and is not passed to the loader; only a JSON null clears a
		// reference. LOAD_NoWarn keeps the loader's own 'Failed to find' warning out, as the
		// failure is reported below with the path of the field. Loading takes place while values
		// are read, so it happens even if Commit later refuses to write.
		OutObject = ObjectPath.IsEmpty() ? nullptr : StaticLoadObject(UObject::StaticClass(), nullptr, *ObjectPath, nullptr, LOAD_NoWarn);
		if (!OutObject)
		{
			Importer.AddError(Path, FString::Printf(TEXT("%s: '%s'"), Missing, *ObjectPath));
			return false;
		}
		return true;
	}

	FString ClassNameOf(const UObject& Object)
	{
		return FPropertyImporter::CppNameOf(*Object.GetClass());
	}

	// Object references of any storage read the same from content; StoreFunc writes the resolved object.
	template <typename StoreFuncType>
	bool ImportObjectReference(FPropertyImporter& Importer, UClass& RequiredClass, const FJsonValue& Value, const FString& Path,
		StoreFuncType&& StoreFunc)
	{
		// ImportMembers handles an object of fields for a default subobject before any value
		// import, so one that arrives here sits where that is not offered, such as an array
		// element, a struct field or a function argument.
		if (Value.TryGetObject())
		{
			Importer.AddError(Path, WrongType(TEXT("an object path or null"), Value)
										+ TEXT(" (an object of fields writes only into a member's default subobject)"));
			return false;
		}
		UObject* Object = nullptr;
		if (!ResolveObjectPath(Importer, Value, Object, TEXT("no such asset"), Path))
		{
			return false;
		}
		// Null passes this check and is stored, which is how content clears a reference.
		if (Object && !Object->IsA(&RequiredClass))
		{
			Importer.AddError(Path, FString::Printf(TEXT("wrong class: '%s' is a %s, not a %s"), *Object->GetPathName(),
										*ClassNameOf(*Object), *FPropertyImporter::CppNameOf(RequiredClass)));
			return false;
		}
		StoreFunc(Object);
		return true;
	}

	bool ImportClassReference(FPropertyImporter& Importer, const FClassProperty& Property, const FJsonValue& Value, void* Dest,
		const FString& Path)
	{
		// The path is resolved as a plain UObject, not as a UClass, so that one naming an ordinary
		// asset can be reported as 'not a class' instead of as missing.
		UObject* Object = nullptr;
		if (!ResolveObjectPath(Importer, Value, Object, TEXT("no such class"), Path))
		{
			return false;
		}
		UClass* Class = dynamic_cast<UClass*>(Object);
		if (Object && !Class)
		{
			Importer.AddError(Path, FString::Printf(TEXT("not a class: '%s' is a %s"), *Object->GetPathName(), *ClassNameOf(*Object)));
			return false;
		}
		// IsChildOf also holds for the class itself, so MetaClass is an accepted value. Null skips
		// the check and clears the reference.
		if (Class && !Class->IsChildOf(Property.MetaClass))
		{
			Importer.AddError(Path, FString::Printf(TEXT("not a subclass: '%s' (%s) is not a subclass of %s"), *Class->GetPathName(),
										*FPropertyImporter::CppNameOf(*Class), *FPropertyImporter::CppNameOf(*Property.MetaClass)));
			return false;
		}
		*static_cast<UClass**>(Dest) = Class;
		return true;
	}

	bool ImportArray(FPropertyImporter& Importer, const FArrayProperty& Property, const FJsonValue& Value, void* Dest, const FString& Path)
	{
		// A single value is not taken as an array of one element: content must give the brackets
		// even for one.
		const TArray<FJsonValue>* Elements = Value.TryGetArray();
		if (!Elements)
		{
			Importer.AddError(Path, WrongType(TEXT("an array"), Value));
			return false;
		}
		// The array is replaced as a whole: its elements start from their defaults.
		FScriptArrayHelper Helper(&Property, Dest);
		// ImportMember copies the current array into the scratch value, so old elements are
		// present here. Resizing alone would keep them, and a struct element given only some
		// fields would take the others from whatever stood at its index.
		Helper.EmptyValues();
		Helper.Resize(Elements->Num());
		bool bAllImported = true;
		for (int32 Index = 0; Index < Elements->Num(); ++Index)
		{
			// The &= operator does not short-circuit, so the elements after a bad one are still
			// read and their errors reported in the same run. The third element of 'Items' has the
			// path 'Items[2]'.
			bAllImported &= Importer.ImportValue(*Property.Inner, (*Elements)[Index], Helper.GetRawPtr(Index),
				FString::Printf(TEXT("%s[%d]"), *Path, Index));
		}
		return bAllImported;
	}
}

// Picks the import by trying the property kinds in turn, and the order matters where one kind
// derives from another: a byte with an enum comes before the numeric kinds, and a class reference
// before an object reference. Dest must hold an initialised value. A struct or array may be partly
// written when this returns false, so callers pass storage they can throw away, not the live
// member.
bool FPropertyImporter::ImportValue(const FProperty& Property, const FJsonValue& Value, void* Dest, const FString& Path)
{
	if (const FBoolProperty* Bool = CastField<FBoolProperty>(&Property))
	{
		bool bValue = false;
		if (!Value.TryGetBool(bValue))
		{
			AddError(Path, WrongType(TEXT("a boolean"), Value));
			return false;
		}
		Bool->SetPropertyValue(Dest, bValue);
		return true;
	}
	if (const FByteProperty* Byte = CastField<FByteProperty>(&Property); Byte && Byte->Enum)
	{
		int64 EnumValue = 0;
		if (!ImportEnumValue(*this, *Byte->Enum, Value, EnumValue, Path))
		{
			return false;
		}
		FByteProperty::SetPropertyValue(Dest, static_cast<uint8>(EnumValue));
		return true;
	}
	if (const FNumericProperty* Numeric = CastField<FNumericProperty>(&Property))
	{
		return ImportNumeric(*this, *Numeric, Value, Dest, Path);
	}
	if (const FEnumProperty* Enum = CastField<FEnumProperty>(&Property))
	{
		int64 EnumValue = 0;
		if (!ImportEnumValue(*this, *Enum->GetEnum(), Value, EnumValue, Path))
		{
			return false;
		}
		// The underlying property does the store because it knows the width of the enum: the int64
		// cannot simply be written at Dest.
		Enum->GetUnderlyingProperty()->SetIntPropertyValue(Dest, EnumValue);
		return true;
	}
	if (CastField<FStrProperty>(&Property) || CastField<FNameProperty>(&Property) || CastField<FTextProperty>(&Property))
	{
		FString String;
		if (!Value.TryGetString(String))
		{
			AddError(Path, WrongType(TEXT("a string"), Value));
			return false;
		}
		// The three kinds accept the same JSON but differ in storage, so each needs its own
		// conversion from the string.
		if (CastField<FStrProperty>(&Property))
		{
			FStrProperty::SetPropertyValue(Dest, String);
		}
		else if (CastField<FNameProperty>(&Property))
		{
			FNameProperty::SetPropertyValue(Dest, FName(*String));
		}
		else
		{
			FTextProperty::SetPropertyValue(Dest, FText::FromString(String));
		}
		return true;
	}
	if (const FStructProperty* Struct = CastField<FStructProperty>(&Property))
	{
		const FJsonObject* Fields = Value.TryGetObject();
		if (!Fields)
		{
			AddError(Path, WrongType(*(TEXT("an object of the fields of ") + Struct->Struct->GetStructCPPName()), Value));
			return false;
		}
		// The fields go straight into Dest, so those that content does not name keep the value
		// Dest already had.
		return ImportStructFields(*Struct->Struct, *Fields, Dest, Path);
	}
	// Must stand before the FObjectProperty branch, which would also accept a class property. That
	// branch checks against PropertyClass, which is UClass for every class property, so any class
	// would pass and MetaClass would be ignored.
	if (const FClassProperty* Class = CastField<FClassProperty>(&Property))
	{
		return ImportClassReference(*this, *Class, Value, Dest, Path);
	}
	if (const FObjectProperty* Object = CastField<FObjectProperty>(&Property))
	{
		return ImportObjectReference(*this, *Object->PropertyClass, Value, Path,
			[Dest](UObject* Resolved) { *static_cast<UObject**>(Dest) = Resolved; });
	}
	// A weak object reference imports as an object reference: ImportObjectReference with a store that assigns
	// to its FWeakObjectPtr.
	if (const FArrayProperty* Array = CastField<FArrayProperty>(&Property))
	{
		return ImportArray(*this, *Array, Value, Dest, Path);
	}
	AddError(Path, FString::Printf(TEXT("content cannot write a %s"), Property.GetKindName()));
	return false;
}
