// Image scaling: area averaging in sRGB or linear space, forced opacity, growing by repetition,
// refusal of bad sizes, and the same answer from pool threads as from the game thread.

#include "Async/Async.h"
#include "ImageUtils.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace ImageResizeTestsPrivate
{
// One row of the table: Source holds SrcWidth * SrcHeight pixels row by row, Expected DstWidth *
// DstHeight. The cases fill it by position, so the order of the fields matters to each of them.
struct FResizeCase
{
	std::string Name;
	int32 SrcWidth;
	int32 SrcHeight;
	TArray<FColor> Source;
	int32 DstWidth;
	int32 DstHeight;
	bool bLinear;
	bool bOpaque;
	TArray<FColor> Expected;
};

// GoogleTest finds this through the namespace of its argument, so it must stay beside FResizeCase;
// without it a failing case prints as raw bytes.
void PrintTo(const FResizeCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// Alpha is 0 here, unlike FColor::Black, so averaging with White shows in the alpha as well: (0 +
// 255) / 2 rounds to 128.
const FColor Black(0, 0, 0, 0);
const FColor White(255, 255, 255, 255);

class ImageResizeTest : public ::testing::TestWithParam<FResizeCase>
{
};

TEST_P(ImageResizeTest, Scales)
{
	const FResizeCase& Case = GetParam();
	TArray<FColor> Out;
	// In the case that goes from 3 pixels to 2, each target pixel covers 1.5 source pixels: the
	// second takes half of a black one and all of the bright one, 255 * 1 / 1.5 = 170.
	ASSERT_TRUE(FImageUtils::ImageResize(Case.SrcWidth, Case.SrcHeight, Case.Source, Case.DstWidth, Case.DstHeight, Out, Case.bLinear, Case.bOpaque));
	EXPECT_EQ(Out, Case.Expected);
}

// Half black, half white: linear averaging gives the middle byte, sRGB averaging half the light
// (which encodes brighter); alpha is averaged as it is unless forced opaque.
INSTANTIATE_TEST_SUITE_P(Cases, ImageResizeTest, ::testing::Values(
	FResizeCase{"linear average", 2, 1, {Black, White}, 1, 1, true, false, {FColor(128, 128, 128, 128)}},
	FResizeCase{"srgb average", 2, 1, {Black, White}, 1, 1, false, false, {FColor(188, 188, 188, 128)}},
	FResizeCase{"forced opaque", 2, 1, {Black, White}, 1, 1, true, true, {FColor(128, 128, 128, 255)}},
	FResizeCase{"same size copies", 2, 1, {FColor(10, 20, 30, 40), FColor(50, 60, 70, 80)}, 2, 1, false, false,
		{FColor(10, 20, 30, 40), FColor(50, 60, 70, 80)}},
	FResizeCase{"growing repeats", 1, 2, {FColor(200, 0, 0, 255), FColor(0, 0, 200, 255)}, 2, 4, false, true,
		{FColor(200, 0, 0, 255), FColor(200, 0, 0, 255), FColor(200, 0, 0, 255), FColor(200, 0, 0, 255),
			FColor(0, 0, 200, 255), FColor(0, 0, 200, 255), FColor(0, 0, 200, 255), FColor(0, 0, 200, 255)}},
	FResizeCase{"shrinking by a third", 3, 1, {Black, Black, FColor(255, 255, 255, 0)}, 2, 1, true, false,
		{FColor(0, 0, 0, 0), FColor(170, 170, 170, 0)}}),
	[](const ::testing::TestParamInfo<FResizeCase>& Info)
	{
		std::string Name = Info.param.Name;
		// GoogleTest accepts only letters, digits and underscores in a test name, so "linear
		// average" becomes "linear_average". Names must still differ after the replacement.
		for (char& Char : Name)
		{
			// The cast matters because isalnum is undefined for a negative char.
			Char = std::isalnum(static_cast<unsigned char>(Char)) ? Char : '_';
		}
		return Name;
	});
}

using namespace ImageResizeTestsPrivate;

TEST(ImageResize, RefusesBadSizesAndEmptiesTheOutput)
{
	// Enough pixels for a 2 by 2 source; the last case claims 3 * 2 = 6 and is refused for that.
	const TArray<FColor> Four{White, White, White, White};
	struct FBad
	{
		const TCHAR* Name;
		int32 SrcWidth, SrcHeight, DstWidth, DstHeight;
	};
	for (const FBad& Bad : {FBad{TEXT("zero source"), 0, 4, 2, 2}, FBad{TEXT("zero target"), 2, 2, 0, 1},
			 FBad{TEXT("negative target"), 2, 2, 2, -1}, FBad{TEXT("pixels short of the size"), 3, 2, 1, 1}})
	{
		// Starts with one pixel, so an empty array afterwards is the refusal's doing.
		TArray<FColor> Out{Black};
		EXPECT_FALSE(FImageUtils::ImageResize(Bad.SrcWidth, Bad.SrcHeight, Four, Bad.DstWidth, Bad.DstHeight, Out, false)) << Bad.Name;
		EXPECT_TRUE(Out.IsEmpty()) << Bad.Name;
	}
}

TEST(ImageResize, PoolThreadsScaleAsTheGameThreadDoes)
{
	// 97 by 61 does not divide evenly into 20 by 11, so source pixels on the borders are shared
	// between target pixels.
	TArray<FColor> Source;
	for (int32 Index = 0; Index < 97 * 61; ++Index)
	{
		Source.Add(FColor(uint8(Index * 7), uint8(Index * 13), uint8(Index * 29), uint8(Index)));
	}
	TArray<FColor> Expected;
	ASSERT_TRUE(FImageUtils::ImageResize(97, 61, Source, 20, 11, Expected, false, true));

	TArray<TFuture<TArray<FColor>>> Results;
	for (int32 Job = 0; Job < 6; ++Job)
	{
		// The jobs share Source by reference; it stays alive because the loop below waits for each
		// result before the test returns.
		Results.Add(Async(EAsyncExecution::ThreadPool, [&Source]()
		{
			TArray<FColor> Out;
			FImageUtils::ImageResize(97, 61, Source, 20, 11, Out, false, true);
			return Out;
		}));
	}
	for (TFuture<TArray<FColor>>& Result : Results)
	{
		// EXPECT rather than ASSERT: an early return here would destroy Source while other jobs
		// may still read it.
		EXPECT_EQ(Result.Get(), Expected);
	}
}
