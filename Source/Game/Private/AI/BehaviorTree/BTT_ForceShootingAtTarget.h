#pragma once

// UBTT_ForceShootingAtTarget: precise scripted shots from one weapon component at a blackboard
// actor; the task runs until the controller's record has fired them all.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTT_ForceShootingAtTarget.generated.h"

class ABaseAIController;
class UWeaponComponent;

struct FBTForceShootingAtTargetMemory
{
	TWeakObjectPtr<UWeaponComponent> WeaponComponent;
	// The controller whose precise shooting record runs the shots.
	TWeakObjectPtr<ABaseAIController> Controller;
};

UCLASS()
class UBTT_ForceShootingAtTarget : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_ForceShootingAtTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTForceShootingAtTargetMemory); }

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTargetToShoot;

	// None: the pawn's first weapon component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	FName WeaponComponentName;

	// An int key; left at None, Shots counts.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBShots;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	int32 Shots = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	bool bPerfectAim = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	float DelayBetweenShots = 0.f;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
