/*
 * Claims a shooting position for the AI's pawn from a location in the blackboard, working on the
 * manager of special shooting positions. ExecuteTask rejects taken places, occupies the point and
 * keeps it if the target is in one of its cones. The position component then receives either the
 * point or, where none stands, the bare location, and one blackboard flag tells the tree which of
 * the two happened.
 */
#include "AI/BehaviorTree/BTT_SetSpecialShootingPos.h"

#include "AI/BaseAIController.h"
#include "AI/BehaviorTree/ReferencePointTaskUtils.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

namespace SetSpecialShootingPosPrivate
{
const FName ReferencePointChosenKey(TEXT("AIReferencePointChosen"));
}

UBTT_SetSpecialShootingPos::UBTT_SetSpecialShootingPos(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	BBSpecialShootingLocation.AddVectorFilter(this, TEXT("BBSpecialShootingLocation"));
}

void UBTT_SetSpecialShootingPos::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		// Ties the selected key name to this tree's blackboard asset, which exists only once the
		// tree is being initialized.
		BBSpecialShootingLocation.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

FString UBTT_SetSpecialShootingPos::GetStaticDescription() const
{
	return ReferencePointTaskUtils::DescribeKey(Super::GetStaticDescription(), BBSpecialShootingLocation);
}

EBTNodeResult::Type UBTT_SetSpecialShootingPos::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	using namespace SetSpecialShootingPosPrivate;
	// Without a blackboard or a vector key there is nothing to claim: a failure, as for covers.
	FVector Location;
	if (!ReferencePointTaskUtils::ReadLocation(OwnerComp, BBSpecialShootingLocation, Location))
	{
		return EBTNodeResult::Failed;
	}
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	FReferencePointsManager& Positions = FReferencePointsManager::GetSpecialShootingPositions();
	// Unlike the cover task, this one does not ask who holds the place: a position this pawn
	// occupies itself also ends in failure.
	if (Positions.IsLocationTaken(Location))
	{
		return EBTNodeResult::Failed;
	}
	UManageSpecShootPosComponent* Position = GetComponentByNameOrClass<UManageSpecShootPosComponent>(Pawn);
	if (BBSpecialShootingLocation.IsNone())
	{
		if (Position && Position->HasRequestedLocation())
		{
			Position->ClearRequestedLocation();
		}
		return EBTNodeResult::Failed;
	}
	if (!Pawn || !Position)
	{
		return EBTNodeResult::Failed;
	}
	AReferencePointOnMap* Point = Positions.OccupyPointAtLocation(Location, Pawn);
	if (!Point)
	{
		// The task succeeds here with the flag at false, so success alone does not mean that a
		// point was occupied.
		Blackboard->SetValueAsBool(ReferencePointChosenKey, false);
		Position->SetRequestedLocation(Location);
		return EBTNodeResult::Succeeded;
	}
	if (!Point->IsTargetInAnyCone(Controller->GetTargetCharacter(), false))
	{
		// The point was occupied before its cones were tested, so it has to be handed back before
		// failing.
		Positions.ReleaseReferencePoint(Point);
		return EBTNodeResult::Failed;
	}
	// The former position is dropped after the new one has passed the cone test and before it is
	// set; a failed test thus leaves the former choice in place.
	if (Position->HasReferencePoint())
	{
		Position->SetReferencePointChosen(false);
	}
	Position->SetReferencePointChosen(true, Point);
	Blackboard->SetValueAsBool(ReferencePointChosenKey, true);
	return EBTNodeResult::Succeeded;
}
