#pragma once

// UBTS_ManuallyShootFromWeaponComp: starts one weapon component when the target comes nearer than
// a required distance and stops it beyond, changing nothing in the tick in which the target changes.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_ManuallyShootFromWeaponComp.generated.h"

class AActor;
class UAIWeaponComponent;

UCLASS()
class UBTS_ManuallyShootFromWeaponComp : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_ManuallyShootFromWeaponComp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// None: the pawn's first AI weapon component.
	UPROPERTY(EditAnywhere, Category = "Shooting")
	FName WeaponComponentName;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTargetCharacter;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBSquaredDistanceToTarget;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBSquaredDistanceRequiredToStartShooting;

	UPROPERTY(EditAnywhere, Category = "Shooting")
	bool bShootOnlyIfPlayer = false;

	void InitializeFromAsset(UBehaviorTree& Asset) override;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	// Per AI: the node is instanced.
	TWeakObjectPtr<UAIWeaponComponent> WeaponComponent;
	float RequiredSquaredDistance = 0.f;
	TWeakObjectPtr<AActor> PreviousTarget;
};
