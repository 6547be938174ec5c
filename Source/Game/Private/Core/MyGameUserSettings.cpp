/*
 * Holds the player's options and finds the live objects they concern. Every lookup of world,
 * player, HUD or game mode starts at GetContextWorld, which resolves the weak WorldContextObject,
 * so the result is null or false when no map is running and callers must test for that. Difficulty
 * has two stores: the running game type picks one for reading, and a one-shot flag can force the
 * new-game-plus one for writing. The sound-class functions share one array, so the capture has to
 * come before volumes are altered and before a restore.
 */
#include "Core/MyGameUserSettings.h"

#include "Camera/CameraComponent.h"
#include "Core/GameStateTypes.h"
#include "Core/MyGameMode.h"
#include "Core/MyGameState.h"
#include "Core/MyHUD.h"
#include "Core/MyPlayerController.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Player/FPPCharacter.h"
#include "Sound/SoundClass.h"

UMyGameUserSettings::UMyGameUserSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NotSupportedResolutions = {FIntPoint(1024, 768), FIntPoint(1152, 864)};
	BuildGameOptionTables();
}

UMyGameUserSettings* UMyGameUserSettings::GetMyGameUserSettings()
{
	return Cast<UMyGameUserSettings>(UGameUserSettings::GetGameUserSettings());
}

// ---- Where the settings act ----

UWorld* UMyGameUserSettings::GetContextWorld() const
{
	// The reference is weak, so it reads null once the object is gone; ReturnNull makes an object
	// without a world give null as well, instead of an error.
	UObject* Context = WorldContextObject.Get();
	return Context && GEngine ? GEngine->GetWorldFromContextObject(Context, EGetWorldErrorMode::ReturnNull) : nullptr;
}

bool UMyGameUserSettings::IsNewGamePlusGame() const
{
	UWorld* World = GetContextWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	// The authoritative game mode exists only on a server or in a standalone game; elsewhere this
	// answers false and the ordinary Difficulty is used.
	return GameMode && GameMode->GameType == ENewGameType::NewGamePlus;
}

UPlayerInput* UMyGameUserSettings::GetFirstPlayerInput() const
{
	UWorld* World = GetContextWorld();
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	return Controller ? Controller->PlayerInput.Get() : nullptr;
}

UHUDWidget* UMyGameUserSettings::GetHUDWidget() const
{
	UWorld* World = GetContextWorld();
	const AMyPlayerController* Controller = World ? Cast<AMyPlayerController>(World->GetFirstPlayerController()) : nullptr;
	return Controller ? Controller->HUDObject.Get() : nullptr;
}

AFPPCharacter* UMyGameUserSettings::GetPlayerCharacter() const
{
	UWorld* World = GetContextWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	return GameMode ? GameMode->FPPCharacter.Get() : nullptr;
}

UFPPHudWidget* UMyGameUserSettings::GetPlayerHUDWidget() const
{
	// This widget hangs on the character, reached through the game mode, while GetHUDWidget goes
	// through the first player controller, so one can be null while the other is there.
	const AFPPCharacter* Character = GetPlayerCharacter();
	return Character ? Character->FPPHUDWidget.Get() : nullptr;
}

AMyHUD* UMyGameUserSettings::GetMyHUD() const
{
	UWorld* World = GetContextWorld();
	const APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	return Controller ? Controller->GetHUD<AMyHUD>() : nullptr;
}

void UMyGameUserSettings::ApplyFieldOfViewToPlayerCamera(float Value) const
{
	const AFPPCharacter* Character = GetPlayerCharacter();
	if (Character && Character->Camera)
	{
		// Changes the live camera only; the stored FieldOfView is left alone.
		Character->Camera->SetFieldOfView(Value);
	}
}

int32 UMyGameUserSettings::GetWindowMode() const
{
	// Engine numbering: 0 fullscreen, 1 windowed fullscreen, 2 windowed. SetWindowMode takes the
	// same numbers.
	return static_cast<int32>(GetFullscreenMode());
}

// ---- Setters with side effects ----

void UMyGameUserSettings::SetCompassVisible(bool bValue)
{
	bCompassVisible = bValue;
}

void UMyGameUserSettings::SetDamageIndicatorVisible(bool bValue)
{
	bDamageIndicatorVisible = bValue;
}

void UMyGameUserSettings::SetExperienceBarVisible(bool bValue)
{
	bExperienceBarVisible = bValue;
}

