// The event log as JSON lines: each record one line that any JSON reader takes back as it was.
#include "Headless/GameEventJsonLinesSink.h"
#include "Headless/GameEventRecord.h"
#include <cmath>
#include <gtest/gtest.h>

THIRD_PARTY_INCLUDES_START
#include <nlohmann/json.hpp>
THIRD_PARTY_INCLUDES_END

TEST(GameEventJsonLinesSink, EscapesTextSoEveryLineReadsBackAsItWas)
{
	FGameEventRecord Record;
	Record.Frame = 42;
	Record.TimeSeconds = 0.7;
	Record.Category = FName(TEXT("Sound"));
	// Quotes and a backslash are the two printable characters that JSON needs escaped inside a
	// string.
	Record.Source = TEXT("/Game/Maps/Arena.Arena:\"Quoted\"\\Actor");
	Record.Text = FString(TEXT("line\nbreak\ttab \x01 control \u00e9 \u263a ")) + FString(TEXT("\x7f end"));
	Record.bHasLocation = true;
	// The checks below compare these as doubles: -0.1 has no exact binary form and 1e21 is past
	// the range of a 64-bit integer.
	Record.Location = FVector(1.5, -0.1, 1e21);

	const std::string Line = FGameEventJsonLinesSink::ToJsonLine(Record);
	// The newline in Text has to come out as an escape, since a raw one would split the record
	// over two lines.
	EXPECT_EQ(Line.find('\n'), std::string::npos) << Line;
	EXPECT_NE(Line.find("\\u0001"), std::string::npos) << Line;
	const nlohmann::json Parsed = nlohmann::json::parse(Line);
	EXPECT_EQ(Parsed.at("frame"), 42);
	// EXPECT_EQ on doubles allows no tolerance, so the digits written must give back the very same
	// double.
	EXPECT_EQ(Parsed.at("time").get<double>(), 0.7) << "numbers are written exactly";
	EXPECT_EQ(Parsed.at("kind"), "Sound");
	EXPECT_EQ(Parsed.at("actor"), TCHAR_TO_UTF8(*Record.Source));
	EXPECT_EQ(Parsed.at("values").at("text"), TCHAR_TO_UTF8(*Record.Text));
	EXPECT_EQ(Parsed.at("values").at("location").at("X").get<double>(), 1.5);
	EXPECT_EQ(Parsed.at("values").at("location").at("Y").get<double>(), -0.1);
	EXPECT_EQ(Parsed.at("values").at("location").at("Z").get<double>(), 1e21);
}

TEST(GameEventJsonLinesSink, ARecordOfNoObjectOrPlaceHasNullActorAndNoLocation)
{
	FGameEventRecord Record;
	Record.Category = FName(TEXT("Montage"));
	Record.Text = TEXT("AM_Attack");
	// Compared as whole text, which also fixes the order of the fields, the lack of spaces and the
	// absence of a location while bHasLocation is false.
	EXPECT_EQ(FGameEventJsonLinesSink::ToJsonLine(Record),
		std::string(R"({"frame":0,"time":0,"actor":null,"kind":"Montage","values":{"text":"AM_Attack"}})"));

	Record.bHasLocation = true;
	Record.Location = FVector(std::nan(""), 0.0, 2.0);
	// A bare nan in the line would make the parse throw, so X has to be written as null.
	const nlohmann::json Parsed = nlohmann::json::parse(FGameEventJsonLinesSink::ToJsonLine(Record));
	EXPECT_TRUE(Parsed.at("values").at("location").at("X").is_null()) << "JSON has no NaN";
}

TEST(GameEventJsonLinesSink, WritesOneLinePerRecordAndNamesAFileItCannotOpen)
{
	const FString Filename = FString(MOSSGRAVE_TEST_OUTPUT_DIR) / TEXT("Sink.jsonl");
	FString Error;
	{
		// The inner scope destroys the sink before the file is opened again for reading.
		std::unique_ptr<FGameEventJsonLinesSink> Sink = FGameEventJsonLinesSink::Open(Filename, Error);
		ASSERT_NE(Sink, nullptr) << TCHAR_TO_UTF8(*Error);
		FGameEventRecord Record;
		Record.Category = FName(TEXT("Spawn"));
		Sink->Receive(Record);
		// Only the frame changes, so the two expected lines differ in that number alone.
		Record.Frame = 1;
		Sink->Receive(Record);
		EXPECT_TRUE(Sink->Flush());
	}
	std::FILE* File = std::fopen(TCHAR_TO_UTF8(*Filename), "r");
	ASSERT_NE(File, nullptr);
	char Text[512] = {};
	const size_t Read = std::fread(Text, 1, sizeof(Text) - 1, File);
	std::fclose(File);
	EXPECT_EQ(std::string(Text, Read), std::string("{\"frame\":0,\"time\":0,\"actor\":null,\"kind\":\"Spawn\",\"values\":{\"text\":\"\"}}\n"
												 "{\"frame\":1,\"time\":0,\"actor\":null,\"kind\":\"Spawn\",\"values\":{\"text\":\"\"}}\n"));

	// The folder is missing, so the message ends with the system's own words for that error.
	EXPECT_EQ(FGameEventJsonLinesSink::Open(TEXT("/nonexistent-folder/Sink.jsonl"), Error), nullptr);
	EXPECT_EQ(Error, FString(TEXT("cannot write the event log to '/nonexistent-folder/Sink.jsonl': No such file or directory")));
}
