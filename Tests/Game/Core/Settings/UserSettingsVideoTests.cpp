// The video side of the user settings on a real world: the upscaler apply against the vendor
// stand-ins, the held switch between two vendors on the world's timer, the first choice by GPU
// vendor, the video reset, the field of view that follows the screen, the camera aspect ratio,
// the cutscene frame, the resolution list, the material-quality message and the mesh-LOD scale.

#include <gtest/gtest.h>

#include "UserSettingsVideoTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "DLSSLibrary.h"
#include "DLSSStandIn.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "FidelityFXStandIn.h"
#include "HAL/IConsoleManager.h"
#include "HUD/HUDWidget.h"
#include "Materials/MaterialParameterCollection.h"
#include "Materials/MaterialParameterCollectionInstance.h"
#include "Misc/ConfigCacheIni.h"
#include "Player/FPPCharacter.h"
#include "RHI/RHI.h"
#include "ScopedConsoleVariable.h"
#include "StreamlineLibraryDLSSG.h"
#include "StreamlineStandIn.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"
#include "XeFGStandIn.h"
#include "XeLLStandIn.h"
#include "XeSSBlueprintLibrary.h"
#include "XeSSStandIn.h"

namespace UserSettingsVideoTestsPrivate
{
// What ApplyUpscalingSettings leaves alone keeps these, so an untouched variable shows.
constexpr const TCHAR* UntouchedAntiAliasing = TEXT("0");
constexpr const TCHAR* UntouchedScreenPercentage = TEXT("42");
constexpr float UntouchedScreenPercentageValue = 42.0f;
constexpr float CustomScale = 80.0f;

// The features a machine's vendor plugins support, one bit each.
enum EFeature : uint32
{
	DLSS = 1 << 0,
	DLSSG = 1 << 1,
	Reflex = 1 << 2,
	XeSS = 1 << 3,
	XeFG = 1 << 4,
	XeLL = 1 << 5,
	AllFeatures = DLSS | DLSSG | Reflex | XeSS | XeFG | XeLL,
};

TArray<FVendorPluginStandIn*> StandIns()
{
	return { &FDLSSStandIn::Get(), &FStreamlineStandIn::Get(), &FXeSSStandIn::Get(), &FXeFGStandIn::Get(), &FXeLLStandIn::Get(),
		&FFidelityFXStandIn::Get() };
}

// Every vendor runtime present, with the features of Supported switched on.
void PlayVendorMachine(uint32 Supported)
{
	for (FVendorPluginStandIn* StandIn : StandIns())
	{
		StandIn->SetRuntimePresent(true);
	}
	FDLSSStandIn::Get().SetSupported((Supported & DLSS) != 0);
	FStreamlineStandIn::Get().SetDLSSGSupported((Supported & DLSSG) != 0);
	FStreamlineStandIn::Get().SetSupportedDLSSGModes({ EStreamlineDLSSGMode::On2X, EStreamlineDLSSGMode::On3X, EStreamlineDLSSGMode::Auto });
	FStreamlineStandIn::Get().SetReflexSupported((Supported & Reflex) != 0);
	FXeSSStandIn::Get().SetSupported((Supported & XeSS) != 0);
	FXeFGStandIn::Get().SetSupported((Supported & XeFG) != 0);
	FXeLLStandIn::Get().SetSupported((Supported & XeLL) != 0);
}

void ClearVendorCalls()
{
	for (FVendorPluginStandIn* StandIn : StandIns())
	{
		StandIn->ClearCalls();
	}
}

// Every recorded vendor call, plugin by plugin: "DLSS.EnableDLSS(1) XeSS.SetXeSSQualityMode(3)".
FString VendorCalls()
{
	TArray<FString> Parts;
	for (const FVendorPluginStandIn* StandIn : StandIns())
	{
		for (const FVendorPluginCall& Call : StandIn->GetCalls())
		{
			Parts.Add(FString::Printf(TEXT("%s.%s(%s)"), *StandIn->GetPluginName(), *Call.Function.ToString(), *FString::Join(Call.Arguments, TEXT(","))));
		}
	}
	return FString::Join(Parts, TEXT(" "));
}

IConsoleVariable* FindVariable(const TCHAR* Name)
{
	return IConsoleManager::Get().FindConsoleVariable(Name, false);
}

FString VariableText(const TCHAR* Name)
{
	const IConsoleVariable* Variable = FindVariable(Name);
	return Variable ? Variable->GetString() : FString(TEXT("absent"));
}

float VariableValue(const TCHAR* Name)
{
	const IConsoleVariable* Variable = FindVariable(Name);
	return Variable ? Variable->GetFloat() : -1.0f;
}

void SetVariable(const TCHAR* Name, const TCHAR* Value)
{
	if (IConsoleVariable* Variable = FindVariable(Name))
	{
		Variable->Set(Value, ECVF_SetByGameSetting);
	}
}

// The third-party upscaler's three variables, "absent" without its runtime.
FString FsrVariables()
{
	if (!FindVariable(TEXT("r.FidelityFX.FSR3.Enabled")))
	{
		return TEXT("absent");
	}
	return FString::Printf(TEXT("%s,%s,%s"), *VariableText(TEXT("r.FidelityFX.FSR3.Enabled")), *VariableText(TEXT("r.FidelityFX.FI.Enabled")),
		*VariableText(TEXT("r.FidelityFX.FSR3.QualityMode")));
}

// The user-settings ini as it was, put back (in memory and on disk) when the scope ends: the
// apply saves, and the next test must not start from this one's screen.
class FScopedUserSettingsIni
{
public:
	FScopedUserSettingsIni()
	{
		if (const FConfigFile* File = GConfig->Find(GGameUserSettingsIni))
		{
			Snapshot = *File;
			bHad = true;
		}
	}
	~FScopedUserSettingsIni()
	{
		FConfigFile* File = GConfig->Find(GGameUserSettingsIni);
		if (bHad && File)
		{
			*File = Snapshot;
			File->Dirty = true;
			GConfig->Flush(false, GGameUserSettingsIni);
		}
	}

private:
	FConfigFile Snapshot;
	bool bHad = false;
};

// An engine ini array for one test, put back afterwards.
class FScopedIniArray
{
public:
	FScopedIniArray(const TCHAR* InSection, const TCHAR* InKey, const TArray<FString>& Values)
		: Section(InSection), Key(InKey)
	{
		GConfig->GetArray(*Section, *Key, Previous, GEngineIni);
		GConfig->SetArray(*Section, *Key, Values, GEngineIni);
	}
	~FScopedIniArray() { GConfig->SetArray(*Section, *Key, Previous, GEngineIni); }

private:
	FString Section, Key;
	TArray<FString> Previous;
};

// What the HUD blueprints were told.
struct FHudNotes
{
	TArray<FString> ErrorMessages;
	TArray<bool> CutsceneFrames;
};

FHudNotes& HudNotes()
{
	static FHudNotes Notes;
	return Notes;
}

// The HUD actor as its blueprint would be: it notes every error message.
UClass* NotingHudClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(AMyHUD::StaticClass(), nullptr, TEXT("VideoSettingsTestHUD_C"));
		Made->SetFunctionHandler(TEXT("ShowErrorMessage"), [](UObject*, void* Parms)
		{
			const UFunction* Function = AMyHUD::StaticClass()->FindFunctionByName(TEXT("ShowErrorMessage"));
			HudNotes().ErrorMessages.Add(Function->FindPropertyByName(TEXT("MessageText"))->ContainerPtrToValuePtr<FText>(Parms)->ToString());
		});
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

// The main HUD widget as its blueprint would be: it notes every cutscene-frame call.
UClass* NotingHudWidgetClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), nullptr, TEXT("VideoSettingsTestHUDWidget_C"));
		Made->SetFunctionHandler(TEXT("ShowCutsceneFrame"), [](UObject*, void* Parms)
		{
			const UFunction* Function = UHUDWidget::StaticClass()->FindFunctionByName(TEXT("ShowCutsceneFrame"));
			HudNotes().CutsceneFrames.Add(*Function->FindPropertyByName(TEXT("bShow"))->ContainerPtrToValuePtr<bool>(Parms));
		});
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

