// The video side of the user settings: the engine apply, upscalers and frame generation, the
// resolution list, the field of view that follows the screen, and the camera aspect ratio.

#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Settings/StreamlineFrameGenerationMode.h"

#include "Camera/CameraComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyHUD.h"
#include "DLSSLibrary.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HAL/IConsoleManager.h"
#include "HUD/HUDWidget.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Materials/MaterialParameterCollectionInstance.h"
#include "Modules/ModuleManager.h"
#include "Player/FPPCharacter.h"
#include "RHI/RHI.h"
#include "Scalability.h"
#include "StreamlineLibraryDLSSG.h"
#include "StreamlineLibraryReflex.h"
#include "TimerManager.h"
#include "XeFGBlueprintLibrary.h"
#include "XeLLBlueprintLibrary.h"
#include "XeSSBlueprintLibrary.h"

namespace MyGameUserSettingsPrivate
{
// Values for r.AntiAliasingMethod. The temporal one is also what ApplyUpscalingSettings writes for
// the vendor upscalers, since only TSR replaces it.
constexpr int32 AntiAliasingTemporal = 2;
constexpr int32 AntiAliasingTemporalSuperResolution = 4;
// How long the new vendor upscaler waits after the old one was switched off.
constexpr float UpscalingSwitchDelay = 0.1f;
// A field of view this close to the recommended one counts as the recommended one.
constexpr float RecommendedFovTolerance = 0.2f;
// Fallback for the camera while the viewport has no size, about 1.778.
constexpr float StandardAspectRatio = 16.0f / 9.0f;

// A range test, so it depends on the order of EUpscalingMethod: everything from NvidiaDLSS to
// IntelXeSS counts as a vendor runtime. A value added between them would also get the switch
// delay.
bool IsVendorUpscaler(int32 Method)
{
	return Method >= int32(EUpscalingMethod::NvidiaDLSS) && Method <= int32(EUpscalingMethod::IntelXeSS);
}

// Auto asks for the mode that suits the screen; Off (no call at all) for a screen class DLSS is
// not tuned for.
UDLSSMode DLSSModeForScreen(FIntPoint Resolution)
{
	// The larger the screen class, the smaller the share of pixels that is really rendered: Full
	// HD gets Quality, the 4K class UltraPerformance.
	switch (UGlobalFunctionLibrary::GetCommonScreenResolutionTypeBasedOnResolution(FVector2D(Resolution)))
	{
	case ECommonScreenResolutionType::FullHD:
	case ECommonScreenResolutionType::FullHDPlus:
		return UDLSSMode::Quality;
	case ECommonScreenResolutionType::UHDPlus:
		return UDLSSMode::Performance;
	case ECommonScreenResolutionType::UHD4KPlus:
		return UDLSSMode::UltraPerformance;
	default:
		return UDLSSMode::Off;
	}
}
}

// Translates the stored integer by name, so the two enums need not use the same numbers. A value
// that matches no case, such as one from a damaged config, turns frame generation off.
EStreamlineDLSSGMode StreamlineFrameGenerationMode(int32 Mode)
{
	switch (static_cast<EDLSSFrameGenerationMode>(Mode))
	{
	case EDLSSFrameGenerationMode::Auto:
		return EStreamlineDLSSGMode::Auto;
	case EDLSSFrameGenerationMode::On2X:
		return EStreamlineDLSSGMode::On2X;
	case EDLSSFrameGenerationMode::On3X:
		return EStreamlineDLSSGMode::On3X;
	case EDLSSFrameGenerationMode::On4X:
		return EStreamlineDLSSGMode::On4X;
	default:
		return EStreamlineDLSSGMode::Off;
	}
}

