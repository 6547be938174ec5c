/*
 * Hands a run of precise shots to the controller, then polls until the controller's entry for that
 * weapon is gone. ExecuteTask finds the weapon and the controller and keeps both in node memory,
 * which is all that TickTask and AbortTask work from. The task fires nothing itself: the entry in
 * the controller's idle look-at data decides when the task ends, and an abort stops the shooting
 * through the same data.
 */
#include "AI/BehaviorTree/BTT_ForceShootingAtTarget.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

UBTT_ForceShootingAtTarget::UBTT_ForceShootingAtTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
	// IsNone reports true only where None is an allowed value; without this a key left empty would
	// be read from the blackboard and Shots would be passed over.
	BBShots.AllowNoneAsValue(true);
}

EBTNodeResult::Type UBTT_ForceShootingAtTarget::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	// Node memory is raw bytes, so the struct is built in place on each run, which also drops the
	// pointers of the run before.
	FBTForceShootingAtTargetMemory* Memory = new (NodeMemory) FBTForceShootingAtTargetMemory();
	const AAIController* Owner = OwnerComp.GetAIOwner();
	UWeaponComponent* Weapon = GetComponentByNameOrClass<UWeaponComponent>(Owner ? Owner->GetPawn() : nullptr, WeaponComponentName);
	if (!Weapon)
	{
		return EBTNodeResult::Failed;
	}
	Memory->WeaponComponent = Weapon;
	ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	if (!Controller)
	{
		return EBTNodeResult::Failed;
	}
	Memory->Controller = Controller;
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AActor* Target = Blackboard ? Cast<AActor>(Blackboard->GetValueAsObject(BBTargetToShoot.SelectedKeyName)) : nullptr;
	const int32 Count = !BBShots.IsNone() && Blackboard ? Blackboard->GetValueAsInt(BBShots.SelectedKeyName) : Shots;
	Controller->SetPreciseFakeShootTarget(Target, bPerfectAim, Count, DelayBetweenShots, Weapon);
	return EBTNodeResult::InProgress;
}

void UBTT_ForceShootingAtTarget::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	const FBTForceShootingAtTargetMemory* Memory = reinterpret_cast<FBTForceShootingAtTargetMemory*>(NodeMemory);
	const UWeaponComponent* Weapon = Memory->WeaponComponent.Get();
	const ABaseAIController* Controller = Memory->Controller.Get();
	// A weapon or controller that went away has nothing left to fire.
	if (!Weapon || !Controller || !Controller->GetIdleLookAtData().FindPreciseEntry(Weapon))
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

EBTNodeResult::Type UBTT_ForceShootingAtTarget::AbortTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory)
{
	const FBTForceShootingAtTargetMemory* Memory = reinterpret_cast<FBTForceShootingAtTargetMemory*>(NodeMemory);
	UWeaponComponent* Weapon = Memory->WeaponComponent.Get();
	ABaseAIController* Controller = Memory->Controller.Get();
	// The weapon identifies the entry and the controller holds it, so both must still exist for a
	// stop.
	if (Weapon && Controller)
	{
		Controller->GetIdleLookAtData().StopPreciseShooting(Weapon, true);
	}
	return EBTNodeResult::Aborted;
}
