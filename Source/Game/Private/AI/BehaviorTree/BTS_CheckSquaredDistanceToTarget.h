#pragma once

// UBTS_CheckSquaredDistanceToTarget: writes the squared distance from the pawn to a blackboard
// actor. One node object per AI holds the pawn and the last target.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_CheckSquaredDistanceToTarget.generated.h"

class AActor;
class APawn;

UCLASS()
class UBTS_CheckSquaredDistanceToTarget : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_CheckSquaredDistanceToTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTargetCharacter;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBSquaredDistanceToTarget;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	TWeakObjectPtr<APawn> Pawn;
	TWeakObjectPtr<AActor> Target;
};
