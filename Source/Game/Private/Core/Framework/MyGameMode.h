#pragma once

// AMyGameMode: the game mode of every map. It owns the dialogue player, the save manager and the
// main-menu music, spawns the AI and UI managers, runs the map's start of play (game type from the
// loaded save, begin play, match start, level music, camera settings), and carries level travel,
// the menu-block counters, the lettering sounds and the gameplay-time file.

#include "CoreMinimal.h"
#include "Core/Framework/GameModeTypes.h"
#include "Delegates/DelegateCombinations.h"
#include "GameFramework/GameModeBase.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Save/SaveTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"

#include "MyGameMode.generated.h"

class AAIGroupLeader;
class AAIManager;
class AFPPCharacter;
class AMinimapVolume;
class AMyPlayerController;
class APawn;
class APlayerController;
class AUIManager;
class UAudioComponent;
class UComicsDataAsset;
class UDataTable;
class UDialoguePlayerComponent;
class UFPPHudWidget;
class UHUDWidget;
class USaveManagerComponent;
class USoundBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFailGame, FText, Reason);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnExternalLoadGameCancelled);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnComicsFinished, UComicsDataAsset*, Comics);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGoToTheLevel, FName, LevelName);
DECLARE_MULTICAST_DELEGATE(FOnPreLevelLeave);

