// The video side of the user settings: the engine apply, upscalers and frame generation, the
// resolution list, the field of view that follows the screen, and the camera aspect ratio.

#include "Core/MyGameUserSettings.h"

#include "Core/MyGameMode.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

namespace MyGameUserSettingsPrivate
{
// Values for the engine's r.AntiAliasingMethod console variable, so they have to match the
// engine's numbering.
constexpr int32 AntiAliasingTemporal = 2;
constexpr int32 AntiAliasingTemporalSuperResolution = 4;
}

void UMyGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
	// The upscaler's console variables go in first, then the engine applies and saves its
	// settings, and only then are listeners called, so a handler sees the finished state.
	ApplyUpscalingSettings();
	Super::ApplySettings(bCheckForCommandLineOverrides);
	OnSettingsApplied.Broadcast();
}

void UMyGameUserSettings::ApplyUpscalingSettings()
{
	// TAA is the base for every method but TSR, including FSR and a stored number that matches no
	// case.
	int32 AntiAliasing = MyGameUserSettingsPrivate::AntiAliasingTemporal;
	bool bApplyScale = false;
	switch (static_cast<EUpscalingMethod>(UpscalingMethod))
	{
	case EUpscalingMethod::TAA:
		bApplyScale = true;
		break;
	case EUpscalingMethod::TSR:
		AntiAliasing = MyGameUserSettingsPrivate::AntiAliasingTemporalSuperResolution;
		bApplyScale = true;
		break;
	case EUpscalingMethod::AmdFSR:
		ApplyAmdFsrSettings(true);
		break;
	default:
		break;
	}
	SetConsoleVariable(TEXT("r.AntiAliasingMethod"), FString::FromInt(AntiAliasing));
	// Only TAA and TSR take their scale from CustomResolutionScaleValue; for other methods this
	// function leaves r.ScreenPercentage as it was. TSR with a value of 67 sets method 4 and a
	// percentage of 67.0.
	if (bApplyScale)
	{
		SetConsoleVariable(TEXT("r.ScreenPercentage"), FString::SanitizeFloat(CustomResolutionScaleValue));
	}
}

void UMyGameUserSettings::ReapplyUpscalingSettings()
{
	bSuppressUpscalingApply = false;
	ApplyUpscalingSettings();
}

void UMyGameUserSettings::SetUpscalingMethod(int32 Value)
{
	UpscalingMethod = Value;
}

bool UMyGameUserSettings::AutoSelectUpscalingMethod()
{
	return false;
}

void UMyGameUserSettings::ApplyAmdFsrSettings(bool bEnable)
{
	SetConsoleVariable(TEXT("r.FidelityFX.FSR3.Enabled"), bEnable ? TEXT("1") : TEXT("0"));
	// Frame generation needs both the upscaler and its own option, so disabling FSR turns it off
	// without touching the stored bAMDFrameGeneration.
	SetConsoleVariable(TEXT("r.FidelityFX.FI.Enabled"), bEnable && bAMDFrameGeneration ? TEXT("1") : TEXT("0"));
	if (bEnable)
	{
		SetConsoleVariable(TEXT("r.FidelityFX.FSR3.QualityMode"), FString::FromInt(AmdFSR));
	}
}

void UMyGameUserSettings::SetToDefaultsVideo()
{
}

float UMyGameUserSettings::CalculateFovForCurrentResolution(float InFov) const
{
	return InFov;
}

bool UMyGameUserSettings::CacheIsInRecommendedFovForCurrentResolution()
{
	return bIsInRecommendedFov;
}

bool UMyGameUserSettings::IsFovInRecommendedRangeForCurrentResolution() const
{
	return false;
}

bool UMyGameUserSettings::IsGivenFovInRecommendedRangeForCurrentResolution(float /*GivenFov*/) const
{
	return false;
}

void UMyGameUserSettings::ScaleFovToRecommendedValueForCurrentResolution()
{
}

void UMyGameUserSettings::SetFOV(float Value)
{
	FieldOfView = Value;
}

void UMyGameUserSettings::HandleCameraAspectRatio()
{
}

bool UMyGameUserSettings::IsAspectRatioHigherThanStandard() const
{
	return false;
}

void UMyGameUserSettings::MyApplyResolutionSettings(bool bCheckForCommandLineOverrides)
{
	ApplyResolutionSettings(bCheckForCommandLineOverrides);
}

TArray<FIntPoint> UMyGameUserSettings::GetFilteredFullscreenResolutions() const
{
	return {};
}

void UMyGameUserSettings::SetResolutionIntValue(int32 Value)
{
	ResolutionIntValue = Value;
}

void UMyGameUserSettings::RemoveNotSupportedResolutions(TArray<FIntPoint>& /*Resolutions*/) const
{
}

void UMyGameUserSettings::SetRenderingMaterialQualityLevel(int32 Value)
{
	MaterialQualityLevel = Value;
}

void UMyGameUserSettings::MySetFrameRateLimit(float NewLimit)
{
	SetFrameRateLimit(NewLimit);
}

void UMyGameUserSettings::SetWindowMode(int32 Value)
{
	// Only stored here; the window changes when the resolution settings are next applied.
	SetFullscreenMode(static_cast<EWindowMode::Type>(Value));
}

void UMyGameUserSettings::UpdateMeshLODDistanceScale()
{
	UWorld* World = GetContextWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	// Needs a game mode, which network clients do not have, and a player controller to run the
	// command; if either is missing the console variable keeps its value.
	if (!GameMode || !PlayerController)
	{
		return;
	}
	// A field of view of 90 gives 0.9 and 100 gives 1.0. With the game mode's switch off, 1.0 is
	// written explicitly, so a scale set for an earlier map does not linger.
	const float Scale = GameMode->bViewDistanceScaleToFov ? FieldOfView * 0.01f : 1.0f;
	PlayerController->ConsoleCommand(FString::Printf(TEXT("r.StaticMeshLODDistanceScale %s"), *FString::SanitizeFloat(Scale)));
}
