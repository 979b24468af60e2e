/*
 * Formats a record as text: time 1.5 in frame 90 begins with "[    1.5000 f90]", and a missing
 * source shows as "-".
 */
#include "Headless/GameEventRecord.h"

FString FGameEventRecord::ToString() const
{
	FString Line = FString::Printf(TEXT("[%10.4f f%llu] %s %s: %s"), TimeSeconds, static_cast<unsigned long long>(Frame),
		*Category.ToString(), Source.IsEmpty() ? TEXT("-") : *Source, *Text);
	if (bHasLocation)
	{
		Line += FString::Printf(TEXT(" @ (%s)"), *Location.ToString());
	}
	return Line;
}
