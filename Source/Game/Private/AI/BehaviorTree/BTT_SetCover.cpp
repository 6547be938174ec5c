/*
 * Turns the location held in a blackboard key into a claim on a cover point for the AI's pawn.
 * ExecuteTask first sorts out places that are taken and waypoints that decide the position
 * themselves, then occupies the point in the shared covers manager and tests it against the
 * target. A point that passes is handed to the pawn's cover component; a place without a point
 * becomes a requested location. The outcome reaches the rest of the tree through two blackboard
 * flags, which are written together and with opposite values.
 */
#include "AI/BehaviorTree/BTT_SetCover.h"

#include "AI/BaseAIController.h"
#include "AI/BehaviorTree/ReferencePointTaskUtils.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

namespace SetCoverPrivate
{
const FName CoverChosenKey(TEXT("CoverChosen"));
const FName PseudoCoverChosenKey(TEXT("PseudoCoverChosen"));
}

UBTT_SetCover::UBTT_SetCover(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	BBCoverLocation.AddVectorFilter(this, TEXT("BBCoverLocation"));
}

void UBTT_SetCover::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		// Looks the chosen key name up in this tree's blackboard asset; a tree without an asset
		// leaves the selector unresolved.
		BBCoverLocation.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

FString UBTT_SetCover::GetStaticDescription() const
{
	return ReferencePointTaskUtils::DescribeKey(Super::GetStaticDescription(), BBCoverLocation);
}

EBTNodeResult::Type UBTT_SetCover::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	using namespace SetCoverPrivate;
	FVector Location;
	if (!ReferencePointTaskUtils::ReadLocation(OwnerComp, BBCoverLocation, Location))
	{
		return EBTNodeResult::Failed;
	}
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	FCoversManager& Covers = FReferencePointsManager::GetCovers();

	// Taken already: a reservation or this pawn's own cover is fine, someone else's is not.
	AReferencePointOnMap* Taken = nullptr;
	if (Covers.IsLocationTaken(Location, &Taken))
	{
		// The test for Pawn keeps a missing pawn from comparing equal to a missing occupant. Both
		// outcomes leave the flags and components as they are, so repeating the task on a cover
		// the pawn already holds changes nothing.
		return !Taken || (Pawn && Taken->GetOccupant() == Pawn) ? EBTNodeResult::Succeeded : EBTNodeResult::Failed;
	}
	// A waypoint that brings its own point decides where the pawn stands.
	const UWaypointSystem* Waypoints = Controller ? Controller->WaypointSystem.Get() : nullptr;
	if (Waypoints && Waypoints->HeldReferencePoint.IsValid() && !Waypoints->IsIdle())
	{
		return EBTNodeResult::Failed;
	}
	UCoverComponent* Cover = GetComponentByNameOrClass<UCoverComponent>(Pawn);
	UManageSpecShootPosComponent* Position = GetComponentByNameOrClass<UManageSpecShootPosComponent>(Pawn);
	if (BBCoverLocation.IsNone())
	{
		if (Cover && Cover->HasRequestedLocation())
		{
			Cover->ClearRequestedLocation();
		}
		return EBTNodeResult::Failed;
	}
	// A pawn is found only through a controller, so past this check Controller is set too, which
	// the target lookup below relies on.
	if (!Pawn || !Cover)
	{
		return EBTNodeResult::Failed;
	}
	// From here on the point belongs to the pawn, so a failing path has to release it or it would
	// stay occupied.
	AReferencePointOnMap* Point = Covers.OccupyPointAtLocation(Location, Pawn);
	if (!Point)
	{
		if (Position && Position->HasReferencePoint())
		{
			Position->SetReferencePointChosen(false);
		}
		Blackboard->SetValueAsBool(PseudoCoverChosenKey, true);
		Blackboard->SetValueAsBool(CoverChosenKey, false);
		Cover->SetRequestedLocation(Location);
		return EBTNodeResult::Succeeded;
	}
	AActor* Target = Controller->GetTargetCharacter();
	const ACover* AsCover = Cast<ACover>(Point);
	// The hiding test applies to points that are an ACover; another kind of point needs just the
	// target in one of its cones. Without a target the claim fails.
	if (!Target || !Point->IsTargetInAnyCone(Target, false) || (AsCover && !AsCover->IsHideLocationCoveredFrom(Target)))
	{
		Covers.ReleaseReferencePoint(Point);
		return EBTNodeResult::Failed;
	}
	// Earlier choices are cleared only now, after the new point has passed, so a rejected point
	// does not cost the pawn its present one. Clearing also has to precede the new choice on the
	// same component.
	if (Cover->HasReferencePoint())
	{
		Cover->SetReferencePointChosen(false);
	}
	if (Position && Position->HasReferencePoint())
	{
		Position->SetReferencePointChosen(false);
	}
	Cover->SetReferencePointChosen(true, Point);
	Blackboard->SetValueAsBool(CoverChosenKey, true);
	Blackboard->SetValueAsBool(PseudoCoverChosenKey, false);
	return EBTNodeResult::Succeeded;
}
