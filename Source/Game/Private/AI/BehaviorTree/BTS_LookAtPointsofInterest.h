#pragma once

// UBTS_LookAtPointsofInterest: drives the idle and scripted look-ats while its branch runs: the
// controller's points of interest (each weapon's look-at at its own target), the weapons' gun
// offset, or the fake-shooting location.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_LookAtPointsofInterest.generated.h"

class ABaseAIController;

struct FBTLookAtPointsofInterestMemory
{
	ABaseAIController* Controller = nullptr;
	bool bLookAtActive = false;
};

UCLASS()
class UBTS_LookAtPointsofInterest : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_LookAtPointsofInterest(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTLookAtPointsofInterestMemory); }

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
