/*
 * Adds a blackboard condition on top of the base shooting service. Activation and tick both let
 * the base run first, then work on the shooting control held in its node memory. Activation holds
 * fire at once if the condition fails; the tick afterwards switches shooting only when the
 * control's state disagrees with the condition.
 */
#include "AI/BehaviorTree/BTS_ConditionalShoot.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/CanShootResult.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"

UBTS_ConditionalShoot::UBTS_ConditionalShoot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	BBCondition.AddBoolFilter(this, TEXT("BBCondition"));
	// Lets the key be left empty in the editor; ConditionHolds then returns false and fire is
	// held.
	BBCondition.AllowNoneAsValue(true);
}

void UBTS_ConditionalShoot::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		// ConditionHolds reads by key ID, which is only valid once the name has been resolved
		// against this tree's blackboard.
		BBCondition.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

bool UBTS_ConditionalShoot::ConditionHolds(const UBehaviorTreeComponent& OwnerComp) const
{
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	return Blackboard && BBCondition.IsSet() && Blackboard->GetValueAsBool(BBCondition.GetSelectedKeyID());
}

void UBTS_ConditionalShoot::HoldFire(const FBTShootMemory& Memory)
{
	if (Memory.ShootingControl)
	{
		// No component: every weapon entry gets the verdict.
		Memory.ShootingControl->SetWeaponShootResult(ECanShootResult::ConditionalShootOverride, nullptr);
		Memory.ShootingControl->SetShootingEnabled(false);
	}
}

void UBTS_ConditionalShoot::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	// Runs without looking at the current shooting state, so the override verdict is set even if
	// shooting is already off.
	if (!ConditionHolds(OwnerComp))
	{
		HoldFire(*reinterpret_cast<FBTShootMemory*>(NodeMemory));
	}
}

void UBTS_ConditionalShoot::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	const FBTShootMemory& Memory = *reinterpret_cast<FBTShootMemory*>(NodeMemory);
	if (!Memory.ShootingControl)
	{
		return;
	}
	// The control's own state is compared instead of a remembered one, so a switch made elsewhere
	// is corrected on the next tick.
	const bool bHolds = ConditionHolds(OwnerComp);
	if (bHolds && !Memory.ShootingControl->IsShootingEnabled())
	{
		Memory.ShootingControl->SetShootingEnabled(true);
	}
	else if (!bHolds && Memory.ShootingControl->IsShootingEnabled())
	{
		HoldFire(Memory);
	}
}