void UMyGameUserSettings::SetQuestListVisible(bool bValue)
{
	bQuestListVisible = bValue;
}

void UMyGameUserSettings::SetDetectionSliderVisible(bool bValue)
{
	bDetectionSliderVisible = bValue;
}

void UMyGameUserSettings::SetHealthBarVisibility(float Value)
{
	HealthBarVisibility = Value;
}

void UMyGameUserSettings::SetWeaponsBarVisibility(float Value)
{
	WeaponsBarVisibility = Value;
}

void UMyGameUserSettings::SetViewSensitivityX(float Value)
{
	ViewSensitivityX = Value;
}

void UMyGameUserSettings::SetViewSensitivityY(float Value)
{
	ViewSensitivityY = Value;
}

void UMyGameUserSettings::SetImmersivePresetValue(int32 Value)
{
	ImmersivePresetValue = Value;
}

void UMyGameUserSettings::SetGammaLevel(float Value)
{
	Gamma = Value;
}

int32 UMyGameUserSettings::GetDifficultyLevel() const
{
	return IsNewGamePlusGame() ? NewGamePlusDifficulty : Difficulty;
}

// The value is stored as given; readers clamp it to the tables they index.
void UMyGameUserSettings::SetDifficultyLevel(int32 Value)
{
	// The pending flag wins over the running game type and is cleared once used. In an ordinary
	// game SetDifficultyLevelForNewGamePlus(2) thus sets NewGamePlusDifficulty to 2 and leaves
	// Difficulty alone, while a following SetDifficultyLevel(1) goes to Difficulty again.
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
	// The broadcast carries the value just stored, whichever field took it, even if it equals the
	// old one. Without a world, or with another game state class, the store still holds and nobody
	// is told.
	if (AMyGameState* GameState = World ? Cast<AMyGameState>(World->GetGameState()) : nullptr)
	{
		GameState->OnDifficultyLevelChanged.Broadcast(static_cast<EGameDifficultyLevel>(Value));
	}
}

void UMyGameUserSettings::SetDifficultyLevelForNewGamePlus(int32 Value)
{
	// Has to be set before the call below, which reads and clears it.
	bPendingNewGamePlusDifficulty = true;
	SetDifficultyLevel(Value);
}

void UMyGameUserSettings::SetFramerateLimitToSaved()
{
	// Only hands the saved limit to the engine's settings; the frame rate follows when the
	// non-resolution settings are next applied.
	SetFrameRateLimit(SavedFramerateLimit);
}

void UMyGameUserSettings::AddPistolSkinRowName(FName RowName)
{
	PistolSkinRowNames.Add(RowName);
}

void UMyGameUserSettings::ClearPistolSkinRowNames()
{
	PistolSkinRowNames.Empty();
}

TArray<FName> UMyGameUserSettings::GetPistolSkinRowNames() const
{
	return PistolSkinRowNames;
}

void UMyGameUserSettings::ApplySettingsToSaveSlot()
{
}

void UMyGameUserSettings::GameUserSettingsSaved()
{
}

// ---- Sound classes ----

void UMyGameUserSettings::CacheSoundClassBaseVolumes()
{
	// The order SFX, music, voices fixes the array indices 0, 1, 2; RestoreSoundClassBaseVolumes
	// and GetSoundClassBaseVolume rely on the same order.
	const USoundClass* Classes[] = {SoundClassSFX, SoundClassMusic, SoundClassVoices};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// An unset class keeps its slot's earlier value, which is 1.0 at the start.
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
			// Without an earlier capture this writes the slots' initial 1.0.
			Classes[Index]->Properties.Volume = SoundClassBaseVolumes[Index];
		}
	}
}

float UMyGameUserSettings::GetSoundClassBaseVolume(int32 Index) const
{
	return Index >= 0 && Index < 3 ? SoundClassBaseVolumes[Index] : 1.0f;
}

// ---- Resets ----

void UMyGameUserSettings::SetToDefaults()
{
}

void UMyGameUserSettings::SetToDefaultsAudio()
{
}

void UMyGameUserSettings::SetToDefaultsControls()
{
}

void UMyGameUserSettings::SetToDefaultsGamepad()
{
}

void UMyGameUserSettings::SetToDefaultsGameplay()
{
}

void UMyGameUserSettings::SetToDefaultsPresets()
{
}

void UMyGameUserSettings::SetToDefaultsVR()
{
}
