#pragma once

// UBTT_SetSpecialShootingPos: claims the special shooting position standing at the location a
// query found, when its current cone holds the target; where none stands the place is kept as the
// claimant's requested location.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTT_SetSpecialShootingPos.generated.h"

UCLASS()
class UBTT_SetSpecialShootingPos : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_SetSpecialShootingPos(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBSpecialShootingLocation;

	// Kept for the tree assets that set it; the task does not read it.
	UPROPERTY(EditAnywhere, Category = "ShootingPosition")
	bool bRemove = false;

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	FString GetStaticDescription() const override;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
