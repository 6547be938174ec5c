// The switch that tells a build packaged for distribution: off in this program, on only while a
// test says so.
#include "Kismet/KismetSystemLibrary.h"

#include <gtest/gtest.h>

#include <thread>

TEST(PackagedBuild, OffUnlessATestPretendsAndSeenFromEveryThread)
{
	EXPECT_FALSE(UKismetSystemLibrary::IsPackagedForDistribution());
	UKismetSystemLibrary::SetPackagedForDistributionOverride(true);
	bool bSeenElsewhere = false;
	std::thread([&bSeenElsewhere] { bSeenElsewhere = UKismetSystemLibrary::IsPackagedForDistribution(); }).join();
	EXPECT_TRUE(bSeenElsewhere);
	UKismetSystemLibrary::SetPackagedForDistributionOverride(false);
	EXPECT_FALSE(UKismetSystemLibrary::IsPackagedForDistribution());
}
