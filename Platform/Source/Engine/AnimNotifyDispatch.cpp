#include "AnimNotifyDispatch.h"
#include "Animation/AnimNotifyEvent.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"
#include <cwchar>

namespace
{
	bool ImportBool(const FString& Text, bool& bOutValue)
	{
		if (Text == TEXT("true") || Text == TEXT("1"))
		{
			bOutValue = true;
			return true;
		}
		if (Text == TEXT("false") || Text == TEXT("0"))
		{
			bOutValue = false;
			return true;
		}
		return false;
	}

	bool ImportEnumValue(const UEnum& Enum, const FString& Text, int64& OutValue)
	{
		const int32 Index = Enum.GetIndexByName(FName(*Text));
		if (Index != INDEX_NONE)
		{
			OutValue = Enum.GetValueByIndex(Index);
			return true;
		}
		for (int32 Candidate = 0; Candidate < Enum.NumEnums(); ++Candidate)
		{
			if (Enum.GetNameStringByIndex(Candidate) == Text)
			{
				OutValue = Enum.GetValueByIndex(Candidate);
				return true;
			}
		}
		return false;
	}

	// Writes one argument into its parameter's place in the parameter block.
	bool ImportArgument(const FProperty& Parameter, const FString& Text, void* Value, FString& OutError)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(&Parameter))
		{
			bool bValue = false;
			if (!ImportBool(Text, bValue))
			{
				OutError = FString::Printf(TEXT("'%s' is not a bool"), *Text);
				return false;
			}
			Bool->SetPropertyValue(Value, bValue);
			return true;
		}
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(&Parameter))
		{
			int64 EnumValue = 0;
			if (!EnumProperty->GetEnum() || !ImportEnumValue(*EnumProperty->GetEnum(), Text, EnumValue))
			{
				OutError = FString::Printf(TEXT("'%s' is no value of the parameter's enum"), *Text);
				return false;
			}
			EnumProperty->GetUnderlyingProperty()->SetIntPropertyValue(Value, EnumValue);
			return true;
		}
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(&Parameter))
		{
			if (const UEnum* Enum = Numeric->GetIntPropertyEnum())
			{
				int64 EnumValue = 0;
				if (!ImportEnumValue(*Enum, Text, EnumValue))
				{
					OutError = FString::Printf(TEXT("'%s' is no value of %s"), *Text, *Enum->GetName());
					return false;
				}
				Numeric->SetIntPropertyValue(Value, EnumValue);
				return true;
			}
			if (!Text.IsNumeric())
			{
				OutError = FString::Printf(TEXT("'%s' is not a number"), *Text);
				return false;
			}
			if (Numeric->IsFloatingPoint())
			{
				Numeric->SetFloatingPointPropertyValue(Value, std::wcstod(*Text, nullptr));
			}
			else
			{
				Numeric->SetIntPropertyValue(Value, static_cast<int64>(std::wcstoll(*Text, nullptr, 10)));
			}
			return true;
		}
		if (CastField<FNameProperty>(&Parameter))
		{
			FNameProperty::SetPropertyValue(Value, FName(*Text));
			return true;
		}
		if (CastField<FStrProperty>(&Parameter))
		{
			FStrProperty::SetPropertyValue(Value, Text);
			return true;
		}
		OutError = FString::Printf(TEXT("parameter %s of kind %s takes no notify argument"), *Parameter.GetName(), Parameter.GetKindName());
		return false;
	}
}

namespace AnimNotifyDispatch
{
	bool CallNotifyFunction(UObject& Target, const FAnimNotifyEvent& Notify, FString& OutError)
	{
		UFunction* Function = Target.FindFunction(Notify.NotifyName);
		if (!Function)
		{
			OutError = FString::Printf(TEXT("%s has no function %s"), *Target.GetName(), *Notify.NotifyName.ToString());
			return false;
		}
		TArray<FProperty*> Parameters;
		for (FProperty* Property : Function->GetOwnProperties())
		{
			if (!Property->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				Parameters.Add(Property);
			}
		}
		if (Notify.Arguments.Num() > Parameters.Num())
		{
			OutError = FString::Printf(TEXT("%s takes %d parameters, the notify gives %d arguments"), *Notify.NotifyName.ToString(),
				Parameters.Num(), Notify.Arguments.Num());
			return false;
		}

		TArray<uint8> Parms;
		Parms.SetNumZeroed(Function->GetParmsSize());
		Function->InitializeStruct(Parms.GetData());
		bool bImported = true;
		for (int32 Index = 0; Index < Notify.Arguments.Num() && bImported; ++Index)
		{
			bImported = ImportArgument(*Parameters[Index], Notify.Arguments[Index],
				Parameters[Index]->ContainerPtrToValuePtr(Parms.GetData()), OutError);
		}
		if (bImported)
		{
			Target.ProcessEvent(Function, Parms.IsEmpty() ? nullptr : Parms.GetData());
		}
		Function->DestroyStruct(Parms.GetData());
		return bImported;
	}

	FString Describe(const FAnimNotifyEvent& Notify)
	{
		FString Text = Notify.NotifyName.ToString();
		if (!Notify.Arguments.IsEmpty())
		{
			Text += TEXT("(") + FString::Join(Notify.Arguments, TEXT(", ")) + TEXT(")");
		}
		return Text;
	}
}