// Sends the stored values to the engine: upscaler first, then the base class apply, then the field
// of view. OnSettingsApplied comes last so that listeners find everything in place.
void UMyGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
	ApplyUpscalingSettings();
	Super::ApplySettings(bCheckForCommandLineOverrides);
	// Uses the remembered flag instead of comparing now. After a change from 16:9 to 3440x1440 a
	// recommended 70 would be measured against about 86.5 and taken for a custom value, so it
	// would no longer follow the screen.
	if (bIsInRecommendedFov)
	{
		FieldOfView = CalculateFovForCurrentResolution(BaseMinFieldOfView);
		ApplyFieldOfViewToPlayerCamera(FieldOfView);
	}
	SetConsoleVariable(TEXT("r.Reflectionmethod"), FString::FromInt(ReflectionMethod));
	// Needed for a custom field of view, which the branch above leaves out.
	ApplyFieldOfViewToPlayerCamera(FieldOfView);
	OnSettingsApplied.Broadcast();
}

// Configures the chosen method and settles who controls r.ScreenPercentage: the player's
// resolution scale when bApplyScale ends up true, otherwise the vendor upscaler. A break out of a
// vendor case still reaches the anti-aliasing write at the end.
void UMyGameUserSettings::ApplyUpscalingSettings()
{
	using namespace MyGameUserSettingsPrivate;
	// Set while one vendor runtime is giving way to another. Without this return, an ApplySettings
	// during the delay would start the new runtime too early.
	if (bSuppressUpscalingApply)
	{
		return;
	}
	int32 AntiAliasing = AntiAliasingTemporal;
	bool bApplyScale = false;
	switch (static_cast<EUpscalingMethod>(UpscalingMethod))
	{
	case EUpscalingMethod::TAA:
		bApplyScale = true;
		break;
	case EUpscalingMethod::TSR:
		AntiAliasing = AntiAliasingTemporalSuperResolution;
		bApplyScale = true;
		break;
	case EUpscalingMethod::NvidiaDLSS:
	{
		if (!UDLSSLibrary::IsDLSSSupported())
		{
			break;
		}
		const FIntPoint Resolution = GetScreenResolution();
		UDLSSMode Mode = static_cast<UDLSSMode>(NvidiaDLSS);
		if (Mode == UDLSSMode::Auto)
		{
			Mode = DLSSModeForScreen(Resolution);
			// Leaving here also skips frame generation and Reflex, because both are set further
			// down in this case.
			if (Mode == UDLSSMode::Off)
			{
				break;
			}
		}
		bool bModeSupported = false;
		float OptimalScreenPercentage = 100.0f;
		UDLSSLibrary::GetDLSSModeInformation(Mode, FVector2D(Resolution), bModeSupported, OptimalScreenPercentage);
		if (!bModeSupported)
		{
			break;
		}
		const bool bDLSSOn = Mode != UDLSSMode::Off;
		UDLSSLibrary::EnableDLSS(bDLSSOn);
		if (bDLSSOn)
		{
			// DLSS needs the scene rendered at the size its mode expects. Quality asks for about
			// 66.7 percent, so a 1920x1080 screen is rendered at about 1280x720.
			SetConsoleVariable(TEXT("r.ScreenPercentage"), FString::SanitizeFloat(OptimalScreenPercentage));
		}
		UStreamlineLibraryDLSSG::SetDLSSGMode(StreamlineFrameGenerationMode(NvidiaFrameGeneration));
		if (UStreamlineLibraryReflex::IsReflexSupported())
		{
			UStreamlineLibraryReflex::SetReflexMode(static_cast<EStreamlineReflexMode>(NvidiaReflexLowLatency));
		}
		// With DLSS off nothing else sets the render size, so the player's own scale applies
		// again.
		bApplyScale = !bDLSSOn;
		break;
	}
	case EUpscalingMethod::AmdFSR:
		// The scale flag stays false because the FSR quality mode decides the render size.
		ApplyAmdFsrSettings(true);
		break;
	case EUpscalingMethod::IntelXeSS:
	{
		// Upscaling, frame generation and low latency are tested one by one, so a machine that
		// supports only some of them still gets those.
		if (UXeSSBlueprintLibrary::IsXeSSSupported())
		{
			UXeSSBlueprintLibrary::SetXeSSQualityMode(static_cast<EXeSSQualityMode>(IntelXeSS));
			bApplyScale = IntelXeSS == int32(EXeSSQualityMode::Off);
		}
		// Frame generation needs the compositor: never in exclusive full screen.
		if (UXeFGBlueprintLibrary::IsXeFGSupported() && GetWindowMode() != int32(EWindowMode::Fullscreen))
		{
			UXeFGBlueprintLibrary::SetXeFGMode(static_cast<EXeFGMode>(IntelXeFrameGeneration));
		}
		if (UXeLLBlueprintLibrary::IsXeLLSupported())
		{
			// The console variable is preferred and the library call is the fallback. Game-setting
			// priority means that a value set with higher priority, such as one typed in the
			// console, is kept.
			if (IConsoleVariable* XeLLEnabled = IConsoleManager::Get().FindConsoleVariable(TEXT("r.XeLL.Enabled"), false))
			{
				XeLLEnabled->Set(*FString::FromInt(IntelXeLowLatency), ECVF_SetByGameSetting);
			}
			else
			{
				UXeLLBlueprintLibrary::SetXeLLMode(static_cast<EXeLLMode>(IntelXeLowLatency));
			}
		}
		break;
	}
	default:
		break;
	}
	SetConsoleVariable(TEXT("r.AntiAliasingMethod"), FString::FromInt(AntiAliasing));
	if (bApplyScale)
	{
		SetConsoleVariable(TEXT("r.ScreenPercentage"), FString::SanitizeFloat(CustomResolutionScaleValue));
	}
}

