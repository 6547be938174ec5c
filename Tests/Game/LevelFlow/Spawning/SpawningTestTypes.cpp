/*
 * Builds the actors that the spawning suites place in a world and turns the spawners' delegates
 * into one ordered list of events. The holders point their components at the test character class,
 * while the listener's handlers all pass through Record, which stamps an entry with frame and
 * time. A suite binds the listener, lets the world run, then reads the list through Count, Actors
 * or Names. The backup message class writes to static arrays instead, so its entries outlive the
 * widget that made them.
 */
#include "SpawningTestTypes.h"

#include "AI/AIBackupComponent.h"
#include "Engine/World.h"
#include "HUD/Markers/IconWidgetComponent.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "LevelFlow/SpawnGroupComponent.h"
#include "LevelFlow/SpawnPoint.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "TestWorld.h"

ASpawningTestCharacter::ASpawningTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	GetCapsuleComponent()->InitCapsuleSize(30.f, 90.f);
	// Pawns stay where the tests put them: a despawn records exactly that spot.
	GetCharacterMovement()->GravityScale = 0.f;
	AIControllerClass = ABaseAIController::StaticClass();
	// With PlacedInWorld alone, a pawn created at run time by a spawner would get no controller.
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}

ASpawningTestPointHolder::ASpawningTestPointHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A plain actor has no root of its own, and without one it could not hold the transform it is
	// spawned at.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	SpawnPoint = CreateDefaultSubobject<USpawnPointComponent>(TEXT("SpawnPoint"));
	// Only a default: a test's Tune callback runs after this constructor and before begin-play, so
	// it can still choose another class.
	SpawnPoint->SpawnActorClass = ASpawningTestCharacter::StaticClass();
}

ASpawningTestGroupHolder::ASpawningTestGroupHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	SpawnGroup = CreateDefaultSubobject<USpawnGroupComponent>(TEXT("SpawnGroup"));
	SpawnGroup->SpawnActorClass = ASpawningTestCharacter::StaticClass();
}

ASpawningTestWall::ASpawningTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Extents are half sizes, so the wall is 40 thick along X and 1000 wide and high, centred on
	// the actor.
	Box->InitBoxExtent(FVector(20.0, 500.0, 500.0));
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionObjectType(ECC_WorldStatic);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	SetRootComponent(Box);
}

// Events without an index keep the default -1. Without a TestWorld, frame and time are both 0. The
// actor is held as a plain pointer that does not keep it alive, so compare it rather than follow
// it once the actor may be gone.
void USpawningTestListener::Record(const TCHAR* Name, AActor* Actor, int32 Index)
{
	FSpawningTestEvent Event;
	Event.Name = Name;
	Event.Actor = Actor;
	Event.Index = Index;
	Event.Frame = TestWorld ? TestWorld->GetFrameCount() : 0;
	Event.Time = TestWorld && TestWorld->GetWorld() ? TestWorld->GetWorld()->GetTimeSeconds() : 0.0;
	Events.Add(Event);
}

void USpawningTestListener::OnPointPawnSpawned(APawn* Pawn, int32 SpawnGroupIndex)
{
	Record(TEXT("point spawned"), Pawn, SpawnGroupIndex);
}

// Neither Bind method attaches this handler or the two "dead" ones; they need a binding of their
// own.
void USpawningTestListener::OnGroupPawnSpawned(APawn* Pawn, ASpawnPoint* /*SpawnPoint*/, int32 Index)
{
	Record(TEXT("group spawned"), Pawn, Index);
}

void USpawningTestListener::OnAllDeadWithIndex(int32 Index)
{
	Record(TEXT("point dead"), nullptr, Index);
}

// Also takes spawn group components. The handlers drop the component argument, so events of
// several bound components mix in one list. The fixture binds after FinishSpawning, so anything
// broadcast during that call is not recorded.
void USpawningTestListener::BindComponent(USpawnPointComponent* Component)
{
	Component->OnActorSpawned.AddDynamic(this, &USpawningTestListener::OnSpawned);
	Component->OnActorDespawned.AddDynamic(this, &USpawningTestListener::OnDespawned);
	Component->OnSpawnedActorDestroyed.AddDynamic(this, &USpawningTestListener::OnDestroyed);
	Component->OnSpawnCompleted.AddDynamic(this, &USpawningTestListener::OnSpawnCompleted);
	Component->OnDespawnCompleted.AddDynamic(this, &USpawningTestListener::OnDespawnCompleted);
}

