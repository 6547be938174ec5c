#pragma once

// UBTS_CheckDistanceFromPlayer: writes the distance from the pawn to the first player's pawn on
// every tree update.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTS_CheckDistanceFromPlayer.generated.h"

UCLASS()
class UBTS_CheckDistanceFromPlayer : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_CheckDistanceFromPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector DistanceFromPlayerKey;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
