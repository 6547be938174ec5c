// The upscaler, frame-generation and low-latency stand-ins answer as a machine without the
// vendor's hardware until a test plays one, and record what the game sets.

#include "DLSSLibrary.h"
#include "DLSSStandIn.h"
#include "FidelityFXStandIn.h"
#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"
#include "StreamlineLibraryDLSSG.h"
#include "StreamlineLibraryReflex.h"
#include "StreamlineStandIn.h"
#include "XeFGBlueprintLibrary.h"
#include "XeFGStandIn.h"
#include "XeLLBlueprintLibrary.h"
#include "XeLLStandIn.h"
#include "XeSSBlueprintLibrary.h"
#include "XeSSStandIn.h"

#include <functional>
#include <gtest/gtest.h>

// Every stand-in back to "no such hardware" around each test.
class UpscalerStandIns : public ::testing::Test
{
protected:
	static TArray<FVendorPluginStandIn*> All()
	{
		return { &FDLSSStandIn::Get(), &FStreamlineStandIn::Get(), &FXeSSStandIn::Get(), &FXeFGStandIn::Get(), &FXeLLStandIn::Get(),
			&FFidelityFXStandIn::Get() };
	}
	void SetUp() override
	{
		for (FVendorPluginStandIn* StandIn : All())
		{
			StandIn->Reset();
		}
	}
	// Resetting afterwards too keeps a played machine from reaching tests outside this fixture.
	void TearDown() override { SetUp(); }
};

namespace
{
// One feature seen through plain callables. The libraries use different enums and function names,
// and passing modes as int32 lets a single loop check them all.
struct FFeatureCase
{
	const char* Name;
	FVendorPluginStandIn* StandIn;
	std::function<bool(bool)> SetSupported;
	std::function<bool()> IsSupported;
	std::function<void(int32)> SetMode;
	std::function<int32()> GetMode;
	FName SetFunction;
	// Must not be 0, because the test reads 0 as off and could not tell a set that was taken from
	// one that was ignored.
	int32 Mode;
};

// DLSS has only an on/off switch, so its entry turns any non-zero mode into true and reads back 1
// or 0. The other entries cast the number to the library's own enum and back.
TArray<FFeatureCase> FeatureCases()
{
	return {
		{ "DLSS", &FDLSSStandIn::Get(), [](bool b) { return FDLSSStandIn::Get().SetSupported(b); }, [] { return UDLSSLibrary::IsDLSSSupported(); },
			[](int32 M) { UDLSSLibrary::EnableDLSS(M != 0); }, [] { return UDLSSLibrary::IsDLSSEnabled() ? 1 : 0; }, TEXT("EnableDLSS"), 1 },
		{ "DLSSG", &FStreamlineStandIn::Get(), [](bool b) { return FStreamlineStandIn::Get().SetDLSSGSupported(b); }, [] { return UStreamlineLibraryDLSSG::IsDLSSGSupported(); },
			[](int32 M) { UStreamlineLibraryDLSSG::SetDLSSGMode(EStreamlineDLSSGMode(M)); }, [] { return int32(UStreamlineLibraryDLSSG::GetDLSSGMode()); }, TEXT("SetDLSSGMode"), 17 },
		{ "Reflex", &FStreamlineStandIn::Get(), [](bool b) { return FStreamlineStandIn::Get().SetReflexSupported(b); }, [] { return UStreamlineLibraryReflex::IsReflexSupported(); },
			[](int32 M) { UStreamlineLibraryReflex::SetReflexMode(EStreamlineReflexMode(M)); }, [] { return int32(UStreamlineLibraryReflex::GetReflexMode()); }, TEXT("SetReflexMode"), 3 },
		{ "XeSS", &FXeSSStandIn::Get(), [](bool b) { return FXeSSStandIn::Get().SetSupported(b); }, [] { return UXeSSBlueprintLibrary::IsXeSSSupported(); },
			[](int32 M) { UXeSSBlueprintLibrary::SetXeSSQualityMode(EXeSSQualityMode(M)); }, [] { return int32(UXeSSBlueprintLibrary::GetXeSSQualityMode()); }, TEXT("SetXeSSQualityMode"), 4 },
		{ "XeFG", &FXeFGStandIn::Get(), [](bool b) { return FXeFGStandIn::Get().SetSupported(b); }, [] { return UXeFGBlueprintLibrary::IsXeFGSupported(); },
			[](int32 M) { UXeFGBlueprintLibrary::SetXeFGMode(EXeFGMode(M)); }, [] { return int32(UXeFGBlueprintLibrary::GetXeFGMode()); }, TEXT("SetXeFGMode"), 1 },
		{ "XeLL", &FXeLLStandIn::Get(), [](bool b) { return FXeLLStandIn::Get().SetSupported(b); }, [] { return UXeLLBlueprintLibrary::IsXeLLSupported(); },
			[](int32 M) { UXeLLBlueprintLibrary::SetXeLLMode(EXeLLMode(M)); }, [] { return int32(UXeLLBlueprintLibrary::GetXeLLMode()); }, TEXT("SetXeLLMode"), 1 },
	};
}
}

