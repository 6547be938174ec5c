#pragma once

// UGlobalFunctionLibrary: the road by which gameplay code and scripts reach the framework: getters
// of the game instance, game mode, game state and its managers, the player's controller, character
// and HUD widgets; global state queries; one-call shortcuts (time dilation, music volume, fades,
// experience). Every getter finds its object afresh and returns null (or its default) when the
// world, an object on the way, or its class is not the game's. Holds no state except the
// module-wide using-controller flag and its event.

#include "CoreMinimal.h"
#include "Player/Progression/ExpType.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/TimeDilationManager.h"
#include "Internationalization/Text.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptDelegates.h"
// World queries
#include "Core/CommonDirection.h"
#include "Core/Settings/CommonScreenResolutionType.h"
#include "Core/Library/RadialImpulseParameters.h"
#include "Engine/DamageEvents.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/LatentActionManager.h"
// Dialogue shortcuts
#include "Dialogue/DialogueAdditionalSpeaker.h"
// Engine, asset and UI utilities
#include "Core/Library/MyProperty.h"
#include "Core/SubtitleCueAdapter.h"
#include "Engine/DataTableRowHandle.h"
#include "Input/Events.h"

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
// World queries
class AController;
class ANavigationData;
class APawn;
class UMyDamageType;
class UNavigationQueryFilter;
class UPrimitiveComponent;
struct FAsyncLineTraceResultSlot;
struct FTraceDatum;
struct FTraceHandle;
// Engine, asset and UI utilities
class ASkeletalMeshActor;
class UCanvas;
class UDataTable;
class UFont;
class UGridPanel;
class UImage;
class UNavArea;
class UNavModifierComponent;
class USkeletalMesh;
class USkeletalMeshComponent;
class USkyLightComponent;
class USoundWave;
class UTextureCube;
class UUserWidget;
class UWidgetComponent;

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

	// bInteriorLevel of the levels table row named like the current level; false, without a
	// warning, when there is no such row.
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

	// What a change of the flag brings about, with the flag as it is: the gamepad type, every menu
	// widget and the listeners. The key mappings' apply calls it too.
	static void RefreshUsingController(const UObject* WorldContextObject);

	// The one event of the whole program, broadcast by SetUsingController.
	static FOnUsingControllerChangeDelegate& GetOnUsingControllerChange();

	// ---- World queries: radial damage and impulse, traces, navigation, geometry, screen ----
	// (bodies in GlobalFunctionLibraryWorld.cpp)

	// Damage to every actor whose components the damage type's radial channel overlaps within
	// DamageParams' outer radius and that can be reached from Origin, once per actor with all its
	// reached components; ForcedTarget is always damaged, last. The player's own pawn takes
	// DifficultyDamageParams instead. True when some actor was damaged.
	UFUNCTION(BlueprintCallable, Category = "Damage", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "IgnoreActors"))
	static bool ApplyRadialDamageForcedTarget(const UObject* WorldContextObject, const FVector& Origin, const FRadialDamageParams& DamageParams, const FRadialDamageParams& DifficultyDamageParams, TSubclassOf<UMyDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, TArray<AActor*>& AffectedActors, AActor* ForcedTarget = nullptr, AActor* DamageCauser = nullptr, AController* InstigatedByController = nullptr);

	UFUNCTION(BlueprintCallable, Category = "Damage", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "IgnoreActors"))
	static bool ApplyRadialDamage(const UObject* WorldContextObject, const FVector& Origin, const FRadialDamageParams& DamageParams, TSubclassOf<UMyDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, TArray<AActor*>& AffectedActors, AActor* DamageCauser = nullptr, AController* InstigatedByController = nullptr);

	// Radial damage that reads as coming from an exploding item, with no instigator.
	UFUNCTION(BlueprintCallable, Category = "Damage", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "IgnoreActors"))
	static bool ApplyExplosiveDamageToAll(const UObject* WorldContextObject, const FVector& Origin, const FRadialDamageParams& DamageParams, TSubclassOf<UMyDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, TArray<AActor*>& AffectedActors);

	// Whether a blast at Origin reaches Component on TraceChannel: the component's own answer
	// when it implements the damageable check, else a trace to the centre of its bounds.
	UFUNCTION(BlueprintCallable, Category = "Damage", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "IgnoreActors"))
	static bool CheckComponentDamageable(const UObject* WorldContextObject, UPrimitiveComponent* Component, const FVector& Origin, const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel, FHitResult& OutHitResult);

	// Pushes every component of the parameters' object types in the radius once (destructibles
	// also take their damage), and the movement component that moves it.
	UFUNCTION(BlueprintCallable, Category = "Physics", meta = (WorldContext = "WorldContext"))
	static void ApplyRadialImpulse(const UObject* WorldContext, const FRadialImpulseParameters& ImpulseParams, const FVector& Origin, const AActor* Instigator, bool bIgnoreInstigator);

	// A line trace in the world's asynchronous batch; the node's output fires once the result has
	// arrived (a frame later). A node already waiting for its trace starts no second one.
	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (WorldContext = "WorldContextObject", Latent, LatentInfo = "LatentInfo", AutoCreateRefTerm = "ActorsToIgnore"))
	static void AsyncLineTraceByChannel(const UObject* WorldContextObject, FLatentActionInfo LatentInfo, FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, bool bIgnoreSelf, int32 AsyncTraceType);

	// Where the engine delivers the trace: the slot's hit becomes the first hit (or a default one).
	static void OnAsyncLineTraceDone(const FTraceHandle& TraceHandle, FTraceDatum& TraceData, TSharedRef<FAsyncLineTraceResultSlot> Slot);

	// Point projected onto the navigation data of the pawn's agent, with Extent and FilterClass.
	UFUNCTION(BlueprintCallable, Category = "Navigation", meta = (WorldContext = "WorldContext"))
	static bool ProjectPointToNavigation(const UObject* WorldContext, APawn* Pawn, const FVector& Point, FVector& Location, TSubclassOf<UNavigationQueryFilter> FilterClass, const FVector& Extent);

	UFUNCTION(BlueprintCallable, Category = "Navigation", meta = (WorldContext = "WorldContext"))
	static bool ProjectPointToNavigationNavData(const UObject* WorldContext, const ANavigationData* NavData, const FVector& Point, FVector& Location, TSubclassOf<UNavigationQueryFilter> FilterClass, const FVector& Extent);

	// Length of the path from Start to End on the pawn's navigation data; a failed search still
	// reports the length it found.
	UFUNCTION(BlueprintPure, Category = "Navigation", meta = (WorldContext = "WorldContext"))
	static bool GetNavPathLength(const UObject* WorldContext, const FVector& Start, const FVector& End, APawn* Pawn, float& PathLength);

	// A random point of the ring between the min circle (around MinRadiusCenter) and Radius, at
	// Origin's height; projected onto the pawn's navigation when asked.
	UFUNCTION(BlueprintCallable, Category = "Navigation", meta = (WorldContext = "WorldContext"))
	static FVector RandomPointInCircle(const UObject* WorldContext, const FVector& Origin, float Radius, bool& ResultOfProjectPointToNavigation, float MinRadius, FVector2D MinRadiusCenter, bool ProjetPointToNavigation, APawn* Pawn, TSubclassOf<UNavigationQueryFilter> FilterClass, FVector Extent);

	// Where the segment meets the vertical cylinder of Radius around Center (measured in the
	// horizontal plane). A zero point means none; false when there is no first point.
	UFUNCTION(BlueprintPure, Category = "Geometry")
	static bool IntersectLineCircle(const FVector& LineStart, const FVector& LineEnd, const FVector& Center, float Radius, FVector& Point0, FVector& Point1, UWorld* World = nullptr);

	// One second's step of RotationDeg degrees around SpiralCenter from StartingPosition towards
	// Goal, the radius following the share of the yaw already turned.
	UFUNCTION(BlueprintCallable, Category = "Geometry")
	static FVector CalculateNextLocationOnSpiral(const FVector& StartingPosition, const FVector& Goal, const FVector& SpiralCenter, float RotationDeg);

	UFUNCTION(BlueprintCallable, Category = "Geometry")
	static void DirectionBetweenTwoActors(AActor* Instigator, AActor* Target, ECommonDirection& CommonDirection);

	UFUNCTION(BlueprintPure, Category = "Geometry")
	static AActor* FindNearestActor(AActor* FromActor, const TArray<AActor*>& ActorsToCheck);

	// One transient mesh merged from the pawn's body parts (bFromAppearanceParts: its appearance's
	// part meshes, whose components but the first are emptied; otherwise every skeletal mesh
	// component's mesh, the components but MainMesh emptied), on the skeleton, physics asset and
	// levels of detail of MainMesh's mesh. Null without a base mesh or when nothing merged.
	UFUNCTION(BlueprintCallable, Category = "Mesh")
	static USkeletalMesh* CreateMergedMesh(APawn* Pawn, USkeletalMeshComponent* MainMesh, bool bFromAppearanceParts);

	UFUNCTION(BlueprintCallable, Category = "Geometry")
	static bool IsInRange(const FVector& TargetLocation, const FVector& CenterLocation, float Radius);

	UFUNCTION(BlueprintCallable, Category = "Geometry")
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);

	// 1 to Sides (1 for fewer than one side).
	UFUNCTION(BlueprintCallable, Category = "Random")
	static void ThrowDice(int32 Sides, int32& Result);

	// Player 0's screen position of WorldLocation, also for points behind the view (mirrored);
	// true when the point is in front.
	UFUNCTION(BlueprintCallable, Category = "Screen", meta = (WorldContext = "WorldContextObject"))
	static bool ProjectWorldLocationToScreen(const UObject* WorldContextObject, const FVector& WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative);

	// The marker position for InLocation: its screen position inside the central EdgePercent
	// rectangle, else the point of that rectangle's border in its direction.
	UFUNCTION(BlueprintPure, Category = "Screen", meta = (WorldContext = "WorldContextObject"))
	static bool FindScreenEdgeLocationForWorldLocation(const UObject* WorldContextObject, const FVector& InLocation, float EdgePercent, FVector2D& OutScreenPosition, bool& bIsOnScreen);

	UFUNCTION(BlueprintCallable, Category = "Screen", meta = (WorldContext = "WorldContextObject"))
	static bool IsActorInPlayersViewport(const UObject* WorldContextObject, AActor* ActorToCheck);

	// The class of the primary monitor's work area.
	UFUNCTION(BlueprintPure, Category = "Screen")
	static ECommonScreenResolutionType GetCommonScreenResolutionType();

	UFUNCTION(BlueprintPure, Category = "Screen")
	static ECommonScreenResolutionType GetCommonScreenResolutionTypeBasedOnResolution(FVector2D ScreenResolution);

	// ---- Dialogue shortcuts: one sequence of a dialogue data actor, played by the game mode's
	// dialogue player (bodies in GlobalFunctionLibraryDialogue.cpp). A missing piece (game mode of
	// another class, dialogue data, sequence, player, play actor) makes them do nothing; a latent
	// node then never continues. ----

	// Spoken by PlayActor.
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "AdditionalSpeakers"))
	static void PlayDialogueSequence(const TSubclassOf<AInteractiveDialogueData> Dialogue, const FName Sequence, AActor* PlayActor,
		const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, UObject* WorldContextObject);

	// The same; the node continues when the sequence ends.
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (WorldContext = "WorldContextObject", Latent, LatentInfo = "LatentInfo", AutoCreateRefTerm = "AdditionalSpeakers"))
	static void PlayDialogueSequenceDelay(const TSubclassOf<AInteractiveDialogueData> Dialogue, const FName Sequence, AActor* PlayActor,
		const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, UObject* WorldContextObject, FLatentActionInfo LatentInfo);

	// Over the radio; each speaker still in the world is named by its gameplay component and
	// coloured by its dialogue component. ID is not used.
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "AdditionalSpeakers"))
	static void PlayRadioDialogueSequence(TSubclassOf<AInteractiveDialogueData> Dialogue, int32 ID, FName Sequence, FText SpeakerName,
		UObject* WorldContextObject, TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers, bool bCanSkip);

	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (WorldContext = "WorldContextObject", Latent, LatentInfo = "LatentInfo", AutoCreateRefTerm = "AdditionalSpeakers"))
	static void PlayRadioDialogueSequenceDelay(TSubclassOf<AInteractiveDialogueData> Dialogue, int32 ID, FName Sequence, FText SpeakerName,
		UObject* WorldContextObject, FLatentActionInfo LatentInfo, TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers, bool bCanSkip);

	// Only the sequence's subtitles: its voice, animations and face animations are left out.
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (WorldContext = "WorldContextObject", AutoCreateRefTerm = "AdditionalSpeakers"))
	static void PlayTextDialogueSequence(const TSubclassOf<AInteractiveDialogueData> Dialogue, const FName Sequence,
		TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers, UObject* WorldContextObject);

	// ---- Engine, asset and UI utilities: small engine operations in one call (bodies in
	// GlobalFunctionLibraryUtilities.cpp). Null arguments do nothing or give null, None, zero, an
	// empty array or an Undefined property. ----

	// Synchronous load of the class at Path, which must derive from Class; null for an empty path.
	UFUNCTION(BlueprintCallable, Category = "Assets", meta = (DeterminesOutputType = "Class"))
	static UClass* LoadClassFromAssetPath(TSubclassOf<UObject> Class, const FString& Path);

	UFUNCTION(BlueprintCallable, Category = "Assets", meta = (DeterminesOutputType = "ObjectClass"))
	static UObject* LoadObjectFromAssetPath(TSubclassOf<UObject> ObjectClass, const FString& Path);

	// The int32, float or bool property of that name (inherited ones too); other kinds come back
	// named but Undefined.
	UFUNCTION(BlueprintPure, Category = "Properties")
	static FMyProperty LowLevelGetProperty(UObject* Object, FName PropertyName);

	// Writes the value matching the named property's own kind (Prop.Type is not consulted).
	UFUNCTION(BlueprintCallable, Category = "Properties")
	static void LowLevelSetProperty(UObject* Object, const FMyProperty& Prop);

	// The class name less its last two characters (the "_C" of a blueprint class).
	UFUNCTION(BlueprintPure, Category = "Utilities")
	static FName ClassToBlueprintName(UClass* Class);

	// A canvas of that name in the transient package, found or made once and then kept.
	UFUNCTION(BlueprintCallable, Category = "UI")
	static UCanvas* GetCanvasByName(FName CanvasName);

	// Size of Text in Font at FontSize, measured at the whole multiple of the font's legacy size
	// (a font without a legacy size measures 0 by 0).
	UFUNCTION(BlueprintCallable, Category = "UI")
	static void GetTextWidth(const UFont* Font, const FString& Text, float& Width, float& Height, int32 FontSize);

	UFUNCTION(BlueprintPure, Category = "Audio")
	static TArray<FSubtitleCueAdapter> GetSoundSubtitles(USoundWave* Sound);

	// The number of the controller that produced the event. Native only: the engine's key event
	// is not a reflected record.
	static int32 GetKeyEventControllerID(FKeyEvent KeyEvent);

	// Rows and Columns of equal fill.
	UFUNCTION(BlueprintCallable, Category = "UI")
	static void InitGridPanel(UGridPanel* Panel, int32 Rows, int32 Columns);

	// Nothing before the image's screen widget exists.
	UFUNCTION(BlueprintCallable, Category = "UI")
	static void SetBrushImageSize(UImage* Image, float X, float Y);

	// Sets the widget class and makes the component's widget again.
	UFUNCTION(BlueprintCallable, Category = "UI")
	static void WCSetWidgetClass(UWidgetComponent* Component, TSubclassOf<UUserWidget> Class);

	// The pawn's main mesh (and its current weapon's, when asked) switched to the render-on-top
	// ("UsePanini") materials at the pawn's camera's field of view.
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static void RenderMeshesOnTop(UObject* WorldContextObject, AController* Controller, bool bRenderOnTop, bool bModifyWeaponMesh);

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	static void ForceCubemapOnSkyLight(USkyLightComponent* LightComponent, UTextureCube* NewCube);

	// Destroys a component whoever owns it.
	UFUNCTION(BlueprintCallable, Category = "Utilities")
	static void ForceDestroyComponent(UActorComponent* Component);

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	static void SetAreaClassForNavModifierComponent(UNavModifierComponent* NavModifierComponent, const TSubclassOf<UNavArea>& NavArea);

	UFUNCTION(BlueprintCallable, Category = "Navigation")
	static void SetCanEverAffectNavigationForPrimitiveComponent(UPrimitiveComponent* PrimitiveComponent, bool bCanAffect);

	UFUNCTION(BlueprintCallable, Category = "Camera", meta = (WorldContext = "WorldContextObject"))
	static void SetCameraMovableWhenPause(UObject* WorldContextObject, bool bMovable);

	// Player 0 sets the landscape's level-of-detail distribution (the first level, the others),
	// then every landscape component rebuilds its render state.
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static void SetLODDistributionSettingsForLandscape(UObject* WorldContextObject, const float LOD0, const float OtherLODs);

	// Every playing sequence player stops cutting the camera; paused and stopped ones are left.
	UFUNCTION(BlueprintCallable, Category = "Cinematics")
	static void DisableCameraCutOnActiveSequencers();

	// Mesh first, then the actor.
	UFUNCTION(BlueprintCallable, Category = "Optimization")
	static void DisableTickForSkeletalActor(ASkeletalMeshActor* Actor);

	UFUNCTION(BlueprintCallable, Category = "Optimization")
	static void DisableTickForSkeletalActors(const TArray<ASkeletalMeshActor*>& Actors);

	// The actor first, then its mesh.
	UFUNCTION(BlueprintCallable, Category = "Optimization")
	static void EnableTickForSkeletalActor(ASkeletalMeshActor* Actor);

	UFUNCTION(BlueprintCallable, Category = "Optimization")
	static void EnableTickForSkeletalActors(const TArray<ASkeletalMeshActor*>& Actors);

	// Every readable row of FromDataTable into ToDataTable under its name (replacing a row there).
	UFUNCTION(BlueprintCallable, Category = "Data")
	static void AddRowsFromDTtoDT(UDataTable* FromDataTable, UDataTable* ToDataTable);

	// The player gets the board with an empty chip layout (an owned board is emptied).
	UFUNCTION(BlueprintCallable, Category = "Progression", meta = (WorldContext = "WorldContextObject"))
	static void AddWeaponUpgradeBoardToPlayer(const UObject* WorldContextObject, FDataTableRowHandle BoardHandle);

	UFUNCTION(BlueprintCallable, Category = "Detective Mode")
	static void StopDetectiveModeOutline(AActor* Actor);
};
