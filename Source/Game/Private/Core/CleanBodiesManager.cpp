#include "Core/CleanBodiesManager.h"

#include "Core/Framework/GameStateTypes.h"
#include "Core/MapScopedState.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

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
	DistanceFromPlayerToCleanBodySquared = Config.DistanceFromPlayerToCleanBody * Config.DistanceFromPlayerToCleanBody;
}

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

void FCleanBodiesManager::AddBodyToNamedList(AActor* Body)
{
	if (!Body)
	{
		return;
	}
	const TWeakObjectPtr<AActor> WeakBody(Body);
	if (NamedBodies.Contains(WeakBody))
	{
		return;
	}
	NamedBodies.Add(WeakBody);
	if (Body->GetClass())
	{
		NamedBodyCounts.FindOrAdd(GetBodyKey(Body)) += 1;
	}
}

void FCleanBodiesManager::TrackDeadPawn(APawn* Pawn)
{
	AddBodyToNamedList(Pawn);
}

bool FCleanBodiesManager::IsTrackedDeadPawn(const APawn* Pawn) const
{
	return Pawn && NamedBodies.Contains(TWeakObjectPtr<AActor>(const_cast<APawn*>(Pawn)));
}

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

void FCleanBodiesManager::AddBody(AActor* Body)
{
	if (!Body || IsIgnored(Body) || Bodies.Contains(TWeakObjectPtr<AActor>(Body)))
	{
		return;
	}
	Bodies.Add(TWeakObjectPtr<AActor>(Body));
}

void FCleanBodiesManager::RemoveBody(AActor* Body)
{
	// The first entry that resolves to Body: null takes out the oldest entry already gone.
	const int32 Index = Bodies.IndexOfByPredicate([Body](const TWeakObjectPtr<AActor>& Entry) { return Entry.Get() == Body; });
	if (Index != INDEX_NONE)
	{
		Bodies.RemoveAt(Index);
	}
}

void FCleanBodiesManager::DestroyBody(AActor* Body)
{
	if (!IsValid(Body))
	{
		return;
	}
	if (OnBodyCleaned)
	{
		OnBodyCleaned(Body);
	}
	if (IsValid(Body))
	{
		Body->Destroy();
	}
}

void FCleanBodiesManager::CleanAllBodies()
{
	// Taken out of the list first: destroying a body may run code that registers or removes others.
	const TArray<TWeakObjectPtr<AActor>> ToClean = MoveTemp(Bodies);
	Bodies.Reset();
	for (const TWeakObjectPtr<AActor>& Body : ToClean)
	{
		AActor* Actor = Body.Get();
		if (Actor && !IsIgnored(Actor))
		{
			DestroyBody(Actor);
		}
	}
}

void FCleanBodiesManager::Tick()
{
	// Bodies that are gone are forgotten, then the oldest go until the limit holds.
	Bodies.RemoveAll([](const TWeakObjectPtr<AActor>& Body) { return !Body.IsValid(); });
	if (MaxCarcasses < 0)
	{
		return;
	}
	++CleanCounter;
	TArray<AActor*> ToClean;
	for (int32 Index = 0; Index < Bodies.Num() && Bodies.Num() > MaxCarcasses;)
	{
		AActor* Body = Bodies[Index].Get();
		if (IsIgnored(Body))
		{
			++Index;
			continue;
		}
		ToClean.Add(Body);
		Bodies.RemoveAt(Index);
	}
	for (AActor* Body : ToClean)
	{
		DestroyBody(Body);
	}
}

void FCleanBodiesManager::AddDeferredDestroy(AActor* Actor)
{
	if (Actor)
	{
		DeferredDestroyList.AddUnique(TWeakObjectPtr<AActor>(Actor));
	}
}

void FCleanBodiesManager::QueueBody(AActor* Body)
{
	if (Body)
	{
		PendingBodies.Add(TWeakObjectPtr<AActor>(Body));
	}
}

void FCleanBodiesManager::Reset()
{
	NamedBodyCounts.Empty();
	NamedBodies.Empty();
	PendingBodies.Empty();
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
