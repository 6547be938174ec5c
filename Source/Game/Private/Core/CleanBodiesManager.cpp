/*
 * Thins out the dead bodies of the running map. NamedBodies and the per-class NamedBodyCounts
 * change together, through AddBodyToNamedList and UntrackBodyAt. Each Tick, UpdateBodies picks
 * bodies by time out of sight and distance, then EnforceBodyLimits takes more while the total or a
 * class is over its limit; both untrack a body before CleanBody disposes of it or switches it off.
 * Carcasses and frozen bodies have lists of their own. Init belongs before a map's first pass,
 * since Reset drops the world but keeps the old settings.
 */
#include "Core/CleanBodiesManager.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/Framework/MyGameState.h"
#include "Core/MapScopedState.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "Save/SaveLoadObjectInterface.h"

namespace CleanBodiesManagerPrivate
{
// The engine state the cleaner reads of a main mesh: a hidden mesh gets no render times of its
// own, so the actor's are used for it.
bool IsMeshRenderTimeStale(const USkeletalMeshComponent* Mesh)
{
	return !Mesh->IsRegistered() || !Mesh->IsVisible();
}
}

FCleanBodiesManager& FCleanBodiesManager::Get()
{
	static FCleanBodiesManager Instance;
	FMapScopedState::RegisterOnce(TEXT("CleanBodies"), [] { Instance.Reset(); });
	return Instance;
}

FCleanBodiesManager::FCleanBodiesManager() = default;

void FCleanBodiesManager::Init(const FCleanBodiesConfig& Config, UWorld* InWorld)
{
	World = InWorld;
	SetCleanBodiesConfig(Config);
	bDestroyDeadPawnsPlacedOnMap = Config.bDestroyDeadPawnsPlacedOnMap;
}

void FCleanBodiesManager::SetCleanBodiesConfig(const FCleanBodiesConfig& Config)
{
	MaxBodies = Config.MaxBodies;
	MaxBodiesInType = Config.MaxBodiesInType;
	bBlockCleanInViewport = Config.bBlockCleanInViewport;
	TimeToCleanBodyWhenNotRendered = Config.TimeToCleanBodyWhenNotRendered;
	// Kept squared so that UpdateBodies can compare distances without a square root: 3000 becomes
	// 9000000.
	DistanceFromPlayerToCleanBodySquared = Config.DistanceFromPlayerToCleanBody * Config.DistanceFromPlayerToCleanBody;
}

// Uses the class name alone, so classes that share a name share one count; a null body gives 0.
uint32 FCleanBodiesManager::GetBodyKey(const AActor* Body)
{
	const UClass* Class = Body ? Body->GetClass() : nullptr;
	return Class ? GetTypeHash(Class->GetName()) : 0u;
}

int32 FCleanBodiesManager::GetNamedBodyCount(uint32 Key) const
{
	const int32* Count = NamedBodyCounts.Find(Key);
	return Count ? *Count : 0;
}

// ---- Tracked bodies ----

void FCleanBodiesManager::AddBodyToNamedList(AActor* Body)
{
	if (!Body)
	{
		return;
	}
	const TWeakObjectPtr<AActor> WeakBody(Body);
	// A second entry would raise the class count twice for one body and make the limits bite
	// early.
	if (NamedBodies.Contains(WeakBody))
	{
		return;
	}
	NamedBodies.Add(WeakBody);
	NamedBodyCounts.FindOrAdd(GetBodyKey(Body)) += 1;
}

void FCleanBodiesManager::TrackDeadPawn(APawn* Pawn)
{
	AddBodyToNamedList(Pawn);
}

bool FCleanBodiesManager::IsTrackedDeadPawn(const APawn* Pawn) const
{
	return Pawn && NamedBodies.Contains(TWeakObjectPtr<AActor>(const_cast<APawn*>(Pawn)));
}

void FCleanBodiesManager::QueueBody(AActor* Body)
{
	AddBodyToNamedList(Body);
}

