#include "Diagnostics.h"

bool FDiagnostics::HasErrorsIn(const std::string& Path) const
{
	for (const FDiagnostic& Item : Items)
	{
		if (Item.Path == Path)
		{
			return true;
		}
	}
	return false;
}

void FDiagnostics::Print(std::ostream& Out) const
{
	for (const FDiagnostic& Item : Items)
	{
		Out << Item.Path << ":" << Item.Line << ": error: " << Item.Message << "\n";
	}
}
