// The UI function library on the vendor plugins' stand-ins: which option values this machine may
// offer, which changes need a restart, and the quick messages and HUD switch it reaches.

#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Settings/GameOption.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Settings/UserSettingsTypes.h"
#include "DLSSStandIn.h"
#include "EventCallText.h"
#include "FidelityFXStandIn.h"
#include "HAL/IConsoleManager.h"
#include "HUD/QuickInfo.h"
#include "HUD/UIFunctionLibrary.h"
#include "RHI/RHI.h"
#include "StreamlineStandIn.h"
#include "TestWorld.h"
#include "UIFunctionLibraryTestTypes.h"
#include "XeFGStandIn.h"
#include "XeLLStandIn.h"
#include "XeSSStandIn.h"

#include <gtest/gtest.h>

namespace UIFunctionLibraryTestsPrivate
{
TArray<FString>& Calls()
{
	static TArray<FString> Entries;
	return Entries;
}

// Built on first use and kept for the rest of the run. The two named events are written to Calls
// as text with their arguments, for example ShowMessage(None,Saved,null,true).
UClass* QuickInfoClass()
{
	static UClass* Class = MakeRecordingClass(UQuickInfo::StaticClass(), TEXT("UIFunctionLibraryTestQuickInfo_C"),
		{TEXT("ShowMessage"), TEXT("ShowMessageAndTexture")}, Calls());
	return Class;
}

TArray<FVendorPluginStandIn*> StandIns()
{
	return {&FDLSSStandIn::Get(), &FStreamlineStandIn::Get(), &FXeSSStandIn::Get(), &FXeFGStandIn::Get(), &FXeLLStandIn::Get(),
		&FFidelityFXStandIn::Get()};
}

class UIFunctionLibraryTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Calls().Reset();
		FTestWorldOptions Options;
		// The mode has to be in the options before the world is constructed from them. It supplies
		// the HUD actor that the last test looks up.
		Options.GameModeClass = AUIFunctionLibraryTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// Taken before any test writes the global, since TearDown puts this value back.
		SavedVendorId = GRHIVendorId;
		// The renderer this suite plays was started without the streamline plugin and without
		// Intel's frame generation; the library reads that once per run.
		for (const TCHAR* Name : {TEXT("r.Streamline.InitializePlugin"), TEXT("r.XeFG.Active")})
		{
			// A variable that already exists is left as it is and not added to Registered, so
			// TearDown removes only what this fixture created. The value 0 plays a renderer
			// started without the feature.
			if (!IConsoleManager::Get().FindConsoleVariable(Name, false))
			{
				Registered.Add(IConsoleManager::Get().RegisterConsoleVariable(Name, 0, TEXT("Renderer state played by the test.")));
			}
		}
	}

	void TearDown() override
	{
		for (IConsoleVariable* Variable : Registered)
		{
			// Passing false drops the variable's state too, so a later registration under the same
			// name starts from its own default.
			IConsoleManager::Get().UnregisterConsoleObject(Variable, false);
		}
		for (FVendorPluginStandIn* StandIn : StandIns())
		{
			StandIn->Reset();
		}
		GRHIVendorId = SavedVendorId;
		World.Reset();
	}

	TUniquePtr<FTestWorld> World;
	UMyGameUserSettings* Settings = nullptr;
	uint32 SavedVendorId = 0;
	TArray<IConsoleVariable*> Registered;
};