// Timer callback that ends a vendor switch. The flag must be cleared first, or
// ApplyUpscalingSettings would return at once.
void UMyGameUserSettings::ReapplyUpscalingSettings()
{
	bSuppressUpscalingApply = false;
	ApplyUpscalingSettings();
}

// Shuts down the old method and records the new one without starting it. From TAA to DLSS, the
// start comes with the next ApplySettings. From DLSS to XeSS, DLSS, its frame generation and
// Reflex go off, applying is blocked, and ReapplyUpscalingSettings starts XeSS 0.1 seconds later.
void UMyGameUserSettings::SetUpscalingMethod(int32 Value)
{
	using namespace MyGameUserSettingsPrivate;
	if (Value == UpscalingMethod)
	{
		UpscalingMethod = Value;
		return;
	}
	// Switches on the old method, so UpscalingMethod must keep its old value until the end of this
	// function.
	switch (static_cast<EUpscalingMethod>(UpscalingMethod))
	{
	case EUpscalingMethod::NvidiaDLSS:
		if (UDLSSLibrary::IsDLSSEnabled())
		{
			UDLSSLibrary::EnableDLSS(false);
		}
		if (UStreamlineLibraryDLSSG::GetDLSSGMode() != EStreamlineDLSSGMode::Off)
		{
			UStreamlineLibraryDLSSG::SetDLSSGMode(EStreamlineDLSSGMode::Off);
		}
		if (UStreamlineLibraryReflex::GetReflexMode() != EStreamlineReflexMode::Off)
		{
			UStreamlineLibraryReflex::SetReflexMode(EStreamlineReflexMode::Off);
		}
		break;
	case EUpscalingMethod::AmdFSR:
		ApplyAmdFsrSettings(false);
		break;
	case EUpscalingMethod::IntelXeSS:
		if (UXeSSBlueprintLibrary::GetXeSSQualityMode() != EXeSSQualityMode::Off)
		{
			UXeSSBlueprintLibrary::SetXeSSQualityMode(EXeSSQualityMode::Off);
		}
		if (UXeFGBlueprintLibrary::GetXeFGMode() != EXeFGMode::Off)
		{
			UXeFGBlueprintLibrary::SetXeFGMode(EXeFGMode::Off);
		}
		if (UXeLLBlueprintLibrary::GetXeLLMode() != EXeLLMode::Off)
		{
			UXeLLBlueprintLibrary::SetXeLLMode(EXeLLMode::Off);
		}
		break;
	default:
		break;
	}
	// Two vendor runtimes must not overlap: the new one comes only after the old one let go.
	UWorld* World = GetContextWorld();
	// The flag is raised only together with the timer that clears it. Without a world there is no
	// timer, and a raised flag would block upscaling for good.
	if (World && IsVendorUpscaler(UpscalingMethod) && IsVendorUpscaler(Value))
	{
		bSuppressUpscalingApply = true;
		// Setting the same handle again restarts the wait, so quick changes between vendors lead
		// to one apply with the last choice.
		World->GetTimerManager().SetTimer(UpscalingSwitchTimer, this, &UMyGameUserSettings::ReapplyUpscalingSettings, UpscalingSwitchDelay, false);
	}
	UpscalingMethod = Value;
}