bool FCleanBodiesManager::UntrackBodyAt(int32 Index)
{
	if (!NamedBodies.IsValidIndex(Index))
	{
		return false;
	}
	if (const AActor* Body = NamedBodies[Index].Get())
	{
		if (int32* Count = NamedBodyCounts.Find(GetBodyKey(Body)))
		{
			--*Count;
		}
	}
	// The last entry moves into this slot, so a caller walking the list must look at the same
	// index again instead of advancing.
	NamedBodies.RemoveAtSwap(Index);
	return true;
}

// ---- Watched bodies ----

void FCleanBodiesManager::AddIgnoredActor(AActor* Actor)
{
	if (Actor)
	{
		IgnoredActors.Add(TWeakObjectPtr<AActor>(Actor));
	}
}

bool FCleanBodiesManager::IsIgnored(const AActor* Actor) const
{
	return Actor && IgnoredActors.Contains(TWeakObjectPtr<AActor>(const_cast<AActor*>(Actor)));
}

// ---- Carcasses ----

void FCleanBodiesManager::AddBody(AActor* Carcass)
{
	if (!Carcass)
	{
		return;
	}
	Bodies.Add(TWeakObjectPtr<AActor>(Carcass));
	if (MaxCarcasses != -1 && Bodies.Num() > MaxCarcasses)
	{
		// The new carcass is the one that goes: the older ones may still be being looted.
		Bodies.Pop();
		UPawnFunctionLibrary::DestroyActorAndChildren(Carcass);
	}
}

void FCleanBodiesManager::RemoveBody(AActor* Carcass)
{
	const int32 Index = Bodies.IndexOfByPredicate([Carcass](const TWeakObjectPtr<AActor>& Entry) { return Entry.Get() == Carcass; });
	if (Index != INDEX_NONE)
	{
		// Keeps the order of the remaining carcasses, which GetBodies promises as oldest first.
		Bodies.RemoveAt(Index);
	}
}

// ---- Frozen bodies ----

void FCleanBodiesManager::AddDeferredDestroy(AActor* Actor)
{
	if (Actor)
	{
		DeferredDestroyList.AddUnique(TWeakObjectPtr<AActor>(Actor));
	}
}

void FCleanBodiesManager::UpdateFrozenBodies()
{
	for (int32 Index = 0; Index < DeferredDestroyList.Num();)
	{
		const AActor* Body = DeferredDestroyList[Index].Get();
		if (!Body)
		{
			DeferredDestroyList.RemoveAt(Index);
			continue;
		}
		++Index;
		USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Body);
		if (!Mesh)
		{
			continue;
		}
		if (CleanBodiesManagerPrivate::IsMeshRenderTimeStale(Mesh))
		{
			Mesh->SetSimulatePhysics(true);
		}
		else if (GetTime(Body) - double(Body->GetLastRenderTime()) > double(TimeToCleanBodyWhenNotRendered))
		{
			Mesh->SetSimulatePhysics(false);
		}
	}
}

// ---- The clean-up pass ----

double FCleanBodiesManager::GetTime(const AActor* Body) const
{
	// The body's own world stands in when the manager holds none. Body may be null, as
	// EnforceBodyLimits asks for the time before it checks the entry; with no world the time is 0.
	const UWorld* TimeWorld = World.Get();
	if (!TimeWorld && Body)
	{
		TimeWorld = Body->GetWorld();
	}
	return TimeWorld ? TimeWorld->GetTimeSeconds() : 0.0;
}

bool FCleanBodiesManager::IsCandidate(const AActor* Body, double Now) const
{
	const UHealthComponent* Health = Body->FindComponentByClass<UHealthComponent>();
	if (!Health)
	{
		return true;
	}
	// A fainted AI counts as dead but may still get up: it is no body to clean yet.
	const UAiHealthComponent* AiHealth = Cast<UAiHealthComponent>(Health);
	if (AiHealth && AiHealth->IsFainted())
	{
		return false;
	}
	// The comparison is strict: a body that died at 10.0 is passed over at 13.0 and becomes a
	// candidate just after.
	return Now - double(Health->DeathTime) > double(MinimumTimeDead);
}

// A guarded body is not exempt: the passes can still take it once its render time is older than
// RecentRenderWindow. bBlockCleanInViewport puts every body under this rule, IgnoredActors single
// ones.
bool FCleanBodiesManager::IsGuarded(const AActor* Body) const
{
	return bBlockCleanInViewport || IsIgnored(Body);
}

