/*
 * Each hook appends one line of text to a single static event log and then calls its base class,
 * so a test can compare the call order across actors, components, game state and game mode.
 * Writing before the base call matters: hooks that the base call triggers in turn land after their
 * cause. Actor PostLoad is the exception, as it logs after the base call and skips template
 * objects. Ticks log only the first call per object. The game mode's StartPlay also decides
 * whether its "level ready" work runs at once or waits for the engine's start-up to complete.
 */
#include "LoopTestTypes.h"

#include "Engine/EngineLoop.h"
#include "Misc/CoreDelegates.h"

namespace LoopTestTypesPrivate
{
// Gives the text placed in brackets in the EndPlay entries, for example "Actor.EndPlay(Quit)". A
// value outside the five cases falls out of the switch and logs as "?".
FString ReasonName(EEndPlayReason::Type Reason)
{
	switch (Reason)
	{
	case EEndPlayReason::Destroyed: return TEXT("Destroyed");
	case EEndPlayReason::LevelTransition: return TEXT("LevelTransition");
	case EEndPlayReason::EndPlayInEditor: return TEXT("EndPlayInEditor");
	case EEndPlayReason::RemovedFromWorld: return TEXT("RemovedFromWorld");
	case EEndPlayReason::Quit: return TEXT("Quit");
	}
	return TEXT("?");
}

// True when either flag is set. PostLoad uses it to keep class defaults and archetypes out of the
// log, where they would look like actors loaded from a map.
bool IsTemplate(const UObject* Object)
{
	return Object->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject);
}
}

TArray<FString>& FLoopEventLog::Get()
{
	// Created on first use and kept for the life of the process, so entries pile up across maps
	// and tests until Reset is called.
	static TArray<FString> Events;
	return Events;
}

void FLoopEventLog::Add(const FString& Event)
{
	Get().Add(Event);
}

// Passing the previous result plus one finds the next occurrence: with entries A, B, A, Find(A, 1)
// returns 2. A negative start counts as 0, and a start past the end gives INDEX_NONE.
int32 FLoopEventLog::Find(const FString& Event, int32 StartIndex)
{
	const TArray<FString>& Events = Get();
	for (int32 Index = FMath::Max(0, StartIndex); Index < Events.Num(); ++Index)
	{
		if (Events[Index] == Event)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 FLoopEventLog::Count(const FString& Event)
{
	int32 Num = 0;
	for (const FString& Entry : Get())
	{
		Num += Entry == Event ? 1 : 0;
	}
	return Num;
}

ULoopTestComponent::ULoopTestComponent()
{
	// Without this flag the engine skips InitializeComponent for the component, and that entry
	// would be missing from the log.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void ULoopTestComponent::OnRegister()
{
	FLoopEventLog::Add(TEXT("Component.OnRegister"));
	Super::OnRegister();
}

void ULoopTestComponent::OnUnregister()
{
	FLoopEventLog::Add(TEXT("Component.OnUnregister"));
	Super::OnUnregister();
}

void ULoopTestComponent::InitializeComponent()
{
	FLoopEventLog::Add(TEXT("Component.InitializeComponent"));
	Super::InitializeComponent();
}

void ULoopTestComponent::UninitializeComponent()
{
	FLoopEventLog::Add(TEXT("Component.UninitializeComponent"));
	Super::UninitializeComponent();
}

void ULoopTestComponent::BeginPlay()
{
	FLoopEventLog::Add(TEXT("Component.BeginPlay"));
	Super::BeginPlay();
}

void ULoopTestComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FLoopEventLog::Add(TEXT("Component.EndPlay(") + LoopTestTypesPrivate::ReasonName(EndPlayReason) + TEXT(")"));
	Super::EndPlay(EndPlayReason);
}

void ULoopTestComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// The old count is tested and then raised, so the entry is written once per component while
	// NumTicks keeps counting every tick.
	if (NumTicks++ == 0)
	{
		FLoopEventLog::Add(TEXT("Component.FirstTick"));
	}
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

ALoopTestActor::ALoopTestActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	LoopComponent = CreateDefaultSubobject<ULoopTestComponent>(TEXT("LoopComponent"));
}

void ALoopTestActor::PostLoad()
{
	Super::PostLoad();
	if (!LoopTestTypesPrivate::IsTemplate(this))
	{
		FLoopEventLog::Add(TEXT("Actor.PostLoad"));
	}
}

void ALoopTestActor::PostActorCreated()
{
	FLoopEventLog::Add(TEXT("Actor.PostActorCreated"));
	Super::PostActorCreated();
}

void ALoopTestActor::OnConstruction(const FTransform& Transform)
{
	FLoopEventLog::Add(TEXT("Actor.OnConstruction"));
	Super::OnConstruction(Transform);
}

void ALoopTestActor::PreInitializeComponents()
{
	// Marker is written into the entry to show its value at this early point. If the map's value
	// had not arrived yet, the entry would read Marker=0, the default.
	FLoopEventLog::Add(FString::Printf(TEXT("Actor.PreInitializeComponents(Marker=%d)"), Marker));
	Super::PreInitializeComponents();
}

void ALoopTestActor::PostInitializeComponents()
{
	FLoopEventLog::Add(TEXT("Actor.PostInitializeComponents"));
	Super::PostInitializeComponents();
}

void ALoopTestActor::BeginPlay()
{
	FLoopEventLog::Add(TEXT("Actor.BeginPlay"));
	Super::BeginPlay();
}

void ALoopTestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FLoopEventLog::Add(TEXT("Actor.EndPlay(") + LoopTestTypesPrivate::ReasonName(EndPlayReason) + TEXT(")"));
	Super::EndPlay(EndPlayReason);
}