// Picks a method from the graphics device and resets the vendor options. It returns false and
// changes nothing unless both the DLSS and XeSS modules are loaded.
bool UMyGameUserSettings::AutoSelectUpscalingMethod()
{
	const FModuleManager& Modules = FModuleManager::Get();
	if (!Modules.IsModuleLoaded(TEXT("DLSS")) || !Modules.IsModuleLoaded(TEXT("XeSSCore")))
	{
		return false;
	}
	// Stays in force for any device that is neither AMD nor an Intel one with XeSS support.
	EUpscalingMethod Method = EUpscalingMethod::TAA;
	if (IsRHIDeviceIntel() && UXeSSBlueprintLibrary::IsXeSSSupported())
	{
		Method = EUpscalingMethod::IntelXeSS;
	}
	else if (IsRHIDeviceAMD())
	{
		Method = EUpscalingMethod::AmdFSR;
	}
	// Goes through the setter so that a running vendor runtime is shut down. The fields below are
	// only stored and take effect at the next apply.
	SetUpscalingMethod(int32(Method));
	// Depends on the screen resolution, so the resolution has to be chosen before this call, as
	// SetToDefaultsVideo does.
	IntelXeSS = int32(UXeSSBlueprintLibrary::GetDefaultXeSSQualityMode(GetScreenResolution()));
	IntelXeFrameGeneration = int32(EXeFGMode::Off);
	IntelXeLowLatency = int32(EXeLLMode::Off);
	AmdFSR = int32(EAmdFSRQualityMode::Quality);
	bAMDFrameGeneration = false;
	NvidiaDLSS = int32(UDLSSMode::Auto);
	NvidiaFrameGeneration = int32(EDLSSFrameGenerationMode::Off);
	return true;
}

// Frame interpolation is on only when FSR is on as well, so passing false turns both off whatever
// bAMDFrameGeneration says. The quality mode is left alone when disabling.
void UMyGameUserSettings::ApplyAmdFsrSettings(bool bEnable)
{
	SetConsoleVariable(TEXT("r.FidelityFX.FSR3.Enabled"), bEnable ? TEXT("1") : TEXT("0"));
	SetConsoleVariable(TEXT("r.FidelityFX.FI.Enabled"), bEnable && bAMDFrameGeneration ? TEXT("1") : TEXT("0"));
	if (bEnable)
	{
		SetConsoleVariable(TEXT("r.FidelityFX.FSR3.QualityMode"), FString::FromInt(AmdFSR));
	}
}

