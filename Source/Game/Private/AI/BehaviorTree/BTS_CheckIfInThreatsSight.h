#pragma once

// UBTS_CheckIfInThreatsSight: for a fleeing creature, writes whether it has just been seen
// (rendered) and how far its threat is; being seen again may restart its flee time.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_CheckIfInThreatsSight.generated.h"

class APawn;

UCLASS()
class UBTS_CheckIfInThreatsSight : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_CheckIfInThreatsSight(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Rendered within this many seconds counts as seen.
	static constexpr float SeenTolerance = 0.2f;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTargetCharacter;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBNoiseInstigatorLocation;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBbInThreatsLineOfSight;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBDistanceToThreat;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBCurrentFleeDuration;

	// Seen again after being unseen clears the flee time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Flee")
	bool bResetFleeDurationWhenInThreatsSightAgain = false;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

	TWeakObjectPtr<APawn> Pawn;
};
