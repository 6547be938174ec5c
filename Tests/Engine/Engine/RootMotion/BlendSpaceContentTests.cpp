// Blend-space assets loaded from content as data: axes and samples of a two-axis and a one-axis
// space, and content that does not fit, reported and mended.

#include "RootMotionFixtures.h"

#include "Animation/AnimSequence.h"
#include "Animation/BlendSpace1D.h"

#include <gtest/gtest.h>

namespace
{
using RootMotionFixtures::ErrorProperties;

TEST(BlendSpaceContent, AxesAndSamplesLoadAsData)
{
	const UBlendSpace* Walk = RootMotionFixtures::Load<UBlendSpace>(TEXT("BS_Walk"));
	ASSERT_NE(Walk, nullptr);
	EXPECT_FALSE(Walk->IsA<UBlendSpace1D>());
	EXPECT_EQ(Walk->GetNumAxes(), 2);
	EXPECT_EQ(Walk->GetBlendParameter(0).DisplayName, TEXT("Direction"));
	EXPECT_TRUE(Walk->GetBlendParameter(0).bWrapInput);
	EXPECT_FLOAT_EQ(Walk->GetBlendParameter(0).GetGridSize(), 90.f);
	EXPECT_FLOAT_EQ(Walk->GetBlendParameter(1).Max, 600.f);
	// Index 2 can be read although the space has two axes; the unused parameter carries the
	// default name.
	EXPECT_EQ(Walk->GetBlendParameter(2).DisplayName, TEXT("None")) << "no third axis";
	ASSERT_EQ(Walk->GetNumberOfBlendSamples(), 3);
	// Compares pointers, so the sample must refer to the very object that loading the sequence by
	// name returns.
	EXPECT_EQ(Walk->GetBlendSample(1)->Animation, RootMotionFixtures::Load<UAnimSequence>(TEXT("A_Stride")));
	EXPECT_TRUE(Walk->GetBlendSample(2)->SampleValue.Equals(FVector(90, 300, 0)));
	EXPECT_FLOAT_EQ(Walk->GetBlendSample(1)->RateScale, 1.5f);
	// One past the last sample gives null, not a failure.
	EXPECT_EQ(Walk->GetBlendSample(3), nullptr);
	EXPECT_FLOAT_EQ(Walk->GetPlayLength(), 1.f);
	EXPECT_TRUE(ErrorProperties(TEXT("BS_Walk")).IsEmpty());

	const UBlendSpace1D* Sprint = RootMotionFixtures::Load<UBlendSpace1D>(TEXT("BS_Sprint1D"));
	ASSERT_NE(Sprint, nullptr);
	EXPECT_EQ(Sprint->GetNumAxes(), 1);
	ASSERT_EQ(Sprint->GetNumberOfBlendSamples(), 2);
	EXPECT_DOUBLE_EQ(Sprint->GetBlendSample(1)->SampleValue.X, 800.0);
	EXPECT_TRUE(ErrorProperties(TEXT("BS_Sprint1D")).IsEmpty());
}

// The space still loads when its content has errors: each problem is reported under its property
// path, and what remains is usable.
TEST(BlendSpaceContent, SamplesAndAxesThatDoNotFitAreReportedAndMended)
{
	const UBlendSpace1D* Broken = RootMotionFixtures::Load<UBlendSpace1D>(TEXT("BS_Broken1D"));
	ASSERT_NE(Broken, nullptr);
	const TArray<FString> Properties = ErrorProperties(TEXT("BS_Broken1D"));
	// Checks only that these paths are among the reports; further ones would not fail the test.
	for (const TCHAR* Expected : {TEXT("BlendParameters"), TEXT("BlendParameters[0]"), TEXT("BlendParameters[0].GridNum"), TEXT("SampleData[0]"),
			 TEXT("SampleData[1].SampleValue"), TEXT("SampleData[3]")})
	{
		EXPECT_TRUE(Properties.Contains(Expected)) << Expected;
	}
	// From here on the mended result is checked: one axis from 0 to 100 with a single grid
	// division.
	EXPECT_EQ(Broken->BlendParameters.Num(), 1);
	EXPECT_FLOAT_EQ(Broken->GetBlendParameter(0).Min, 0.f);
	EXPECT_FLOAT_EQ(Broken->GetBlendParameter(0).Max, 100.f);
	EXPECT_EQ(Broken->GetBlendParameter(0).GridNum, 1);
	// The idle moved onto the axis' end, the stride kept, the turn on the stride's point left out.
	ASSERT_EQ(Broken->GetNumberOfBlendSamples(), 2);
	// Sample indices count the samples that were kept, while the reported paths go up to
	// SampleData[3] and so count the entries in the content. The moved sample sits at 100, the
	// axis' maximum.
	EXPECT_DOUBLE_EQ(Broken->GetBlendSample(0)->SampleValue.X, 100.0);
	EXPECT_EQ(Broken->GetBlendSample(1)->Animation, RootMotionFixtures::Load<UAnimSequence>(TEXT("A_Stride")));
}
}