float FCleanBodiesManager::GetMeshRenderTime(const AActor* Body)
{
	const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Body);
	return Mesh ? Mesh->GetLastRenderTime() : Body->GetLastRenderTime();
}

void FCleanBodiesManager::Tick()
{
	UpdateBodies(false);
	UpdateFrozenBodies();
}

void FCleanBodiesManager::UpdateBodies(bool bForce)
{
	for (int32 Index = 0; Index < NamedBodies.Num();)
	{
		AActor* Body = NamedBodies[Index].Get();
		if (!Body)
		{
			UntrackBodyAt(Index);
			continue;
		}
		const double Now = GetTime(Body);
		if (!IsCandidate(Body, Now))
		{
			++Index;
			continue;
		}
		const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Body);
		bool bUnseen = false;
		if (!Mesh || CleanBodiesManagerPrivate::IsMeshRenderTimeStale(Mesh))
		{
			bUnseen = !Body->WasRecentlyRendered(0.2f) && Now - double(Body->GetLastRenderTime()) > double(TimeToCleanBodyWhenNotRendered);
		}
		else
		{
			bUnseen = Now - double(Mesh->GetLastRenderTime()) > double(TimeToCleanBodyWhenNotRendered);
		}
		// Without a player pawn every body counts as far.
		const UWorld* BodyWorld = Body->GetWorld();
		const APlayerController* Player = BodyWorld ? BodyWorld->GetFirstPlayerController() : nullptr;
		const APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr;
		// Starts at the threshold itself, so the >= test below holds when there is no pawn to
		// measure from.
		double DistanceSquared = double(DistanceFromPlayerToCleanBodySquared);
		if (PlayerPawn)
		{
			const FVector Offset = PlayerPawn->GetActorLocation() - Body->GetActorLocation();
			// Height is left out: a body straight below the player is near however deep it lies.
			DistanceSquared = Offset.X * Offset.X + Offset.Y * Offset.Y;
		}
		const bool bFar = DistanceSquared >= double(DistanceFromPlayerToCleanBodySquared);
		const bool bNotRecentlyRendered = Now - double(GetMeshRenderTime(Body)) > double(RecentRenderWindow);
		// With settings of 3000 and 15 seconds, a body 4000 away goes even while in view, or after
		// more than 0.3 unrendered seconds if guarded; one 1000 away must go unrendered for more
		// than 15 seconds.
		if (bUnseen || (bFar && (!IsGuarded(Body) || bNotRecentlyRendered)))
		{
			// Untracked first, while the actor can still tell its class for the count; after
			// disposal the weak pointer may no longer resolve.
			UntrackBodyAt(Index);
			CleanBody(Body, bForce);
			continue;
		}
		++Index;
	}
	EnforceBodyLimits(bForce);
}

// Walks the list from the front until the total and the classes fit or the list ends. With limits
// of 20 and 5 and counts of 7 and 4, Excess is 2 and the total of 11 fits: the first two removable
// bodies of the larger class go, and the walk stops.
void FCleanBodiesManager::EnforceBodyLimits(bool bForce)
{
	int32 Excess = 0;
	for (const TPair<uint32, int32>& Count : NamedBodyCounts)
	{
		Excess += FMath::Max(0, Count.Value - MaxBodiesInType);
	}
	if (NamedBodies.Num() <= MaxBodies && Excess <= 0)
	{
		return;
	}
	for (int32 Index = 0; Index < NamedBodies.Num();)
	{
		AActor* Body = NamedBodies[Index].Get();
		const double Now = GetTime(Body);
		// Entries that cannot go now are stepped over, so the limits may stay exceeded until a
		// later pass.
		if (!Body || !IsCandidate(Body, Now) || (IsGuarded(Body) && Now - double(GetMeshRenderTime(Body)) <= double(RecentRenderWindow)))
		{
			++Index;
			continue;
		}
		const bool bOverType = GetNamedBodyCount(GetBodyKey(Body)) > MaxBodiesInType;
		if (bOverType)
		{
			--Excess;
		}
		// Within the total only the classes above their own limit lose bodies.
		if (NamedBodies.Num() <= MaxBodies && !bOverType)
		{
			++Index;
		}
		else
		{
			UntrackBodyAt(Index);
			CleanBody(Body, bForce);
			IgnoredActors.Remove(TWeakObjectPtr<AActor>(Body));
		}
		if (NamedBodies.Num() <= MaxBodies && Excess < 1)
		{
			return;
		}
	}
}

