#pragma once

#include <ostream>
#include <string>
#include <vector>

// One problem in a header, reported as "file:line: error: message".
struct FDiagnostic
{
	std::string Path;
	int Line = 0;
	std::string Message;
};

// Every stage adds what it finds here and goes on, so that one run reports all of a module's problems.
class FDiagnostics
{
public:
	void Error(const std::string& Path, int Line, const std::string& Message) { Items.push_back(FDiagnostic{Path, Line, Message}); }
	bool HasErrors() const { return !Items.empty(); }
	bool HasErrorsIn(const std::string& Path) const;
	const std::vector<FDiagnostic>& GetItems() const { return Items; }
	void Print(std::ostream& Out) const;

private:
	std::vector<FDiagnostic> Items;
};
