#pragma once

// UBTT_ForceShootingAtAllies: picks an ally (from a key, or the nearest member of the AI's
// group), publishes it as the target and starts precise shots at it (scripted betrayals and
// executions). It does not wait for the shots.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTT_ForceShootingAtAllies.generated.h"

class AAIController;
class AActor;

UENUM(BlueprintType)
enum class ESelectAllyMethod : uint8
{
	PROVIDED_KEY = 0,
	GROUP_MEMBER = 1,
};

UCLASS()
class UBTT_ForceShootingAtAllies : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_ForceShootingAtAllies(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The member of the controller's group nearest to its pawn (the pawn itself excluded), or null.
	static AActor* FindNearestGroupMember(const AAIController& Controller);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	ESelectAllyMethod SelectAllyMethod = ESelectAllyMethod::GROUP_MEMBER;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBAllyToShoot;

	// Receives the chosen ally.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTargetKey;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	FName ActorTagToFind;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	int32 ShotsToMake = 500;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	float DelayBetweenShots = 0.15f;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