FTestWorldOptions VideoWorldOptions()
{
	FTestWorldOptions Options;
	Options.GameModeClass = AVideoSettingsTestGameMode::StaticClass();
	return Options;
}
}

using namespace UserSettingsVideoTestsPrivate;

// A world with the game's player, a settings object of the test's own acting in it, no vendor
// hardware and the renderer variables at marker values.
class UserSettingsVideo : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ResetVendors();
		HudNotes() = {};
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Ini = MakeUnique<FScopedUserSettingsIni>();
		Settings.Reset(NewObject<UMyGameUserSettings>(GetTransientPackage()));
		// Past the first run, so an apply does not reset everything to the defaults first.
		Settings->bNotFirstTimeRunningGame = true;
		Settings->WorldContextObject = World.GetWorld();
		Settings->SetScreenResolution(FIntPoint(1920, 1080));
		Settings->SetWindowMode(EWindowMode::WindowedFullscreen);
		Settings->CustomResolutionScaleValue = CustomScale;
		Settings->NvidiaDLSS = int32(UDLSSMode::Quality);
		Settings->NvidiaFrameGeneration = int32(EDLSSFrameGenerationMode::On2X);
		Settings->NvidiaReflexLowLatency = 3;
		Settings->IntelXeSS = int32(EXeSSQualityMode::Balanced);
		Settings->IntelXeFrameGeneration = 1;
		Settings->IntelXeLowLatency = 1;
		Settings->AmdFSR = int32(EAmdFSRQualityMode::Balanced);
		Settings->bAMDFrameGeneration = true;
		MarkUntouched();
	}

	void TearDown() override
	{
		Settings.Reset();
		Ini.Reset();
		ResetVendors();
	}

	static void ResetVendors()
	{
		for (FVendorPluginStandIn* StandIn : StandIns())
		{
			StandIn->Reset();
		}
	}

	static void MarkUntouched()
	{
		SetVariable(TEXT("r.AntiAliasingMethod"), UntouchedAntiAliasing);
		SetVariable(TEXT("r.ScreenPercentage"), UntouchedScreenPercentage);
	}

	// The engine's setter refuses a screen without width or height; a settings file can still
	// hold one, and loading takes it as it is.
	void StoreResolution(FIntPoint Resolution)
	{
		if (Resolution.X > 0 && Resolution.Y > 0)
		{
			Settings->SetScreenResolution(Resolution);
			return;
		}
		GConfig->SetInt(*Settings->GetConfigSection(), TEXT("ResolutionSizeX"), Resolution.X, GGameUserSettingsIni);
		GConfig->SetInt(*Settings->GetConfigSection(), TEXT("ResolutionSizeY"), Resolution.Y, GGameUserSettingsIni);
		Settings->LoadConfig();
		ASSERT_EQ(Settings->GetScreenResolution(), Resolution);
	}

	AFPPCharacter* Player() const { return Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn()); }
	UCameraComponent* PlayerCamera() const { return Player() ? Player()->Camera.Get() : nullptr; }

	TGuardValue<uint32> Vendor{ GRHIVendorId, 0u };
	FScopedConsoleVariable AntiAliasing{ TEXT("r.AntiAliasingMethod") };
	FScopedConsoleVariable ScreenPercentage{ TEXT("r.ScreenPercentage") };
	FScopedConsoleVariable ReflectionMethod{ TEXT("r.ReflectionMethod") };
	FScopedConsoleVariable MeshLODScale{ TEXT("r.StaticMeshLODDistanceScale") };
	FScopedConsoleVariable FullScreenMode{ TEXT("r.FullScreenMode") };
	FTestWorld World{ VideoWorldOptions() };
	TUniquePtr<FScopedUserSettingsIni> Ini;
	TStrongObjectPtr<UMyGameUserSettings> Settings;
};

