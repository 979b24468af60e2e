/*
 * Follows log lines from UE_LOG through the category filters to the output devices and stderr.
 * Most tests register a capturing device with GLog, log something, and inspect the lines it
 * stored. GLog and the categories are shared by the whole process, so a test that adds a device or
 * changes a verbosity has to undo it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CorePrinters.h"

DECLARE_LOG_CATEGORY_EXTERN(LogCoreTest, Log, All);
DEFINE_LOG_CATEGORY(LogCoreTest);
// The second argument is the verbosity the category starts with, and the third is the ceiling that
// is compiled in.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCompiledOut, Log, Warning);

namespace
{
	struct FCapturedLine
	{
		FString Text;
		ELogVerbosity::Type Verbosity;
		FName Category;
	};

	class FCapturingOutputDevice : public FOutputDevice
	{
	public:
		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// Building an FString copies the text, so a stored line does not depend on the
			// caller's buffer.
			Lines.Add(FCapturedLine{FString(V), Verbosity, Category});
		}

		TArray<FCapturedLine> Lines;
	};

	/** Restores an environment variable on scope exit. */
	class FScopedEnvironmentVariable
	{
	public:
		// Keeps the name pointer without copying it, so the string must outlive this object. A
		// null Value means the variable is removed for the scope.
		FScopedEnvironmentVariable(const char* InName, const char* Value) : Name(InName)
		{
			if (const char* Previous = std::getenv(Name))
			{
				bHadPrevious = true;
				// Copied because the pointer from getenv may stop being valid once the environment
				// is changed.
				PreviousValue = Previous;
			}
			if (Value)
			{
				setenv(Name, Value, 1);
			}
			else
			{
				unsetenv(Name);
			}
		}

		~FScopedEnvironmentVariable()
		{
			// The flag tells a variable that was unset from one that was set to an empty string.
			if (bHadPrevious)
			{
				setenv(Name, PreviousValue.c_str(), 1);
			}
			else
			{
				unsetenv(Name);
			}
		}

	private:
		const char* Name;
		bool bHadPrevious = false;
		std::string PreviousValue;
	};
}

namespace
{
	FCapturingOutputDevice& GetStaticInitDevice()
	{
		// A function-local static is built on first use, so it is ready even when called during
		// static initialisation.
		static FCapturingOutputDevice Device;
		return Device;
	}

	// Runs during static initialisation; this object file initialises before Core's archive members.
	const bool bLoggedDuringStaticInit = []() {
		GLog->AddOutputDevice(&GetStaticInitDevice());
		UE_LOG(LogCoreTest, Log, TEXT("from a static initialiser"));
		return true;
	}();
}

TEST(FLogStaticInit, GLogWorksBeforeMain)
{
	ASSERT_TRUE(bLoggedDuringStaticInit);
	FCapturingOutputDevice& Device = GetStaticInitDevice();
	// Detached before the checks on its lines, so a failed assertion cannot leave it registered
	// for later tests.
	GLog->RemoveOutputDevice(&Device);
	ASSERT_FALSE(Device.Lines.IsEmpty());
	EXPECT_STREQ(*Device.Lines[0].Text, TEXT("from a static initialiser"));
}

class FLogTest : public ::testing::Test
{
protected:
	void SetUp() override { GLog->AddOutputDevice(&Device); }
	// GLog was given the address of a fixture member, so it must be removed before the fixture is
	// destroyed.
	void TearDown() override { GLog->RemoveOutputDevice(&Device); }

	FCapturingOutputDevice Device;
};

TEST_F(FLogTest, UeLogFormatsAndReachesAnAddedDevice)
{
	ASSERT_TRUE(GLog->IsRedirectingTo(&Device));
	UE_LOG(LogCoreTest, Log, TEXT("Picked up %s x%d (%.1f%%)"), TEXT("Potion"), 3, 12.5);
	ASSERT_EQ(Device.Lines.Num(), 1);
	EXPECT_STREQ(*Device.Lines[0].Text, TEXT("Picked up Potion x3 (12.5%)"));
	EXPECT_EQ(Device.Lines[0].Verbosity, ELogVerbosity::Log);
	EXPECT_STREQ(*Device.Lines[0].Category.ToString(), TEXT("LogCoreTest"));

	UE_LOG(LogCoreTest, Error, TEXT("plain"));
	ASSERT_EQ(Device.Lines.Num(), 2);
	EXPECT_EQ(Device.Lines[1].Verbosity, ELogVerbosity::Error);
}

