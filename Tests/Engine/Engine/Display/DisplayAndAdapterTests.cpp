// What the settings read of the machine headless: the adapter's vendor, the benchmark-to-level
// mapping of the Scalability ini, the full-screen resolutions of the Engine ini and the renderer
// variables the settings write.

#include "HAL/IConsoleManager.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Misc/ConfigCacheIni.h"
#include "RHI/RHI.h"
#include "Scalability.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// Boots the engine (and with it the config) once.
void BootConfig()
{
	// The world goes away at the closing brace; the tests below rely only on GConfig staying
	// loaded after it.
	FTestWorld Boot(FTestWorldOptions::WithoutPlayer());
}

// A key of an ini for one test, put back afterwards.
struct FScopedIniValue
{
	FScopedIniValue(const TCHAR* InSection, const TCHAR* InKey, const TCHAR* Value, const FString& InFile)
		: Section(InSection), Key(InKey), File(InFile)
	{
		// The old value has to be read before the write, or Previous would hold the test's own
		// value. bHad tells a key that was absent from one that had a value.
		bHad = GConfig->GetString(*Section, *Key, Previous, File);
		GConfig->SetString(*Section, *Key, Value, File);
	}
	~FScopedIniValue()
	{
		if (bHad)
		{
			GConfig->SetString(*Section, *Key, *Previous, File);
		}
		else
		{
			// A key that was not there is removed, not written back as empty, because an empty
			// value can have a meaning of its own, as the resolution list below shows.
			GConfig->RemoveKey(*Section, *Key, File);
		}
	}
	FString Section, Key, File, Previous;
	bool bHad = false;
};
}

// The three checks read one global vendor id. The guard puts the old id back at the end of each
// pass, so no case leaks into the next; 0x1234 matches none of the three.
TEST(Display, AdapterVendorIsNoneUntilATestSetsOne)
{
	EXPECT_FALSE(IsRHIDeviceNVIDIA());
	EXPECT_FALSE(IsRHIDeviceAMD());
	EXPECT_FALSE(IsRHIDeviceIntel());
	struct FCase
	{
		uint32 VendorId;
		bool bNVIDIA, bAMD, bIntel;
	};
	for (const FCase& Case : { FCase{ 0x10DE, true, false, false }, FCase{ 0x1002, false, true, false }, FCase{ 0x8086, false, false, true }, FCase{ 0x1234, false, false, false } })
	{
		TGuardValue<uint32> Vendor(GRHIVendorId, Case.VendorId);
		EXPECT_EQ(IsRHIDeviceNVIDIA(), Case.bNVIDIA) << Case.VendorId;
		EXPECT_EQ(IsRHIDeviceAMD(), Case.bAMD) << Case.VendorId;
		EXPECT_EQ(IsRHIDeviceIntel(), Case.bIntel) << Case.VendorId;
	}
}

// Each index is turned into a level by counting the thresholds it passes. With CPU 200 and GPU 30
// the lower index is 30, which lies between 18 and 42, so shadows get level 1.
TEST(Display, BenchmarkIndicesPickLevelsFromTheScalabilityIni)
{
	BootConfig();
	struct FCase
	{
		float CPU, GPU;
		int32 Shadow;  // follows the lower index: 18 / 42 / 105
		int32 Texture; // follows the GPU: 18 / 42 / 115
		float Resolution;
	};
	// 110 for both tells the two threshold lists apart: it passes 105 for shadow level 3 but not
	// 115, so textures stay at 2. Rows two and three share the lower index 30 yet give 71 and 100,
	// so the resolution follows the GPU and not the lower index.
	const FCase Cases[] = {
		{ 10.0f, 10.0f, 0, 0, 50.0f },
		{ 200.0f, 30.0f, 1, 1, 71.0f },
		{ 30.0f, 200.0f, 1, 3, 100.0f },
		{ 110.0f, 110.0f, 3, 2, 87.0f },
		{ 500.0f, 500.0f, 3, 3, 100.0f },
	};
	for (const FCase& Case : Cases)
	{
		const FQualityLevels Levels = Scalability::ComputeQualityLevelsFromPerfIndex(Case.CPU, Case.GPU);
		EXPECT_EQ(Levels.ShadowQuality, Case.Shadow) << Case.CPU << " " << Case.GPU;
		EXPECT_EQ(Levels.TextureQuality, Case.Texture) << Case.CPU << " " << Case.GPU;
		EXPECT_FLOAT_EQ(Levels.ResolutionQuality, Case.Resolution) << Case.CPU << " " << Case.GPU;
	}
}

