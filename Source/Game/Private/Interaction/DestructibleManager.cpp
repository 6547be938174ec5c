/*
 * Serves bone removals either at once or from a first-in, first-out queue. AddDestructionRequest
 * picks the route, and TickComponent takes a limited batch from the front and passes it to Serve.
 * The same tick refreshes the bones of one registered mesh. Both lists hold weak pointers, so a
 * target may vanish while it waits.
 */
#include "Interaction/DestructibleManager.h"

#include "Characters/Components/Bones/DestructibleBonesComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"

UDestructibleManager::UDestructibleManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UDestructibleManager::AddDestructionRequest(UDestructibleBonesComponent* Component, FName BoneName, EBoneRemovalActionType RemovalType, bool bOverride)
{
	if (BoneName.IsNone() || !IsValid(Component))
	{
		return;
	}
	FDestructionRequest Request{Component, BoneName, RemovalType, bOverride};
	const AActor* Owner = Component->GetOwner();
	// A component without an owner counts as unseen.
	if (!bProcessEverything && !bProcessOutOfViewport && !(Owner && Owner->WasRecentlyRendered(0.2f)))
	{
		// Nobody sees it go: no reason to spread it over frames.
		Serve(Request);
		return;
	}
	Requests.Add(MoveTemp(Request));
}

void UDestructibleManager::RegisterMeshForRefresh(TWeakObjectPtr<USkeletalMeshComponent> Mesh)
{
	MeshesToRefresh.Add(Mesh);
}

void UDestructibleManager::Serve(const FDestructionRequest& Request)
{
	if (UDestructibleBonesComponent* Component = Request.Component.Get())
	{
		Component->RemoveBoneWithSwap(Request.BoneName, true, Request.RemovalType, Request.bOverride, true, false);
	}
}

void UDestructibleManager::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	// With 25 requests waiting and ProcessNPerTick at 10, three ticks serve 10, 10 and 5.
	const int32 Count = FMath::Min<int32>(ProcessNPerTick, Requests.Num());
	if (Count > 0)
	{
		// Taken off the queue first: a removal may queue the bones it held.
		TArray<FDestructionRequest> Batch;
		Batch.Append(Requests.GetData(), Count);
		Requests.RemoveAt(0, Count);
		for (const FDestructionRequest& Request : Batch)
		{
			Serve(Request);
		}
	}

	if (MeshesToRefresh.Num() > 0)
	{
		// Copied, because RemoveAll shifts the array while the predicate still compares with this
		// value.
		const TWeakObjectPtr<USkeletalMeshComponent> First = MeshesToRefresh[0];
		if (USkeletalMeshComponent* Mesh = First.Get())
		{
			Mesh->RefreshBoneTransforms();
		}
		// Entries A, B, A become just B after one tick. A destroyed mesh is dropped without a
		// refresh, so it cannot hold up the others.
		MeshesToRefresh.RemoveAll([&First](const TWeakObjectPtr<USkeletalMeshComponent>& Entry) { return Entry == First; });
	}
}
