#pragma once

// UGlobalFunctionLibrary: the road by which gameplay code and scripts reach the framework: getters
// of the game instance, game mode, game state and its managers, the player's controller, character
// and HUD widgets; global state queries; one-call shortcuts (time dilation, music volume, fades,
// experience). Every getter finds its object afresh and returns null (or its default) when the
// world, an object on the way, or its class is not the game's. Holds no state except the
// module-wide using-controller flag and its event.

#include "CoreMinimal.h"
#include "Player/PlayerProgressionManager.h"
#include "Core/GameStateTypes.h"
#include "Core/TimeDilationManager.h"
#include "Internationalization/Text.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptDelegates.h"

#include "GlobalFunctionLibrary.generated.h"

class AActor;
class UAttributeSetBase;
class AFPPCharacter;
class AInteractiveDialogueData;
class AMyGameMode;
class AMyGameState;
class AMyPlayerController;
class APlayerController;
class UActorActivationsManager;
class UActorComponent;
class UBackpack;
class UBinkManagerComponent;
class UDialoguePlayerComponent;
class UFPPHudWidget;
class UGameAchievements;
class UGameStatistics;
class UHUDWidget;
class UMusicManagerComponent;
class UMyActivityManager;
class UMyGameInstance;
class UMyViewportClient;
class UObjectivesManager;
class UOptimizationSettings;
class UPlayerDetectiveModeManager;
class UPlayerProgressionManager;
class UPrimaryDataAsset;
class USpawningManager;

UENUM(BlueprintType)
enum class EPlatformType : uint8
{
	Windows = 0,
	XBox = 1,
	PlayStation = 2
};

UENUM(BlueprintType)
enum class EPlatformName : uint8
{
	Windows = 0,
	XBoxOne = 1,
	XBoxSeriesX = 2,
	XBoxSeriesS = 3,
	PlayStation4 = 4,
	PlayStation5 = 5
};

UENUM(BlueprintType)
enum class EGamepadType : uint8
{
	XBox = 0,
	PlayStation = 1,
	SteamController = 2,
	Switch = 3
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUsingControllerChangeDelegate, bool, bController);