// Each method against a machine that has the vendor features and one that does not: the
// anti-aliasing method, whether the custom screen percentage is applied, and every vendor call.
TEST_F(UserSettingsVideo, UpscalerApplyFollowsMethodAndVendorSupport)
{
	struct FCase
	{
		const char* Name;
		EUpscalingMethod Method;
		uint32 Supported = AllFeatures;
		int32 DLSSMode = int32(UDLSSMode::Quality);
		int32 XeSSMode = int32(EXeSSQualityMode::Balanced);
		int32 WindowMode = EWindowMode::WindowedFullscreen;
		// 0 or 1: the stand-in is told whether it offers DLSSMode; -1: its usual modes.
		int32 OfferDLSSMode = -1;
		// False: the low-latency plugin registered no "r.XeLL.Enabled", so its library is called.
		bool bXeLLVariable = true;
		int32 AntiAliasing = 2;
		float ScreenPercentage = UntouchedScreenPercentageValue;
		const TCHAR* Calls = TEXT("");
		const TCHAR* Fsr = TEXT("0,0,1");
	};
	const FCase Cases[] = {
		{ .Name = "TAA", .Method = EUpscalingMethod::TAA, .ScreenPercentage = CustomScale },
		{ .Name = "TSR", .Method = EUpscalingMethod::TSR, .AntiAliasing = 4, .ScreenPercentage = CustomScale },
		{ .Name = "DLSS", .Method = EUpscalingMethod::NvidiaDLSS, .ScreenPercentage = 66.7f,
			.Calls = TEXT("DLSS.EnableDLSS(1) Streamline.SetDLSSGMode(17) Streamline.SetReflexMode(3)") },
		{ .Name = "DLSS without low latency", .Method = EUpscalingMethod::NvidiaDLSS, .Supported = AllFeatures & ~Reflex, .ScreenPercentage = 66.7f,
			.Calls = TEXT("DLSS.EnableDLSS(1) Streamline.SetDLSSGMode(17)") },
		{ .Name = "DLSS mode Off", .Method = EUpscalingMethod::NvidiaDLSS, .DLSSMode = int32(UDLSSMode::Off), .OfferDLSSMode = 1, .ScreenPercentage = CustomScale,
			.Calls = TEXT("DLSS.EnableDLSS(0) Streamline.SetDLSSGMode(17) Streamline.SetReflexMode(3)") },
		{ .Name = "DLSS mode not offered", .Method = EUpscalingMethod::NvidiaDLSS, .OfferDLSSMode = 0 },
		{ .Name = "DLSS unsupported", .Method = EUpscalingMethod::NvidiaDLSS, .Supported = 0 },
		{ .Name = "FSR", .Method = EUpscalingMethod::AmdFSR, .Fsr = TEXT("1,1,2") },
		{ .Name = "FSR without vendor features", .Method = EUpscalingMethod::AmdFSR, .Supported = 0, .Fsr = TEXT("1,1,2") },
		{ .Name = "XeSS", .Method = EUpscalingMethod::IntelXeSS,
			.Calls = TEXT("XeSS.SetXeSSQualityMode(3) XeFG.SetXeFGMode(1) XeLL.SetXeLLMode(1)") },
		{ .Name = "XeSS windowed", .Method = EUpscalingMethod::IntelXeSS, .WindowMode = EWindowMode::Windowed,
			.Calls = TEXT("XeSS.SetXeSSQualityMode(3) XeFG.SetXeFGMode(1) XeLL.SetXeLLMode(1)") },
		{ .Name = "XeSS exclusive full screen", .Method = EUpscalingMethod::IntelXeSS, .WindowMode = EWindowMode::Fullscreen,
			.Calls = TEXT("XeSS.SetXeSSQualityMode(3) XeLL.SetXeLLMode(1)") },
		{ .Name = "XeSS mode Off", .Method = EUpscalingMethod::IntelXeSS, .XeSSMode = 0, .ScreenPercentage = CustomScale,
			.Calls = TEXT("XeSS.SetXeSSQualityMode(0) XeFG.SetXeFGMode(1) XeLL.SetXeLLMode(1)") },
		{ .Name = "XeSS, low latency without its variable", .Method = EUpscalingMethod::IntelXeSS, .bXeLLVariable = false,
			.Calls = TEXT("XeSS.SetXeSSQualityMode(3) XeFG.SetXeFGMode(1) XeLL.SetXeLLMode(1)") },
		{ .Name = "XeSS upscaler only", .Method = EUpscalingMethod::IntelXeSS, .Supported = XeSS, .Calls = TEXT("XeSS.SetXeSSQualityMode(3)") },
		{ .Name = "XeSS unsupported", .Method = EUpscalingMethod::IntelXeSS, .Supported = 0 },
		{ .Name = "unknown method", .Method = EUpscalingMethod(7) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		PlayVendorMachine(Case.Supported);
		if (Case.OfferDLSSMode >= 0)
		{
			FDLSSStandIn::Get().SetModeInformation(UDLSSMode(Case.DLSSMode), Case.OfferDLSSMode == 1, 66.7f);
		}
		if (!Case.bXeLLVariable)
		{
			IConsoleManager::Get().UnregisterConsoleObject(FindVariable(TEXT("r.XeLL.Enabled")), false);
			ASSERT_EQ(FindVariable(TEXT("r.XeLL.Enabled")), nullptr);
		}
		ClearVendorCalls();
		MarkUntouched();
		Settings->UpscalingMethod = int32(Case.Method);
		Settings->NvidiaDLSS = Case.DLSSMode;
		Settings->IntelXeSS = Case.XeSSMode;
		Settings->SetWindowMode(Case.WindowMode);

		Settings->ApplyUpscalingSettings();

		EXPECT_EQ(VariableValue(TEXT("r.AntiAliasingMethod")), Case.AntiAliasing);
		EXPECT_NEAR(VariableValue(TEXT("r.ScreenPercentage")), Case.ScreenPercentage, 1e-3f);
		EXPECT_EQ(VendorCalls(), Case.Calls);
		EXPECT_EQ(FsrVariables(), Case.Fsr);
		ResetVendors();
	}

	// Without the third-party runtime its variables are not there and nothing else happens.
	ClearVendorCalls();
	MarkUntouched();
	Settings->UpscalingMethod = int32(EUpscalingMethod::AmdFSR);
	Settings->ApplyUpscalingSettings();
	EXPECT_EQ(FsrVariables(), TEXT("absent"));
	EXPECT_EQ(VariableValue(TEXT("r.AntiAliasingMethod")), 2);
	EXPECT_EQ(VariableValue(TEXT("r.ScreenPercentage")), UntouchedScreenPercentageValue);
	EXPECT_EQ(VendorCalls(), TEXT(""));
}

// DLSS on Auto asks for the mode of the screen's class, told apart by each mode's screen
// percentage; a class it has no mode for makes no DLSS call at all.
TEST_F(UserSettingsVideo, AutomaticDLSSModeFollowsTheScreenClass)
{
	struct FCase
	{
		FIntPoint Resolution;
		float ScreenPercentage; // 0: no DLSS call
	};
	const FCase Cases[] = {
		{ { 1280, 720 }, 0.0f },
		{ { 1600, 900 }, 0.0f },
		{ { 2560, 1080 }, 0.0f },
		{ { 1920, 1080 }, 66.7f },
		{ { 2560, 1440 }, 66.7f },
		{ { 3840, 2160 }, 50.0f },
		{ { 5120, 2880 }, 33.3f },
	};
	Settings->UpscalingMethod = int32(EUpscalingMethod::NvidiaDLSS);
	Settings->NvidiaDLSS = int32(UDLSSMode::Auto);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Resolution.X << "x" << Case.Resolution.Y);
		PlayVendorMachine(AllFeatures);
		ClearVendorCalls();
		MarkUntouched();
		Settings->SetScreenResolution(Case.Resolution);

		Settings->ApplyUpscalingSettings();

		EXPECT_EQ(VariableValue(TEXT("r.AntiAliasingMethod")), 2);
		if (Case.ScreenPercentage == 0.0f)
		{
			EXPECT_EQ(VendorCalls(), TEXT(""));
			EXPECT_FALSE(UDLSSLibrary::IsDLSSEnabled());
			EXPECT_EQ(VariableValue(TEXT("r.ScreenPercentage")), UntouchedScreenPercentageValue);
		}
		else
		{
			EXPECT_EQ(FDLSSStandIn::Get().CountCalls(TEXT("EnableDLSS")), 1);
			EXPECT_TRUE(UDLSSLibrary::IsDLSSEnabled());
			EXPECT_NEAR(VariableValue(TEXT("r.ScreenPercentage")), Case.ScreenPercentage, 1e-3f);
		}
		ResetVendors();
	}
}

