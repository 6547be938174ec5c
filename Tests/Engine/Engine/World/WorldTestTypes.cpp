/*
 * Records what happens to test actors and subsystems, as counters and as text entries in one
 * shared list, and drives a game world without the engine loop. The overrides pass each call on to
 * their base class, so the engine's own behaviour is kept while tests check how often and in what
 * order things happened. The list outlives the worlds, so a test that compares all of it has to
 * reset it first. A hand-built world is created, initialised and given its actors before play
 * begins, then stepped by hand, and finally destroyed and collected.
 */
#include "WorldTestTypes.h"

#include "Components/SceneComponent.h"
#include "Engine/EngineLoop.h"
#include "Engine/Level.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/GarbageCollection.h"

TArray<FString>& FWorldTestLog::Get()
{
	static TArray<FString> Log;
	return Log;
}

TArray<FString> FWorldTestLog::NamesWith(const FString& Event)
{
	TArray<FString> Names;
	// The colon is part of the suffix, so only whole event names match. For "Leaver:EndPlay" the
	// suffix ":EndPlay" is 8 characters long and chopping it leaves "Leaver".
	const FString Suffix = FString(TEXT(":")) + Event;
	for (const FString& Entry : Get())
	{
		if (Entry.EndsWith(Suffix))
		{
			Names.Add(Entry.LeftChop(Suffix.Len()));
		}
	}
	return Names;
}

void PrintTo(const TArray<FString>& Strings, std::ostream* Stream)
{
	*Stream << "{";
	for (int32 Index = 0; Index < Strings.Num(); ++Index)
	{
		*Stream << (Index > 0 ? ", " : "") << '"' << *Strings[Index] << '"';
	}
	*Stream << "}";
}

// ---- AWorldTestActor ----

AWorldTestActor::AWorldTestActor()
{
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AWorldTestActor::PostActorCreated()
{
	Super::PostActorCreated();
	FWorldTestLog::Add(GetName() + TEXT(":PostActorCreated"));
}

void AWorldTestActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	// Keeps the value Marker has at this moment, which tells a value set before construction from
	// one set later; -1 means construction never ran.
	MarkerAtConstruction = Marker;
	FWorldTestLog::Add(GetName() + TEXT(":OnConstruction"));
}

void AWorldTestActor::PreInitializeComponents()
{
	Super::PreInitializeComponents();
	FWorldTestLog::Add(GetName() + TEXT(":PreInitializeComponents"));
}

void AWorldTestActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	FWorldTestLog::Add(GetName() + TEXT(":PostInitializeComponents"));
}

void AWorldTestActor::BeginPlay()
{
	Super::BeginPlay();
	FWorldTestLog::Add(GetName() + TEXT(":BeginPlay"));
}

void AWorldTestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	++EndPlayCount;
	LastEndPlayReason = EndPlayReason;
	// Taken before the base class ends play, so it shows the world's state on entry; the world is
	// tested first because the flag is read through it.
	bWorldTearingDownAtEndPlay = GetWorld() && GetWorld()->bIsTearingDown;
	FWorldTestLog::Add(GetName() + TEXT(":EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void AWorldTestActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++TickCount;
	LastDelta = DeltaSeconds;
	TotalDelta += DeltaSeconds;
	FWorldTestLog::Add(GetName() + TEXT(":Tick"));
	if (OnNextTick)
	{
		// The callback is moved out and the member cleared before the call, so a callback may set
		// a new OnNextTick for the following tick without having it wiped afterwards.
		TFunction<void(AWorldTestActor*)> Callback = MoveTemp(OnNextTick);
		OnNextTick = nullptr;
		Callback(this);
	}
}

void AWorldTestActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	// Tick receives only the delta, so the tick type has to be caught here, one call earlier.
	LastTickType = TickType;
	Super::TickActor(DeltaTime, TickType, ThisTickFunction);
}

// ---- Components ----

UWorldTestTickComponent::UWorldTestTickComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UWorldTestTickComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++TickCount;
	LastDelta = DeltaTime;
}

AWorldTestComponentActor::AWorldTestComponentActor()
{
	PrimaryActorTick.bCanEverTick = true;
	Ticker = CreateDefaultSubobject<UWorldTestTickComponent>(TEXT("Ticker"));
}

// ---- Subsystems ----

void UWorldTestSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	++InitializeCount;
}

void UWorldTestSubsystem::PostInitialize()
{
	Super::PostInitialize();
	++PostInitializeCount;
}

void UWorldTestSubsystem::OnWorldBeginPlay(UWorld& InWorld)
{
	Super::OnWorldBeginPlay(InWorld);
	++BeginPlayCount;
}

void UWorldTestSubsystem::Deinitialize()
{
	++DeinitializeCount;
	FWorldTestLog::Add(TEXT("WorldTestSubsystem:Deinitialize"));
	Super::Deinitialize();
}

void UWorldTestDependentSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	// The collection initialises the requested subsystem before returning it, so its count is
	// already 1 on the next line, whichever of the two the engine started with.
	Dependency = Collection.InitializeDependency<UWorldTestSubsystem>();
	bDependencyWasInitialized = Dependency && Dependency->InitializeCount == 1;
}

void UWorldTestDependentSubsystem::Deinitialize()
{
	FWorldTestLog::Add(TEXT("WorldTestDependentSubsystem:Deinitialize"));
	Super::Deinitialize();
}

void UWorldTestGameInstanceSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	++InitializeCount;
}

void UWorldTestGameInstanceSubsystem::Deinitialize()
{
	++DeinitializeCount;
	Super::Deinitialize();
}

// ---- FHandBuiltWorld ----

namespace WorldTestTypesPrivate
{
// Gives each hand-built world its own name, WorldTestMap_0, then WorldTestMap_1 and so on, so that
// no two share one.
int32 NextWorldIndex = 0;
}

FHandBuiltWorld::FHandBuiltWorld(EWorldType::Type WorldType, bool bBeginPlay)
{
	const FString Name = FString::Printf(TEXT("WorldTestMap_%d"), WorldTestTypesPrivate::NextWorldIndex++);
	World = UWorld::CreateWorld(WorldType, false, FName(*Name));
	World->InitWorld();
	World->InitializeActorsForPlay(FURL(*(FString(TEXT("/Temp/")) + Name)));
	if (bBeginPlay)
	{
		BeginPlay();
	}
}

FHandBuiltWorld::~FHandBuiltWorld()
{
	if (World)
	{
		World->DestroyWorld(false);
		World = nullptr;
	}
	// Destroying the world only releases it; the collection frees the objects, so raw pointers to
	// its actors must not be used after this.
	CollectGarbage();
}

void FHandBuiltWorld::BeginPlay()
{
	// There is no game mode to start play, so the world settings are told directly.
	if (AWorldSettings* WorldSettings = World->GetWorldSettings())
	{
		WorldSettings->NotifyBeginPlay();
	}
}

void FHandBuiltWorld::Step(int32 Frames, float DeltaSeconds)
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		// What the engine loop does each frame: timer managers tick once per frame number.
		++GFrameCounter;
		World->Tick(LEVELTICK_All, DeltaSeconds);
	}
}
