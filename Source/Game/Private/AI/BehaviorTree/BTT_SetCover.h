#pragma once

// UBTT_SetCover: claims the cover standing at the location a cover query found. Where no cover
// stands the place is kept as a pseudo cover (a reservation and the cover component's requested
// location). A cover that cannot fight the current target or does not hide the pawn from it is
// given back at once and the task fails.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTT_SetCover.generated.h"

UCLASS()
class UBTT_SetCover : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_SetCover(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBCoverLocation;

	// Kept for the tree assets that set it; the task does not read it.
	UPROPERTY(EditAnywhere, Category = "Cover")
	bool bRemove = false;

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	FString GetStaticDescription() const override;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
