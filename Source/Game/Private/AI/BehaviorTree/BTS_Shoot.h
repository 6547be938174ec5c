#pragma once

// UBTS_Shoot: while its branch is relevant the controller's shooting control is on and fed the
// elapsed time, after a randomised delay that restarts on each activation.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_Shoot.generated.h"

class AAIController;
class UAIShootingControlComponent;

struct FBTShootMemory
{
	AAIController* Controller = nullptr;
	UAIShootingControlComponent* ShootingControl = nullptr;
	float RemainingDelay = 0.f;
};

UCLASS()
class UBTS_Shoot : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_Shoot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Seconds before the first decision.
	UPROPERTY(EditAnywhere, Category = "Shooting")
	float DelayBeforeShooting = 1.25f;

	// The delay is drawn in DelayBeforeShooting +- this (never below 0).
	UPROPERTY(EditAnywhere, Category = "Shooting")
	float DelayRandomDeviation = 0.75f;

	// Also hold shots that could hurt allies by accident.
	UPROPERTY(EditAnywhere, Category = "Shooting")
	bool bCheckAlliesFire = true;

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTShootMemory); }

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
