/*
 * GoogleTest picks these overloads when it prints a value, and each converts to UTF-8 because the
 * stream is narrow. ToString returns a temporary that lives until the end of the statement, so
 * conversion and output must stay in one statement.
 */
#pragma once

#include <ostream>

#include "CoreMinimal.h"

// GoogleTest printers, so failures show the text instead of object bytes.

inline void PrintTo(const FString& String, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*String) << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << "FName(" << TCHAR_TO_UTF8(*Name.ToString()) << ")";
}

inline void PrintTo(const FText& Text, std::ostream* Stream)
{
	*Stream << "FText(\"" << TCHAR_TO_UTF8(*Text.ToString()) << "\")";
}

inline void PrintTo(const FVector& Vector, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Vector.ToString());
}

inline void PrintTo(const FRotator& Rotator, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Rotator.ToString());
}

inline void PrintTo(const FBoxSphereBounds& Bounds, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Bounds.ToString());
}