// From the third-party upscaler to XeSS: its variables go off at once, the caller's apply right
// after does nothing for upscaling, and XeSS comes on the world's timer 0.1 s later.
TEST_F(UserSettingsVideo, SwitchBetweenVendorsWaitsForTheWorldTimer)
{
	PlayVendorMachine(AllFeatures);
	Settings->UpscalingMethod = int32(EUpscalingMethod::AmdFSR);
	Settings->ApplyUpscalingSettings();
	ASSERT_EQ(FsrVariables(), TEXT("1,1,2"));
	ClearVendorCalls();

	Settings->SetUpscalingMethod(int32(EUpscalingMethod::IntelXeSS));
	EXPECT_EQ(Settings->GetUpscalingMethod(), int32(EUpscalingMethod::IntelXeSS));
	EXPECT_EQ(FsrVariables(), TEXT("0,0,2"));

	MarkUntouched();
	Settings->ApplySettings(false);
	EXPECT_EQ(FXeSSStandIn::Get().CountCalls(TEXT("SetXeSSQualityMode")), 0);
	EXPECT_EQ(VariableText(TEXT("r.AntiAliasingMethod")), UntouchedAntiAliasing);

	World.AdvanceSeconds(0.05);
	EXPECT_EQ(FXeSSStandIn::Get().CountCalls(TEXT("SetXeSSQualityMode")), 0);

	World.AdvanceSeconds(0.1);
	EXPECT_EQ(VendorCalls(), TEXT("XeSS.SetXeSSQualityMode(3) XeFG.SetXeFGMode(1) XeLL.SetXeLLMode(1)"));
	EXPECT_EQ(UXeSSBlueprintLibrary::GetXeSSQualityMode(), EXeSSQualityMode::Balanced);
	EXPECT_EQ(VariableValue(TEXT("r.AntiAliasingMethod")), 2);
	EXPECT_EQ(FsrVariables(), TEXT("0,0,2"));

	// Held no longer: the next apply goes through at once.
	ClearVendorCalls();
	Settings->ApplyUpscalingSettings();
	EXPECT_EQ(FXeSSStandIn::Get().CountCalls(TEXT("SetXeSSQualityMode")), 1);
}

// The old vendor is switched off whatever comes next; only a switch from one vendor to another
// with a world is held for the timer, and the timer then applies once.
TEST_F(UserSettingsVideo, SwitchTurnsTheOldVendorOffAndHoldsOnlyBetweenVendors)
{
	struct FCase
	{
		EUpscalingMethod From;
		EUpscalingMethod To;
		bool bWorld;
		bool bHeld;
		const TCHAR* OffCalls;
		const TCHAR* Fsr;
	};
	const TCHAR* const DLSSOff = TEXT("DLSS.EnableDLSS(0) Streamline.SetDLSSGMode(0) Streamline.SetReflexMode(0)");
	const TCHAR* const XeSSOff = TEXT("XeSS.SetXeSSQualityMode(0) XeFG.SetXeFGMode(0) XeLL.SetXeLLMode(0)");
	const FCase Cases[] = {
		{ EUpscalingMethod::AmdFSR, EUpscalingMethod::TAA, true, false, TEXT(""), TEXT("0,0,2") },
		{ EUpscalingMethod::AmdFSR, EUpscalingMethod::IntelXeSS, false, false, TEXT(""), TEXT("0,0,2") },
		{ EUpscalingMethod::NvidiaDLSS, EUpscalingMethod::IntelXeSS, true, true, DLSSOff, TEXT("0,0,1") },
		{ EUpscalingMethod::NvidiaDLSS, EUpscalingMethod::TSR, true, false, DLSSOff, TEXT("0,0,1") },
		{ EUpscalingMethod::IntelXeSS, EUpscalingMethod::NvidiaDLSS, true, true, XeSSOff, TEXT("0,0,1") },
		{ EUpscalingMethod::IntelXeSS, EUpscalingMethod::AmdFSR, true, true, XeSSOff, TEXT("0,0,1") },
		{ EUpscalingMethod::IntelXeSS, EUpscalingMethod::IntelXeSS, true, false, TEXT(""), TEXT("0,0,1") },
		{ EUpscalingMethod::TSR, EUpscalingMethod::NvidiaDLSS, true, false, TEXT(""), TEXT("0,0,1") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << int32(Case.From) << " -> " << int32(Case.To) << (Case.bWorld ? "" : " without a world"));
		PlayVendorMachine(AllFeatures);
		Settings->WorldContextObject = Case.bWorld ? World.GetWorld() : nullptr;
		Settings->UpscalingMethod = int32(Case.From);
		Settings->ApplyUpscalingSettings();
		ClearVendorCalls();

		Settings->SetUpscalingMethod(int32(Case.To));
		EXPECT_EQ(VendorCalls(), Case.OffCalls);
		EXPECT_EQ(FsrVariables(), Case.Fsr);
		EXPECT_EQ(Settings->GetUpscalingMethod(), int32(Case.To));

		MarkUntouched();
		Settings->ApplyUpscalingSettings();
		EXPECT_EQ(VariableText(TEXT("r.AntiAliasingMethod")) == UntouchedAntiAliasing, Case.bHeld);

		MarkUntouched();
		World.AdvanceSeconds(0.15);
		EXPECT_EQ(VariableText(TEXT("r.AntiAliasingMethod")) != UntouchedAntiAliasing, Case.bHeld);
		ResetVendors();
	}
}