TEST_F(UpscalerStandIns, EachFeatureIsUnsupportedUntilATestPlaysTheHardwareAndRecordsEverySet)
{
	for (const FFeatureCase& Case : FeatureCases())
	{
		SCOPED_TRACE(Case.Name);
		SetUp();
		// No hardware: unsupported, and a set is recorded but changes nothing.
		EXPECT_FALSE(Case.IsSupported());
		Case.SetMode(Case.Mode);
		EXPECT_EQ(Case.GetMode(), 0);
		// The mode stayed 0, yet the call is in the record, so a test can see what the game tried
		// on a machine without the hardware.
		ASSERT_EQ(Case.StandIn->CountCalls(Case.SetFunction), 1);

		// Without the vendor runtime a test cannot switch support on.
		EXPECT_FALSE(Case.SetSupported(true));
		EXPECT_FALSE(Case.IsSupported());

		// The runtime has to be present before support is switched on; the same SetSupported call
		// was refused just above.
		Case.StandIn->SetRuntimePresent(true);
		ASSERT_TRUE(Case.SetSupported(true));
		EXPECT_TRUE(Case.IsSupported());
		Case.SetMode(Case.Mode);
		EXPECT_EQ(Case.GetMode(), Case.Mode);
		Case.SetMode(0);
		EXPECT_EQ(Case.GetMode(), 0);
		// Three sets by now: the ignored one without hardware, the one that was taken, and the
		// return to 0.
		ASSERT_EQ(Case.StandIn->CountCalls(Case.SetFunction), 3);
		const FVendorPluginCall* Last = Case.StandIn->FindLastCall(Case.SetFunction);
		ASSERT_NE(Last, nullptr);
		ASSERT_EQ(Last->Arguments.Num(), 1);

		// The runtime going away takes the support with it.
		Case.StandIn->SetRuntimePresent(false);
		EXPECT_FALSE(Case.IsSupported());
	}
}

// Follows the module list through three states: no runtime, two runtimes, and one taken away
// again.
TEST_F(UpscalerStandIns, VendorModulesAreListedOnlyWhilePresent)
{
	FModuleManager& Modules = FModuleManager::Get();
	EXPECT_FALSE(Modules.IsModuleLoaded(TEXT("DLSS")));
	EXPECT_FALSE(Modules.IsModuleLoaded(TEXT("XeSSCore")));
	// Starting every module (as the engine does) does not bring a vendor runtime in.
	Modules.StartupModules();
	EXPECT_FALSE(Modules.IsModuleLoaded(TEXT("DLSS")));

	FDLSSStandIn::Get().SetRuntimePresent(true);
	FXeSSStandIn::Get().SetRuntimePresent(true);
	EXPECT_TRUE(Modules.IsModuleLoaded(TEXT("DLSS")));
	EXPECT_TRUE(Modules.IsModuleLoaded(TEXT("XeSSCore")));
	FDLSSStandIn::Get().SetRuntimePresent(false);
	EXPECT_FALSE(Modules.IsModuleLoaded(TEXT("DLSS")));
	// Runtimes are independent: removing the DLSS one leaves the XeSS module listed.
	EXPECT_TRUE(Modules.IsModuleLoaded(TEXT("XeSSCore")));
}

// The reset in SetUp leaves no runtime present, so each lookup gives null. Code that reads these
// variables has to check the pointer first.
TEST_F(UpscalerStandIns, RendererVariablesOfTheVendorsDoNotExistHeadless)
{
	for (const TCHAR* Name : { TEXT("r.FidelityFX.FSR3.Enabled"), TEXT("r.FidelityFX.FI.Enabled"), TEXT("r.XeLL.Enabled"),
			 TEXT("r.Streamline.InitializePlugin"), TEXT("r.XeFG.Active") })
	{
		EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(Name), nullptr) << Name;
	}
}

