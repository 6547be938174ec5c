#pragma once

// UBTS_SwitchTarget: while the AI has a target, asks its targets component to weigh its targets
// again, at once or at the next allowed time.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_SwitchTarget.generated.h"

UCLASS()
class UBTS_SwitchTarget : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_SwitchTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// True evaluates at once; false only marks an evaluation as pending.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bForceSwitch = false;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