TEST_F(UIFunctionLibraryTest, OptionValuesAreOfferedOnlyWhereThisMachineCanRunThem)
{
	// One flag covers all vendor runtimes, so a row describes a machine with every plugin present
	// or with none.
	struct FCase
	{
		EGameOption Option;
		int32 Value;
		bool bNvidiaAdapter;
		bool bVendorsPresent;
		bool bAvailable;
	};
	// The quality rows depend on the value and not on the machine: NvidiaDLSS 0 is refused with
	// adapter and plugins present, while 3 is accepted with neither. The last two rows show the
	// default, where an upscaling number outside the known methods and an option without a rule of
	// its own both count as available.
	const FCase Cases[] = {
		{EGameOption::NvidiaReflexLowLatency, 0, false, false, true},
		{EGameOption::NvidiaReflexLowLatency, 1, false, false, true},
		{EGameOption::NvidiaReflexLowLatency, 2, false, false, false},
		{EGameOption::NvidiaReflexLowLatency, 3, false, false, true},
		{EGameOption::NvidiaReflexLowLatency, 4, false, false, false},
		{EGameOption::ReflectionMethod, 0, false, false, false},
		{EGameOption::ReflectionMethod, 1, false, false, true},
		{EGameOption::ReflectionMethod, 2, false, false, true},
		{EGameOption::ReflectionMethod, 3, false, false, false},
		{EGameOption::NvidiaDLSS, 0, true, true, false},
		{EGameOption::NvidiaDLSS, 3, false, false, true},
		{EGameOption::IntelXeSS, 0, true, true, false},
		{EGameOption::IntelXeSS, 1, false, false, true},
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::TAA), false, false, true},
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::TSR), false, false, true},
		// The upscaler's plugin says yes, but the adapter is not the vendor's.
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::NvidiaDLSS), false, true, false},
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::NvidiaDLSS), true, false, false},
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::NvidiaDLSS), true, true, true},
		// FSR is there when its plugin registered its variables.
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::AmdFSR), false, false, false},
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::AmdFSR), false, true, true},
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::IntelXeSS), true, false, false},
		{EGameOption::UpscalingMethod, int32(EUpscalingMethod::IntelXeSS), false, true, true},
		{EGameOption::UpscalingMethod, 9, false, false, true},
		{EGameOption::Difficulty, 7, false, false, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("option %d value %d nvidia %d vendors %d"), int32(Case.Option), Case.Value, Case.bNvidiaAdapter, Case.bVendorsPresent));
		// 0x10DE is NVIDIA's PCI vendor id; the other value only has to differ from it.
		GRHIVendorId = Case.bNvidiaAdapter ? 0x10DE : 0x1002;
		for (FVendorPluginStandIn* StandIn : StandIns())
		{
			StandIn->SetRuntimePresent(Case.bVendorsPresent);
		}
		if (Case.bVendorsPresent)
		{
			FDLSSStandIn::Get().SetSupported(true);
			FXeSSStandIn::Get().SetSupported(true);
		}
		EXPECT_EQ(UUIFunctionLibrary::IsGameOptionAvailableWithCurrentValue(Case.Option, Case.Value), Case.bAvailable);
	}
}

TEST_F(UIFunctionLibraryTest, FrameGenerationValuesAskThePluginForItsModeOfTheSameName)
{
	FStreamlineStandIn& Streamline = FStreamlineStandIn::Get();
	Streamline.SetRuntimePresent(true);
	ASSERT_TRUE(Streamline.SetDLSSGSupported(true));
	const TPair<EDLSSFrameGenerationMode, EStreamlineDLSSGMode> Modes[] = {
		{EDLSSFrameGenerationMode::Auto, EStreamlineDLSSGMode::Auto},
		{EDLSSFrameGenerationMode::On2X, EStreamlineDLSSGMode::On2X},
		{EDLSSFrameGenerationMode::On3X, EStreamlineDLSSGMode::On3X},
		{EDLSSFrameGenerationMode::On4X, EStreamlineDLSSGMode::On4X},
	};
	// The plugin's numbers are neither consecutive nor in the order of the names, so a plain cast
	// or a fixed offset cannot turn the game's modes into them.
	EXPECT_EQ(int32(EStreamlineDLSSGMode::Auto), 251);
	EXPECT_EQ(int32(EStreamlineDLSSGMode::On2X), 17);
	EXPECT_EQ(int32(EStreamlineDLSSGMode::On3X), 23);
	EXPECT_EQ(int32(EStreamlineDLSSGMode::On4X), 31);
	// One mode at a time is supported and all four are asked for, which makes sixteen checks with
	// four expected to be true. With only On3X supported, for example, Auto, On2X and On4X must be
	// refused, including the mode supported in the previous pass.
	for (const TPair<EDLSSFrameGenerationMode, EStreamlineDLSSGMode>& Offered : Modes)
	{
		SCOPED_TRACE(int32(Offered.Value));
		ASSERT_TRUE(Streamline.SetSupportedDLSSGModes({Offered.Value}));
		for (const TPair<EDLSSFrameGenerationMode, EStreamlineDLSSGMode>& Asked : Modes)
		{
			EXPECT_EQ(UUIFunctionLibrary::IsGameOptionAvailableWithCurrentValue(EGameOption::NvidiaFrameGeneration, int32(Asked.Key)),
				Asked.Key == Offered.Key)
				<< int32(Asked.Key);
		}
		// Off, and anything that is no mode, is the plugin's Off, always there.
		EXPECT_TRUE(UUIFunctionLibrary::IsGameOptionAvailableWithCurrentValue(EGameOption::NvidiaFrameGeneration, int32(EDLSSFrameGenerationMode::Off)));
		EXPECT_TRUE(UUIFunctionLibrary::IsGameOptionAvailableWithCurrentValue(EGameOption::NvidiaFrameGeneration, 12));
	}
}

