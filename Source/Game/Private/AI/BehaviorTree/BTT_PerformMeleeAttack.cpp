/*
 * Starts a single attack from a behavior tree, finding the weapon through the lookup that
 * UBTT_MeleeAttack offers. Success is returned in the same call, so it tells that the attack was
 * started, not that it ended or landed.
 */
#include "AI/BehaviorTree/BTT_PerformMeleeAttack.h"

#include "AI/BehaviorTree/BTT_MeleeAttack.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Weapons/Melee/MeleeWeapon.h"

UBTT_PerformMeleeAttack::UBTT_PerformMeleeAttack(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bCreateNodeInstance = true;
}

EBTNodeResult::Type UBTT_PerformMeleeAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	AMeleeWeapon* Weapon = UBTT_MeleeAttack::GetMeleeWeapon(Controller ? Controller->GetPawn() : nullptr);
	if (!Weapon)
	{
		return EBTNodeResult::Failed;
	}
	Weapon->StartShooting();
	return EBTNodeResult::Succeeded;
}
