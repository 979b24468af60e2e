#include "Logging/LogCategory.h"

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(ELogVerbosity::NoLogging)
	, CompileTimeVerbosity(InCompileTimeVerbosity)
	, CategoryName(InCategoryName)
{
	SetVerbosity(InDefaultVerbosity);
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	// Lines above the compile-time verbosity were compiled out; raising past it would only mislead.
	Verbosity = NewVerbosity > CompileTimeVerbosity ? CompileTimeVerbosity : NewVerbosity;
}