TEST(Display, ResolutionValuesAreClampedAndAnEmptyListMeansFullSize)
{
	BootConfig();
	const TCHAR* Section = TEXT("ScalabilitySettings");
	{
		// The thresholds are untouched, so 500 picks a level past the end of this two-entry list
		// and is clamped to the last value, 80, while 1 picks the first, 60. The block's end
		// restores the ini before the next case.
		FScopedIniValue Short(Section, TEXT("PerfIndexValues_ResolutionQuality"), TEXT("60 80"), GScalabilityIni);
		EXPECT_FLOAT_EQ(Scalability::ComputeQualityLevelsFromPerfIndex(500.0f, 500.0f).ResolutionQuality, 80.0f);
		EXPECT_FLOAT_EQ(Scalability::ComputeQualityLevelsFromPerfIndex(1.0f, 1.0f).ResolutionQuality, 60.0f);
	}
	{
		FScopedIniValue Empty(Section, TEXT("PerfIndexValues_ResolutionQuality"), TEXT(""), GScalabilityIni);
		EXPECT_FLOAT_EQ(Scalability::ComputeQualityLevelsFromPerfIndex(1.0f, 1.0f).ResolutionQuality, 100.0f);
	}
	{
		// A line that names no index keeps the group's default level.
		FScopedIniValue Broken(Section, TEXT("PerfIndexThresholds_Foliage"), TEXT("Fast 1 2 3"), GScalabilityIni);
		// Compared with a default-constructed struct, so the check holds whatever that default
		// level is.
		EXPECT_EQ(Scalability::ComputeQualityLevelsFromPerfIndex(1.0f, 1.0f).FoliageQuality, FQualityLevels().FoliageQuality);
	}
}

TEST(Display, FullscreenResolutionsComeFromTheEngineIniInOrder)
{
	BootConfig();
	TArray<FIntPoint> Resolutions;
	ASSERT_TRUE(UKismetSystemLibrary::GetSupportedFullscreenResolutions(Resolutions));
	ASSERT_GE(Resolutions.Num(), 2);
	EXPECT_EQ(Resolutions[0], FIntPoint(1024, 768));
	EXPECT_EQ(Resolutions.Last(), FIntPoint(3840, 2160));
	EXPECT_TRUE(Resolutions.Contains(FIntPoint(1920, 1080)));

	TArray<FString> Saved;
	// The raw lines are kept so that the last line of the test can put the ini back as it was.
	GConfig->GetArray(TEXT("Display"), TEXT("SupportedFullscreenResolutions"), Saved, GEngineIni);
	// Five lines leave two sizes: "wide" does not parse, the second 1280x720 is a duplicate and a
	// width of 0 is dropped. 2560 is listed first but comes out last, so the result is sorted and
	// not in ini order.
	GConfig->SetArray(TEXT("Display"), TEXT("SupportedFullscreenResolutions"),
		{ TEXT("(X=2560,Y=1080)"), TEXT("wide"), TEXT("(X=1280,Y=720)"), TEXT("(X=1280,Y=720)"), TEXT("(X=0,Y=5)") }, GEngineIni);
	ASSERT_TRUE(UKismetSystemLibrary::GetSupportedFullscreenResolutions(Resolutions));
	EXPECT_EQ(Resolutions, TArray<FIntPoint>({ FIntPoint(1280, 720), FIntPoint(2560, 1080) }));
	GConfig->SetArray(TEXT("Display"), TEXT("SupportedFullscreenResolutions"), {}, GEngineIni);
	// The array still holds the two sizes from before, so this also shows that a failing call
	// empties it.
	EXPECT_FALSE(UKismetSystemLibrary::GetSupportedFullscreenResolutions(Resolutions));
	EXPECT_TRUE(Resolutions.IsEmpty());
	GConfig->SetArray(TEXT("Display"), TEXT("SupportedFullscreenResolutions"), Saved, GEngineIni);
}

// The renderer's variables the video settings write exist headless at the renderer's defaults,
// found whatever the case of the name (the settings spell one "r.Reflectionmethod").
TEST(Display, RendererVariablesTheSettingsWriteExistAtTheirDefaults)
{
	struct FCase
	{
		const TCHAR* Name;
		float Default;
	};
	for (const FCase& Case : { FCase{ TEXT("r.AntiAliasingMethod"), 2 }, FCase{ TEXT("r.ScreenPercentage"), 100 }, FCase{ TEXT("r.Reflectionmethod"), 1 },
			 FCase{ TEXT("r.MaterialQualityLevel"), 1 }, FCase{ TEXT("r.MotionBlurQuality"), 3 }, FCase{ TEXT("r.Tonemapper.Quality"), 5 },
			 FCase{ TEXT("r.SceneColorFringeQuality"), 1 }, FCase{ TEXT("r.FullScreenMode"), 1 } })
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Case.Name);
		// An unknown name gives null, so the test has to stop here before the variable is read.
		ASSERT_NE(Variable, nullptr) << Case.Name;
		EXPECT_FLOAT_EQ(Variable->GetFloat(), Case.Default) << Case.Name;
	}
}
