/*
 * Passes the node's shooting settings on to the scripting library once per configured weapon name,
 * and fails only when the AI has no pawn.
 */
#include "AI/BehaviorTree/BTT_TriggerForcedShooting.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

EBTNodeResult::Type UBTT_TriggerForcedShooting::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		return EBTNodeResult::Failed;
	}
	// An empty list starts nothing and still succeeds; a name listed twice causes two calls, both
	// with the same offset and duration.
	for (const FName& Name : WeaponComponentNames)
	{
		UWeaponComponent* WeaponComponent = GetComponentByNameOrClass<UWeaponComponent>(Pawn, Name);
		UGameplayScriptingFunctionLibrary::SetForcedShootingWithGunOffset(Pawn, ShootingOffset, ShootingDuration, WeaponComponent, bWaitForLookAt,
			ShootingType);
	}
	return EBTNodeResult::Succeeded;
}