UCLASS()
class UGlobalFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// ---- Framework getters ----

	UFUNCTION(BlueprintPure, Category = "Framework", meta = (WorldContext = "WorldContextObject"))
	static UMyGameInstance* GetMyGameInstance(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Framework", meta = (WorldContext = "WorldContextObject"))
	static AMyGameMode* GetMyGameMode(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Framework", meta = (WorldContext = "WorldContextObject"))
	static AMyGameState* GetMyGameState(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Framework", meta = (WorldContext = "WorldContextObject"))
	static AMyPlayerController* GetMyPlayerController(const UObject* WorldContextObject, int32 Index);

	UFUNCTION(BlueprintPure, Category = "Framework")
	static UMyViewportClient* GetMyViewportClient();

	UFUNCTION(BlueprintPure, Category = "Framework", meta = (WorldContext = "WorldContextObject"))
	static AFPPCharacter* GetFPPCharacter(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Framework", meta = (WorldContext = "WorldContextObject"))
	static UMyActivityManager* GetMyActivityManager(const UObject* WorldContextObject);

	// XBox when there is no game instance of the game's class.
	UFUNCTION(BlueprintPure, Category = "Input", meta = (WorldContext = "WorldContextObject"))
	static EGamepadType GetCurrentGamepadType(const UObject* WorldContextObject);

	// ---- Managers of the game state ----

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UBackpack* GetBackpack(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UGameStatistics* GetGameStatistics(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UGameAchievements* GetGameAchievements(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UMusicManagerComponent* GetMusicManager(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UPlayerDetectiveModeManager* GetPlayerDetectiveModeManager(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UObjectivesManager* GetObjectivesManager(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UPlayerProgressionManager* GetPlayerProgressionManager(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UActorActivationsManager* GetActorActivationsManager(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static USpawningManager* GetSpawningManager(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Managers", meta = (WorldContext = "WorldContextObject"))
	static UBinkManagerComponent* GetBinkVideoManager(const UObject* WorldContextObject);

	static UOptimizationSettings* GetOptimizationSettings(const UObject* WorldContextObject);

	// ---- HUD and dialogue ----

	UFUNCTION(BlueprintPure, Category = "HUD", meta = (WorldContext = "WorldContextObject"))
	static UHUDWidget* GetHUD(const UObject* WorldContextObject);

	// Player controller 0's HUDObject.
	static UHUDWidget* GetMyHUDObject(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "HUD", meta = (WorldContext = "WorldContextObject"))
	static UFPPHudWidget* GetHUDFPP(const UObject* WorldContextObject);

	// Player 0's character's FPPHUDWidget; what the game's own code calls.
	static UFPPHudWidget* GetFPPHUDWidget(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Dialogue", meta = (WorldContext = "WorldContextObject"))
	static UDialoguePlayerComponent* GetDialoguePlayerComponent(const UObject* WorldContextObject);

	// The dialogue data actor of that class: the game state's cached one, else the first in the
	// world, else a new one. The only getter that creates anything.
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (WorldContext = "WorldContextObject", DeterminesOutputType = "Dialogue"))
	static AInteractiveDialogueData* GetDialogue(TSubclassOf<AInteractiveDialogueData> Dialogue, const UObject* WorldContextObject);

	// ---- Difficulty and objects ----

	// The game state's difficulty; VE_Medium when there is no game state of the game's class.
	UFUNCTION(BlueprintPure, Category = "Difficulty", meta = (WorldContext = "WorldContextObject"))
	static EGameDifficultyLevel GetDifficultyLevel(const UObject* WorldContextObject);

	// The attribute set of the actor's ability system when that is the game's; else null.
	UFUNCTION(BlueprintPure, Category = "Abilities")
	static const UAttributeSetBase* GetAttributeSetBase(AActor* Actor);

	UFUNCTION(BlueprintPure, Category = "Utilities", meta = (DeterminesOutputType = "ComponentClass"))
	static UActorComponent* GetComponentByClass(AActor* Target, TSubclassOf<UActorComponent> ComponentClass);

	UFUNCTION(BlueprintPure, Category = "Utilities", meta = (DeterminesOutputType = "Class"))
	static UObject* GetDefaultObject(TSubclassOf<UObject> Class);

	// ---- Level, version and platform ----

	// The context world's name; None without a world.
	UFUNCTION(BlueprintPure, Category = "Level", meta = (WorldContext = "WorldContextObject"))
	static FName GetCurrentLevelName(const UObject* WorldContextObject);

	// "ProjectVersion" of the general project settings in the game configuration.
	UFUNCTION(BlueprintPure, Category = "Version")
	static FString GetCurrentProjectVersion();

	// The version the menus show (UCustomGameSettings), else the project version.
	UFUNCTION(BlueprintPure, Category = "Version")
	static FString GetMenuProjectVersion();

	UFUNCTION(BlueprintPure, Category = "Platform")
	static EPlatformName GetPlatform();

	UFUNCTION(BlueprintPure, Category = "Platform", meta = (WorldContext = "WorldContextObject"))
	static EPlatformType GetUsedPlatform(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "VR")
	static FName GetVRDeviceName();

	UFUNCTION(BlueprintPure, Category = "VR")
	static bool GetVREnabled();

	UFUNCTION(BlueprintPure, Category = "VR")
	static bool GetVrFlag();

	UFUNCTION(BlueprintPure, Category = "Build")
	static bool IsCheatManagerEnabled();

	UFUNCTION(BlueprintPure, Category = "Build")
	static bool IsGameInEditor();

	UFUNCTION(BlueprintPure, Category = "Build")
	static bool IsZelvanWidgetEnabledInConfig();

	UFUNCTION(BlueprintPure, Category = "Build")
	static bool AreNewGamePlusFeaturesActive();

	UFUNCTION(BlueprintPure, Category = "Build")
	static bool IsBuild();

	UFUNCTION(BlueprintPure, Category = "Build")
	static bool IsShippingBuild();

	// ---- State queries ----

	// The module-wide using-controller flag; the context is not used.
	UFUNCTION(BlueprintPure, Category = "Input", meta = (WorldContext = "WorldContextObject"))
	static bool IsUsingController(const UObject* WorldContextObject);

	// A Slate widget holds the focus of the save system's user.
	UFUNCTION(BlueprintPure, Category = "Input")
	static bool IsFocusedByWidget();

	// No world, a world tearing down, or a world whose game mode has not started play yet.
	UFUNCTION(BlueprintPure, Category = "Level", meta = (WorldContext = "WorldContextObject"))
	static bool IsWorldTearingDown(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = "Cutscene", meta = (WorldContext = "WorldContextObject"))
	static bool IsCutscenePlaying(const UObject* WorldContextObject);

	// bInteriorLevel of the levels table row named like the current level.
	UFUNCTION(BlueprintPure, Category = "Level", meta = (WorldContext = "WorldContextObject"))
	static bool IsCurrentLevelInterior(const UObject* WorldContextObject);

	// The string the text was made from, before localisation.
	UFUNCTION(BlueprintPure, Category = "Text")
	static FString GetSourceStringOfText(const FText& Text);

	// ---- Shortcuts ----

	UFUNCTION(BlueprintCallable, Category = "Time Dilation", meta = (WorldContext = "WorldContextObject"))
	static void AddTimeDilation(const UObject* WorldContextObject, ETimeDilationActions TimeDilationAction, float NewTimeDilation, bool bClearTimeDilationAfterDuration, float Duration);

	UFUNCTION(BlueprintCallable, Category = "Time Dilation", meta = (WorldContext = "WorldContextObject"))
	static void ResetTimeDilation(const UObject* WorldContextObject, ETimeDilationActions TimeDilationAction);

	UFUNCTION(BlueprintCallable, Category = "Slomo", meta = (WorldContext = "WorldContextObject"))
	static void RegainSlomoPercentage(const UObject* WorldContextObject, float SlomoPercentage);

	UFUNCTION(BlueprintCallable, Category = "Progression", meta = (WorldContext = "WorldContextObject"))
	static void AddExpPoints(const UObject* WorldContextObject, int32 exp, EExpType ExpType, bool bIsForced);

	UFUNCTION(BlueprintCallable, Category = "Bodies")
	static void CleanAllBodies();

	UFUNCTION(BlueprintCallable, Category = "Music", meta = (WorldContext = "WorldContextObject"))
	static void SetMusicVolumeMultiplier(const UObject* WorldContextObject, const float Volume, const float FadeInTime);

	UFUNCTION(BlueprintCallable, Category = "Music", meta = (WorldContext = "WorldContextObject"))
	static void ResetMusicVolumeMultiplier(const UObject* WorldContextObject, const float FadeOutTime);

	UFUNCTION(BlueprintCallable, Category = "Camera")
	static void FadeCamera(APlayerController* PlayerController, bool bEnableFading, FColor FadeColor, FVector2D FadeAlpha, float FadeTime, bool bFadeAudio);

	UFUNCTION(BlueprintCallable, Category = "Audio", meta = (WorldContext = "WorldContextObject"))
	static void FadeOutAudio(const UObject* WorldContextObject, const float ToVolume, const float FromVolume, const float Duration);

	UFUNCTION(BlueprintCallable, Category = "Audio", meta = (WorldContext = "WorldContextObject"))
	static void StopFadingOutAudio(const UObject* WorldContextObject);

	// A place for breakpoints: shows "Debug function called." on screen.
	UFUNCTION(BlueprintCallable, Category = "Debug")
	static void DebugFunction(UObject* Object, bool bBreak);

	UFUNCTION(BlueprintCallable, Category = "Editor")
	static void UpdateThumbnailOnAsset(const UPrimaryDataAsset* Asset, const float ThumbnailFOV);

	// ---- Using-controller flag ----

	// Stores the flag, refreshes the gamepad type, every menu widget and the listeners; an
	// unchanged flag only notifies when the gamepad type changed.
	static void SetUsingController(const UObject* WorldContextObject, bool bUsingController);

	// The one event of the whole program, broadcast by SetUsingController.
	static FOnUsingControllerChangeDelegate& GetOnUsingControllerChange();
};
