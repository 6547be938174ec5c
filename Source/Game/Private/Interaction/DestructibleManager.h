#pragma once

// UDestructibleManager: spreads the bone destructions of a map over several frames. Explosions hand
// their bone removals here; a character off screen loses its bones at once, one on screen a few
// bones a tick. It also refreshes, one mesh a tick, the bone transforms of off-screen meshes whose
// bones were hidden again after a load.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Characters/Components/Bones/DestructibleBonesTypes.h"

#include "DestructibleManager.generated.h"

class USkeletalMeshComponent;
class UDestructibleBonesComponent;

// One queued bone removal.
struct FDestructionRequest
{
	TWeakObjectPtr<UDestructibleBonesComponent> Component;
	FName BoneName;
	EBoneRemovalActionType RemovalType = EBoneRemovalActionType::HideBone;
	bool bOverride = false;
};

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UDestructibleManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UDestructibleManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Removes the bone at once (already hidden, explosive, no effects) when nothing asks for
	// queueing and the requester's owner was not rendered within 0.2 s; otherwise queues it.
	void AddDestructionRequest(UDestructibleBonesComponent* Component, FName BoneName, EBoneRemovalActionType RemovalType, bool bOverride);

	// A mesh may be listed more than once; a tick serves the first one and drops all its entries.
	void RegisterMeshForRefresh(TWeakObjectPtr<USkeletalMeshComponent> Mesh);

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	int32 GetPendingRequestCount() const { return Requests.Num(); }
	int32 GetMeshesToRefreshCount() const { return MeshesToRefresh.Num(); }

	// Queue every request, also those of owners nobody sees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Destruction")
	bool bProcessEverything = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Destruction")
	uint8 ProcessNPerTick = 10;

	// Queue the requests of owners off screen too, instead of removing their bones at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Destruction")
	bool bProcessOutOfViewport = false;

private:
	static void Serve(const FDestructionRequest& Request);

	TArray<FDestructionRequest> Requests;
	TArray<TWeakObjectPtr<USkeletalMeshComponent>> MeshesToRefresh;
};
