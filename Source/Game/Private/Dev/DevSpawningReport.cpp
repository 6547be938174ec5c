/*
 * Binds to the spawners found in the world when play begins and logs their spawns and despawns,
 * stamped with a frame counter that Tick raises. Spawn point components report both events
 * themselves. For a spawn point actor only the spawn is bound, so each of its pawns is followed to
 * its own destruction, and PointPawns supplies the point's name for that second line.
 */
#include "Dev/DevSpawningReport.h"

#include "Engine/TriggerBox.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/SpawnGroup.h"
#include "LevelFlow/SpawnPoint.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "Player/FPPCharacter.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevSpawning, Log, All);

ADevSpawningReport::ADevSpawningReport(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	// Counts frames before the spawners act in them.
	PrimaryActorTick.TickGroup = TG_PrePhysics;
}

void ADevSpawningReport::BeginPlay()
{
	Super::BeginPlay();
	if (StartTrigger)
	{
		StartTrigger->OnActorBeginOverlap.AddUniqueDynamic(this, &ADevSpawningReport::OnTriggerEntered);
	}
	for (TActorIterator<AActor> It(GetWorld()); It; ++It)
	{
		TArray<USpawnPointComponent*> Components;
		It->GetComponents<USpawnPointComponent>(Components);
		for (USpawnPointComponent* Component : Components)
		{
			// AddUnique keeps one binding per handler, so a component met again would not have its
			// events logged twice.
			Component->OnActorSpawned.AddUniqueDynamic(this, &ADevSpawningReport::OnComponentSpawned);
			Component->OnActorDespawned.AddUniqueDynamic(this, &ADevSpawningReport::OnComponentDespawned);
		}
		if (ASpawnPoint* Point = Cast<ASpawnPoint>(*It))
		{
			Point->OnPawnSpawnedNative.AddUObject(this, &ADevSpawningReport::OnPointSpawned);
		}
	}
}

void ADevSpawningReport::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Events logged before the first Tick carry frame 0.
	++Frame;
}

void ADevSpawningReport::OnTriggerEntered(AActor* /*OverlappedActor*/, AActor* OtherActor)
{
	// Other actors may overlap the trigger without effect, and walking in again while the group is
	// spawning does not start it a second time.
	if (Group && Cast<AFPPCharacter>(OtherActor) && !Group->bIsSpawning)
	{
		UE_LOG(LogDevSpawning, Display, TEXT("frame %d: %s starts spawning"), Frame, *Group->GetName());
		Group->StartSpawningAllPoints();
	}
}

void ADevSpawningReport::Log(const TCHAR* What, const UObject* Spawner, const AActor* Actor) const
{
	Log(What, Spawner ? Spawner->GetName() : FString(TEXT("none")), Actor);
}

void ADevSpawningReport::Log(const TCHAR* What, const FString& Spawner, const AActor* Actor) const
{
	FString Tags;
	// A null actor yields an empty temporary array, which the loop keeps alive, so the brackets
	// stay empty. Two tags A and B come out as "A, B".
	for (const FName& Tag : Actor ? Actor->Tags : TArray<FName>())
	{
		Tags += (Tags.IsEmpty() ? TEXT("") : TEXT(", ")) + Tag.ToString();
	}
	UE_LOG(LogDevSpawning, Display, TEXT("frame %d: %s %s %s [%s]"), Frame, *Spawner, What, Actor ? *Actor->GetName() : TEXT("none"), *Tags);
}

void ADevSpawningReport::OnComponentSpawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor)
{
	Log(TEXT("spawned"), SpawnPointComponent ? SpawnPointComponent->GetOwner() : nullptr, Actor);
}

void ADevSpawningReport::OnComponentDespawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor)
{
	Log(TEXT("despawned"), SpawnPointComponent ? SpawnPointComponent->GetOwner() : nullptr, Actor);
}

void ADevSpawningReport::OnPointSpawned(ASpawnPoint* Point, APawn* Pawn)
{
	Log(TEXT("spawned"), Point, Pawn);
	if (Pawn)
	{
		// The name is stored as text, so the despawn line does not need the point to exist any
		// more.
		PointPawns.Add(Pawn, Point ? Point->GetName() : FString(TEXT("none")));
		Pawn->OnDestroyed.AddUniqueDynamic(this, &ADevSpawningReport::OnPawnGone);
	}
}

void ADevSpawningReport::OnPawnGone(AActor* Actor)
{
	const FString* Point = PointPawns.Find(Actor);
	Log(TEXT("despawned"), Point ? *Point : FString(TEXT("none")), Actor);
}
