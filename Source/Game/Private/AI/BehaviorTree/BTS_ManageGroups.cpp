/*
 * Each update goes from the tree's owning controller to its pawn and writes a single blackboard
 * bool from the leader's target count.
 */
#include "AI/BehaviorTree/BTS_ManageGroups.h"

#include "AI/AIGroupLeader.h"
#include "AI/AIGroupLeaderController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"

const FName UBTS_ManageGroups::TargetsAvaliableKey(TEXT("TargetsAvaliable"));

UBTS_ManageGroups::UBTS_ManageGroups(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

void UBTS_ManageGroups::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/, float /*DeltaSeconds*/)
{
	// The engine's tick is not asked for: this runs on every tree update.
	const AAIGroupLeaderController* Controller = Cast<AAIGroupLeaderController>(OwnerComp.GetOwner());
	const AAIGroupLeader* Leader = Controller ? Cast<AAIGroupLeader>(Controller->GetPawn()) : nullptr;
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	// When the controller or pawn is of another class, or there is no blackboard, nothing is
	// written and the key keeps its last value.
	if (Leader && Blackboard)
	{
		Blackboard->SetValueAsBool(TargetsAvaliableKey, Leader->GetNumTargets() > 0);
	}
}
