#include "Diagnostics.h"
#include <algorithm>
#include <map>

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
	// By file in the order the files were read, then by line: the stages find a file's faults out of order.
	std::map<std::string, size_t> FileOrder;
	for (const FDiagnostic& Item : Items)
	{
		FileOrder.emplace(Item.Path, FileOrder.size());
	}
	std::vector<FDiagnostic> Sorted = Items;
	std::stable_sort(Sorted.begin(), Sorted.end(), [&](const FDiagnostic& A, const FDiagnostic& B) {
		const size_t OrderA = FileOrder.at(A.Path);
		const size_t OrderB = FileOrder.at(B.Path);
		return OrderA != OrderB ? OrderA < OrderB : A.Line < B.Line;
	});
	for (const FDiagnostic& Item : Sorted)
	{
		Out << Item.Path << ":" << Item.Line << ": error: " << Item.Message << "\n";
	}
}
