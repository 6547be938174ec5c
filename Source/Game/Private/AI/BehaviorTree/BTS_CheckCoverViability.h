#pragma once

// UBTS_CheckCoverViability: drops the held cover once no cone of it can fight the current target
// or it no longer hides the pawn from it, and clears the cover-chosen key.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTS_CheckCoverViability.generated.h"

UCLASS()
class UBTS_CheckCoverViability : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_CheckCoverViability(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector CoverChosen;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