void USpawningTestListener::BindPoint(ASpawnPoint* Point)
{
	Point->OnPawnSpawned.AddDynamic(this, &USpawningTestListener::OnPointPawnSpawned);
	Point->OnSpawnPointFinished.AddDynamic(this, &USpawningTestListener::OnPointFinished);
	Point->OnAllObjectsSpawned.AddDynamic(this, &USpawningTestListener::OnAllObjectsSpawned);
}

int32 USpawningTestListener::Count(const TCHAR* Name) const
{
	// Whole names are compared, ignoring case: "spawned" does not count "point spawned".
	return Events.FilterByPredicate([Name](const FSpawningTestEvent& Event) { return Event.Name == Name; }).Num();
}

// Keeps the recorded order and repeats. Events recorded without an actor add a null, so the length
// equals Count for the same name.
TArray<AActor*> USpawningTestListener::Actors(const TCHAR* Name) const
{
	TArray<AActor*> Result;
	for (const FSpawningTestEvent& Event : Events)
	{
		if (Event.Name == Name)
		{
			Result.Add(Event.Actor);
		}
	}
	return Result;
}

TArray<FString> USpawningTestListener::Names() const
{
	TArray<FString> Result;
	for (const FSpawningTestEvent& Event : Events)
	{
		Result.Add(Event.Name);
	}
	return Result;
}

void USpawningTestListener::OnSpawned(USpawnPointComponent* /*SpawnPointComponent*/, AActor* Actor)
{
	Record(TEXT("spawned"), Actor);
}

void USpawningTestListener::OnDespawned(USpawnPointComponent* /*SpawnPointComponent*/, AActor* Actor)
{
	Record(TEXT("despawned"), Actor);
}

void USpawningTestListener::OnDestroyed(USpawnPointComponent* /*SpawnPointComponent*/, AActor* Actor)
{
	// Stored as "died", so a query for "destroyed" finds nothing.
	Record(TEXT("died"), Actor);
}

void USpawningTestListener::OnSpawnCompleted(USpawnPointComponent* /*SpawnPointComponent*/)
{
	Record(TEXT("spawn completed"), nullptr);
}

void USpawningTestListener::OnDespawnCompleted(USpawnPointComponent* /*SpawnPointComponent*/)
{
	Record(TEXT("despawn completed"), nullptr);
}

ABackupTestCaller::ABackupTestCaller(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Backup = CreateDefaultSubobject<UAIBackupComponent>(TEXT("Backup"));
	Icon = CreateDefaultSubobject<UIconWidgetComponent>(TEXT("RoleIcon"));
	Icon->SetupAttachment(GetRootComponent());
}

// Does not call Super, so the base class's own display work is skipped. A text "Help" that hides
// itself is logged as "Help (auto)".
void UBackupTestInfo::ShowMessage_Implementation(FName /*Message*/, const FText& LocalizedMessage, UWidget* /*Parent*/, bool bAutomaticallyHide)
{
	Log().Add(LocalizedMessage.ToString() + (bAutomaticallyHide ? TEXT(" (auto)") : TEXT("")));
	const UWorld* World = GetWorld();
	// A time is added even without a world, as -1.0, so that entry i here belongs to entry i of
	// Log.
	Times().Add(World ? World->GetTimeSeconds() : -1.0);
}

void UBackupTestInfo::ManuallyHideWidget_Implementation()
{
	Log().Add(TEXT("hide"));
	const UWorld* World = GetWorld();
	Times().Add(World ? World->GetTimeSeconds() : -1.0);
}

// Lives as long as the process, so entries carry over from one test to the next unless the caller
// empties this array and Times through the returned references.
TArray<FString>& UBackupTestInfo::Log()
{
	static TArray<FString> Entries;
	return Entries;
}

TArray<double>& UBackupTestInfo::Times()
{
	static TArray<double> Entries;
	return Entries;
}
