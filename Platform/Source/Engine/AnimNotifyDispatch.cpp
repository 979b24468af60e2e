/*
 * Turns an animation notify into a reflected function call, or into text. The call goes from
 * target object to function lookup by name, then to a parameter buffer filled from the notify's
 * arguments, and reaches ProcessEvent once the import has succeeded.
 */
#include "AnimNotifyDispatch.h"
#include "Animation/AnimNotifyEvent.h"
#include "UObject/Function.h"
#include "UObject/Object.h"
#include "UObject/PropertyImport.h"

namespace AnimNotifyDispatch
{
	bool CallNotifyFunction(UObject& Owner, const FAnimNotifyEvent& Notify, FString& OutError)
	{
		UObject* Target = Notify.Target.IsEmpty() ? &Owner : Notify.Target.Resolve(Owner, OutError);
		if (!Target)
		{
			// Appended, so that a reason left in OutError by Resolve stays in front.
			OutError += FString::Printf(TEXT(": %s is not called"), *Notify.NotifyName.ToString());
			return false;
		}
		UFunction* Function = Target->FindFunction(Notify.NotifyName);
		if (!Function)
		{
			OutError = FString::Printf(TEXT("%s has no function %s"), *Target->GetName(), *Notify.NotifyName.ToString());
			return false;
		}
		TArray<uint8> Parms;
		Parms.SetNumZeroed(Function->GetParmsSize());
		// Parameters are initialized before the import writes to them. DestroyStruct below runs
		// after success and failure alike, so what they own is released either way.
		Function->InitializeStruct(Parms.GetData());
		const FPropertyImportResult Result = ImportFunctionArgumentsInOrder(*Function, Notify.Arguments, Parms.GetData());
		if (Result.IsSuccess())
		{
			Target->ProcessEvent(Function, Parms.IsEmpty() ? nullptr : Parms.GetData());
		}
		else
		{
			OutError = Notify.NotifyName.ToString() + TEXT(": ") + Result.ToString();
		}
		Function->DestroyStruct(Parms.GetData());
		return Result.IsSuccess();
	}

	FString Describe(const FAnimNotifyEvent& Notify)
	{
		FString Text = Notify.Target.IsEmpty() ? Notify.NotifyName.ToString() : Notify.Target.ToString() + TEXT(".") + Notify.NotifyName.ToString();
		if (!Notify.Arguments.IsEmpty())
		{
			TArray<FString> Values;
			for (const FJsonValue& Argument : Notify.Arguments)
			{
				FString String;
				// An argument that cannot be read as a string is shown by its ToString form.
				Values.Add(Argument.TryGetString(String) ? String : Argument.ToString());
			}
			Text += TEXT("(") + FString::Join(Values, TEXT(", ")) + TEXT(")");
		}
		return Text;
	}
}