TEST_F(UIFunctionLibraryTest, ChangesNeedARestartWhenTheRendererWasNotStartedForThem)
{
	// The method the session started with never needs a restart, even a vendor's, so the
	// expectation below leaves it out instead of assuming which one it is.
	const int32 Initial = Settings->GetInitialGameSessionValueForIntGameOption(EGameOption::UpscalingMethod);
	for (int32 Method = 0; Method <= int32(EUpscalingMethod::IntelXeSS); ++Method)
	{
		// Only the vendor upscalers whose plugins the renderer did not start need one.
		const bool bVendor = Method == int32(EUpscalingMethod::NvidiaDLSS) || Method == int32(EUpscalingMethod::IntelXeSS);
		EXPECT_EQ(UUIFunctionLibrary::ShouldRestartGameForGivenGameOptionValue(EGameOption::UpscalingMethod, EValueType::Int, Method, false, 0.f),
			bVendor && Method != Initial)
			<< Method << " (initial " << Initial << ")";
	}
	// The option is stored as an integer, so a question of type Bool gets false whatever the other
	// arguments hold.
	EXPECT_FALSE(UUIFunctionLibrary::ShouldRestartGameForGivenGameOptionValue(EGameOption::UpscalingMethod, EValueType::Bool, 2, true, 0.f));

	struct FCase
	{
		EGameOption Option;
		EValueType Type;
		int32 IntValue;
		bool bBoolValue;
		float FloatValue;
		bool bRestart;
	};
	// The type decides which of the three values counts. AMDFrameGeneration asked as Int stays
	// false although its bool is true, and a String question is false with all three values set.
	// The GammaCorrection rows show that a difference as small as 1e-6 from the starting value
	// already counts as a change.
	const FCase Cases[] = {
		{EGameOption::IntelXeFrameGeneration, EValueType::Int, 1, false, 0.f, true},
		{EGameOption::IntelXeFrameGeneration, EValueType::Int, 0, false, 0.f, false},
		{EGameOption::IntelXeFrameGeneration, EValueType::Bool, 1, true, 0.f, false},
		// Frame interpolation has no swap chain of its own here.
		{EGameOption::AMDFrameGeneration, EValueType::Bool, 0, true, 0.f, true},
		{EGameOption::AMDFrameGeneration, EValueType::Bool, 0, false, 0.f, false},
		{EGameOption::AMDFrameGeneration, EValueType::Int, 1, true, 0.f, false},
		// Everything else: a value other than the one the game started with.
		{EGameOption::MotionBlur, EValueType::Bool, 0, true, 0.f, true},
		{EGameOption::MotionBlur, EValueType::Bool, 0, false, 0.f, false},
		{EGameOption::Textures, EValueType::Int, 3, false, 0.f, true},
		{EGameOption::Textures, EValueType::Int, 0, false, 0.f, false},
		{EGameOption::GammaCorrection, EValueType::Float, 0, false, 0.f, false},
		{EGameOption::GammaCorrection, EValueType::Float, 0, false, 1e-6f, true},
		{EGameOption::Language, EValueType::String, 4, true, 2.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("option %d type %d"), int32(Case.Option), int32(Case.Type)));
		EXPECT_EQ(UUIFunctionLibrary::ShouldRestartGameForGivenGameOptionValue(Case.Option, Case.Type, Case.IntValue, Case.bBoolValue, Case.FloatValue),
			Case.bRestart);
	}

	// This query takes no value and is narrower than the one above: IntelXeFrameGeneration and
	// Textures can need a restart, yet they do not bring up the prompt.
	for (const EGameOption Option : {EGameOption::UpscalingMethod, EGameOption::AMDFrameGeneration, EGameOption::IntelXeFrameGeneration,
			 EGameOption::NvidiaFrameGeneration, EGameOption::Textures})
	{
		EXPECT_EQ(UUIFunctionLibrary::ShouldShowRestartGamePromptAfterModifyingGameOption(Option),
			Option == EGameOption::UpscalingMethod || Option == EGameOption::AMDFrameGeneration)
			<< int32(Option);
	}
}

