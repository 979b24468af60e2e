// Stands for a foreign header: it names its own check and TEXT and is written to warnings of its own.
#pragma once

#if defined(TEXT) || defined(check) || defined(checkf) || defined(verify) || defined(ensure) || defined(ensureMsgf)
#error "the engine's short macros must be hidden from foreign headers"
#endif

namespace FakeVendor
{
	struct FOptions
	{
		int Count = 0;

		// A member named like the engine's macro, as CLI11's Option::check is.
		FOptions& check(int Minimum)
		{
			Count = Count < Minimum ? Minimum : Count;
			return *this;
		}
	};

	inline const char* TEXT(const char* Text) { return Text; }

	// Shadows, converts and ignores a parameter: each a warning under the project's strict set.
	inline int Narrow(long Value, int Unused)
	{
		int Result = Value;
		{
			int Result = 0;
			Result += 1;
		}
		return Result;
	}
}

// A foreign header may define names of its own as macros; the engine's come back over them.
#define TEXT(Quote) Quote