TEST_F(UpscalerStandIns, DLSSModeInformationFollowsTheAdapter)
{
	// Starts as true so that the check below proves the call wrote false and did not just leave
	// the variable alone.
	bool bSupported = true;
	float Percentage = 0.0f;
	UDLSSLibrary::GetDLSSModeInformation(UDLSSMode::Quality, FVector2D(3840, 2160), bSupported, Percentage);
	EXPECT_FALSE(bSupported);

	FDLSSStandIn& DLSS = FDLSSStandIn::Get();
	DLSS.SetRuntimePresent(true);
	ASSERT_TRUE(DLSS.SetSupported(true));
	// Information is set per mode. Only these two modes are changed, so Quality still answers with
	// 66.7 in the cases below.
	ASSERT_TRUE(DLSS.SetModeInformation(UDLSSMode::UltraPerformance, false, 33.0f));
	ASSERT_TRUE(DLSS.SetModeInformation(UDLSSMode::Performance, true, 48.5f));

	struct FCase
	{
		UDLSSMode Mode;
		FVector2D Resolution;
		bool bSupported;
		float Percentage;
	};
	// Support and percentage are separate answers. UltraPerformance is refused but still reports
	// its 33.0, and Quality at a (0, 0) resolution is refused but still reports 66.7.
	const FCase Cases[] = {
		{ UDLSSMode::Performance, FVector2D(3840, 2160), true, 48.5f },
		{ UDLSSMode::Quality, FVector2D(1920, 1080), true, 66.7f },
		{ UDLSSMode::UltraPerformance, FVector2D(3840, 2160), false, 33.0f },
		// Auto is the game's to resolve; Off renders nothing through the upscaler.
		{ UDLSSMode::Auto, FVector2D(1920, 1080), false, 100.0f },
		{ UDLSSMode::Off, FVector2D(1920, 1080), false, 100.0f },
		{ UDLSSMode::Quality, FVector2D(0, 0), false, 66.7f },
	};
	for (const FCase& Case : Cases)
	{
		UDLSSLibrary::GetDLSSModeInformation(Case.Mode, Case.Resolution, bSupported, Percentage);
		EXPECT_EQ(bSupported, Case.bSupported) << int32(Case.Mode);
		EXPECT_FLOAT_EQ(Percentage, Case.Percentage) << int32(Case.Mode);
	}
}

TEST_F(UpscalerStandIns, FrameGenerationModesAreTheAdaptersAndOffIsAlwaysThere)
{
	FStreamlineStandIn& Streamline = FStreamlineStandIn::Get();
	// Off counts as supported even with no runtime present, while On2X does not.
	EXPECT_TRUE(UStreamlineLibraryDLSSG::IsDLSSGModeSupported(EStreamlineDLSSGMode::Off));
	EXPECT_FALSE(UStreamlineLibraryDLSSG::IsDLSSGModeSupported(EStreamlineDLSSGMode::On2X));
	// Like support itself, the list of modes is refused until the runtime is present.
	EXPECT_FALSE(Streamline.SetSupportedDLSSGModes({ EStreamlineDLSSGMode::On3X }));

	Streamline.SetRuntimePresent(true);
	ASSERT_TRUE(Streamline.SetDLSSGSupported(true));
	// The modes form a list, not an upper limit: with 2X and 4X given, 4X is supported and 3X is
	// not.
	ASSERT_TRUE(Streamline.SetSupportedDLSSGModes({ EStreamlineDLSSGMode::On2X, EStreamlineDLSSGMode::On4X }));
	EXPECT_TRUE(UStreamlineLibraryDLSSG::IsDLSSGModeSupported(EStreamlineDLSSGMode::On4X));
	EXPECT_FALSE(UStreamlineLibraryDLSSG::IsDLSSGModeSupported(EStreamlineDLSSGMode::On3X));

	// A mode the adapter lacks is recorded but not taken.
	UStreamlineLibraryDLSSG::SetDLSSGMode(EStreamlineDLSSGMode::On3X);
	// The refused On3X leaves the earlier mode in place, which is still Off here.
	EXPECT_EQ(UStreamlineLibraryDLSSG::GetDLSSGMode(), EStreamlineDLSSGMode::Off);
	UStreamlineLibraryDLSSG::SetDLSSGMode(EStreamlineDLSSGMode::On4X);
	EXPECT_EQ(UStreamlineLibraryDLSSG::GetDLSSGMode(), EStreamlineDLSSGMode::On4X);
	const TArray<FVendorPluginCall>& Calls = Streamline.GetCalls();
	ASSERT_EQ(Calls.Num(), 2);
	// Arguments are kept as text holding the enum's number, so the refused On3X appears as "23"
	// and the accepted On4X as "31".
	EXPECT_EQ(Calls[0].Arguments, TArray<FString>({ TEXT("23") }));
	EXPECT_EQ(Calls[1].Arguments, TArray<FString>({ TEXT("31") }));
}

