/*
 * Keeps a table of reflected types by name, filled from built-in names, parsed headers and the
 * manifests of other modules, and writes the manifest for a set of headers. Parsed headers pass
 * through one conversion whether they go into the table or into a manifest, so both describe a
 * type alike. A name added again replaces the earlier entry, so the order of the Add and Read
 * calls decides which one Find returns.
 */
#include "ReflectedTypes.h"
#include <fstream>
#include <sstream>

namespace
{
	// These words are the manifest's first field. ReadManifest compares against them too, so a
	// changed spelling no longer matches manifests already written.
	const char* KindName(EReflectedTypeKind Kind)
	{
		switch (Kind)
		{
		case EReflectedTypeKind::Class:
			return "class";
		case EReflectedTypeKind::Interface:
			return "interface";
		case EReflectedTypeKind::Struct:
			return "struct";
		case EReflectedTypeKind::Enum:
			return "enum";
		case EReflectedTypeKind::Delegate:
			return "delegate";
		case EReflectedTypeKind::MulticastDelegate:
			return "multicast-delegate";
		}
		return "";
	}

	const char* FormName(EEnumForm Form)
	{
		return Form == EEnumForm::EnumClass ? "EnumClass" : Form == EEnumForm::Namespaced ? "Namespaced" : "Regular";
	}

	// Flattens a header into table entries: classes, interfaces and structs first, then enums,
	// then delegates.
	std::vector<FReflectedType> TypesOf(const FHeaderDecl& Header)
	{
		std::vector<FReflectedType> Out;
		for (const FClassDecl& Class : Header.Classes)
		{
			// The ETypeKind::Interface declaration is the one listed for an interface; its native
			// class gets no entry.
			if (Class.Kind == ETypeKind::NativeInterface)
			{
				continue;
			}
			FReflectedType Type;
			Type.Kind = Class.Kind == ETypeKind::Struct ? EReflectedTypeKind::Struct
				: Class.Kind == ETypeKind::Interface ? EReflectedTypeKind::Interface : EReflectedTypeKind::Class;
			Type.Name = Class.Name;
			Out.push_back(Type);
		}
		for (const FEnumDecl& Enum : Header.Enums)
		{
			FReflectedType Type;
			Type.Kind = EReflectedTypeKind::Enum;
			Type.Name = Enum.Name;
			Type.EnumForm = Enum.Form;
			Type.EnumUnderlyingType = Enum.UnderlyingType;
			Out.push_back(Type);
		}
		for (const FDelegateDecl& Delegate : Header.Delegates)
		{
			FReflectedType Type;
			Type.Kind = Delegate.bMulticast ? EReflectedTypeKind::MulticastDelegate : EReflectedTypeKind::Delegate;
			Type.Name = Delegate.Name;
			Out.push_back(Type);
		}
		return Out;
	}
}

void FReflectedTypes::AddBuiltIns()
{
	// Only these intrinsic classes define Z_Construct_UClass_<Name>_NoRegister for references to them.
	for (const char* Name : {"UObject", "UClass", "UPackage", "UInterface"})
	{
		// The enum fields are only filler here, since the kind is not Enum.
		Add(FReflectedType{EReflectedTypeKind::Class, Name, EEnumForm::EnumClass, ""});
	}
	for (const char* Name : {"FVector", "FVector2D", "FRotator", "FLinearColor", "FBoxSphereBounds"})
	{
		Add(FReflectedType{EReflectedTypeKind::Struct, Name, EEnumForm::EnumClass, ""});
	}
}

void FReflectedTypes::AddHeader(const FHeaderDecl& Header)
{
	for (const FReflectedType& Type : TypesOf(Header))
	{
		Add(Type);
	}
}

// Entries are added line by line, so those before a malformed line stay in the table when this
// returns false. Blank lines are skipped but still counted in the reported line number.
bool FReflectedTypes::ReadManifest(const std::string& Path, std::string& Error)
{
	std::ifstream Stream(Path);
	if (!Stream)
	{
		Error = "cannot read the manifest of reflected types";
		return false;
	}
	std::string Line;
	int Number = 0;
	while (std::getline(Stream, Line))
	{
		++Number;
		if (Line.empty())
		{
			continue;
		}
		std::istringstream Fields(Line);
		std::string Kind;
		FReflectedType Type;
		// A missing field leaves its string empty, which the check below the enum branch rejects.
		Fields >> Kind >> Type.Name;
		bool bKnown = false;
		for (EReflectedTypeKind Candidate : {EReflectedTypeKind::Class, EReflectedTypeKind::Interface, EReflectedTypeKind::Struct,
				 EReflectedTypeKind::Enum, EReflectedTypeKind::Delegate, EReflectedTypeKind::MulticastDelegate})
		{
			if (Kind == KindName(Candidate))
			{
				Type.Kind = Candidate;
				bKnown = true;
			}
		}
		// An unknown kind word leaves the default Class, so it skips this branch and fails on
		// bKnown.
		if (Type.Kind == EReflectedTypeKind::Enum)
		{
			std::string Form;
			Fields >> Form >> Type.EnumUnderlyingType;
			Type.EnumForm = Form == "Namespaced" ? EEnumForm::Namespaced : Form == "Regular" ? EEnumForm::Regular : EEnumForm::EnumClass;
			if (Type.EnumUnderlyingType == "-")
			{
				Type.EnumUnderlyingType.clear();
			}
		}
		if (!bKnown || Type.Name.empty())
		{
			Error = "malformed manifest line " + std::to_string(Number) + ": '" + Line + "'";
			return false;
		}
		Add(Type);
	}
	return true;
}

// The pointer stays valid while other types are added, as map nodes do not move; adding the same
// name again changes the entry it points to.
const FReflectedType* FReflectedTypes::Find(const std::string& Name) const
{
	const auto Found = Types.find(Name);
	return Found == Types.end() ? nullptr : &Found->second;
}

std::string FReflectedTypes::WriteManifest(const std::vector<FHeaderDecl>& Headers)
{
	// Sorting by name makes the text independent of header order, unless two headers declare the
	// same name, where the later one wins.
	std::map<std::string, FReflectedType> Sorted;
	for (const FHeaderDecl& Header : Headers)
	{
		for (const FReflectedType& Type : TypesOf(Header))
		{
			Sorted[Type.Name] = Type;
		}
	}
	std::ostringstream Out;
	for (const auto& [Name, Type] : Sorted)
	{
		Out << KindName(Type.Kind) << " " << Name;
		if (Type.Kind == EReflectedTypeKind::Enum)
		{
			// The "-" keeps the field present, as in "enum EMode Regular -"; ReadManifest turns it
			// back into an empty string.
			Out << " " << FormName(Type.EnumForm) << " " << (Type.EnumUnderlyingType.empty() ? "-" : Type.EnumUnderlyingType);
		}
		Out << "\n";
	}
	return Out.str();
}
