#pragma once

// UBTS_ShootToFakeTarget: pulls the trigger of the script-controlled weapons at the controller's
// fake-shooting target: counted precise shots, fire along a gun offset once aimed, or fire while
// the fake target lies in a cone around each weapon's aim and within its range.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"

#include "BTS_ShootToFakeTarget.generated.h"

class ABaseAIController;
class APawn;
class UAIWeaponComponent;
class ULookAtComponent;
class UWeaponComponent;

struct FBTShootToFakeTargetMemory
{
	ABaseAIController* Controller = nullptr;
	float ConeCos = 1.f;
	uint8 bFiring = 0;
};

UCLASS()
class UBTS_ShootToFakeTarget : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_ShootToFakeTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Degrees around each weapon's aim within which the fake target draws fire.
	UPROPERTY(EditAnywhere, Category = "Shooting")
	float ConeHalfAngle = 5.f;

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTShootToFakeTargetMemory); }

	// Whether the fake target lies within WeaponComponent's range and the cone of ConeCos around its aim.
	static bool IsFakeTargetInCone(const ABaseAIController& Controller, const APawn& Pawn, const UWeaponComponent& WeaponComponent, float ConeCos);

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	static TArray<UAIWeaponComponent*> GetScriptedWeapons(const APawn* Pawn);
	// The weapon's own look-at, else the pawn's.
	static ULookAtComponent* GetLookAt(const UWeaponComponent& WeaponComponent, const APawn& Pawn);
	static void FireFreeWeapons(ABaseAIController& Controller, const APawn& Pawn);
};
