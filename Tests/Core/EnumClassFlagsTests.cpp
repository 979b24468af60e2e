/*
 * Checks the bitwise operators and helper functions that ENUM_CLASS_FLAGS provides for a scoped
 * enum, using a uint8 enum with its top bit in use.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"

namespace
{
	enum class EStanceFlags : uint8
	{
		None = 0,
		Blocking = 1 << 0,
		Crouched = 1 << 1,
		Stunned = 1 << 7,
	};
	ENUM_CLASS_FLAGS(EStanceFlags)
}

TEST(EnumClassFlags, OperatorsAndHelpersCombineFlags)
{
	EStanceFlags Flags = EStanceFlags::Blocking | EStanceFlags::Stunned;
	EXPECT_TRUE(EnumHasAllFlags(Flags, EStanceFlags::Blocking | EStanceFlags::Stunned));
	EXPECT_FALSE(EnumHasAllFlags(Flags, EStanceFlags::Blocking | EStanceFlags::Crouched));
	EXPECT_TRUE(EnumHasAnyFlags(Flags, EStanceFlags::Crouched | EStanceFlags::Stunned));
	EXPECT_FALSE(EnumHasAnyFlags(Flags, EStanceFlags::Crouched));
	// None has no bits to share, so the "any" test is false, while the "all" test below is true
	// because nothing is missing.
	EXPECT_FALSE(EnumHasAnyFlags(Flags, EStanceFlags::None));
	EXPECT_TRUE(EnumHasAllFlags(Flags, EStanceFlags::None));

	EnumAddFlags(Flags, EStanceFlags::Crouched);
	EnumRemoveFlags(Flags, EStanceFlags::Blocking);
	// The bits go from 0x81 to 0x83 with Crouched added, then to 0x82 without Blocking.
	EXPECT_EQ(Flags, EStanceFlags::Crouched | EStanceFlags::Stunned);
	EXPECT_EQ(Flags & ~EStanceFlags::Stunned, EStanceFlags::Crouched);
	EXPECT_EQ(static_cast<uint8>(~EStanceFlags::None), 0xFF);

	Flags ^= EStanceFlags::Stunned;
	EXPECT_EQ(Flags, EStanceFlags::Crouched);
	Flags &= EStanceFlags::Blocking;
	EXPECT_TRUE(!Flags);
	Flags |= EStanceFlags::Blocking;
	EXPECT_FALSE(!Flags);

	// Compiles only if the operator works in constant expressions.
	static_assert((EStanceFlags::Blocking | EStanceFlags::Crouched) == static_cast<EStanceFlags>(3));
}
