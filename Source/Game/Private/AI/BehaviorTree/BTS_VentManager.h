#pragma once

// UBTS_VentManager: while its branch runs against the player, the pawn's vent behaviour follows
// the player dropping out of sight; against anyone else the cover keys are cleared instead.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_VentManager.generated.h"

UCLASS()
class UBTS_VentManager : public UBTService
{
	GENERATED_BODY()

public:
	static const FName CoverChosenKey;
	static const FName CoverLocationKey;

	UBTS_VentManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