// The first choice by the adapter's vendor, made only where both vendor runtimes load; it also
// resets the vendor modes, and on the first run remembers that a choice was made.
TEST_F(UserSettingsVideo, FirstChoiceFollowsTheGpuVendor)
{
	struct FCase
	{
		const char* Name;
		uint32 VendorId;
		bool bXeSSSupported = true;
		bool bDLSSRuntime = true;
		bool bXeSSRuntime = true;
		bool bFirstRunOver = false;
		bool bChosen = true;
		EUpscalingMethod Method = EUpscalingMethod::TAA;
	};
	const FCase Cases[] = {
		{ .Name = "NVIDIA", .VendorId = 0x10DE },
		{ .Name = "AMD", .VendorId = 0x1002, .Method = EUpscalingMethod::AmdFSR },
		{ .Name = "Intel", .VendorId = 0x8086, .Method = EUpscalingMethod::IntelXeSS },
		{ .Name = "Intel without XeSS", .VendorId = 0x8086, .bXeSSSupported = false },
		{ .Name = "no adapter", .VendorId = 0 },
		{ .Name = "first run over", .VendorId = 0x1002, .bFirstRunOver = true, .Method = EUpscalingMethod::AmdFSR },
		{ .Name = "no DLSS runtime", .VendorId = 0x1002, .bDLSSRuntime = false, .bChosen = false, .Method = EUpscalingMethod::TSR },
		{ .Name = "no XeSS runtime", .VendorId = 0x8086, .bXeSSRuntime = false, .bChosen = false, .Method = EUpscalingMethod::TSR },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		PlayVendorMachine(Case.bXeSSSupported ? AllFeatures : AllFeatures & ~XeSS);
		FDLSSStandIn::Get().SetRuntimePresent(Case.bDLSSRuntime);
		FXeSSStandIn::Get().SetRuntimePresent(Case.bXeSSRuntime);
		GRHIVendorId = Case.VendorId;
		Settings->UpscalingMethod = int32(EUpscalingMethod::TSR);
		Settings->NvidiaDLSS = int32(UDLSSMode::Quality);
		Settings->NvidiaFrameGeneration = int32(EDLSSFrameGenerationMode::On2X);
		Settings->NvidiaReflexLowLatency = 3;
		Settings->IntelXeSS = 0;
		Settings->IntelXeFrameGeneration = 1;
		Settings->IntelXeLowLatency = 1;
		Settings->AmdFSR = int32(EAmdFSRQualityMode::Performance);
		Settings->bAMDFrameGeneration = true;
		Settings->SetNotFirstTimeRunningGame(Case.bFirstRunOver);
		Settings->bUpscalingSettingsInitialized = false;

		Settings->SetToDefaultsVideo();

		EXPECT_EQ(Settings->GetUpscalingMethod(), int32(Case.Method));
		EXPECT_EQ(Settings->bUpscalingSettingsInitialized, Case.bChosen && !Case.bFirstRunOver);
		EXPECT_EQ(Settings->NvidiaReflexLowLatency, 3);
		if (Case.bChosen)
		{
			// The reset screen is the largest offered, 3840x2160: the plugin suggests Performance.
			EXPECT_EQ(Settings->NvidiaDLSS, int32(UDLSSMode::Auto));
			EXPECT_EQ(Settings->NvidiaFrameGeneration, int32(EDLSSFrameGenerationMode::Off));
			EXPECT_EQ(Settings->IntelXeSS, int32(EXeSSQualityMode::Performance));
			EXPECT_EQ(Settings->IntelXeFrameGeneration, 0);
			EXPECT_EQ(Settings->IntelXeLowLatency, 0);
			EXPECT_EQ(Settings->AmdFSR, int32(EAmdFSRQualityMode::Quality));
			EXPECT_FALSE(Settings->bAMDFrameGeneration);
		}
		else
		{
			EXPECT_EQ(Settings->NvidiaDLSS, int32(UDLSSMode::Quality));
			EXPECT_EQ(Settings->NvidiaFrameGeneration, int32(EDLSSFrameGenerationMode::On2X));
			EXPECT_EQ(Settings->IntelXeSS, 0);
			EXPECT_EQ(Settings->AmdFSR, int32(EAmdFSRQualityMode::Performance));
			EXPECT_TRUE(Settings->bAMDFrameGeneration);
		}
		ResetVendors();
	}
}