// Callers have untracked the body already, so one that is left in place here is not looked at
// again unless it is added anew.
void FCleanBodiesManager::CleanBody(AActor* Body, bool bForce)
{
	APawn* Pawn = Cast<APawn>(Body);
	if (!Pawn)
	{
		if (IsValid(Body) && (bForce || Body->ActorHasTag(USpawnPointComponent::SpawnedChildTag) || bDestroyDeadPawnsPlacedOnMap))
		{
			if (OnBodyCleaned)
			{
				OnBodyCleaned(Body);
			}
			Body->Destroy();
			++CleanCounter;
		}
		return;
	}
	const bool bSpawned = Pawn->ActorHasTag(USpawnPointComponent::SpawnedChildTag);
	bool bDispose = bSpawned || bForce;
	// A forced clean skips this block: it disposes of the pawn anyway and records no death.
	if (bDestroyDeadPawnsPlacedOnMap && !bForce)
	{
		bDispose = true;
		// A map-placed body that goes is recorded dead, so a load does not bring it back.
		const ISaveLoadObjectInterface* Saved = Cast<ISaveLoadObjectInterface>(Pawn->GetController());
		AMyGameState* GameState = Pawn->GetWorld() ? Pawn->GetWorld()->GetGameState<AMyGameState>() : nullptr;
		// Spawned pawns are not recorded, nor is one whose controller is missing or does not
		// implement the save interface.
		if (!bSpawned && Saved && GameState)
		{
			GameState->RegisterDeadPawn(Saved->GetSaveId());
		}
	}
	if (bDispose)
	{
		if (OnBodyCleaned)
		{
			OnBodyCleaned(Pawn);
		}
		UPawnFunctionLibrary::InstantCleanBody(Pawn);
		++CleanCounter;
		return;
	}
	if (UGameplayActivationComponent* Activation = Pawn->FindComponentByClass<UGameplayActivationComponent>())
	{
		Activation->DeactivateOwnerPermanently();
	}
	KeptBodies.AddUnique(TWeakObjectPtr<AActor>(Pawn));
}

void FCleanBodiesManager::CleanAllBodies()
{
	const int32 SavedMaxBodiesInType = MaxBodiesInType;
	const int32 SavedMaxBodies = MaxBodies;
	// With zero limits EnforceBodyLimits does not stop early while tracked bodies remain, and
	// bForce makes CleanBody dispose of map-placed ones too. The real limits are put back right
	// after the pass.
	MaxBodiesInType = 0;
	MaxBodies = 0;
	UpdateBodies(true);
	MaxBodiesInType = SavedMaxBodiesInType;
	MaxBodies = SavedMaxBodies;
	// Taken out first: destroying a carcass may run code that adds or removes others.
	TArray<TWeakObjectPtr<AActor>> Carcasses = MoveTemp(Bodies);
	Bodies.Reset();
	for (const TWeakObjectPtr<AActor>& Carcass : Carcasses)
	{
		if (AActor* Alive = Carcass.Get())
		{
			UPawnFunctionLibrary::DestroyActorAndChildren(Alive);
		}
	}
}

// The settings and OnBodyCleaned survive. Tracked, kept and carcass actors are let go without
// being destroyed here; the frozen ones are destroyed.
void FCleanBodiesManager::Reset()
{
	NamedBodyCounts.Empty();
	NamedBodies.Empty();
	KeptBodies.Empty();
	CleanCounter = 0;
	Bodies.Empty();
	// Copied out: destroying an actor may queue more.
	TArray<TWeakObjectPtr<AActor>> ToDestroy = MoveTemp(DeferredDestroyList);
	DeferredDestroyList.Empty();
	for (const TWeakObjectPtr<AActor>& Actor : ToDestroy)
	{
		if (AActor* Alive = Actor.Get())
		{
			Alive->Destroy();
		}
	}
	// The map's world and its actors must not be reachable from the next map.
	IgnoredActors.Empty();
	World.Reset();
}
