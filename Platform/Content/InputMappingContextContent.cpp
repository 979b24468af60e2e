/*
 * Builds an input mapping context from a list of action and key pairs. The context is made before
 * the entries are read, because it is the Outer of their modifiers. Each entry is read on its own:
 * one with a mistake adds errors and the next is still read. Loading an entry's action can bring
 * another content package into memory.
 */
#include "InputMappingContextContent.h"
#include "ContentAsset.h"
#include "ContentErrorList.h"
#include "ContentLoader.h"
#include "ContentObjectReader.h"
#include "InputAction.h"
#include "InputCoreTypes.h"
#include "InputInstancedObjects.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "JsonPointer.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

void FInputMappingContextContent::Load(const FContentAsset& Asset)
{
	using EPresence = FContentObjectReader::EPresence;
	FContentObjectReader& Root = Asset.Root;
	FContentErrorList& Errors = Asset.Errors;
	const TArray<FJsonValue>* Mappings = Root.ReadArray(TEXT("mappings"));
	Root.RejectUnknownFields();
	UInputMappingContext* Context =
		NewObject<UInputMappingContext>(&Asset.Package, UInputMappingContext::StaticClass(), FName(*Asset.AssetName), RF_Public | RF_Standalone);
	if (!Mappings)
	{
		return;
	}
	for (int32 Index = 0; Index < Mappings->Num(); ++Index)
	{
		const FString Pointer = FJsonPointer::Append(TEXT("/mappings"), Index);
		const FJsonObject* Fields = (*Mappings)[Index].TryGetObject();
		if (!Fields)
		{
			Errors.Add(Pointer, FContentObjectReader::WrongType(TEXT("a mapping object"), (*Mappings)[Index]));
			continue;
		}
		FContentObjectReader Reader(*Fields, Pointer, Errors);
		FString ActionPath;
		FString KeyName;
		const UInputAction* Action = nullptr;
		if (Reader.ReadString(TEXT("action"), ActionPath))
		{
			Action = static_cast<const UInputAction*>(
				FContentLoader::Get().LoadReferencedAsset(ActionPath, UInputAction::StaticClass(), Reader.PointerOf(TEXT("action")), Errors));
		}
		// A default key is not valid, so an entry without a readable "key" is left out by the test
		// at the end.
		FKey Key;
		if (Reader.ReadString(TEXT("key"), KeyName))
		{
			Key = FKey(*KeyName);
			if (!Key.IsValid())
			{
				Errors.Add(Reader.PointerOf(TEXT("key")), FString::Printf(TEXT("unknown key '%s'"), *KeyName));
			}
		}
		// Read even if the action or the key is wrong already, so that errors in the modifiers
		// show in the same load.
		TArray<UInputModifier*> Modifiers;
		if (const TArray<FJsonValue>* ModifierValues = Reader.ReadArray(TEXT("modifiers"), EPresence::Optional))
		{
			FInputInstancedObjects::Read(*ModifierValues, Reader.PointerOf(TEXT("modifiers")), *Context, Modifiers, Errors);
		}
		Reader.RejectUnknownFields();
		// A mapping needs both halves; whichever is lacking leaves the entry out of the context.
		if (Action && Key.IsValid())
		{
			Context->MapKey(Action, Key).Modifiers = MoveTemp(Modifiers);
		}
	}
}
