#pragma once

// Actors, components and subsystems that write what happens to them into one shared log, and a
// hand-built game world (no engine loop) for the world suite.

#include "CoreMinimal.h"

#include <ostream>
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/WorldSubsystem.h"

#include "WorldTestTypes.generated.h"

// Entries are "Name:Event" in the order they happened.
struct FWorldTestLog
{
	static TArray<FString>& Get();
	static void Add(const FString& Entry) { Get().Add(Entry); }
	static void Reset() { Get().Reset(); }
	// Entries that end with ":Event" (the names, in order).
	static TArray<FString> NamesWith(const FString& Event);
};

// Readable failures for lists of log entries and names.
void PrintTo(const TArray<FString>& Strings, std::ostream* Stream);

UCLASS()
class AWorldTestActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTestActor();

	UPROPERTY()
	int32 Marker = 0;

	int32 MarkerAtConstruction = -1;
	int32 TickCount = 0;
	float LastDelta = 0.f;
	float TotalDelta = 0.f;
	ELevelTick LastTickType = LEVELTICK_All;
	int32 EndPlayCount = 0;
	EEndPlayReason::Type LastEndPlayReason = EEndPlayReason::Quit;
	bool bWorldTearingDownAtEndPlay = false;
	// Run inside this actor's next tick, then cleared.
	TFunction<void(AWorldTestActor*)> OnNextTick;

	void PostActorCreated() override;
	void OnConstruction(const FTransform& Transform) override;
	void PreInitializeComponents() override;
	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;
	void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

// Ticks and counts, nothing else (no components): for worlds with very many actors.
UCLASS()
class AWorldTestBareActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTestBareActor() { PrimaryActorTick.bCanEverTick = true; }

	int32 TickCount = 0;

	void Tick(float DeltaSeconds) override
	{
		Super::Tick(DeltaSeconds);
		++TickCount;
	}
};

UCLASS()
class AWorldTestChildActor : public AWorldTestActor
{
	GENERATED_BODY()
};

UCLASS(Abstract)
class AWorldTestAbstractActor : public AActor
{
	GENERATED_BODY()
};

UCLASS()
class UWorldTestTickComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UWorldTestTickComponent();

	int32 TickCount = 0;
	float LastDelta = 0.f;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

// An actor with a ticking component, to see the component tick with its owner's dilation.
UCLASS()
class AWorldTestComponentActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTestComponentActor();

	UPROPERTY()
	UWorldTestTickComponent* Ticker = nullptr;
};

UCLASS()
class UWorldTestSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	int32 InitializeCount = 0;
	int32 PostInitializeCount = 0;
	int32 BeginPlayCount = 0;
	int32 DeinitializeCount = 0;

	void Initialize(FSubsystemCollectionBase& Collection) override;
	void PostInitialize() override;
	void OnWorldBeginPlay(UWorld& InWorld) override;
	void Deinitialize() override;
};

// Asks for UWorldTestSubsystem while initialising, so that one is made first.
UCLASS()
class UWorldTestDependentSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	UWorldTestSubsystem* Dependency = nullptr;
	bool bDependencyWasInitialized = false;

	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;
};

UCLASS()
class UWorldTestRefusedSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	bool ShouldCreateSubsystem(UObject* /*Outer*/) const override { return false; }
};

UCLASS(Abstract)
class UWorldTestAbstractSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()
};

UCLASS()
class UWorldTestGameInstanceSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	int32 InitializeCount = 0;
	int32 DeinitializeCount = 0;

	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;
};

// A game world built by hand: created, initialised, its actors initialised and (by default) play
// begun through the world settings, as a map start-up does without a game mode.
class FHandBuiltWorld
{
public:
	explicit FHandBuiltWorld(EWorldType::Type WorldType = EWorldType::Game, bool bBeginPlay = true);
	~FHandBuiltWorld();

	FHandBuiltWorld(const FHandBuiltWorld&) = delete;
	FHandBuiltWorld& operator=(const FHandBuiltWorld&) = delete;

	UWorld* operator->() const { return World; }
	UWorld* Get() const { return World; }

	template<class T>
	T* Spawn(const FActorSpawnParameters& Params = FActorSpawnParameters(), UClass* Class = T::StaticClass())
	{
		return Cast<T>(World->SpawnActor(Class, nullptr, nullptr, Params));
	}

	// Frames of DeltaSeconds.
	void Step(int32 Frames = 1, float DeltaSeconds = 1.f / 60.f);
	void BeginPlay();

private:
	UWorld* World = nullptr;
};
