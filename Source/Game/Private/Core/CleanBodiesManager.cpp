#include "Core/CleanBodiesManager.h"

#include "Core/GameStateTypes.h"
#include "Core/MapScopedState.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

FCleanBodiesManager& FCleanBodiesManager::Get()
{
	static FCleanBodiesManager Instance;
	static const bool bMapScoped = FMapScopedState::Register(TEXT("CleanBodies"), [] { Instance.Reset(); });
	(void)bMapScoped;
	return Instance;
}

FCleanBodiesManager::FCleanBodiesManager() = default;

FCleanBodiesManager::~FCleanBodiesManager()
{
	EmptyBodies();
	EmptyPendingQueue();
}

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
	if (!Body || IsIgnored(Body))
	{
		return;
	}
	for (FBodyNode* Node = BodiesHead; Node; Node = Node->Next)
	{
		if (Node->Body.Get() == Body)
		{
			return;
		}
	}
	FBodyNode* Node = new FBodyNode();
	Node->Body = Body;
	Node->Prev = BodiesTail;
	if (BodiesTail)
	{
		BodiesTail->Next = Node;
	}
	else
	{
		BodiesHead = Node;
	}
	BodiesTail = Node;
	++NumBodies;
}

void FCleanBodiesManager::RemoveBody(AActor* Body)
{
	for (FBodyNode* Node = BodiesHead; Node; Node = Node->Next)
	{
		if (Node->Body.Get() == Body)
		{
			UnlinkBody(Node);
			return;
		}
	}
}

void FCleanBodiesManager::UnlinkBody(FBodyNode* Node)
{
	(Node->Prev ? Node->Prev->Next : BodiesHead) = Node->Next;
	(Node->Next ? Node->Next->Prev : BodiesTail) = Node->Prev;
	delete Node;
	--NumBodies;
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
	TArray<TWeakObjectPtr<AActor>> ToClean;
	for (FBodyNode* Node = BodiesHead; Node; Node = Node->Next)
	{
		ToClean.Add(Node->Body);
	}
	EmptyBodies();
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
	for (FBodyNode* Node = BodiesHead; Node;)
	{
		FBodyNode* Next = Node->Next;
		if (!Node->Body.IsValid())
		{
			UnlinkBody(Node);
		}
		Node = Next;
	}
	if (MaxCarcasses < 0)
	{
		return;
	}
	++CleanCounter;
	TArray<AActor*> ToClean;
	for (FBodyNode* Node = BodiesHead; Node && NumBodies > MaxCarcasses;)
	{
		FBodyNode* Next = Node->Next;
		AActor* Body = Node->Body.Get();
		if (!IsIgnored(Body))
		{
			ToClean.Add(Body);
			UnlinkBody(Node);
		}
		Node = Next;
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
	if (!Body)
	{
		return;
	}
	FPendingNode* Node = new FPendingNode();
	Node->Body = Body;
	(PendingTail ? PendingTail->Next : PendingHead) = Node;
	PendingTail = Node;
}

void FCleanBodiesManager::EmptyBodies()
{
	for (FBodyNode* Node = BodiesHead; Node;)
	{
		FBodyNode* Next = Node->Next;
		delete Node;
		Node = Next;
	}
	BodiesHead = nullptr;
	BodiesTail = nullptr;
	NumBodies = 0;
}

void FCleanBodiesManager::EmptyPendingQueue()
{
	for (FPendingNode* Node = PendingHead; Node;)
	{
		FPendingNode* Next = Node->Next;
		delete Node;
		Node = Next;
	}
	PendingHead = nullptr;
	PendingTail = nullptr;
}

void FCleanBodiesManager::Reset()
{
	NamedBodyCounts.Empty();
	NamedBodies.Empty();
	EmptyPendingQueue();
	CleanCounter = 0;
	EmptyBodies();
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
