#pragma once

// UBTS_ThrowConditionCheck: writes "CanThrowTarget": the robot's target is ready to be grabbed and
// thrown and its thrower is idle.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_ThrowConditionCheck.generated.h"

class AOblivaxAICharacter;
class AOblivaxAIController;

struct FBTThrowConditionCheckMemory
{
	AOblivaxAIController* Controller = nullptr;
	AOblivaxAICharacter* Character = nullptr;
};

UCLASS()
class UBTS_ThrowConditionCheck : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_ThrowConditionCheck(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTThrowConditionCheckMemory); }

	static const FName CanThrowTargetKey;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
