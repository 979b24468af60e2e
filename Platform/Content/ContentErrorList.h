#pragma once

#include "CoreMinimal.h"
#include "ContentError.h"

struct FPropertyImportResult;

// The errors of one content file as it is read: every problem is kept, so that a load reports all of them.
class FContentErrorList
{
public:
	explicit FContentErrorList(FString InFile)
		: File(MoveTemp(InFile))
	{
	}

	void Add(const FString& Pointer, const FString& Reason) { Errors.Add(FContentError{File, Pointer, Reason}); }
	// A property import's errors at their fields under Pointer; its warnings are logged by the import.
	void AddImportErrors(const FString& Pointer, const FPropertyImportResult& Result);
	// Errors of another file that this one depends on.
	void Append(const TArray<FContentError>& Others) { Errors.Append(Others); }

	const FString& GetFile() const { return File; }
	const TArray<FContentError>& Get() const { return Errors; }
	int32 Num() const { return Errors.Num(); }
	bool IsEmpty() const { return Errors.IsEmpty(); }

private:
	FString File;
	TArray<FContentError> Errors;
};