// No runtime is played here, so the answer depends on the screen size alone. Each larger screen
// gets the next mode down, from Quality through Balanced to Performance; sizes in between are not
// covered.
TEST_F(UpscalerStandIns, DefaultXeSSModeFollowsTheScreen)
{
	EXPECT_EQ(UXeSSBlueprintLibrary::GetDefaultXeSSQualityMode(FIntPoint(1920, 1080)), EXeSSQualityMode::Quality);
	EXPECT_EQ(UXeSSBlueprintLibrary::GetDefaultXeSSQualityMode(FIntPoint(2560, 1440)), EXeSSQualityMode::Balanced);
	EXPECT_EQ(UXeSSBlueprintLibrary::GetDefaultXeSSQualityMode(FIntPoint(3840, 2160)), EXeSSQualityMode::Performance);
}

// A vendor's variables exist while its runtime does, each time at the plugin's default: what one
// machine wrote does not carry over to the next.
TEST_F(UpscalerStandIns, VendorVariablesComeAndGoWithTheirRuntime)
{
	struct FCase
	{
		FVendorPluginStandIn* StandIn;
		const TCHAR* Name;
		int32 Default;
	};
	IConsoleManager& Console = IConsoleManager::Get();
	// QualityMode is the entry whose default is not 0, so it shows that a variable returns to its
	// own default and not merely to zero.
	for (const FCase& Case : { FCase{ &FXeLLStandIn::Get(), TEXT("r.XeLL.Enabled"), 0 }, FCase{ &FFidelityFXStandIn::Get(), TEXT("r.FidelityFX.FSR3.Enabled"), 0 },
			 FCase{ &FFidelityFXStandIn::Get(), TEXT("r.FidelityFX.FI.Enabled"), 0 }, FCase{ &FFidelityFXStandIn::Get(), TEXT("r.FidelityFX.FSR3.QualityMode"), 1 } })
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Console.FindConsoleVariable(Case.Name), nullptr);
		Case.StandIn->SetRuntimePresent(true);
		IConsoleVariable* Variable = Console.FindConsoleVariable(Case.Name);
		ASSERT_NE(Variable, nullptr);
		EXPECT_EQ(Variable->GetInt(), Case.Default);
		// 3 differs from both defaults in the list, 0 and 1, so a kept value and a reset one
		// cannot be confused.
		Variable->Set(TEXT("3"));
		EXPECT_EQ(Variable->GetInt(), 3);
		// Present twice is still one variable, keeping its value.
		Case.StandIn->SetRuntimePresent(true);
		// The same pointer comes back, so a caller may hold on to the variable while the runtime
		// stays present.
		EXPECT_EQ(Console.FindConsoleVariable(Case.Name), Variable);
		EXPECT_EQ(Variable->GetInt(), 3);

		Case.StandIn->SetRuntimePresent(false);
		EXPECT_EQ(Console.FindConsoleVariable(Case.Name), nullptr);
		Case.StandIn->SetRuntimePresent(true);
		ASSERT_NE(Console.FindConsoleVariable(Case.Name), nullptr);
		// Looked up again, because the pointer from before belonged to the variable that went away
		// with the runtime. The 3 written to that one is gone too.
		EXPECT_EQ(Console.FindConsoleVariable(Case.Name)->GetInt(), Case.Default);
		Case.StandIn->SetRuntimePresent(false);
	}
}

// Writing the low-latency variable switches the plugin like its library does: taken only where
// the adapter supports it, recorded always.
TEST_F(UpscalerStandIns, LowLatencyVariableSetsTheModeWhereSupported)
{
	FXeLLStandIn& XeLL = FXeLLStandIn::Get();
	// The variable exists only while the runtime does, so this has to come before the lookup.
	XeLL.SetRuntimePresent(true);
	IConsoleVariable* Enabled = IConsoleManager::Get().FindConsoleVariable(TEXT("r.XeLL.Enabled"));
	ASSERT_NE(Enabled, nullptr);

	// The runtime is present but the adapter does not support the feature yet, so this write is
	// recorded and the mode stays Off.
	Enabled->Set(TEXT("1"));
	EXPECT_EQ(UXeLLBlueprintLibrary::GetXeLLMode(), EXeLLMode::Off);
	ASSERT_TRUE(XeLL.SetSupported(true));
	Enabled->Set(TEXT("1"));
	EXPECT_EQ(UXeLLBlueprintLibrary::GetXeLLMode(), EXeLLMode::On);
	Enabled->Set(TEXT("0"));
	EXPECT_EQ(UXeLLBlueprintLibrary::GetXeLLMode(), EXeLLMode::Off);
	// One call for each write: the refused "1", the accepted "1" and the "0". They are recorded
	// under the library function's name although the game wrote a variable.
	EXPECT_EQ(XeLL.CountCalls(TEXT("SetXeLLMode")), 3);
}
