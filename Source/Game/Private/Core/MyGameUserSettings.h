#pragma once

// UMyGameUserSettings: the game's user-settings object, the engine's settings object of the run
// (set as its GameUserSettingsClassName). It holds the player's options, and the world and sound
// classes they act on.

#include "CoreMinimal.h"
#include "Core/GameOption.h"
#include "Core/UserSettingsTypes.h"
#include "GameFramework/GameUserSettings.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

#include "MyGameUserSettings.generated.h"

class UPlayerInput;
class USoundClass;

UCLASS(Config = GameUserSettings, BlueprintType)
class UMyGameUserSettings : public UGameUserSettings
{
	GENERATED_BODY()

public:
	UMyGameUserSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine's settings object when it is of this class, else null.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	static UMyGameUserSettings* GetMyGameUserSettings();

	// ---- Difficulty ----

	// NewGamePlusDifficulty in a new-game-plus game, else Difficulty.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Gameplay")
	int32 GetDifficultyLevel() const;
	// Stores the difficulty of the running game type, then the game state announces it.
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetDifficultyLevel(int32 Value);
	// As SetDifficultyLevel, always for the new-game-plus difficulty.
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetDifficultyLevelForNewGamePlus(int32 Value);

	// ---- Camera and controls ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Video")
	float GetFOV() const { return FieldOfView; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Video")
	float GetBaseMinFOV() const { return BaseMinFieldOfView; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Video")
	float GetBaseMaxFOV() const { return BaseMaxFieldOfView; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Controls")
	bool GetMouseInvertY() const { return bMouseInvertY; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Controls")
	bool GetGamepadInvertY() const { return bGamepadInvertY; }
	// Stores the option; the first player's "LookUpMouse" inversion is made to equal it.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetMouseInvertY(bool bValue);
	// Stores the option; the first player's "LookUpGamepad" inversion is made its opposite (the
	// gamepad look axis is defined with the other sign).
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetGamepadInvertY(bool bValue);

	// ---- Video ----

	// The map-start steps: upscaling, the non-resolution options, the mesh LOD scale, then the
	// session-start values (recorded once per settings object).
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void LoadGameSettings();
	// Console variables of the chosen upscaler.
	void ApplyUpscalingSettings();
	void ApplyAmdFsrSettings(bool bEnable);
	// The mesh LOD distance follows the field of view when the game mode asks for it.
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void UpdateMeshLODDistanceScale();

	// Values of options when the session started (only UpscalingMethod is recorded); false, 0 or
	// 0.0 for the others.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetInitialGameSessionValueForBoolGameOption(EGameOption GameOption) const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetInitialGameSessionValueForIntGameOption(EGameOption GameOption) const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetInitialGameSessionValueForFloatGameOption(EGameOption GameOption) const;

	// ---- Audio ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Audio")
	bool GetReducedPlayerFootstepsVolume() const { return bReducedPlayerFootstepsVolume; }
	UFUNCTION(BlueprintCallable, Category = "Settings|Audio")
	void SetReducedPlayerFootstepsVolume(bool bValue) { bReducedPlayerFootstepsVolume = bValue; }

	// Captures the current volumes of the SFX, music and voices classes as their base volumes.
	void CacheSoundClassBaseVolumes();
	// Gives the SFX, music and voices classes their captured base volumes back.
	void RestoreSoundClassBaseVolumes();
	// Base volume of SFX (0), music (1) or voices (2); 1 for another index.
	float GetSoundClassBaseVolume(int32 Index) const;

	// ---- Stored keys ----

	UPROPERTY(Config, SaveGame)
	int32 Difficulty = 0;
	UPROPERTY(Config, SaveGame)
	int32 NewGamePlusDifficulty = 0;
	UPROPERTY(Config, SaveGame)
	bool bReducedPlayerFootstepsVolume = false;
	UPROPERTY(Config, SaveGame)
	float FieldOfView = 90.0f;
	UPROPERTY(Config)
	float BaseMinFieldOfView = 90.0f;
	UPROPERTY(Config)
	float BaseMaxFieldOfView = 100.0f;
	UPROPERTY(Config, SaveGame)
	bool bGamepadInvertY = false;
	UPROPERTY(Config, SaveGame)
	bool bMouseInvertY = false;
	// EUpscalingMethod.
	UPROPERTY(Config, SaveGame)
	int32 UpscalingMethod = 0;
	// Screen percentage for TAA and TSR.
	UPROPERTY(Config, SaveGame)
	float CustomResolutionScaleValue = 0.0f;
	// EAmdFSRQualityMode.
	UPROPERTY(Config, SaveGame)
	int32 AmdFSR = 0;
	UPROPERTY(Config, SaveGame)
	bool bAMDFrameGeneration = false;

	// ---- What the settings act on ----

	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassSFX;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassMusic;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassVoices;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassPlayerVoices;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassPlayerFootsteps;

	// The world the settings act in (player, HUD, game state, game mode); set by the game mode.
	// Weak: the settings outlive every map.
	UPROPERTY(BlueprintReadWrite, Category = "Settings")
	TWeakObjectPtr<UObject> WorldContextObject;

	// ---- Publisher account ----

	// The account's session token. Neither Config nor SaveGame, so the settings file and the
	// slot's tagged data never hold it in the clear: UUserSettingsSaveGame stores it sealed by
	// the platform's data protection and reads it back. Never log it.
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Account")
	FString ZelvanToken;

private:
	UWorld* GetContextWorld() const;
	UPlayerInput* GetFirstPlayerInput() const;
	bool IsNewGamePlusGame() const;

	// SFX, music, voices.
	float SoundClassBaseVolumes[3] = {1.0f, 1.0f, 1.0f};
	// Set by SetDifficultyLevelForNewGamePlus for the following store.
	bool bPendingNewGamePlusDifficulty = false;

	// Recorded once per settings object, at the first LoadGameSettings.
	TMap<EGameOption, int32> InitialGameSessionIntValues;
};
