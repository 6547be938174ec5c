#pragma once

// Small reflected classes whose hooks write to one shared event log, so a test can read back the
// order in which the engine called them across map loads and unloads.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"

#include "LoopTestTypes.generated.h"

class APlayerController;

// "Who.Hook" entries in call order; the map a hook ran in is tagged by the tests themselves.
struct FLoopEventLog
{
	static TArray<FString>& Get();
	static void Add(const FString& Event);
	static void Reset() { Get().Reset(); }
	// Index of the first entry equal to Event, INDEX_NONE when absent.
	static int32 Find(const FString& Event, int32 StartIndex = 0);
	static int32 Count(const FString& Event);
};

UCLASS()
class ULoopTestComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	ULoopTestComponent();

	void OnRegister() override;
	void OnUnregister() override;
	void InitializeComponent() override;
	void UninitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	int32 NumTicks = 0;
};

UCLASS()
class ALoopTestActor : public AActor
{
	GENERATED_BODY()

public:
	ALoopTestActor();

	void PostLoad() override;
	void PostActorCreated() override;
	void OnConstruction(const FTransform& Transform) override;
	void PreInitializeComponents() override;
	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY()
	TObjectPtr<ULoopTestComponent> LoopComponent;

	// Set from the map file, so the test sees the map's property values arrive before play.
	UPROPERTY(EditAnywhere)
	int32 Marker = 0;

	int32 NumTicks = 0;

	// Input reaching the actor through its input component.
	void OnSpacePressed() { ++NumSpacePresses; }
	void OnSpaceReleased() { ++NumSpaceReleases; }
	void OnStickX(float Value) { StickX = Value; }
	int32 NumSpacePresses = 0;
	int32 NumSpaceReleases = 0;
	float StickX = 0.f;
};

UCLASS()
class ALoopTestGameState : public AGameStateBase
{
	GENERATED_BODY()

public:
	void PostInitializeComponents() override;
	void HandleBeginPlay() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

UCLASS()
class ALoopTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ALoopTestGameMode();

	void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage) override;
	void PreInitializeComponents() override;
	void PostInitializeComponents() override;
	void InitGameState() override;
	void PostLogin(APlayerController* NewPlayer) override;
	void StartPlay() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void StartToLeaveMap() override;

	// What StartPlay saw of the engine loop, and whether it deferred work to the end of start-up.
	static bool bSawMainLoopRunning;
	static int32 NumDeferredRuns;
};
