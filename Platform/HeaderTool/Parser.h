#pragma once

#include "Lexer.h"
#include "Model.h"
#include <stdexcept>

// A fault in the header's markup, at a line of the file.
struct FParseError : std::runtime_error
{
	int Line;
	FParseError(int InLine, const std::string& Message)
		: std::runtime_error(Message)
		, Line(InLine)
	{
	}
};

// Reads the markup of one header: reflected classes, interfaces, structs and enums with their members.
FHeaderDecl ParseHeader(const std::string& Path, const std::string& Source);
