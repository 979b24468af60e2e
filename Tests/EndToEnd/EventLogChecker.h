#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a play's event log (the runner's --log), as the checks read it.
struct FLoggedEvent
{
	int64_t Frame = 0;
	double Time = 0.0;
	// The source's full path, and its last part: "Enemy_Yard", "BP_Cleaver_C_0", "PeanutsCount".
	std::string Source;
	std::string Name;
	std::string Kind;
	std::string Text;
	bool bHasLocation = false;
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;
	// Its line in the file, from 1.
	int64_t Line = 0;

	// "line 232, frame 232 (3.867 s) Damage BP_BackviewCharacter_C_0: 25.0 from BP_Cleaver_C_0"
	std::string Describe() const;
};

using FLoggedEvents = std::vector<const FLoggedEvent*>;

// A play's event log, read back from its file, with the queries the expectations ask and excerpts of what it
// shows for their messages.
class FEventLogChecker
{
public:
	// False, with why, when the file cannot be read or a line is not a record.
	bool Load(const std::string& Filename, std::string& OutError);

	const std::vector<FLoggedEvent>& GetEvents() const { return Events; }

	// The records of a kind (empty: any) from the source of the name (empty: any) whose text starts with
	// TextPrefix, in log order.
	FLoggedEvents Find(const std::string& Kind, const std::string& Name = std::string(), const std::string& TextPrefix = std::string()) const;
	// The first such record at or after a frame; null when there is none.
	const FLoggedEvent* FindFirst(const std::string& Kind, const std::string& Name, const std::string& TextPrefix, int64_t FromFrame = 0) const;

	// The records as lines, at most Limit of them (the first and the last when there are more), or
	// "(none)"; each line indented.
	static std::string Excerpt(const FLoggedEvents& Records, size_t Limit = 12);
	// Of a kind and source: what a message shows for "the log shows ..." when a search found nothing.
	std::string ExcerptOf(const std::string& Kind, const std::string& Name = std::string(), size_t Limit = 12) const;

private:
	std::vector<FLoggedEvent> Events;
};
