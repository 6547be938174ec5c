#pragma once

// UMyGameInstance: the game's game instance, the one object that lives from start-up to shut-down
// across all map loads. It hosts the services that must survive a map change (skipping switches,
// input replay, the publisher account, the platform activity manager, a second timer manager),
// pauses the game while the application is in the background, follows the installation of
// content chunks, knows which gamepad family the player holds and which icon a key shows, and
// remembers and restores the input focus of the menus.

#include "CoreMinimal.h"
#include "Core/Settings/GameOption.h"
#include "Core/Input/GamepadImagePair.h"
#include "Core/Input/GamepadStatus.h"
#include "Core/LoadingHintTextWithAllowance.h"
#include "Engine/GameInstance.h"
#include "Tickable.h"
#include "InputCoreTypes.h"
#include "Styling/SlateBrush.h"
#include "Templates/SubclassOf.h"
#include "Templates/UniquePtr.h"
#include "TimerManager.h"

#include "MyGameInstance.generated.h"

class SWidget;
class UGameReplaySystem;
class UHUDWidget;
class UMenuUserWidget;
class UMyActivityManager;
class USkippingComponent;
class UTexture2D;
class UZelvanLogonManager;

// One focus remembered by the game instance for the menus.
struct FFocusModeCache
{
	FString Key;
	TWeakPtr<SWidget> FocusedWidget;
	// The viewport ignored game input when the record was made.
	bool bUIOnlyAtCache = false;
	// 0 = game only, 1 = game and UI, 2 = UI only.
	uint8 ModeToRestore = 0;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnLoadingScreenClosed);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInstallationFinished);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnWeaponSkinsChanged);

UCLASS(Config = Game)
class UMyGameInstance : public UGameInstance, public FTickableGameObject
{
	GENERATED_BODY()

public:
	UMyGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UMyGameInstance() override;

	// Engine step, then the engine-wide events, the chunk scan, the save index, the activity
	// manager, the movie and pad-state bindings.
	void Init() override;
	void FinishDestroy() override;

	// Console lines the instance has no command for go on to the skipping switches.
	bool CallFunctionByNameWithArguments(const TCHAR* Cmd, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec = false) override;

	// ---- Tickable ----

	// Chunk installation progress and the second timer manager.
	void Tick(float DeltaSeconds) override;

	// ---- Gamepad ----

	// Follows the hardware of the device whose input is being processed: a DualSense or
	// DualShock 4 makes the type PlayStation, an XInput pad makes it XBox. True when it changed.
	bool UpdateCurrentGamepadType();

	// 0 = XBox family (also the default), 1 = PlayStation family.
	uint8 GetCurrentGamepadType() const { return CurrentGamepadType; }

	// The key's icon for the current gamepad family; null for a key without an entry.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Gamepad")
	UTexture2D* GetGamepadIcon(const FKey& InKey) const;

	// ---- Content chunks ----

	// Which chunks exist and which are still installing; tried again each tick while the platform
	// offers no chunk installer.
	void ScanContentChunks();
	// Drops installed chunks from the pending set and recomputes the progress; the last one
	// fires OnInstallationFinished.
	void UpdateInstallationProgress();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Installation")
	int32 GetInstallationProgress() const { return InstallationProgress; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Installation")
	bool IsGameInstalled() const { return InstallationProgress == 100; }

	const TArray<int32>& GetKnownChunks() const { return KnownChunks; }
	const TSet<int32>& GetPendingChunks() const { return PendingChunks; }

	// ---- Focus ----

	// Remembers which widget has player 0's focus under CacheName (replacing an older record).
	UFUNCTION(BlueprintCallable, Category = "Focus")
	void CacheCurrentlyFocusMode(const FString& CacheName);
	// Puts back the input mode and focus remembered under CacheName and forgets the record.
	UFUNCTION(BlueprintCallable, Category = "Focus")
	void ReturnToPreviousFocusMode(const FString& CacheName);
	// Before the player controller applies a new input mode: decides which mode the current
	// record restores, from where the focus was when it was made.
	void UpdateCachedFocusMode();

	const FFocusModeCache* FindFocusModeCache(const FString& CacheName) const { return FocusModeCaches.Find(CacheName); }
	int32 GetNumFocusModeCaches() const { return FocusModeCaches.Num(); }
	const FString& GetCurrentFocusKey() const { return CurrentFocusKey; }

	// ---- Online ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Online")
	UZelvanLogonManager* GetZelvanLogonManager() const { return ZelvanLogonManager; }

	// ---- Save ----

	// The save system's buffer that outlives map loads: the last loaded save's bytes, read as the
	// previous save when a new one merges its records. Created empty on first use.
	TSharedPtr<TArray<uint8>> GetSaveBytesCache();

	// ---- Maps and timers ----

	// Full package name of the map whose load started last.
	const FString& GetLastLoadedMap() const { return LastLoadedMap; }
	// Timers that run on the instance's own tick (also across map loads).
	FTimerManager& GetSecondTimerManager() const { return *SecondTimerManager; }

	// ---- Blueprint events ----

	// The intranet screens' menu widget; implemented by the game's blueprint subclass.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "UI")
	UMenuUserWidget* GetIntranet();

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "UI")
	void MuteUISounds();

