/*
 * Activation looks up the pawn's position component and keeps it weakly in node memory; each tick
 * tests the point that component holds, and both the tick and the end of the branch release it
 * through ReferencePointTaskUtils. Choosing or reaching a point is not done here.
 */
#include "AI/BehaviorTree/BTS_ManageSpecialShootingPos.h"

#include "AI/BaseAIController.h"
#include "AI/BehaviorTree/ReferencePointTaskUtils.h"
#include "AI/CanShootResult.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

const FName UBTS_ManageSpecialShootingPos::CanShootResultKey(TEXT("CanShootResult"));

UBTS_ManageSpecialShootingPos::UBTS_ManageSpecialShootingPos(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_ManageSpecialShootingPos::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	// Built anew on each activation, so a component found for an earlier pawn is not carried over;
	// if none is found, ticks and the end of the branch release nothing.
	FBTManageSpecialShootingPosMemory* Memory = new (NodeMemory) FBTManageSpecialShootingPosMemory();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	Memory->Component = GetComponentByNameOrClass<UManageSpecShootPosComponent>(Controller ? Controller->GetPawn() : nullptr);
}

void UBTS_ManageSpecialShootingPos::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const FBTManageSpecialShootingPosMemory* Memory = reinterpret_cast<FBTManageSpecialShootingPosMemory*>(NodeMemory);
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	UManageSpecShootPosComponent* Position = Memory->Component.Get();
	if (Controller && Controller->GetPawn() && Position)
	{
		ReferencePointTaskUtils::ReleaseHeldPoint(Controller, *Position);
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}

void UBTS_ManageSpecialShootingPos::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const FBTManageSpecialShootingPosMemory* Memory = reinterpret_cast<FBTManageSpecialShootingPosMemory*>(NodeMemory);
	UManageSpecShootPosComponent* Position = Memory->Component.Get();
	const AReferencePointOnMap* Point = Position ? Position->GetReferencePoint() : nullptr;
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	if (Point && Controller)
	{
		const AActor* Target = Controller->GetTargetCharacter();
		const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
		// A result other than CanShoot counts only once the approach is over; without a blackboard
		// this test never releases the point.
		const bool bCannotShoot = Blackboard &&
			Blackboard->GetValueAsEnum(CanShootResultKey) != static_cast<uint8>(ECanShootResult::CanShoot) && !Position->IsApproachInProgress();
		// The component's own distance is used when positive; zero or less selects the
		// controller's DistanceToHostile.
		float MinDistance = Position->MinDistanceToHostile;
		if (MinDistance <= 0.0f)
		{
			MinDistance = Controller->AIParams.DistanceToHostile;
		}
		// Squares are compared to spare a root, and the limit itself is too close: with a minimum
		// of 300, a target exactly 300 away gives 90000 <= 90000 and the point is released.
		const bool bTargetTooClose = Target && FVector::DistSquared(Target->GetActorLocation(), Point->GetActorLocation()) <= FMath::Square(MinDistance);
		if (!Point->IsTargetInAnyCone(Target, false) || bCannotShoot || bTargetTooClose)
		{
			ReferencePointTaskUtils::ReleaseHeldPoint(Controller, *Position);
		}
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