void ALoopTestActor::Tick(float DeltaSeconds)
{
	if (NumTicks++ == 0)
	{
		FLoopEventLog::Add(TEXT("Actor.FirstTick"));
	}
	Super::Tick(DeltaSeconds);
}

void ALoopTestGameState::PostInitializeComponents()
{
	FLoopEventLog::Add(TEXT("GameState.PostInitializeComponents"));
	Super::PostInitializeComponents();
}

void ALoopTestGameState::HandleBeginPlay()
{
	FLoopEventLog::Add(TEXT("GameState.HandleBeginPlay"));
	Super::HandleBeginPlay();
}

void ALoopTestGameState::BeginPlay()
{
	FLoopEventLog::Add(TEXT("GameState.BeginPlay"));
	Super::BeginPlay();
}

void ALoopTestGameState::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FLoopEventLog::Add(TEXT("GameState.EndPlay(") + LoopTestTypesPrivate::ReasonName(EndPlayReason) + TEXT(")"));
	Super::EndPlay(EndPlayReason);
}

// Both belong to the class and so outlast any one map's game mode. The flag is overwritten by each
// StartPlay, while the counter adds up over deferred runs.
bool ALoopTestGameMode::bSawMainLoopRunning = false;
int32 ALoopTestGameMode::NumDeferredRuns = 0;

ALoopTestGameMode::ALoopTestGameMode()
{
	// Selects the logging game state for this mode; with another class there would be no
	// "GameState." entries.
	GameStateClass = ALoopTestGameState::StaticClass();
}

void ALoopTestGameMode::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
	FLoopEventLog::Add(TEXT("GameMode.InitGame(") + MapName + TEXT(")"));
	Super::InitGame(MapName, Options, ErrorMessage);
}

void ALoopTestGameMode::PreInitializeComponents()
{
	FLoopEventLog::Add(TEXT("GameMode.PreInitializeComponents"));
	Super::PreInitializeComponents();
}

void ALoopTestGameMode::PostInitializeComponents()
{
	FLoopEventLog::Add(TEXT("GameMode.PostInitializeComponents"));
	Super::PostInitializeComponents();
}

void ALoopTestGameMode::InitGameState()
{
	FLoopEventLog::Add(TEXT("GameMode.InitGameState"));
	Super::InitGameState();
}

void ALoopTestGameMode::PostLogin(APlayerController* NewPlayer)
{
	FLoopEventLog::Add(TEXT("GameMode.PostLogin"));
	Super::PostLogin(NewPlayer);
}

// As a game would: work that needs the engine fully up waits for the end of start-up on the first map.
void ALoopTestGameMode::StartPlay()
{
	FLoopEventLog::Add(TEXT("GameMode.StartPlay"));
	Super::StartPlay();
	// Read after the base call, so entries written by hooks that StartPlay sets off come before
	// either "LevelReady" entry.
	bSawMainLoopRunning = FEngineLoop::IsMainLoopRunning();
	if (bSawMainLoopRunning)
	{
		FLoopEventLog::Add(TEXT("GameMode.LevelReady"));
		return;
	}
	// One binding for the whole program; it only acts for a map that asked for it.
	static bool bBound = false;
	static bool bPending = false;
	// Set on each StartPlay that comes before the main loop runs, even when the delegate is
	// already bound. Two such calls before the broadcast still give one deferred run.
	bPending = true;
	if (!bBound)
	{
		bBound = true;
		// The lambda uses only statics and captures no game mode, so it stays valid after the mode
		// that bound it is gone.
		FCoreDelegates::OnFEngineLoopInitComplete.AddLambda([]()
		{
			if (bPending)
			{
				// Cleared before the work is recorded, so a further broadcast does nothing unless
				// another StartPlay has asked again.
				bPending = false;
				++NumDeferredRuns;
				FLoopEventLog::Add(TEXT("GameMode.LevelReady(deferred)"));
			}
		});
	}
}

void ALoopTestGameMode::BeginPlay()
{
	FLoopEventLog::Add(TEXT("GameMode.BeginPlay"));
	Super::BeginPlay();
}

void ALoopTestGameMode::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FLoopEventLog::Add(TEXT("GameMode.EndPlay(") + LoopTestTypesPrivate::ReasonName(EndPlayReason) + TEXT(")"));
	Super::EndPlay(EndPlayReason);
}

void ALoopTestGameMode::StartToLeaveMap()
{
	FLoopEventLog::Add(TEXT("GameMode.StartToLeaveMap"));
	Super::StartToLeaveMap();
}