// Order matters: the resolution is settled first because the field of view and the XeSS quality
// are both computed from it.
void UMyGameUserSettings::SetToDefaultsVideo()
{
	const float CPUIndex = GetLastCPUBenchmarkResult();
	const float GPUIndex = GetLastGPUBenchmarkResult();
	// The engine reports -1 when no benchmark has been run. Both results must be real, since the
	// quality levels are computed from the pair.
	if (!FMath::IsNearlyEqual(CPUIndex, -1.0f, 1e-8f) && !FMath::IsNearlyEqual(GPUIndex, -1.0f, 1e-8f))
	{
		// A measured machine keeps its measured levels rather than the engine's defaults.
		ScalabilityQuality = Scalability::ComputeQualityLevelsFromPerfIndex(CPUIndex, GPUIndex);
		const FIntPoint WindowPosition = GetDefaultWindowPosition();
		SetWindowPosition(WindowPosition.X, WindowPosition.Y);
		// Zero means no frame rate cap.
		SetFrameRateLimit(0.0f);
		if (const IConsoleVariable* FullScreenMode = IConsoleManager::Get().FindConsoleVariable(TEXT("r.FullScreenMode"), false))
		{
			SetPreferredFullscreenMode(static_cast<EWindowMode::Type>(FullScreenMode->GetInt()));
		}
		SetDynamicResolutionEnabled(false);
	}
	else
	{
		UGameUserSettings::SetToDefaults();
	}

	// Placed after both branches so that it overrides the mode either of them chose.
	SetFullscreenMode(EWindowMode::WindowedFullscreen);

	TArray<FIntPoint> Resolutions;
	if (UKismetSystemLibrary::GetSupportedFullscreenResolutions(Resolutions))
	{
		RemoveNotSupportedResolutions(Resolutions);
		if (Resolutions.Num() > 0)
		{
			// Index and resolution must name the same entry of the filtered list. With 12 sizes
			// left, the index is 11 and the last size is used.
			ResolutionIntValue = Resolutions.Num() - 1;
			SetScreenResolution(Resolutions.Last());
		}
		const TArray<FIntPoint> Filtered = GetFilteredFullscreenResolutions();
		if (Filtered.IsValidIndex(ResolutionIntValue))
		{
			SetScreenResolution(Filtered[ResolutionIntValue]);
		}
	}

	FieldOfView = CalculateFovForCurrentResolution(BaseMinFieldOfView);
	ApplyFieldOfViewToPlayerCamera(FieldOfView);
	CustomResolutionScaleValue = 100.0f;

	const bool bSelected = AutoSelectUpscalingMethod();
	if (!bNotFirstTimeRunningGame && !bUpscalingSettingsInitialized)
	{
		// Recorded only on a first run, and a failed selection leaves the flag down.
		bUpscalingSettingsInitialized = bSelected;
	}

	MaterialQualityLevel = 1;
	GraphicQuality = 4;
	ReflectionMethod = 1;
	bAbberationOn = true;
	bGrainIntensityEnabled = true;
	bHighQualityTranslucentReflections = false;
	// The field was written directly, so listeners for this option have to be told here.
	GameOptionPostChanged.Broadcast(EGameOption::HighQualityTranslucentReflections);
	bMotionBlurEnabled = true;
	// The post-process mode starts from a neutral 1.0, the other from the usual display gamma of
	// 2.2.
	Gamma = GammaMode == EGammaMode::SimulatedByPostProcessVolume ? 1.0f : 2.2f;
}

// ---- Field of view ----

float UMyGameUserSettings::CalculateFovForCurrentResolution(float InFov) const
{
	const FIntPoint Resolution = GetScreenResolution();
	if (Resolution.Y == 0)
	{
		// No screen to follow yet.
		return InFov;
	}
	// The screen's aspect ratio divided by 16:9, as 0.5625 is 9/16. 1920x1080 gives 1.0, 3440x1440
	// about 1.34 and 1920x1200 gives 0.9, just under the limit below.
	const float AspectToStandard = (0.5625f / float(Resolution.Y)) * float(Resolution.X);
	// Screens narrower than about 16:10 keep the base values as they are.
	if (AspectToStandard < 0.91f && (InFov == BaseMinFieldOfView || InFov == BaseMaxFieldOfView))
	{
		// The exact comparison works because callers pass the base members themselves. Any other
		// angle is still scaled on a narrow screen.
		return InFov;
	}
	// Keeps the vertical view and widens the horizontal one. The first factor turns degrees into
	// half the angle in radians, the last turns the half angle back into full degrees. For 70
	// degrees at 3440x1440: the tangent of 35 degrees is 0.700, times 1.344 is 0.941, which gives
	// about 86.5 degrees.
	return FMath::Atan(FMath::Tan(InFov * 0.008726646f) * AspectToStandard) * 114.59155f;
}

// Compares against the resolution in force now, so it has to run before a new one is set.
// ApplySettings then relies on the stored answer.
bool UMyGameUserSettings::CacheIsInRecommendedFovForCurrentResolution()
{
	bIsInRecommendedFov = IsFovInRecommendedRangeForCurrentResolution();
	return bIsInRecommendedFov;
}

bool UMyGameUserSettings::IsFovInRecommendedRangeForCurrentResolution() const
{
	return IsGivenFovInRecommendedRangeForCurrentResolution(FieldOfView);
}