	// ---- Reflected state ----

	UPROPERTY(Config, EditAnywhere, Category = "Platform")
	TSubclassOf<UMyActivityManager> PlatformMyActivityManagerClass;

	UPROPERTY(BlueprintReadOnly, Category = "Platform")
	TObjectPtr<UMyActivityManager> MyActivityManager;

	// Kept for the platform activity flow; the instance itself never reads it.
	UPROPERTY(BlueprintReadWrite, Category = "Platform")
	bool bStartFromGameIntentChecked = false;

	// The loading movie that followed a map load has finished.
	UPROPERTY(BlueprintAssignable, Category = "Loading")
	FOnLoadingScreenClosed OnLoadingScreenClosed;

	// Every pending content chunk is installed (once).
	UPROPERTY(BlueprintAssignable, Category = "Installation")
	FOnInstallationFinished OnInstallationFinished;

	// The skin selection changed: the player's weapons put their skins on again.
	UPROPERTY(BlueprintAssignable, Category = "Skins")
	FOnWeaponSkinsChanged OnWeaponSkinsChanged;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Skipping")
	TObjectPtr<USkippingComponent> SkippingComponent;

	// The level a new game starts in.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Levels")
	FString StartingLevelName;

	// Level name remembered across a map change.
	UPROPERTY(BlueprintReadWrite, Category = "Levels")
	FName SavedLevelName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	FSlateBrush Brush;

	UPROPERTY(BlueprintReadWrite, Category = "Statistics")
	int32 PlayerDeaths = 0;

	// The main HUD widget, registered here by the HUD.
	UPROPERTY(BlueprintReadWrite, Category = "UI")
	TObjectPtr<UHUDWidget> HudWidget;

	// True from the start of a map load until the loading movie has finished.
	UPROPERTY(BlueprintReadOnly, Category = "Loading")
	bool bIsInLoadingScreen = false;

	UPROPERTY(BlueprintReadWrite, Category = "UI")
	bool bUISoundMuted = false;

	// Difficulty carried across map loads.
	UPROPERTY(BlueprintReadWrite, Category = "Difficulty")
	int32 DifficultyCache = 0;

	// Whether the game was already paused when the application lost the focus.
	UPROPERTY(BlueprintReadOnly, Category = "Focus")
	bool bWasGamePausedBeforeConstrain = false;

	// True while the application is in the background.
	UPROPERTY(BlueprintReadOnly, Category = "Focus")
	bool bIsGameConstrained = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	TMap<EGameOption, FText> OptionsDisplayNames;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Debug")
	TObjectPtr<UGameReplaySystem> ReplaySystem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamepad")
	TMap<FKey, FGamepadImagePair> GamepadIconsMapping;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Online")
	TObjectPtr<UZelvanLogonManager> ZelvanLogonManager;

private:
	// ---- Engine events ----

	void HandlePreLoadMap(const FString& MapName);
	// The replay system begins play with each loaded map and ends it before the next load.
	void HandlePostLoadMapForReplay(UWorld* World);
	void HandleMoviePlaybackFinished();
	void HandleApplicationWillDeactivate();
	void HandleApplicationHasReactivated();
	void HandleSafeFrameChanged();

	// Bound to the viewport client's pad-state event; a pad change needs nothing of the instance.
	UFUNCTION()
	void OnPadStateChanged(EGamepadStatus GamepadStatus);

	TSharedPtr<TArray<uint8>> SaveBytesCache;
	FString LastLoadedMap;
	TMap<FString, FFocusModeCache> FocusModeCaches;
	FString CurrentFocusKey;

	int32 InstallationProgress = 0;
	bool bChunkScanDone = false;
	TArray<int32> KnownChunks;
	TSet<int32> PendingChunks;

	uint8 CurrentGamepadType = 0;
	TUniquePtr<FTimerManager> SecondTimerManager;

	FString DualSenseDeviceName;
	FString DualShock4DeviceName;
	FString XInputDeviceName;
};
