/*
 * Each Get builds the reflected description of one math type on its first call and returns that
 * same struct from then on. The description pairs a package and struct name with value operations
 * for the whole type and a callback that adds the properties. A property ties a name to a byte
 * offset, which is how a member is reached in raw struct memory.
 */
#include "UObject/ReflectionBuilder.h"

// Reflected forms of the core math types, so that properties of these types can be read and written by name.
namespace
{
	constexpr const TCHAR* CoreUObjectPackage = TEXT("/Script/CoreUObject");
}

UScriptStruct* TBaseStructure<FVector>::Get()
{
	// A function-local static is initialized once, even when threads race to the first call, so
	// callers can compare the returned pointers.
	static UScriptStruct* const Struct = UECodeGen::ConstructNativeStruct(CoreUObjectPackage, TEXT("Vector"), nullptr,
		GetPropertyValueOps<FVector>(), [](UECodeGen::FStructBuilder& B) {
			// The template argument must agree with the declared type of the member: the offset
			// tells where the value starts, not how wide it is.
			B.Property<double>(TEXT("X"), STRUCT_OFFSET(FVector, X), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
			B.Property<double>(TEXT("Y"), STRUCT_OFFSET(FVector, Y), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
			B.Property<double>(TEXT("Z"), STRUCT_OFFSET(FVector, Z), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
		});
	return Struct;
}

UScriptStruct* TBaseStructure<FVector2D>::Get()
{
	static UScriptStruct* const Struct = UECodeGen::ConstructNativeStruct(CoreUObjectPackage, TEXT("Vector2D"), nullptr,
		GetPropertyValueOps<FVector2D>(), [](UECodeGen::FStructBuilder& B) {
			// Renaming the C++ member only needs a new STRUCT_OFFSET argument; changing the text
			// changes the name by which the property is found.
			B.Property<double>(TEXT("X"), STRUCT_OFFSET(FVector2D, X), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
			B.Property<double>(TEXT("Y"), STRUCT_OFFSET(FVector2D, Y), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
		});
	return Struct;
}

UScriptStruct* TBaseStructure<FRotator>::Get()
{
	static UScriptStruct* const Struct = UECodeGen::ConstructNativeStruct(CoreUObjectPackage, TEXT("Rotator"), nullptr,
		GetPropertyValueOps<FRotator>(), [](UECodeGen::FStructBuilder& B) {
			B.Property<double>(TEXT("Pitch"), STRUCT_OFFSET(FRotator, Pitch), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
			B.Property<double>(TEXT("Yaw"), STRUCT_OFFSET(FRotator, Yaw), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
			B.Property<double>(TEXT("Roll"), STRUCT_OFFSET(FRotator, Roll), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
		});
	return Struct;
}

UScriptStruct* TBaseStructure<FLinearColor>::Get()
{
	static UScriptStruct* const Struct = UECodeGen::ConstructNativeStruct(CoreUObjectPackage, TEXT("LinearColor"), nullptr,
		GetPropertyValueOps<FLinearColor>(), [](UECodeGen::FStructBuilder& B) {
			// The colour channels are floats, unlike the double members of the vector and rotator
			// types here, so both the template argument and the type text say float.
			B.Property<float>(TEXT("R"), STRUCT_OFFSET(FLinearColor, R), CPF_Edit | CPF_BlueprintVisible, TEXT("float"));
			B.Property<float>(TEXT("G"), STRUCT_OFFSET(FLinearColor, G), CPF_Edit | CPF_BlueprintVisible, TEXT("float"));
			B.Property<float>(TEXT("B"), STRUCT_OFFSET(FLinearColor, B), CPF_Edit | CPF_BlueprintVisible, TEXT("float"));
			B.Property<float>(TEXT("A"), STRUCT_OFFSET(FLinearColor, A), CPF_Edit | CPF_BlueprintVisible, TEXT("float"));
		});
	return Struct;
}

UScriptStruct* TBaseStructure<FBoxSphereBounds>::Get()
{
	static UScriptStruct* const Struct = UECodeGen::ConstructNativeStruct(CoreUObjectPackage, TEXT("BoxSphereBounds"), nullptr,
		GetPropertyValueOps<FBoxSphereBounds>(), [](UECodeGen::FStructBuilder& B) {
			// Origin and BoxExtent are entire FVector values, so the property type is itself one
			// of the structs described above, not a plain number.
			B.Property<FVector>(TEXT("Origin"), STRUCT_OFFSET(FBoxSphereBounds, Origin), CPF_Edit | CPF_BlueprintVisible, TEXT("FVector"));
			B.Property<FVector>(TEXT("BoxExtent"), STRUCT_OFFSET(FBoxSphereBounds, BoxExtent), CPF_Edit | CPF_BlueprintVisible, TEXT("FVector"));
			B.Property<double>(TEXT("SphereRadius"), STRUCT_OFFSET(FBoxSphereBounds, SphereRadius), CPF_Edit | CPF_BlueprintVisible, TEXT("double"));
		});
	return Struct;
}
