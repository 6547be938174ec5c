#pragma once

// UBTT_WaitBeforeChangingCoverState: staggers the cover actions of the AIs running this node. An
// AI waits its minimum time (and while reloading, and for a shooting token before rising to
// shoot), then needs the next cover animation not to be played by another AI right now and the
// node's permission interval to have passed since the last permission; AIs kept waiting queue up
// and are let through in order.
// The queue and the time of the last permission are kept per world, with the cover components
// held weakly: a new map starts with an empty queue, and an AI gone while queued is dropped.

#include "CoreMinimal.h"
#include "AI/Covers/CoverComponent.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Containers/Map.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTT_WaitBeforeChangingCoverState.generated.h"

class UAIShootingControlComponent;
class UAIWeaponComponent;
class UWorld;

struct FBTWaitBeforeChangingCoverStateMemory
{
	float RemainingWait = 0.0f;
	float PermissionInterval = 0.0f;
	TWeakObjectPtr<UCoverComponent> CoverComponent;
	TWeakObjectPtr<UAIShootingControlComponent> ShootingControl;
	bool bQueued = false;
	TWeakObjectPtr<UAIWeaponComponent> WeaponComponent;
};

// What the AIs of one world running one wait node share.
struct FCoverPermissionState
{
	TArray<TWeakObjectPtr<UCoverComponent>> PermissionQueue;
	// World time of the last permission.
	float LastPermissionTime = 0.0f;
};

UCLASS()
class UBTT_WaitBeforeChangingCoverState : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_WaitBeforeChangingCoverState(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Wait")
	float MinWaitTime = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Wait")
	float RandomDeviation = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Wait")
	ECoverActionState NextCoverState = ECoverActionState::IDLE;

	UPROPERTY(EditAnywhere, Category = "Wait")
	float NextPermissionRandomRangeMin = 0.2f;

	UPROPERTY(EditAnywhere, Category = "Wait")
	float NextPermissionRandomRangeMax = 0.5f;

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTWaitBeforeChangingCoverStateMemory); }
	FString GetStaticDescription() const override;

	// The shared state of World (null when nobody waited there yet).
	const FCoverPermissionState* GetPermissionState(const UWorld* World) const;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

private:
	// World's shared state, made on first use; states of worlds gone are dropped.
	FCoverPermissionState& PermissionStateOf(const UWorld* World);

	TMap<TWeakObjectPtr<const UWorld>, FCoverPermissionState> PermissionStates;
};
