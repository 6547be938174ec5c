#pragma once

// UBTS_HandleCloseTargets: raises "CloseTarget" when any of the AI's targets is close. It never
// lowers it: whatever reacts to the flag clears it.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_HandleCloseTargets.generated.h"

UCLASS()
class UBTS_HandleCloseTargets : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_HandleCloseTargets(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName CloseTargetKey;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
