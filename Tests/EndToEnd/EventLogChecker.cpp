/*
 * Turns a play's event log, one JSON record a line, into events held in memory, then answers
 * queries on them and words the answers for test messages. Load has to come first; the queries
 * filter what it stored and keep the order of the file. Their results are pointers into this
 * checker's own Events, so they hold only while the checker lives and is not loaded again. Excerpt
 * prints such a list through each event's Describe.
 */
#include "EventLogChecker.h"
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace
{
	bool StartsWith(const std::string& Text, const std::string& Prefix)
	{
		// A text shorter than the prefix compares unequal, and an empty prefix matches any text,
		// which is how Find's default asks for all texts.
		return Text.compare(0, Prefix.size(), Prefix) == 0;
	}
}

std::string FLoggedEvent::Describe() const
{
	char Stamp[96];
	std::snprintf(Stamp, sizeof(Stamp), "line %lld, frame %lld (%.3f s) ", static_cast<long long>(Line), static_cast<long long>(Frame), Time);
	std::string Where;
	if (bHasLocation)
	{
		char At[96];
		std::snprintf(At, sizeof(At), " @ (%.0f, %.0f, %.0f)", X, Y, Z);
		Where = At;
	}
	return Stamp + Kind + " " + Name + ": " + Text + Where;
}

bool FEventLogChecker::Load(const std::string& Filename, std::string& OutError)
{
	Events.clear();
	std::ifstream File(Filename, std::ios::binary);
	if (!File)
	{
		OutError = "the event log '" + Filename + "' cannot be read";
		return false;
	}
	int64_t LineNumber = 0;
	for (std::string Line; std::getline(File, Line);)
	{
		++LineNumber;
		// With exceptions off, a malformed line comes back as a discarded value. A blank line does
		// too, so it fails the load.
		const nlohmann::json Record = nlohmann::json::parse(Line, nullptr, false);
		if (Record.is_discarded() || !Record.is_object() || !Record.contains("kind") || !Record.contains("values"))
		{
			// Events read before the bad line stay in Events, so callers must go by the return
			// value.
			OutError = Filename + ":" + std::to_string(LineNumber) + ": not a record: " + Line;
			return false;
		}
		FLoggedEvent Event;
		Event.Line = LineNumber;
		Event.Frame = Record.value("frame", int64_t(0));
		Event.Time = Record.value("time", 0.0);
		Event.Source = Record.at("actor").is_string() ? Record.at("actor").get<std::string>() : std::string();
		// Cuts at the last colon or dot: "/Temp/Untitled_0.Untitled:Enemy_Yard" gives
		// "Enemy_Yard". A source with neither is its own name.
		const size_t Cut = Event.Source.find_last_of(":.");
		Event.Name = Cut == std::string::npos ? Event.Source : Event.Source.substr(Cut + 1);
		Event.Kind = Record.at("kind").get<std::string>();
		const nlohmann::json& Values = Record.at("values");
		Event.Text = Values.value("text", std::string());
		if (Values.contains("location"))
		{
			const nlohmann::json& Location = Values.at("location");
			Event.bHasLocation = true;
			Event.X = Location.value("X", 0.0);
			Event.Y = Location.value("Y", 0.0);
			Event.Z = Location.value("Z", 0.0);
		}
		Events.push_back(std::move(Event));
	}
	return true;
}

FLoggedEvents FEventLogChecker::Find(const std::string& Kind, const std::string& Name, const std::string& TextPrefix) const
{
	FLoggedEvents Found;
	for (const FLoggedEvent& Event : Events)
	{
		if ((Kind.empty() || Event.Kind == Kind) && (Name.empty() || Event.Name == Name) && StartsWith(Event.Text, TextPrefix))
		{
			Found.push_back(&Event);
		}
	}
	return Found;
}

const FLoggedEvent* FEventLogChecker::FindFirst(const std::string& Kind, const std::string& Name, const std::string& TextPrefix, int64_t FromFrame) const
{
	for (const FLoggedEvent* Event : Find(Kind, Name, TextPrefix))
	{
		// The first in file order, which is the earliest frame only if the log's frames never go
		// back.
		if (Event->Frame >= FromFrame)
		{
			return Event;
		}
	}
	return nullptr;
}

std::string FEventLogChecker::Excerpt(const FLoggedEvents& Records, size_t Limit)
{
	if (Records.empty())
	{
		return "    (none)\n";
	}
	std::string Text;
	// When there are too many, half the limit goes to the head and the rest to the tail: 20
	// records at a limit of 12 show 0 to 5, "8 more", then 14 to 19. An odd limit gives the tail
	// the extra one.
	const size_t Head = Records.size() > Limit ? Limit / 2 : Records.size();
	for (size_t Index = 0; Index < Head; ++Index)
	{
		Text += "    " + Records[Index]->Describe() + "\n";
	}
	if (Records.size() > Limit)
	{
		Text += "    ... " + std::to_string(Records.size() - Limit) + " more ...\n";
		for (size_t Index = Records.size() - (Limit - Head); Index < Records.size(); ++Index)
		{
			Text += "    " + Records[Index]->Describe() + "\n";
		}
	}
	return Text;
}

std::string FEventLogChecker::ExcerptOf(const std::string& Kind, const std::string& Name, size_t Limit) const
{
	return Excerpt(Find(Kind, Name), Limit);
}