// The video reset: measured machines keep their measured levels and the renderer's full-screen
// mode, others get the engine's defaults; then the screen, field of view, quality keys and gamma.
TEST_F(UserSettingsVideo, VideoResetUsesBenchmarksWhenThereAreAny)
{
	struct FCase
	{
		const char* Name;
		float CPUIndex;
		float GPUIndex;
		EGammaMode GammaMode;
		int32 Shadow;
		int32 Texture;
		EWindowMode::Type PreferredMode;
		float Gamma;
	};
	// CPU 30 / GPU 200 give Shadow 1 and Texture 3 through the shipped Scalability ini.
	const FCase Cases[] = {
		{ "measured", 30.0f, 200.0f, EGammaMode::Global, 1, 3, EWindowMode::Windowed, 2.2f },
		{ "measured, post-process gamma", 30.0f, 200.0f, EGammaMode::SimulatedByPostProcessVolume, 1, 3, EWindowMode::Windowed, 1.0f },
		{ "never measured", -1.0f, -1.0f, EGammaMode::Global, 3, 3, EWindowMode::WindowedFullscreen, 2.2f },
		{ "GPU only", -1.0f, 200.0f, EGammaMode::SimulatedByPostProcessVolume, 3, 3, EWindowMode::WindowedFullscreen, 1.0f },
	};
	UVideoSettingsListener* Listener = NewObject<UVideoSettingsListener>(World.GetWorld());
	Settings->GameOptionPostChanged.AddDynamic(Listener, &UVideoSettingsListener::OnGameOptionPostChanged);
	SetVariable(TEXT("r.FullScreenMode"), TEXT("2"));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Listener->PostChanged.Reset();
		Settings->SetLastBenchmarkResults(Case.CPUIndex, Case.GPUIndex);
		Settings->SetGammaMode(Case.GammaMode);
		Settings->SetOverallScalabilityLevel(0);
		Settings->SetFrameRateLimit(60.0f);
		Settings->SetWindowPosition(10, 20);
		Settings->SetDynamicResolutionEnabled(true);
		Settings->SetPreferredFullscreenMode(EWindowMode::Fullscreen);
		Settings->SetWindowMode(EWindowMode::Windowed);
		Settings->SetScreenResolution(FIntPoint(1280, 720));
		Settings->SetFOV(70.0f);
		Settings->CustomResolutionScaleValue = 55.0f;
		Settings->MaterialQualityLevel = 3;
		Settings->GraphicQuality = 0;
		Settings->ReflectionMethod = 2;
		Settings->bAbberationOn = Settings->bGrainIntensityEnabled = Settings->bMotionBlurEnabled = false;
		Settings->bHighQualityTranslucentReflections = true;

		Settings->SetToDefaultsVideo();

		EXPECT_EQ(Settings->GetShadowQuality(), Case.Shadow);
		EXPECT_EQ(Settings->GetTextureQuality(), Case.Texture);
		EXPECT_EQ(Settings->GetPreferredFullscreenMode(), Case.PreferredMode);
		EXPECT_EQ(Settings->GetFrameRateLimit(), 0.0f);
		EXPECT_EQ(Settings->GetWindowPosition(), FIntPoint(-1, -1));
		EXPECT_FALSE(Settings->IsDynamicResolutionEnabled());
		EXPECT_EQ(Settings->GetWindowMode(), int32(EWindowMode::WindowedFullscreen));
		EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(3840, 2160));
		EXPECT_EQ(Settings->GetResolutionIntValue(), 4);
		EXPECT_NEAR(Settings->GetFOV(), 90.0f, 1e-3f);
		EXPECT_NEAR(PlayerCamera()->FieldOfView, 90.0f, 1e-3f);
		EXPECT_EQ(Settings->GetCustomResolutionScaleValue(), 100.0f);
		EXPECT_EQ(Settings->GetRenderingMaterialQualityLevel(), 1);
		EXPECT_EQ(Settings->GetGraphicQuality(), 4);
		EXPECT_EQ(Settings->GetReflectionMethod(), 1);
		EXPECT_TRUE(Settings->GetAbberationOn());
		EXPECT_TRUE(Settings->GetGrainIntensityEnabled());
		EXPECT_TRUE(Settings->GetMotionBlurEnabled());
		EXPECT_FALSE(Settings->GetHighQualityTranslucentReflections());
		EXPECT_EQ(Listener->PostChanged, TArray<EGameOption>({ EGameOption::HighQualityTranslucentReflections }));
		EXPECT_FLOAT_EQ(Settings->GetGammaLevel(), Case.Gamma);
	}
}

// The field of view scaled from 16:9 to the stored screen; narrow screens keep the two base
// values, and a screen of no height leaves any value as it is.
TEST_F(UserSettingsVideo, FieldOfViewFollowsTheScreenAspect)
{
	struct FCase
	{
		FIntPoint Resolution;
		float In;
		float Out;
	};
	const FCase Cases[] = {
		{ { 2560, 1080 }, 90.0f, 106.26f },
		{ { 1920, 1080 }, 90.0f, 90.0f },
		{ { 3840, 2160 }, 100.0f, 100.0f },
		{ { 1024, 768 }, 90.0f, 90.0f },
		{ { 1024, 768 }, 100.0f, 100.0f },
		{ { 1024, 768 }, 95.0f, 78.6f },
		{ { 1920, 1200 }, 90.0f, 90.0f },
		{ { 1920, 1200 }, 95.0f, 88.97f },
		{ { 1920, 0 }, 95.0f, 95.0f },
		{ { 0, 0 }, 90.0f, 90.0f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Resolution.X << "x" << Case.Resolution.Y << " at " << Case.In);
		StoreResolution(Case.Resolution);
		EXPECT_NEAR(Settings->CalculateFovForCurrentResolution(Case.In), Case.Out, 0.01f);
	}
}

