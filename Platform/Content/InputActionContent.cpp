/*
 * Builds an input action from the fields of its content file. The action is made before its fields
 * are read, because its triggers and modifiers are created inside it. An error does not stop the
 * reading, so one load can report several problems. Unknown fields are rejected last, when each
 * known name has been asked for.
 */
#include "InputActionContent.h"
#include "ContentAsset.h"
#include "ContentEnumValue.h"
#include "ContentErrorList.h"
#include "ContentObjectReader.h"
#include "InputAction.h"
#include "InputInstancedObjects.h"
#include "InputModifiers.h"
#include "InputTriggers.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

void FInputActionContent::Load(const FContentAsset& Asset)
{
	using EPresence = FContentObjectReader::EPresence;
	FContentObjectReader& Root = Asset.Root;
	UInputAction* Action = NewObject<UInputAction>(&Asset.Package, UInputAction::StaticClass(), FName(*Asset.AssetName), RF_Public | RF_Standalone);
	FContentEnumValue::Read(Root, TEXT("valueType"), TEXT("value type"), Action->ValueType);
	FContentEnumValue::Read(Root, TEXT("accumulation"), TEXT("accumulation"), Action->AccumulationBehavior);
	// An absent field leaves the action's own default; only a value that is there and is not a
	// boolean is an error.
	if (const FJsonValue* ConsumeInput = Root.Read(TEXT("consumeInput"), EPresence::Optional); ConsumeInput && !ConsumeInput->TryGetBool(Action->bConsumeInput))
	{
		Asset.Errors.Add(Root.PointerOf(TEXT("consumeInput")), FContentObjectReader::WrongType(TEXT("a boolean"), *ConsumeInput));
	}
	if (const TArray<FJsonValue>* Triggers = Root.ReadArray(TEXT("triggers"), EPresence::Optional))
	{
		FInputInstancedObjects::Read(*Triggers, Root.PointerOf(TEXT("triggers")), *Action, Action->Triggers, Asset.Errors);
	}
	if (const TArray<FJsonValue>* Modifiers = Root.ReadArray(TEXT("modifiers"), EPresence::Optional))
	{
		FInputInstancedObjects::Read(*Modifiers, Root.PointerOf(TEXT("modifiers")), *Action, Action->Modifiers, Asset.Errors);
	}
	Root.RejectUnknownFields();
}
