#pragma once

// UBTT_Selfdestruct: an optional ragdoll push, then the pawn's explosion and death, at once or
// after a delay. Each AI running the node keeps its own pending explosion; it holds the pawn and
// the tree weakly and is dropped when the pawn ends play. A task aborted meanwhile still
// explodes when its time comes, but is not finished a second time.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Containers/Map.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTT_Selfdestruct.generated.h"

class AActor;
class APawn;
class UBehaviorTreeComponent;

UCLASS()
class UBTT_Selfdestruct : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_Selfdestruct(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Explodes and kills AIActor; with bLatent the task of OwnerComp finishes, when it still runs.
	UFUNCTION(BlueprintCallable, Category = "Selfdestruct")
	void Selfdestruct(AActor* AIActor, UBehaviorTreeComponent* OwnerComp, bool bLatent);

	// The explosion waiting for Pawn, when there is one.
	bool HasPendingExplosion(const APawn* Pawn) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Selfdestruct")
	bool bTriggerRagdoll = true;

	// Along the pawn's forward vector.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Selfdestruct")
	float RagdollImpulse = 10.f;

	// Seconds; 0 or less explodes at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Selfdestruct")
	float ExplosionDelay = 0.5f;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	void OnExplosionTimer(TWeakObjectPtr<APawn> Pawn, TWeakObjectPtr<UBehaviorTreeComponent> OwnerComp);

	UFUNCTION()
	void OnPawnEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	void ClearPendingExplosion(AActor* Actor);

	// One pending explosion per AI pawn.
	TMap<TWeakObjectPtr<AActor>, FTimerHandle> PendingExplosions;
};
