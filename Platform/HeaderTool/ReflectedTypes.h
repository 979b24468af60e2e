#pragma once

#include "Model.h"
#include <map>
#include <string>
#include <vector>

enum class EReflectedTypeKind
{
	Class,
	Interface,
	Struct,
	Enum,
	Delegate,
	MulticastDelegate
};

struct FReflectedType
{
	EReflectedTypeKind Kind = EReflectedTypeKind::Class;
	std::string Name;
	EEnumForm EnumForm = EEnumForm::EnumClass;
	std::string EnumUnderlyingType;
};

// The types a module's members may use: the object system's own, those of the module's headers, and those
// its dependencies' runs listed in their manifests ("<Module>.reflected", one "kind Name" a line).
class FReflectedTypes
{
public:
	// CoreUObject's intrinsic classes and the math structs it reflects natively.
	void AddBuiltIns();
	void AddHeader(const FHeaderDecl& Header);
	// False, with the reason, when the file cannot be read or has a malformed line.
	bool ReadManifest(const std::string& Path, std::string& Error);

	const FReflectedType* Find(const std::string& Name) const;
	// The reflected enum that a C++ type names: "EMode", or "ELegacy::Type" for a namespaced enum; null for
	// any other type.
	const FReflectedType* FindEnumOfType(const std::string& CppType) const;

	static std::string WriteManifest(const std::vector<FHeaderDecl>& Headers);

private:
	void Add(const FReflectedType& Type) { Types[Type.Name] = Type; }
	std::map<std::string, FReflectedType> Types;
};
