/*
 * Tests the held reference point against the current target each tick; when it fails, releases the
 * point and then clears the blackboard key. With no point held, only the base tick runs.
 */
#include "AI/BehaviorTree/BTS_CheckCoverViability.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

UBTS_CheckCoverViability::UBTS_CheckCoverViability(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

void UBTS_CheckCoverViability::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	UCoverComponent* Cover = GetComponentByNameOrClass<UCoverComponent>(Controller ? Controller->GetPawn() : nullptr);
	AReferencePointOnMap* Point = Cover ? Cover->GetReferencePoint() : nullptr;
	if (Point)
	{
		const AActor* Target = Controller->GetTargetCharacter();
		const ACover* AsCover = Cast<ACover>(Point);
		// The hiding test applies to ACover points alone; other reference points are judged just
		// by their shoot cone.
		const bool bViable = Point->IsTargetInShootCone(Target, false) && (!AsCover || AsCover->IsHideLocationCoveredFrom(Target));
		if (!bViable)
		{
			Cover->ReleaseReferencePointInternal(false, Point);
			UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
			const UBehaviorTree* Tree = OwnerComp.GetCurrentTree();
			// The key is resolved here, against the blackboard asset of the running tree, before
			// its ID is used. If that fails, the point is still released but the blackboard keeps
			// its value.
			if (Blackboard && Tree && Tree->BlackboardAsset && CoverChosen.ResolveSelectedKey(*Tree->BlackboardAsset))
			{
				Blackboard->ClearValue(CoverChosen.GetSelectedKeyID());
			}
		}
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
