/*
 * Wraps an FString as display text. The factories copy, move or build a string and pass it to the
 * moving constructor, EqualTo compares those strings case-sensitively, and GetEmpty shares one
 * static instance.
 */
#include "Internationalization/Text.h"

FText::FText(FString&& InDisplayString) : DisplayString(MoveTemp(InDisplayString))
{
}

FText FText::FromString(const FString& String)
{
	return FText(FString(String));
}

FText FText::FromString(FString&& String)
{
	return FText(MoveTemp(String));
}

FText FText::FromName(const FName& Name)
{
	return FText(Name.ToString());
}

FText FText::AsNumber(int32 Value)
{
	return FText(FString::FromInt(Value));
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

bool FText::EqualTo(const FText& Other) const
{
	return DisplayString.Equals(Other.DisplayString, ESearchCase::CaseSensitive);
}