UCLASS(config = Game, Blueprintable)
class AMyGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AMyGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Engine hooks ----

	void PostInitProperties() override;
	void PreInitializeComponents() override;
	void PostInitializeComponents() override;
	void StartPlay() override;
	void StartToLeaveMap() override;
	void EnableInput(APlayerController* PlayerController) override;

	// ---- Configuration ----

	// Replaces the player controller class when set (a platform's own controller).
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<AMyPlayerController> PlatformPlayerControllerClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	bool bShowMinimap = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapons")
	bool bShouldCollectMultipleWeapons = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Settings")
	bool bViewDistanceScaleToFov = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	bool bAllTextsInUppercase = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	bool bIsInScreenshotMode = false;

	// Intranet cards not offered on this map.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TSet<EIntranetCard> DisabledIntranetCards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TSubclassOf<UHUDWidget> HudWidgetClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TSubclassOf<UFPPHudWidget> FPPHUDClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	FLinearColor FadedWidgetColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	FLinearColor BaseShadowColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	FVector2D BaseShadowOffset = FVector2D(0.0, 0.0);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue")
	TObjectPtr<UDialoguePlayerComponent> DialoguePlayer;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Save")
	TObjectPtr<USaveManagerComponent> SaveManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Audio")
	TObjectPtr<UAudioComponent> MainMenuAudioComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	bool bShowCursorAfterLeavingShop = false;

	// Played while a text is written letter by letter.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Audio")
	TObjectPtr<USoundBase> LetteringSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Game")
	ENewGameType GameType = ENewGameType::Default;

	UPROPERTY(BlueprintAssignable, Category = "Game")
	FOnFailGame OnFailGame;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "Save")
	FOnExternalLoadGameCancelled OnExternalLoadGameCancelled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TSubclassOf<AAIGroupLeader> DefaultLeaderClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TArray<FAIGroupLeaderClass> SpecificLeaderClass;

	UPROPERTY(BlueprintReadWrite, Category = "HUD")
	TObjectPtr<AMinimapVolume> CurrentMinimapVolume;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "Comics")
	FOnComicsFinished OnComicsFinished;

	UPROPERTY(BlueprintAssignable, Category = "Game")
	FOnGoToTheLevel OnGoToTheLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FColor NpcColor = FColor(0, 0, 0, 0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TSubclassOf<APawn> VRPawnClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TSubclassOf<APlayerController> VRControllerClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TObjectPtr<UDataTable> VRVideoQualityPresetDataTable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Platform")
	TSoftObjectPtr<UDataTable> PlatformSpecificPostProcessPerLevel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Platform")
	FPlatformSpecificSettings PlatformSpecificSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TObjectPtr<UDataTable> VRGamepadPresets;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Classes")
	TSubclassOf<AAIManager> AIManagerClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Classes")
	TSubclassOf<AUIManager> UIManagerClass;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "AI")
	TObjectPtr<AAIManager> AIManager;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "HUD")
	TObjectPtr<AUIManager> UIManager;

	// The player character found at begin play.
	UPROPERTY(BlueprintReadOnly, Category = "Player")
	TObjectPtr<AFPPCharacter> FPPCharacter;

	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> LetteringHUDSound;

	UPROPERTY(Transient)
	TObjectPtr<UAudioComponent> LetteringMenuSound;

	// Broadcast by PerformPreLevelLeave; a running cutscene destroys its sequence actor here.
	FOnPreLevelLeave OnPreLevelLeave;

	// ---- Blueprint-callable ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Dialogue")
	UDialoguePlayerComponent* GetDialoguePlayer() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "HUD")
	AUIManager* GetUIManager() const;

	// Opens LevelName unless a save is running; false when refused.
	UFUNCTION(BlueprintCallable, Category = "Game")
	bool GoToLevel(FName LevelName);

	// Opens the current map again unless a save is running.
	UFUNCTION(BlueprintCallable, Category = "Game")
	bool RestartGame();

	UFUNCTION(BlueprintCallable, Category = "Game")
	void FailGame(FText Reason, bool bForceDeath);

	UFUNCTION(BlueprintCallable, Category = "Game")
	void PerformPreLevelLeave();

	UFUNCTION(BlueprintCallable, Category = "Game")
	void ResetGameplayTimer();

	// Minigames pause on every difficulty but the hardest.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Game")
	bool ShouldPauseMinigames() const;

	UFUNCTION(BlueprintCallable, Category = "Menu")
	void BlockInGameMenu();

	UFUNCTION(BlueprintCallable, Category = "Menu")
	void UnblockInGameMenu();

	UFUNCTION(BlueprintCallable, Category = "Menu")
	void BlockIntranet();

	UFUNCTION(BlueprintCallable, Category = "Menu")
	void UnblockIntranet();

	UFUNCTION(BlueprintCallable, Category = "Audio")
	void PlayLetteringSound(bool bPlayIfPaused);

	UFUNCTION(BlueprintCallable, Category = "Audio")
	void StopLetteringSound(bool bPlayIfPaused, bool bForce);

	// ---- Menu requests (bound to input actions by the player character) ----

	void TryOpenInGameMenu();
	void TryOpenIntranet();
	void TryOpenInventory();
	void TryOpenJournal();
	void TryOpenMap();
	void TryOpenSkills();

	int32 GetInGameMenuBlockCount() const { return InGameMenuBlockCount; }
	int32 GetIntranetBlockCount() const { return IntranetBlockCount; }
	int32 GetLetteringCounter(int32 Slot) const { return Slot == 0 || Slot == 1 ? LetteringCounters[Slot] : 0; }
	bool IsFastTravelPending() const { return bPendingFastTravel; }
	double GetGameplayTimerStart() const { return GameplayTimerStart; }

	// The gameplay-time file: "<project saved folder>/GameplayTime.txt".
	static FString GetGameplayTimeFilePath();
	// Seconds held by the gameplay-time file text; 0 unless it has exactly three ':'-separated parts.
	static int64 ParseGameplayTime(const FString& Text);
	// "H:MM:SS" of a second count (hours not limited to 24).
	static FString FormatGameplayTime(int64 TotalSeconds);

	// ---- Blueprint events ----

	UFUNCTION(BlueprintImplementableEvent, Category = "Save")
	void ProbablyRightPlaceToLoadGame();

	UFUNCTION(BlueprintImplementableEvent, Category = "Menu")
	void OpenInGameMenu();

	UFUNCTION(BlueprintImplementableEvent, Category = "Menu")
	void OpenIntranet();

	UFUNCTION(BlueprintImplementableEvent, Category = "Menu")
	void OpenInventory();

	UFUNCTION(BlueprintImplementableEvent, Category = "Menu")
	void OpenJournal();

	UFUNCTION(BlueprintImplementableEvent, Category = "Menu")
	void OpenMap();

	UFUNCTION(BlueprintImplementableEvent, Category = "Menu")
	void OpenSkills();

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Menu")
	void OpenQuestEditor();

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Debug")
	void ScreenshotMode(bool bActivate);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Game")
	void FastTravel(FName LevelName, FName PlayerStartTag, bool bDoSave, bool bForce, bool bSavePlayerHealth);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Comics")
	void PlayComics(UComicsDataAsset* Comics, int32 StartingCard, bool bWithFade, bool bShouldPauseMusic);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Audio")
	void HandleLoadingScreenMusic(FName LevelName);

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Travels to the game state's saved level; called by the blueprint FastTravel event.
	UFUNCTION(BlueprintCallable, Category = "Game")
	bool FastTravel_Internal();

private:
	// The save manager's OnSaving: a fast travel refused during a save runs once the chapter save completes.
	UFUNCTION()
	void OnSaving(ESavingStatus SavingStatus, ESaveType SaveType);

	// Adds the time played since the timer started to the gameplay-time file.
	void UpdateGameplayTimeFile();

	// The level music and AllLevelsLoaded, at once or when engine initialisation completes.
	void StartLevelMusicAndNotify();

	// The world's real time as the gameplay timer counts it.
	double GetWorldRealTime() const;

	// Kept in double: a long session must not lose seconds to float rounding.
	double GameplayTimerStart = 0.0;
	int32 LetteringCounters[2] = {0, 0};
	bool bPendingFastTravel = false;
	int32 InGameMenuBlockCount = 0;
	int32 IntranetBlockCount = 0;
	FDelegateHandle EngineInitCompleteHandle;

public:
	// The engine's match end: the game session hears that the match ended.
	void HandleMatchHasEnded();
};
