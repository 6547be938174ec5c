#pragma once

// UWorld: the persistent level and its streamed levels, the game framework objects of a map
// (game instance, authority game mode, game state, controllers), time, the frame, spawning and
// destroying actors, timers and latent actions, and world subsystems.
//
// Start-up of a map: CreateWorld (persistent level + world settings actor) -> actors placed by the
// map loader -> InitWorld (subsystems) -> SetGameMode -> InitializeActorsForPlay -> SpawnPlayActor
// for the local player -> BeginPlay. Leaving it: DestroyWorld (or CleanupWorld).

#include "CoreTypes.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "ConvexVolume.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapResult.h"
#include "Templates/UniquePtr.h"
#include "WorldCollision.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Logging/LogMacros.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Subsystems/SubsystemCollection.h"
#include "Templates/Casts.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "World.generated.h"

class AActor;
class AController;
class AGameModeBase;
class AGameStateBase;
class APawn;
class APlayerController;
class AWorldSettings;
struct FLatentActionManager;
class FTimerManager;
class UGameInstance;
class FPhysScene;
class IInterface_PostProcessVolume;
struct FWorldAsyncTraceState;
class ULevel;
class UNavigationSystemBase;
class ULevelStreaming;
class ULocalPlayer;
class UPackage;
class UPrimitiveComponent;
class UPlayer;
class UWorld;
class UWorldSubsystem;

DECLARE_LOG_CATEGORY_EXTERN(LogWorld, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogSpawn, Log, All);

UENUM()
namespace EWorldType
{
	enum Type
	{
		None,
		// The world of a running game.
		Game,
		Editor,
		// A game world played inside the editor.
		PIE,
		EditorPreview,
		GamePreview,
		GameRPC,
		// A world kept loaded but not in use.
		Inactive,
	};
}

// How an actor is spawned: owner, instigator, name, level, flags and the collision rule.
struct FActorSpawnParameters
{
	FActorSpawnParameters();

	// What a name that is already taken does.
	enum class ESpawnActorNameMode : uint8
	{
		// The name must be free: a taken name fails the spawn (logged as an error).
		Required_Fatal,
		// The name must be free: a taken name fails the spawn with an error.
		Required_ErrorAndReturnNull,
		// The name must be free: a taken name fails the spawn quietly.
		Required_ReturnNull,
		// A taken name is made unique.
		Requested,
	};

	// None: "ClassName_N".
	FName Name;
	// An actor of the same class whose properties the new one copies (default: the class default).
	AActor* Template = nullptr;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	// The level to spawn in (default: the owner's level, else the current level).
	ULevel* OverrideLevel = nullptr;
	// Undefined: the actor's own SpawnCollisionHandlingMethod.
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride;
	ESpawnActorScaleMethod TransformScaleMethod;

	bool IsRemoteOwned() const { return bRemoteOwned; }

	// Spawn even when the rules (collision, template class) would refuse it.
	uint8 bNoFail : 1;
	// The caller finishes construction with FinishSpawning.
	uint8 bDeferConstruction : 1;
	uint8 bAllowDuringConstructionScript : 1;

	ESpawnActorNameMode NameMode = ESpawnActorNameMode::Required_Fatal;
	// RF_Transient keeps the actor out of saved maps.
	EObjectFlags ObjectFlags = RF_Transactional;

private:
	uint8 bRemoteOwned : 1;
};

// Notifications about worlds and their levels.
class FWorldDelegates
{
public:
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnLevelChanged, ULevel*, UWorld*);
	DECLARE_MULTICAST_DELEGATE_OneParam(FWorldEvent, UWorld*);
	DECLARE_MULTICAST_DELEGATE_ThreeParams(FWorldCleanupEvent, UWorld*, bool /*bSessionEnded*/, bool /*bCleanupResources*/);
	DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnWorldTickEvent, UWorld*, ELevelTick, float);
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnWorldPhysicsStep, UWorld*, float /*DeltaSeconds*/);

	// A level was added to a world's visible levels.
	static FOnLevelChanged LevelAddedToWorld;
	// A level left a world; a null level means every level of the world is going away.
	static FOnLevelChanged LevelRemovedFromWorld;
	static FWorldEvent OnPostWorldCreation;
	static FWorldEvent OnPreWorldInitialization;
	static FWorldEvent OnPostWorldInitialization;
	static FWorldCleanupEvent OnWorldCleanup;
	static FWorldCleanupEvent OnPostWorldCleanup;
	static FWorldEvent OnPreWorldFinishDestroy;
	static FOnWorldTickEvent OnWorldTickStart;
	static FOnWorldTickEvent OnWorldPreActorTick;
	// After the tick groups, timers, tickable objects and latent actions: deliveries of results
	// computed during the frame.
	static FOnWorldTickEvent OnWorldPostActorTick;
	// Between TG_StartPhysics and TG_DuringPhysics: the physics step.
	static FOnWorldPhysicsStep OnWorldPhysicsStep;