TEST_F(FLogTest, VerbosityFiltersAtRunTimeAndCompileTime)
{
	UE_LOG(LogCoreTest, Verbose, TEXT("above the default verbosity"));
	UE_LOG(LogCoreTestQuiet, Log, TEXT("above Warning"));
	UE_LOG(LogCoreTestQuiet, Warning, TEXT("shown"));
	UE_LOG(LogCoreTestCompiledOut, Log, TEXT("compiled out"));
	// Verbose exceeds the default Log, Log exceeds Warning in the quiet category, and the last
	// call is above its compiled ceiling, so one of the four lines arrives.
	ASSERT_EQ(Device.Lines.Num(), 1);
	EXPECT_STREQ(*Device.Lines[0].Text, TEXT("shown"));

	LogCoreTest.SetVerbosity(ELogVerbosity::VeryVerbose);
	UE_LOG(LogCoreTest, Verbose, TEXT("now shown"));
	// Puts the shared category back to its starting level for the other tests.
	LogCoreTest.SetVerbosity(ELogVerbosity::Log);
	EXPECT_EQ(Device.Lines.Num(), 2);

	// Run-time verbosity cannot go past what was compiled in.
	LogCoreTestCompiledOut.SetVerbosity(ELogVerbosity::VeryVerbose);
	// The request is clamped to the ceiling given in the category's definition.
	EXPECT_EQ(LogCoreTestCompiledOut.GetVerbosity(), ELogVerbosity::Warning);
}

TEST_F(FLogTest, RemovedDevicesStopReceiving)
{
	FCapturingOutputDevice Second;
	GLog->AddOutputDevice(&Second);
	GLog->AddOutputDevice(&Second);
	UE_LOG(LogCoreTest, Warning, TEXT("both"));
	// One removal is enough even though the device was added twice.
	GLog->RemoveOutputDevice(&Second);
	EXPECT_FALSE(GLog->IsRedirectingTo(&Second));
	UE_LOG(LogCoreTest, Warning, TEXT("first only"));
	EXPECT_EQ(Second.Lines.Num(), 1) << "a device added twice still receives each line once";
	EXPECT_EQ(Device.Lines.Num(), 2);
}

TEST_F(FLogTest, EnsureFailureIsLoggedOncePerCallSiteAndReturnsFalse)
{
	int32 Failures = 0;
	// All three attempts fail and return false, but they share one call site, so just the first is
	// logged, with "attempt 0".
	for (int32 Attempt = 0; Attempt < 3; ++Attempt)
	{
		if (!ensureMsgf(Attempt > 5, TEXT("attempt %d"), Attempt))
		{
			++Failures;
		}
	}
	EXPECT_EQ(Failures, 3);
	ASSERT_EQ(Device.Lines.Num(), 1);
	EXPECT_EQ(Device.Lines[0].Verbosity, ELogVerbosity::Error);
	EXPECT_TRUE(Device.Lines[0].Text.Contains(TEXT("Attempt > 5")));
	EXPECT_TRUE(Device.Lines[0].Text.Contains(TEXT("attempt 0")));

	EXPECT_TRUE(ensure(Failures == 3));
	EXPECT_FALSE(ensure(Failures == 4));
	// The passing ensure logs nothing; the failing one is a new call site and adds the second
	// line.
	EXPECT_EQ(Device.Lines.Num(), 2);
}

TEST(FLogStdErr, PrintsWarningsAndHidesLogLinesUnlessAskedFor)
{
	{
		// Each block has its own guard, so the first setting is undone before the second is made.
		const FScopedEnvironmentVariable Quiet("MOSSGRAVE_LOG", nullptr);
		testing::internal::CaptureStderr();
		UE_LOG(LogCoreTest, Warning, TEXT("Low stamina: %d"), 5);
		UE_LOG(LogCoreTest, Error, TEXT("Broken"));
		UE_LOG(LogCoreTest, Log, TEXT("hidden"));
		UE_LOG(LogCoreTest, Display, TEXT("hidden too"));
		// Warnings and errors carry their level name after the category, while the plain Log line
		// in the next block has none.
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "LogCoreTest: Warning: Low stamina: 5\nLogCoreTest: Error: Broken\n");
	}
	{
		const FScopedEnvironmentVariable Verbose("MOSSGRAVE_LOG", "all");
		testing::internal::CaptureStderr();
		UE_LOG(LogCoreTest, Log, TEXT("visible"));
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "LogCoreTest: visible\n");
	}
}

TEST(FLogFatal, LogsThenAborts)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(UE_LOG(LogCoreTest, Fatal, TEXT("Out of %s"), TEXT("stamina")), "LogCoreTest: Fatal: Out of stamina");
}

TEST(FLogVerbosity, NamesTheLevels)
{
	EXPECT_STREQ(ToString(ELogVerbosity::Warning), TEXT("Warning"));
	EXPECT_STREQ(ToString(ELogVerbosity::VeryVerbose), TEXT("VeryVerbose"));
	// All is another name for the most detailed level, not a level of its own.
	EXPECT_EQ(ELogVerbosity::All, ELogVerbosity::VeryVerbose);
}
