/*
 * Builds error pointers as plain strings, each call returning a longer copy of the pointer it was
 * given, so deeper fields come from nested calls.
 */
#include "JsonPointer.h"

FString FJsonPointer::Append(const FString& Pointer, const FString& Key)
{
	FString Escaped;
	for (int32 Index = 0; Index < Key.Len(); ++Index)
	{
		const TCHAR Char = Key[Index];
		if (Char == TEXT('~'))
		{
			Escaped += TEXT("~0");
		}
		else if (Char == TEXT('/'))
		{
			Escaped += TEXT("~1");
		}
		else
		{
			Escaped.AppendChar(Char);
		}
	}
	return Pointer + TEXT("/") + Escaped;
}

FString FJsonPointer::Append(const FString& Pointer, int32 Index)
{
	return Pointer + FString::Printf(TEXT("/%d"), Index);
}

FString FJsonPointer::FromPropertyPath(const FString& Pointer, const FString& PropertyPath)
{
	FString Result = Pointer;
	FString Segment;
	// Empty segments add nothing, so the "]." inside "A[1].B" leaves no gap: under "/p" the result
	// is "/p/A/1/B".
	const auto Flush = [&Result, &Segment] {
		if (!Segment.IsEmpty())
		{
			Result = Append(Result, Segment);
			Segment.Reset();
		}
	};
	for (int32 Index = 0; Index < PropertyPath.Len(); ++Index)
	{
		const TCHAR Char = PropertyPath[Index];
		if (Char == TEXT('.') || Char == TEXT('[') || Char == TEXT(']'))
		{
			Flush();
			continue;
		}
		Segment.AppendChar(Char);
	}
	Flush();
	return Result;
}