bool UMyGameUserSettings::IsGivenFovInRecommendedRangeForCurrentResolution(float GivenFov) const
{
	// The tolerance works both ways: with 86.5 recommended, 86.4 and 86.6 count and 87 does not.
	return FMath::Abs(GivenFov - CalculateFovForCurrentResolution(BaseMinFieldOfView)) <= MyGameUserSettingsPrivate::RecommendedFovTolerance;
}

// Writes the field directly instead of calling SetFOV, so bIsInRecommendedFov and the mesh LOD
// scale stay as they were.
void UMyGameUserSettings::ScaleFovToRecommendedValueForCurrentResolution()
{
	FieldOfView = CalculateFovForCurrentResolution(BaseMinFieldOfView);
	ApplyFieldOfViewToPlayerCamera(FieldOfView);
}

void UMyGameUserSettings::SetFOV(float Value)
{
	FieldOfView = Value;
	// Refreshed on each change, so a value set back to the recommended one follows the screen
	// again.
	bIsInRecommendedFov = IsGivenFovInRecommendedRangeForCurrentResolution(Value);
	ApplyFieldOfViewToPlayerCamera(Value);
	// Reads FieldOfView, so it must come after the assignment.
	UpdateMeshLODDistanceScale();
}

// ---- Aspect ratio ----

void UMyGameUserSettings::HandleCameraAspectRatio()
{
	using namespace MyGameUserSettingsPrivate;
	const AFPPCharacter* Character = GetPlayerCharacter();
	if (!Character || !Character->Camera)
	{
		return;
	}
	FVector2D ViewportSize(0.0, 0.0);
	if (GEngine && GEngine->GameViewport)
	{
		GEngine->GameViewport->GetViewportSize(ViewportSize);
	}
	// The viewport has no size yet, so there is nothing to measure.
	if (ViewportSize.X == 0.0 && ViewportSize.Y == 0.0)
	{
		Character->Camera->SetAspectRatio(StandardAspectRatio);
		return;
	}
	float AspectRatio = ViewportSize.Y != 0.0 ? float(ViewportSize.X / ViewportSize.Y) : 0.0f;
	const FIntPoint Resolution = GetScreenResolution();
	// Whole-number division makes this a rough test. 1366x768 gives 85 and 85 and counts as 16:9;
	// 1920x1200 gives 120 and 133 and does not. Any mode other than windowed passes regardless of
	// shape.
	const bool bOffStandard = FMath::Abs(Resolution.X / 16 - Resolution.Y / 9) > 2 || GetWindowMode() != int32(EWindowMode::Windowed);
	// True at 3:2 and narrower: 1920x1280 compares 128 with 128 and passes, 1920x1200 compares 120
	// with 128 and does not.
	const bool bNoWiderThanThreeToTwo = Resolution.Y / 10 >= Resolution.X / 15;
	if (bOffStandard && bNoWiderThanThreeToTwo)
	{
		// A 0x0 resolution passes the test above as 0 >= 0. The camera then keeps its current
		// ratio.
		if (Resolution.X == 0 || Resolution.Y == 0)
		{
			return;
		}
		// Narrow screens show the 16:9 picture letterboxed: the largest 16:9 box on the screen.
		const int32 BoxWidth = FMath::Min(Resolution.X, Resolution.Y * 16 / 9);
		// For 1280x1024 the width is the smaller of 1280 and 1820, so the box is 1280x720.
		const int32 BoxHeight = BoxWidth * 9 / 16;
		AspectRatio = BoxHeight > 0 ? float(BoxWidth) / float(BoxHeight) : 0.0f;
	}
	// Zero marks a ratio that could not be computed; the camera is then left alone.
	if (AspectRatio != 0.0f)
	{
		Character->Camera->SetAspectRatio(AspectRatio);
	}
}

bool UMyGameUserSettings::IsAspectRatioHigherThanStandard() const
{
	const FIntPoint Resolution = GetScreenResolution();
	// The limit is 16:10, so plain 16:9 already counts: 1920x1080 compares 108 with 120 and is
	// true, 1920x1200 compares 120 with 120 and is false.
	return Resolution.Y / 10 < Resolution.X / 16;
}