// A field of view within 0.2 of the recommended one counts as recommended; while it does, every
// apply derives it again from the screen, and the camera gets it before the apply is announced.
TEST_F(UserSettingsVideo, RecommendedFieldOfViewFollowsEveryApply)
{
	Settings->SetScreenResolution(FIntPoint(2560, 1080));
	const float Recommended = Settings->CalculateFovForCurrentResolution(Settings->GetBaseMinFOV());
	struct FCase
	{
		float Offset;
		bool bRecommended;
	};
	for (const FCase& Case : { FCase{ 0.0f, true }, FCase{ 0.19f, true }, FCase{ -0.19f, true }, FCase{ 0.25f, false }, FCase{ -0.25f, false } })
	{
		SCOPED_TRACE(Case.Offset);
		EXPECT_EQ(Settings->IsGivenFovInRecommendedRangeForCurrentResolution(Recommended + Case.Offset), Case.bRecommended);
		Settings->SetFOV(Recommended + Case.Offset);
		EXPECT_EQ(Settings->IsFovInRecommendedRangeForCurrentResolution(), Case.bRecommended);
		EXPECT_EQ(Settings->CacheIsInRecommendedFovForCurrentResolution(), Case.bRecommended);
		EXPECT_FLOAT_EQ(PlayerCamera()->FieldOfView, Recommended + Case.Offset);
	}

	UVideoSettingsListener* Listener = NewObject<UVideoSettingsListener>(World.GetWorld());
	Listener->Camera = PlayerCamera();
	Settings->OnSettingsApplied.AddDynamic(Listener, &UVideoSettingsListener::OnSettingsApplied);
	Settings->ReflectionMethod = 2;

	// Recommended at 2560x1080, then the screen becomes 16:9: the apply brings it back to 90.
	Settings->SetFOV(Recommended);
	Settings->SetScreenResolution(FIntPoint(1920, 1080));
	Settings->ApplySettings(false);
	EXPECT_NEAR(Settings->GetFOV(), 90.0f, 1e-3f);
	EXPECT_EQ(Listener->AppliedCount, 1);
	EXPECT_NEAR(Listener->CameraFovWhenApplied, 90.0f, 1e-3f);
	EXPECT_EQ(Listener->ReflectionMethodWhenApplied, TEXT("2"));

	// A chosen value stays chosen whatever the screen.
	Settings->SetFOV(100.0f);
	Settings->SetScreenResolution(FIntPoint(2560, 1080));
	Settings->ApplySettings(false);
	EXPECT_FLOAT_EQ(Settings->GetFOV(), 100.0f);
	EXPECT_EQ(Listener->AppliedCount, 2);
	EXPECT_FLOAT_EQ(Listener->CameraFovWhenApplied, 100.0f);

	// Scaling back to the recommended value reaches the camera too.
	Settings->ScaleFovToRecommendedValueForCurrentResolution();
	EXPECT_NEAR(Settings->GetFOV(), Recommended, 1e-3f);
	EXPECT_NEAR(PlayerCamera()->FieldOfView, Recommended, 1e-3f);
}

// The camera's aspect ratio: the viewport's own, except that a screen no wider than 3:2 shows a
// 16:9 picture unless it is a near-16:9 window.
TEST_F(UserSettingsVideo, CameraAspectRatioFollowsViewportAndScreen)
{
	struct FCase
	{
		FVector2D Viewport;
		FIntPoint Resolution;
		EWindowMode::Type WindowMode;
		float Aspect; // 0: the camera keeps what it had
	};
	const FCase Cases[] = {
		{ { 2560, 1080 }, { 2560, 1080 }, EWindowMode::WindowedFullscreen, 2560.0f / 1080.0f },
		{ { 1920, 1080 }, { 1920, 1080 }, EWindowMode::Fullscreen, 1920.0f / 1080.0f },
		{ { 1000, 900 }, { 1920, 1080 }, EWindowMode::Windowed, 1000.0f / 900.0f },
		{ { 1024, 768 }, { 1024, 768 }, EWindowMode::WindowedFullscreen, 16.0f / 9.0f },
		{ { 1280, 1024 }, { 1280, 1024 }, EWindowMode::Windowed, 16.0f / 9.0f },
		{ { 1440, 960 }, { 1440, 960 }, EWindowMode::WindowedFullscreen, 16.0f / 9.0f },
		{ { 1500, 1000 }, { 1500, 1000 }, EWindowMode::Windowed, 16.0f / 9.0f },
		{ { 1600, 1000 }, { 1600, 1000 }, EWindowMode::WindowedFullscreen, 1.6f },
		{ { 800, 600 }, { 10, 0 }, EWindowMode::WindowedFullscreen, 0.0f },
	};
	UGameViewportClient* Viewport = GEngine->GameViewport;
	ASSERT_NE(Viewport, nullptr);
	FVector2D PreviousSize;
	Viewport->GetViewportSize(PreviousSize);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Resolution.X << "x" << Case.Resolution.Y << " mode " << int32(Case.WindowMode));
		PlayerCamera()->SetAspectRatio(1.0f);
		Viewport->SetViewportSize(Case.Viewport);
		StoreResolution(Case.Resolution);
		Settings->SetWindowMode(Case.WindowMode);

		Settings->HandleCameraAspectRatio();

		// The 16:9 box is whole pixels: within 2e-3 of 16:9.
		EXPECT_NEAR(PlayerCamera()->AspectRatio, Case.Aspect == 0.0f ? 1.0f : Case.Aspect, 2e-3f);
	}
	Viewport->SetViewportSize(PreviousSize);

	// No game viewport at all (its size reads 0 x 0): the standard 16:9, even on a wide screen.
	PlayerCamera()->SetAspectRatio(1.0f);
	StoreResolution(FIntPoint(2560, 1080));
	{
		TGuardValue<TObjectPtr<UGameViewportClient>> NoViewport(GEngine->GameViewport, nullptr);
		Settings->HandleCameraAspectRatio();
	}
	EXPECT_NEAR(PlayerCamera()->AspectRatio, 16.0f / 9.0f, 1e-5f);
}

// After the resolution apply the cutscene frame is taken down for a wide screen during play and
// put up for a narrow one while a cutscene holds the player; otherwise the HUD is left alone.
TEST_F(UserSettingsVideo, CutsceneFrameFollowsScreenWidthAndInput)
{
	AMyPlayerController* Controller = Cast<AMyPlayerController>(World.GetPlayerController());
	ASSERT_NE(Controller, nullptr);
	Controller->HUDObject = NewObject<UHUDWidget>(Controller, NotingHudWidgetClass());
	struct FCase
	{
		FIntPoint Resolution;
		bool bInputEnabled;
		bool bWide;
		TArray<bool> Frames;
	};
	const FCase Cases[] = {
		{ { 2560, 1080 }, true, true, { false } },
		{ { 1920, 1080 }, true, true, { false } },
		{ { 1920, 1200 }, true, false, {} },
		{ { 1920, 1200 }, false, false, { true } },
		{ { 1024, 768 }, false, false, { true } },
		{ { 2560, 1080 }, false, true, {} },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Resolution.X << "x" << Case.Resolution.Y << (Case.bInputEnabled ? " playing" : " in a cutscene"));
		HudNotes().CutsceneFrames.Reset();
		Player()->bInputEnabled = Case.bInputEnabled;
		Settings->SetScreenResolution(Case.Resolution);
		EXPECT_EQ(Settings->IsAspectRatioHigherThanStandard(), Case.bWide);

		Settings->MyApplyResolutionSettings(false);

		EXPECT_EQ(HudNotes().CutsceneFrames, Case.Frames);
		EXPECT_EQ(Settings->GetLastConfirmedScreenResolution(), Case.Resolution);
	}
}

