#pragma once

// UBTS_LookedAtByPlayer: whether a hostile player has this AI near the middle of his screen:
// within DesiredDistFromCenterSqr squared pixels of the centre, every tree update.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTS_LookedAtByPlayer.generated.h"

UCLASS()
class UBTS_LookedAtByPlayer : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_LookedAtByPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "LookAt")
	FBlackboardKeySelector LookedAtByPlayer;

	// Squared screen pixels from the centre.
	UPROPERTY(EditAnywhere, Category = "LookAt")
	float DesiredDistFromCenterSqr = 0.f;

protected:
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