private:
	FWorldDelegates() = default;
};

using FConstPlayerControllerIterator = TArray<TWeakObjectPtr<APlayerController>>::TConstIterator;
using FConstControllerIterator = TArray<TWeakObjectPtr<AController>>::TConstIterator;

UCLASS()
class UWorld : public UObject
{
	GENERATED_BODY()

public:
	// What InitWorld sets up.
	struct InitializationValues
	{
		InitializationValues()
			: bInitializeScenes(true)
			, bCreatePhysicsScene(true)
			, bCreateNavigation(true)
			, bCreateAISystem(true)
			, bShouldSimulatePhysics(true)
			, bEnableTraceCollision(false)
		{
		}

		bool bInitializeScenes;
		bool bCreatePhysicsScene;
		bool bCreateNavigation;
		bool bCreateAISystem;
		bool bShouldSimulatePhysics;
		bool bEnableTraceCollision;

		InitializationValues& InitializeScenes(bool bInit) { bInitializeScenes = bInit; return *this; }
		InitializationValues& CreatePhysicsScene(bool bCreate) { bCreatePhysicsScene = bCreate; return *this; }
		InitializationValues& CreateNavigation(bool bCreate) { bCreateNavigation = bCreate; return *this; }
		InitializationValues& CreateAISystem(bool bCreate) { bCreateAISystem = bCreate; return *this; }
		InitializationValues& ShouldSimulatePhysics(bool bSimulate) { bShouldSimulatePhysics = bSimulate; return *this; }
		InitializationValues& EnableTraceCollision(bool bEnable) { bEnableTraceCollision = bEnable; return *this; }
	};

	UWorld();
	~UWorld() override;

	// ---- Creation and tear-down ----