// The offered resolutions without the two the game does not support, and the index into them.
TEST_F(UserSettingsVideo, ResolutionIndexCountsTheFilteredList)
{
	TArray<FIntPoint> Listed = { { 800, 600 }, { 1024, 768 }, { 1920, 1080 }, { 1152, 864 }, { 1024, 768 }, { 1152, 860 } };
	Settings->RemoveNotSupportedResolutions(Listed);
	EXPECT_EQ(Listed, TArray<FIntPoint>({ { 800, 600 }, { 1920, 1080 }, { 1152, 860 } }));

	// The shipped list starts with the two unsupported ones.
	struct FCase
	{
		int32 Index;
		FIntPoint Resolution;
	};
	for (const FCase& Case : { FCase{ 0, { 1280, 720 } }, FCase{ 2, { 1920, 1080 } }, FCase{ 4, { 3840, 2160 } }, FCase{ 5, { 3840, 2160 } }, FCase{ -1, { 3840, 2160 } } })
	{
		SCOPED_TRACE(Case.Index);
		Settings->SetResolutionIntValue(Case.Index);
		EXPECT_EQ(Settings->GetResolutionIntValue(), Case.Index);
		EXPECT_EQ(Settings->GetScreenResolution(), Case.Resolution);
	}

	// The reset takes the largest the game supports, even when the display lists an unsupported
	// one last.
	{
		FScopedIniArray Display(TEXT("Display"), TEXT("SupportedFullscreenResolutions"),
			{ TEXT("(X=1280,Y=720)"), TEXT("(X=1920,Y=1080)"), TEXT("(X=1152,Y=864)") });
		Settings->SetToDefaultsVideo();
		EXPECT_EQ(Settings->GetResolutionIntValue(), 1);
		EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1920, 1080));
	}
	// Nothing listed: the screen stays as the engine reset left it.
	{
		FScopedIniArray Display(TEXT("Display"), TEXT("SupportedFullscreenResolutions"), {});
		Settings->SetScreenResolution(FIntPoint(2560, 1080));
		Settings->SetResolutionIntValue(0);
		EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(2560, 1080));
		Settings->SetToDefaultsVideo();
		EXPECT_EQ(Settings->GetResolutionIntValue(), 0);
		EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1920, 1080));
	}
}

// A new material quality tells the player a reload is needed and gives the HUD's collection the
// level in effect until then; the current value changes nothing.
TEST_F(UserSettingsVideo, MaterialQualityChangeAsksForAReload)
{
	APlayerController* Controller = World.GetPlayerController();
	Controller->ClientSetHUD(NotingHudClass());
	AMyHUD* HUD = Controller->GetHUD<AMyHUD>();
	ASSERT_NE(HUD, nullptr);
	UMaterialParameterCollection* Collection = NewObject<UMaterialParameterCollection>(HUD);
	FCollectionScalarParameter& MatQualParameter = Collection->ScalarParameters.AddDefaulted_GetRef();
	MatQualParameter.ParameterName = TEXT("MatQual");
	MatQualParameter.DefaultValue = 7.0f;
	HUD->MaterialQualityCollection = Collection;
	UMaterialParameterCollectionInstance* Instance = UMaterialParameterCollectionInstance::GetForWorld(World.GetWorld(), Collection);
	ASSERT_NE(Instance, nullptr);
	const FString Reload = TEXT("Some of the changes require reloading the map to take effect.");
	Settings->MaterialQualityLevel = 1;

	struct FCase
	{
		int32 Level;
		int32 Messages;
		float MatQual;
	};
	// Starts at 1.
	for (const FCase& Case : { FCase{ 1, 0, 7.0f }, FCase{ 3, 1, 1.0f }, FCase{ 3, 1, 1.0f }, FCase{ 0, 2, 3.0f } })
	{
		SCOPED_TRACE(Case.Level);
		Settings->SetRenderingMaterialQualityLevel(Case.Level);
		EXPECT_EQ(Settings->GetRenderingMaterialQualityLevel(), Case.Level);
		ASSERT_EQ(HudNotes().ErrorMessages.Num(), Case.Messages);
		if (Case.Messages > 0)
		{
			EXPECT_EQ(HudNotes().ErrorMessages.Last(), Reload);
		}
		float MatQual = -1.0f;
		EXPECT_TRUE(Instance->GetScalarParameterValue(TEXT("MatQual"), MatQual));
		EXPECT_EQ(MatQual, Case.MatQual);
	}
}

// The mesh LOD distance follows the field of view when the game mode asks for it, and is neutral
// otherwise; SetFOV updates it.
TEST_F(UserSettingsVideo, MeshLODDistanceFollowsTheFieldOfViewWhenAsked)
{
	AMyGameMode* GameMode = World.GetWorld()->GetAuthGameMode<AMyGameMode>();
	ASSERT_NE(GameMode, nullptr);
	struct FCase
	{
		bool bScaleToFov;
		float Fov;
		float Scale;
	};
	for (const FCase& Case : { FCase{ true, 110.0f, 1.1f }, FCase{ true, 80.0f, 0.8f }, FCase{ false, 110.0f, 1.0f } })
	{
		SCOPED_TRACE(testing::Message() << Case.bScaleToFov << " " << Case.Fov);
		GameMode->bViewDistanceScaleToFov = Case.bScaleToFov;
		Settings->SetFOV(Case.Fov);
		EXPECT_NEAR(VariableValue(TEXT("r.StaticMeshLODDistanceScale")), Case.Scale, 1e-5f);
	}
}
