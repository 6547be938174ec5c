/*
 * Pins int32, uint64 and TCHAR at four, eight and one bytes.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(Platform, FixedSizeTypes)
{
	EXPECT_EQ(sizeof(int32), 4u);
	EXPECT_EQ(sizeof(uint64), 8u);
	EXPECT_EQ(sizeof(TCHAR), 1u);
}