// ---- Resolution ----

void UMyGameUserSettings::MyApplyResolutionSettings(bool bCheckForCommandLineOverrides)
{
	ApplyResolutionSettings(bCheckForCommandLineOverrides);
	const AFPPCharacter* Character = GetPlayerCharacter();
	UHUDWidget* HUDWidget = GetHUDWidget();
	if (!Character || !HUDWidget)
	{
		return;
	}
	// Screens up to 16:10 show cutscenes in a frame; wider ones fill the screen.
	const bool bWide = IsAspectRatioHigherThanStandard();
	// Only two of the four combinations act. Input on and wide hides the frame, input off and
	// narrow shows it, and the others leave it as it is.
	if (Character->bInputEnabled && bWide)
	{
		HUDWidget->ShowCutsceneFrame(false);
	}
	else if (!Character->bInputEnabled && !bWide)
	{
		HUDWidget->ShowCutsceneFrame(true);
	}
}

// Defines the list that ResolutionIntValue indexes. Reader and writer must both use this filtered
// list, or the same index would mean different sizes.
TArray<FIntPoint> UMyGameUserSettings::GetFilteredFullscreenResolutions() const
{
	TArray<FIntPoint> Resolutions;
	UKismetSystemLibrary::GetSupportedFullscreenResolutions(Resolutions);
	RemoveNotSupportedResolutions(Resolutions);
	return Resolutions;
}

void UMyGameUserSettings::SetResolutionIntValue(int32 Value)
{
	// Stored even when no such entry exists; in that case the screen resolution does not change.
	ResolutionIntValue = Value;
	const TArray<FIntPoint> Resolutions = GetFilteredFullscreenResolutions();
	if (Resolutions.IsValidIndex(Value))
	{
		SetScreenResolution(Resolutions[Value]);
	}
}

void UMyGameUserSettings::RemoveNotSupportedResolutions(TArray<FIntPoint>& Resolutions) const
{
	// RemoveAll keeps the order of the remaining entries, which the stored index depends on.
	Resolutions.RemoveAll([this](const FIntPoint& Resolution) { return NotSupportedResolutions.Contains(Resolution); });
}

// ---- Other engine settings ----

void UMyGameUserSettings::SetRenderingMaterialQualityLevel(int32 Value)
{
	// Choosing the current level again shows no message.
	if (Value != MaterialQualityLevel)
	{
		if (AMyHUD* HUD = GetMyHUD())
		{
			HUD->ShowErrorMessage(FText::FromString(TEXT("Some of the changes require reloading the map to take effect.")));
			// The HUD keeps drawing with the level it was loaded with until the map reloads.
			if (UMaterialParameterCollectionInstance* Collection = UMaterialParameterCollectionInstance::GetForWorld(HUD->GetWorld(), HUD->MaterialQualityCollection))
			{
				// Sends the old level, which works only because the member is overwritten after
				// this block.
				Collection->SetScalarParameterValue(TEXT("MatQual"), float(MaterialQualityLevel));
			}
		}
	}
	MaterialQualityLevel = Value;
}

void UMyGameUserSettings::MySetFrameRateLimit(float NewLimit)
{
	SetFrameRateLimit(NewLimit);
}

void UMyGameUserSettings::SetWindowMode(int32 Value)
{
	// The number is cast without a range check, so callers must pass a valid EWindowMode value.
	SetFullscreenMode(static_cast<EWindowMode::Type>(Value));
}

void UMyGameUserSettings::UpdateMeshLODDistanceScale()
{
	UWorld* World = GetContextWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	// The game mode exists only on the server or in a local game, so a network client leaves the
	// scale untouched.
	if (!GameMode || !PlayerController)
	{
		return;
	}
	// With the option on, 90 degrees gives 0.9 and 100 gives 1.0. With it off, 1.0 is still sent,
	// which undoes an earlier scale.
	const float Scale = GameMode->bViewDistanceScaleToFov ? FieldOfView * 0.01f : 1.0f;
	PlayerController->ConsoleCommand(FString::Printf(TEXT("r.StaticMeshLODDistanceScale %s"), *FString::SanitizeFloat(Scale)));
}
