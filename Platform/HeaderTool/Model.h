#pragma once

#include <map>
#include <string>
#include <vector>

enum class EAccess
{
	Public,
	Protected,
	Private
};

struct FSpecifier
{
	std::string Key;
	std::string Value;
};

// The specifiers of one markup macro: plain keys, key=value pairs and the meta=(...) entries.
struct FSpecifierList
{
	std::vector<FSpecifier> Items;
	std::map<std::string, std::string> Meta;

	bool Has(const std::string& Key) const;
	const FSpecifier* Find(const std::string& Key) const;
};

struct FPropertyDecl
{
	std::string Name;
	std::string Type;
	FSpecifierList Specifiers;
	EAccess Access = EAccess::Private;
	// The preprocessor condition the member is compiled under ("WITH_EDITORONLY_DATA"); empty when always.
	std::string Condition;
	int Line = 0;
};

struct FParamDecl
{
	std::string Name;
	// As declared ("const FVector&"), and as stored in a parameter block ("FVector").
	std::string DeclaredType;
	std::string StorageType;
	bool bConst = false;
	bool bReference = false;
	bool bHasDefault = false;
};

struct FFunctionDecl
{
	std::string Name;
	std::string ReturnType;
	std::vector<FParamDecl> Params;
	FSpecifierList Specifiers;
	EAccess Access = EAccess::Public;
	bool bVirtual = false;
	bool bStatic = false;
	bool bConst = false;
	std::string Condition;
	int Line = 0;

	bool IsNativeEvent() const { return Specifiers.Has("BlueprintNativeEvent"); }
	bool IsImplementableEvent() const { return Specifiers.Has("BlueprintImplementableEvent"); }
	bool IsEvent() const { return IsNativeEvent() || IsImplementableEvent(); }
};

enum class ETypeKind
{
	Class,
	Interface,
	NativeInterface,
	Struct
};

struct FClassDecl
{
	ETypeKind Kind = ETypeKind::Class;
	std::string Name;
	std::string SuperName;
	std::vector<std::string> NativeInterfaces;
	FSpecifierList Specifiers;
	bool bExported = false;
	bool bObjectInitializerConstructor = false;
	std::vector<std::string> DeclaredMembers;
	std::vector<FPropertyDecl> Properties;
	std::vector<FFunctionDecl> Functions;
	int Line = 0;
	int GeneratedBodyLine = 0;

	bool Declares(const std::string& Member) const;
};

enum class EEnumForm
{
	Regular,
	Namespaced,
	EnumClass
};

struct FEnumDecl
{
	std::string Name;
	std::string UnderlyingType;
	EEnumForm Form = EEnumForm::EnumClass;
	std::vector<std::string> Values;
	FSpecifierList Specifiers;
	int Line = 0;
};

// A file-scope DECLARE_DYNAMIC_[MULTICAST_]DELEGATE_*: its signature is reflected as a function object.
struct FDelegateDecl
{
	std::string Name;
	bool bMulticast = false;
	std::vector<FParamDecl> Params;
	int Line = 0;
};

struct FHeaderDecl
{
	std::string Path;
	std::vector<FClassDecl> Classes;
	std::vector<FEnumDecl> Enums;
	std::vector<FDelegateDecl> Delegates;
	bool bIncludesGenerated = false;
};
