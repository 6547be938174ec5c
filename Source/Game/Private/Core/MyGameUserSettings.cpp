#include "Core/MyGameUserSettings.h"

#include "Core/GameStateTypes.h"
#include "Core/MyGameMode.h"
#include "Core/MyGameState.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "Sound/SoundClass.h"

UMyGameUserSettings::UMyGameUserSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMyGameUserSettings* UMyGameUserSettings::GetMyGameUserSettings()
{
	return Cast<UMyGameUserSettings>(UGameUserSettings::GetGameUserSettings());
}

UWorld* UMyGameUserSettings::GetContextWorld() const
{
	UObject* Context = WorldContextObject.Get();
	return Context && GEngine ? GEngine->GetWorldFromContextObject(Context, EGetWorldErrorMode::ReturnNull) : nullptr;
}

bool UMyGameUserSettings::IsNewGamePlusGame() const
{
	UWorld* World = GetContextWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	return GameMode && GameMode->GameType == ENewGameType::NewGamePlus;
}

int32 UMyGameUserSettings::GetDifficultyLevel() const
{
	return IsNewGamePlusGame() ? NewGamePlusDifficulty : Difficulty;
}

// The value is stored as given; readers clamp it to the tables they index.
void UMyGameUserSettings::SetDifficultyLevel(int32 Value)
{
	if (bPendingNewGamePlusDifficulty || IsNewGamePlusGame())
	{
		NewGamePlusDifficulty = Value;
		bPendingNewGamePlusDifficulty = false;
	}
	else
	{
		Difficulty = Value;
	}
	UWorld* World = GetContextWorld();
	if (AMyGameState* GameState = World ? Cast<AMyGameState>(World->GetGameState()) : nullptr)
	{
		GameState->OnDifficultyLevelChanged.Broadcast(static_cast<EGameDifficultyLevel>(Value));
	}
}

void UMyGameUserSettings::SetDifficultyLevelForNewGamePlus(int32 Value)
{
	bPendingNewGamePlusDifficulty = true;
	SetDifficultyLevel(Value);
}

UPlayerInput* UMyGameUserSettings::GetFirstPlayerInput() const
{
	UWorld* World = GetContextWorld();
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	return Controller ? Controller->PlayerInput.Get() : nullptr;
}

void UMyGameUserSettings::SetMouseInvertY(bool bValue)
{
	bMouseInvertY = bValue;
	static const FName LookUpMouse(TEXT("LookUpMouse"));
	UPlayerInput* Input = GetFirstPlayerInput();
	if (Input && Input->GetInvertAxis(LookUpMouse) != bValue)
	{
		Input->InvertAxis(LookUpMouse);
	}
}

void UMyGameUserSettings::SetGamepadInvertY(bool bValue)
{
	bGamepadInvertY = bValue;
	static const FName LookUpGamepad(TEXT("LookUpGamepad"));
	UPlayerInput* Input = GetFirstPlayerInput();
	if (Input && Input->GetInvertAxis(LookUpGamepad) == bValue)
	{
		Input->InvertAxis(LookUpGamepad);
	}
}

void UMyGameUserSettings::CacheSoundClassBaseVolumes()
{
	const USoundClass* Classes[] = {SoundClassSFX, SoundClassMusic, SoundClassVoices};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		if (Classes[Index])
		{
			SoundClassBaseVolumes[Index] = Classes[Index]->Properties.Volume;
		}
	}
}

void UMyGameUserSettings::RestoreSoundClassBaseVolumes()
{
	USoundClass* Classes[] = {SoundClassSFX, SoundClassMusic, SoundClassVoices};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		if (Classes[Index])
		{
			Classes[Index]->Properties.Volume = SoundClassBaseVolumes[Index];
		}
	}
}

float UMyGameUserSettings::GetSoundClassBaseVolume(int32 Index) const
{
	return Index >= 0 && Index < 3 ? SoundClassBaseVolumes[Index] : 1.0f;
}

namespace MyGameUserSettingsPrivate
{
constexpr int32 AntiAliasingTemporal = 2;
constexpr int32 AntiAliasingTemporalSuperResolution = 4;
}

void UMyGameUserSettings::LoadGameSettings()
{
	ApplyUpscalingSettings();
	ApplyNonResolutionSettings();
	UpdateMeshLODDistanceScale();
	if (!InitialGameSessionIntValues.Contains(EGameOption::UpscalingMethod))
	{
		InitialGameSessionIntValues.Add(EGameOption::UpscalingMethod, UpscalingMethod);
	}
}

void UMyGameUserSettings::ApplyUpscalingSettings()
{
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
		// DLSS and XeSS report no support without their vendor's hardware: temporal AA, no scale.
		break;
	}
	SetConsoleVariable(TEXT("r.AntiAliasingMethod"), FString::FromInt(AntiAliasing));
	if (bApplyScale)
	{
		SetConsoleVariable(TEXT("r.ScreenPercentage"), FString::SanitizeFloat(CustomResolutionScaleValue));
	}
}

void UMyGameUserSettings::ApplyAmdFsrSettings(bool bEnable)
{
	SetConsoleVariable(TEXT("r.FidelityFX.FSR3.Enabled"), bEnable ? TEXT("1") : TEXT("0"));
	SetConsoleVariable(TEXT("r.FidelityFX.FI.Enabled"), bEnable && bAMDFrameGeneration ? TEXT("1") : TEXT("0"));
	if (bEnable)
	{
		SetConsoleVariable(TEXT("r.FidelityFX.FSR3.QualityMode"), FString::FromInt(AmdFSR));
	}
}

void UMyGameUserSettings::UpdateMeshLODDistanceScale()
{
	UWorld* World = GetContextWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	if (!GameMode || !PlayerController)
	{
		return;
	}
	const float Scale = GameMode->bViewDistanceScaleToFov ? FieldOfView * 0.01f : 1.0f;
	PlayerController->ConsoleCommand(FString::Printf(TEXT("r.StaticMeshLODDistanceScale %s"), *FString::SanitizeFloat(Scale)));
}

bool UMyGameUserSettings::GetInitialGameSessionValueForBoolGameOption(EGameOption /*GameOption*/) const
{
	return false;
}

int32 UMyGameUserSettings::GetInitialGameSessionValueForIntGameOption(EGameOption GameOption) const
{
	const int32* Value = InitialGameSessionIntValues.Find(GameOption);
	return Value ? *Value : 0;
}

float UMyGameUserSettings::GetInitialGameSessionValueForFloatGameOption(EGameOption /*GameOption*/) const
{
	return 0.0f;
}