	// A new world with its persistent level and world settings actor, in InWorldPackage (default:
	// "/Temp/<WorldName>"). The world's name is WorldName (default: the package's short name).
	static UWorld* CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None, UPackage* InWorldPackage = nullptr, bool bAddToRoot = true);

	// Makes the world usable: levels, subsystems. Once.
	void InitWorld(const InitializationValues IVS = InitializationValues());
	bool IsInitialized() const { return bIsWorldInitialized; }

	// No more spawning from here on.
	void BeginTearingDown();
	// Ends the world's session: tearing down, EndPlay of every actor (level transition), the
	// all-levels-removed notification, subsystems ended, timers cleared. Once.
	void CleanupWorld(bool bSessionEnded = true, bool bCleanupResources = true, UWorld* NewWorld = nullptr);
	// Unregisters the components of every actor of every level (after play has ended).
	void ClearWorldComponents();
	// Cleans up (with EndPlayReason for the actors) and releases the world for collection: out of
	// the root set, every object in it marked as garbage.
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr, EEndPlayReason::Type EndPlayReason = EEndPlayReason::LevelTransition);

	// ---- Levels ----

	UPROPERTY(Transient)
	ULevel* PersistentLevel = nullptr;

	ULevel* GetCurrentLevel() const { return CurrentLevel; }
	void SetCurrentLevel(ULevel* InLevel);
	// The visible levels: the persistent one first, then shown streamed levels.
	const TArray<ULevel*>& GetLevels() const { return Levels; }
	int32 GetNumLevels() const { return Levels.Num(); }
	ULevel* GetLevel(int32 Index) const { return Levels.IsValidIndex(Index) ? Levels[Index] : nullptr; }
	bool ContainsLevel(const ULevel* InLevel) const { return Levels.Contains(const_cast<ULevel*>(InLevel)); }
	// Shows InLevel (LevelAddedToWorld); false when it already is.
	bool AddLevel(ULevel* InLevel);
	// Hides InLevel (LevelRemovedFromWorld); the persistent level cannot be removed.
	bool RemoveLevel(ULevel* InLevel);

	const TArray<ULevelStreaming*>& GetStreamingLevels() const { return StreamingLevels; }
	void AddStreamingLevel(ULevelStreaming* StreamingLevelToAdd);
	bool RemoveStreamingLevel(ULevelStreaming* StreamingLevelToRemove);
	// Moves every streamed level toward its requested state (each frame does this too).
	void UpdateLevelStreaming();
	void FlushLevelStreaming() { UpdateLevelStreaming(); }
	bool IsAnyStreamingStatePending() const;
	// Streams until no streamed level has a request left (the loads a map start waits for).
	void BlockTillLevelStreamingCompleted();

	AWorldSettings* GetWorldSettings(bool bCheckStreamingPersistent = false, bool bChecked = true) const;
	float GetGravityZ() const;

	// ---- Collision and physics ----

	// The world's collision and rigid-body scene (null without one, see InitializationValues).
	FPhysScene* GetPhysicsScene() const { return PhysicsScene.Get(); }
	// Runs the physics step for this frame's delta and writes simulated bodies back to their components.
	void StepPhysics(float DeltaSeconds);

	// Whether TestActor's root shape at TestLocation/TestRotation overlaps blocking geometry; with
	// ProposedAdjustment, also a small move that would free it (zero when none is found).
	bool EncroachingBlockingGeometry(const AActor* TestActor, FVector TestLocation, FRotator TestRotation, FVector* ProposedAdjustment = nullptr);
	// Moves TestLocation to a nearby spot where TestActor's root shape is free; false when none.
	bool FindTeleportSpot(const AActor* TestActor, FVector& TestLocation, FRotator TestRotation);

	// A number naming Scene while it lives (0 when it does not): bodies that outlive their world
	// must not touch a later scene that happens to have the same address.
	static uint64 GetPhysicsSceneSerial(const FPhysScene* Scene);
	// Components whose simulated bodies move them (written back after each step).
	void AddSimulatingComponent(UPrimitiveComponent* Component);
	void RemoveSimulatingComponent(UPrimitiveComponent* Component);

	// ---- Render times ----

	// Set (the default): the end of every frame stamps the render time of each visible primitive
	// whose bounds meet a local player's view, or of every visible one while no player views this
	// world. Tests clear it and set render times by hand.
	bool bUpdatePrimitiveRenderTimes = true;
	// Registered primitives join the list the end of the frame stamps, and leave it unregistered.
	void AddRenderedPrimitive(UPrimitiveComponent* Component);
	void RemoveRenderedPrimitive(UPrimitiveComponent* Component);
	// The stamping itself (run by Tick).
	void UpdatePrimitiveRenderTimes();
	// Whether a render time stamped at LastRenderTime lies within Tolerance seconds of now, with
	// one frame of slack: during a frame the newest stamp is the previous frame's.
	bool IsRecentRenderTime(float LastRenderTime, float Tolerance) const
	{
		return TimeSeconds - double(LastRenderTime) <= double(Tolerance > 0.0f ? Tolerance : 0.0f) + double(DeltaTimeSeconds) + 1.0e-4;
	}

	bool LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// The overlaps before the first blocking hit in distance order, then that hit; true when it blocked.
	bool LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool LineTraceTestByObjectType(const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	// Every hit by the object types, nearest first (object queries have no blocking hits).
	bool LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool LineTraceTestByProfile(const FVector& Start, const FVector& End, FName ProfileName, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool LineTraceSingleByProfile(FHitResult& OutHit, const FVector& Start, const FVector& End, FName ProfileName, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool LineTraceMultiByProfile(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, FName ProfileName, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	bool SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepTestByObjectType(const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepTestByProfile(const FVector& Start, const FVector& End, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepSingleByProfile(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool SweepMultiByProfile(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool OverlapAnyTestByObjectType(const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool OverlapBlockingTestByProfile(const FVector& Pos, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool OverlapAnyTestByProfile(const FVector& Pos, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	// Every overlapping component; true when one of them blocks.
	bool OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	bool OverlapMultiByProfile(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	// The component's own shape (and its channel and responses) placed at Pos/Rot.
	bool ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UPrimitiveComponent* PrimComp, const FVector& Pos, const FQuat& Rot, const FComponentQueryParams& Params = FComponentQueryParams::DefaultComponentQueryParams, const FCollisionObjectQueryParams& ObjectQueryParams = FCollisionObjectQueryParams::DefaultObjectQueryParam) const;
	bool ComponentOverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const UPrimitiveComponent* PrimComp, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FComponentQueryParams& Params = FComponentQueryParams::DefaultComponentQueryParams, const FCollisionObjectQueryParams& ObjectQueryParams = FCollisionObjectQueryParams::DefaultObjectQueryParam) const;
	bool ComponentSweepMulti(TArray<FHitResult>& OutHits, UPrimitiveComponent* PrimComp, const FVector& Start, const FVector& End, const FQuat& Rot, const FComponentQueryParams& Params) const;

	// Asynchronous forms: answered in the next frame (before the frame's deliveries end) through
	// InDelegate with UserData; the data stays readable by handle until then.
	FTraceHandle AsyncLineTraceByChannel(EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam, const FTraceDelegate* InDelegate = nullptr, uint32 UserData = 0);
	FTraceHandle AsyncLineTraceByObjectType(EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FTraceDelegate* InDelegate = nullptr, uint32 UserData = 0);
	FTraceHandle AsyncSweepByChannel(EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam, const FTraceDelegate* InDelegate = nullptr, uint32 UserData = 0);
	FTraceHandle AsyncSweepByObjectType(EAsyncTraceType InTraceType, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FTraceDelegate* InDelegate = nullptr, uint32 UserData = 0);
	FTraceHandle AsyncOverlapByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam, const FOverlapDelegate* InDelegate = nullptr, uint32 UserData = 0);
	FTraceHandle AsyncOverlapByObjectType(const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FOverlapDelegate* InDelegate = nullptr, uint32 UserData = 0);
	// True from the request until its result has been delivered.
	bool IsTraceHandleValid(const FTraceHandle& Handle, bool bOverlapTrace) const;
	// The request's data once answered (false while pending or after delivery).
	bool QueryTraceData(const FTraceHandle& TraceHandle, FTraceDatum& OutData) const;
	bool QueryOverlapData(const FTraceHandle& TraceHandle, FOverlapDatum& OutData) const;
	// Answers the previous frame's requests and fires their delegates (the frame's deliveries).
	void ProcessAsyncCollisionQueries();

	// ---- Post process ----

	// The world's post-process volumes, kept by priority (FWorldPostProcessVolumes holds them).
	void InsertPostProcessVolume(IInterface_PostProcessVolume* InVolume);
	void RemovePostProcessVolume(IInterface_PostProcessVolume* InVolume);

	// ---- Navigation ----

	UNavigationSystemBase* GetNavigationSystem() const { return NavigationSystem; }
	void SetNavigationSystem(UNavigationSystemBase* InNavigationSystem);

	// ---- Kind of world ----

	UPROPERTY(Transient)
	TEnumAsByte<EWorldType::Type> WorldType = EWorldType::None;

	bool IsGameWorld() const;
	bool IsEditorWorld() const;
	bool IsPreviewWorld() const;
	bool IsPlayInEditor() const { return WorldType == EWorldType::PIE; }
	ENetMode GetNetMode() const { return NM_Standalone; }
	bool IsNetMode(ENetMode Mode) const { return GetNetMode() == Mode; }

	// Set once tear-down has begun: spawning is refused.
	bool bIsTearingDown = false;
	// Begin play has been dispatched to the actors (set by the world settings).
	bool bBegunPlay = false;
	// InitializeActorsForPlay has run.
	bool bActorsInitialized = false;
	// A construction script is running: spawning is refused unless allowed.
	bool bIsRunningConstructionScript = false;
	// Pauses the game whatever the pauser says.
	bool bDebugPauseExecution = false;
	// While paused, the player cameras keep updating (a photo or free camera looks around a frozen
	// world).
	bool bIsCameraMoveableWhenPaused = false;

	bool HasBegunPlay() const { return bBegunPlay; }
	bool AreActorsInitialized() const { return bActorsInitialized; }

	// The world frame runs only while this is set (the engine asks before ticking).
	void SetShouldTick(const bool bInShouldTick) { bShouldTick = bInShouldTick; }
	bool ShouldTick() const { return bShouldTick; }

	// ---- Game framework ----

	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	template<class T>
	T* GetGameInstance() const
	{
		return Cast<T>(OwningGameInstance);
	}
	void SetGameInstance(UGameInstance* NewGI) { OwningGameInstance = NewGI; }

	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	template<class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(AuthorityGameMode);
	}
	// Asks the game instance for the URL's game mode; false when there is none.
	bool SetGameMode(const FURL& InURL);

	AGameStateBase* GetGameState() const { return GameState; }
	template<class T>
	T* GetGameState() const
	{
		return Cast<T>(GameState);
	}
	void SetGameState(AGameStateBase* NewGameState) { GameState = NewGameState; }

	// Controllers register themselves when initialised and leave when destroyed.
	void AddController(AController* Controller);
	void RemoveController(AController* Controller);
	FConstControllerIterator GetControllerIterator() const { return ControllerList.CreateConstIterator(); }
	FConstPlayerControllerIterator GetPlayerControllerIterator() const { return PlayerControllerList.CreateConstIterator(); }
	int32 GetNumControllers() const { return ControllerList.Num(); }
	int32 GetNumPlayerControllers() const { return PlayerControllerList.Num(); }
	APlayerController* GetFirstPlayerController() const;
	template<class T>
	T* GetFirstPlayerController() const
	{
		return Cast<T>(GetFirstPlayerController());
	}
	ULocalPlayer* GetFirstLocalPlayerFromController() const;
	template<class T>
	T* GetFirstLocalPlayerFromController() const
	{
		return Cast<T>(GetFirstLocalPlayerFromController());
	}

	// ---- Play ----

	// Registers components and initialises every actor (game mode first, then the rest in level
	// order); with bResetTime the clocks start from zero.
	void InitializeActorsForPlay(const FURL& InURL, bool bResetTime = true);
	// Logs in a local player through the game mode (PreLogin, Login, PostLogin); null with Error on refusal.
	APlayerController* SpawnPlayActor(UPlayer* NewPlayer, ENetRole RemoteRole, const FURL& InURL, FString& Error, uint8 InNetPlayerIndex = 0);
	// Subsystems hear of it, then the game mode starts play.
	void BeginPlay();

	// The map's location and options.
	UPROPERTY(Transient)
	FURL URL;

	// "UEDPIE_0_" in play-in-editor worlds; removed from map names.
	FString StreamingLevelsPrefix;

	// The map's short name, without the streaming prefix.
	FString GetMapName() const;

	// ---- Frame and time ----

	// One frame: time, tick groups, timers, tickable objects, latent actions, deliveries, the
	// game-thread task queue, then actors destroyed this frame leave their levels.
	void Tick(ELevelTick TickType, float DeltaSeconds);
	bool IsInTick() const { return bInTick; }

	// The game is paused: the world settings have a pauser, or the debug pause is on.
	bool IsPaused() const;

	// Game time: dilated, stands still while paused.
	double GetTimeSeconds() const { return TimeSeconds; }
	// Dilated, keeps running while paused.
	double GetUnpausedTimeSeconds() const { return UnpausedTimeSeconds; }
	// Undilated and unpaused.
	double GetRealTimeSeconds() const { return RealTimeSeconds; }
	// Undilated, stands still while paused.
	double GetAudioTimeSeconds() const { return AudioTimeSeconds; }
	// This frame's game delta (dilated).
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	// This frame's undilated delta.
	float GetDeltaRealTimeSeconds() const { return DeltaRealTimeSeconds; }
	double TimeSince(double Time) const { return GetTimeSeconds() - Time; }

	FTimerManager& GetTimerManager() const;
	FLatentActionManager& GetLatentActionManager() const;

	// ---- Actors ----

	AActor* SpawnActor(UClass* InClass, FVector const* Location = nullptr, FRotator const* Rotation = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, FTransform const* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template<class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
	}
	template<class T>
	T* SpawnActor(FVector const& Location, FRotator const& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
	}
	template<class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters));
	}
	template<class T>
	T* SpawnActor(UClass* Class, FVector const& Location, FRotator const& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
	}
	template<class T>
	T* SpawnActor(UClass* Class, FTransform const& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}
	// Spawns without finishing construction: set properties, then call FinishSpawning on it.
	template<class T>
	T* SpawnActorDeferred(UClass* Class, FTransform const& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
		ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined,
		ESpawnActorScaleMethod TransformScaleMethod = ESpawnActorScaleMethod::MultiplyWithRoot)
	{
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
		SpawnInfo.TransformScaleMethod = TransformScaleMethod;
		SpawnInfo.Owner = Owner;
		SpawnInfo.Instigator = Instigator;
		SpawnInfo.bDeferConstruction = true;
		return Class ? Cast<T>(SpawnActor(Class, &Transform, SpawnInfo)) : nullptr;
	}

	// Destroyed() and EndPlay now, components unregistered and destroyed, the actor marked as
	// garbage; it leaves its level's actor list at the end of the frame. False when refused (the
	// world settings actor of a game world).
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);
	// Drops this frame's destroyed actors from their levels (the frame's last step).
	void FlushPendingDestroy();
	// Live actors of the visible levels.
	int32 GetActorCount() const;

	// ---- Subsystems ----

	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}
	template<class TSubsystemClass>
	static TSubsystemClass* GetSubsystem(const UWorld* World)
	{
		return World ? World->GetSubsystem<TSubsystemClass>() : nullptr;
	}
	template<class TSubsystemClass>
	TArray<TSubsystemClass*> GetSubsystemArray() const
	{
		return SubsystemCollection.GetSubsystemArray<TSubsystemClass>(TSubsystemClass::StaticClass());
	}

	// ---- Object ----

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
	void FinishDestroy() override;

	DECLARE_MULTICAST_DELEGATE(FOnWorldBeginPlay);
	// After the game mode started play.
	FOnWorldBeginPlay OnWorldBeginPlay;

	DECLARE_MULTICAST_DELEGATE_OneParam(FOnActorSpawned, AActor*);
	// An actor of this world finished spawning (its construction ran, deferred or not).
	FDelegateHandle AddOnActorSpawnedHandler(const FOnActorSpawned::FDelegate& Handler) { return OnActorSpawned.Add(Handler); }
	void RemoveOnActorSpawnedHandler(FDelegateHandle Handle) { OnActorSpawned.Remove(Handle); }
	void NotifyActorSpawned(AActor* Actor) { OnActorSpawned.Broadcast(Actor); }

private:
	FOnActorSpawned OnActorSpawned;

	// Game delta from the raw delta: dilation, then the world settings' frame-time limits when set.
	float ComputeGameDelta(float RawDeltaSeconds) const;
	void RouteEndPlayToActors(EEndPlayReason::Type EndPlayReason);
	// The physics scene: made by InitWorld (bodies for components registered before it), released last.
	void InitPhysicsScene();
	void ReleasePhysicsScene();
	// Every primitive of the visible levels finds what it overlaps (once actors are initialised).
	void UpdateInitialOverlaps();
	// Refuses or moves a spawn whose root would start inside blocking geometry; false refuses it.
	bool CheckSpawnCollision(const AActor* Template, ESpawnActorCollisionHandlingMethod Method, FTransform& InOutTransform);

	UPROPERTY(Transient)
	ULevel* CurrentLevel = nullptr;

	UPROPERTY(Transient)
	TArray<ULevel*> Levels;

	UPROPERTY(Transient)
	TArray<ULevelStreaming*> StreamingLevels;

	UPROPERTY(Transient)
	UGameInstance* OwningGameInstance = nullptr;

	UPROPERTY(Transient)
	AGameModeBase* AuthorityGameMode = nullptr;

	UPROPERTY(Transient)
	AGameStateBase* GameState = nullptr;

	TArray<TWeakObjectPtr<AController>> ControllerList;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllerList;
	// Destroyed this frame; they leave the level lists at the end of the frame.
	TArray<TWeakObjectPtr<AActor>> PendingDestroyActors;
	bool bHasPendingDestroy = false;

	UPROPERTY(Transient)
	UNavigationSystemBase* NavigationSystem = nullptr;

	// Owned here; created by InitWorld when the initialisation values ask for a physics scene.
	TUniquePtr<FPhysScene> PhysicsScene;
	// Asynchronous queries waiting for the next frame and answers waiting for delivery.
	TUniquePtr<FWorldAsyncTraceState> AsyncTraceState;
	TArray<TWeakObjectPtr<UPrimitiveComponent>> SimulatingComponents;
	// Registered primitives, each knowing its index (they leave when they unregister).
	TArray<UPrimitiveComponent*> RenderedPrimitives;
	// The players' view frustums of the last stamping, kept to be refilled.
	TArray<FConvexVolume> RenderViewFrustums;

	FSubsystemCollection<UWorldSubsystem> SubsystemCollection;
	FTimerManager* TimerManager = nullptr;
	FLatentActionManager* LatentActionManager = nullptr;

	double TimeSeconds = 0.0;
	double UnpausedTimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	double AudioTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.f;
	float DeltaRealTimeSeconds = 0.f;

	InitializationValues InitValues;
	bool bIsWorldInitialized = false;
	bool bShouldTick = true;
	bool bInTick = false;
	bool bCleanedUp = false;
};