TEST_F(UIFunctionLibraryTest, SupportQueriesAreThePluginsAnswers)
{
	using FQuery = bool (*)();
	const TPair<FQuery, TFunction<bool()>> Queries[] = {
		{&UUIFunctionLibrary::IsGameDLSSSupported, [] { return FDLSSStandIn::Get().SetSupported(true); }},
		{&UUIFunctionLibrary::IsGameDLSSGSupported, [] { return FStreamlineStandIn::Get().SetDLSSGSupported(true); }},
		{&UUIFunctionLibrary::IsGameReflexSupported, [] { return FStreamlineStandIn::Get().SetReflexSupported(true); }},
		{&UUIFunctionLibrary::IsGameXeSSSupported, [] { return FXeSSStandIn::Get().SetSupported(true); }},
		{&UUIFunctionLibrary::IsGameXeLLSupported, [] { return FXeLLStandIn::Get().SetSupported(true); }},
		{&UUIFunctionLibrary::IsGameXeFGSupported, [] { return FXeFGStandIn::Get().SetSupported(true); }},
	};
	// Asked before any runtime is present, so that a query which simply returns true is caught
	// here.
	for (const TPair<FQuery, TFunction<bool()>>& Query : Queries)
	{
		EXPECT_FALSE(Query.Key());
	}
	// All runtimes come first, because the support switches in the next loop are asserted to
	// succeed.
	for (FVendorPluginStandIn* StandIn : StandIns())
	{
		StandIn->SetRuntimePresent(true);
	}
	for (const TPair<FQuery, TFunction<bool()>>& Query : Queries)
	{
		ASSERT_TRUE(Query.Value());
		EXPECT_TRUE(Query.Key());
	}
}

TEST_F(UIFunctionLibraryTest, QuickMessagesAreMadeOnlyOfQuickMessageClasses)
{
	// The name passed here does not reach the widget's event: the recorded text further down has
	// None in that place, while the message and the final flag arrive unchanged.
	UQuickInfo* Info = UUIFunctionLibrary::ShowMessageOnScreen(World->GetWorld(), QuickInfoClass(), TEXT("Ignored"), FText::FromString(TEXT("Saved")), true);
	ASSERT_NE(Info, nullptr);
	EXPECT_FALSE(Info->IsInViewport()) << "the message places itself";
	UQuickInfo* WithImage =
		UUIFunctionLibrary::ShowQuickInfoMessageAndTextureOnScreen(World->GetWorld(), QuickInfoClass(), TEXT("Ignored"), nullptr, FText::FromString(TEXT("Found")), false);
	ASSERT_NE(WithImage, nullptr);
	EXPECT_EQ(Calls(), TArray<FString>({TEXT("ShowMessage(None,Saved,null,true)"), TEXT("ShowMessageAndTexture(None,Found,null,null,false)")}));

	// Emptied so that the check after the three refused calls sees only what they recorded.
	Calls().Reset();
	// Three refusals follow: a widget class that is no quick message, a null class and a null
	// world context. Each returns null and must not fire an event.
	EXPECT_EQ(UUIFunctionLibrary::ShowMessageOnScreen(World->GetWorld(), UUserWidget::StaticClass(), NAME_None, FText::FromString(TEXT("x")), true), nullptr);
	EXPECT_EQ(UUIFunctionLibrary::ShowQuickInfoMessageAndTextureOnScreen(World->GetWorld(), nullptr, NAME_None, nullptr, FText::GetEmpty(), true), nullptr);
	EXPECT_EQ(UUIFunctionLibrary::ShowMessageOnScreen(nullptr, QuickInfoClass(), NAME_None, FText::GetEmpty(), true), nullptr);
	EXPECT_TRUE(Calls().IsEmpty());

	AMyHUD* HUD = AMyHUD::GetMyHud(World->GetWorld());
	ASSERT_NE(HUD, nullptr);
	// Switched off first and then on, so both directions are seen whatever the HUD started with.
	UUIFunctionLibrary::SetDisplayIntranetMap(World->GetWorld(), false);
	EXPECT_FALSE(HUD->GetDisplayIntranetMap());
	UUIFunctionLibrary::SetDisplayIntranetMap(World->GetWorld(), true);
	EXPECT_TRUE(HUD->GetDisplayIntranetMap());
	// Without a world context the call does nothing. It asks for false while the HUD holds true,
	// so any effect would show in the next check.
	UUIFunctionLibrary::SetDisplayIntranetMap(nullptr, false);
	EXPECT_TRUE(HUD->GetDisplayIntranetMap());
}
} // namespace UIFunctionLibraryTestsPrivate
