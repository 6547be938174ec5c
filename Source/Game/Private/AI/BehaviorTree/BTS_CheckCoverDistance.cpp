/*
 * Ticks until the pawn is near an occupied cover, then sets a blackboard bool and idles while that
 * bool stays true. Becoming relevant lowers the bool and blanks the node memory, so the search
 * starts afresh. The found location lives in node memory because AIs running the same tree share
 * the node object.
 */
#include "AI/BehaviorTree/BTS_CheckCoverDistance.h"

#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "GameFramework/Pawn.h"
#include "Math/UnrealMathUtility.h"

const FName UBTS_CheckCoverDistance::AlertLocationKey(TEXT("AlertLocation"));

namespace CheckCoverDistancePrivate
{
// An occupied cover within Distance of Location (which becomes its location).
bool FindOccupiedCover(FVector& Location, float Distance)
{
	bool bOccupied = false;
	// bOccupied is read only after the call has had its chance to fill it, so the order of the two
	// operands matters.
	return FReferencePointsManager::GetCovers().IsAnyActorCloserThan(Location, Distance, &bOccupied) && bOccupied;
}
}

UBTS_CheckCoverDistance::UBTS_CheckCoverDistance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyTick = true;
}

void UBTS_CheckCoverDistance::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		// Turns the key name picked in the editor into an ID; without it IsSet stays false and
		// TickNode returns early.
		BBIsNearToCover.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

void UBTS_CheckCoverDistance::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	// Node memory arrives as raw bytes, so the struct is constructed in place, which also forgets
	// the cover of an earlier activation.
	new (NodeMemory) FBTCheckCoverDistanceMemory();
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent(); Blackboard && BBIsNearToCover.IsSet())
	{
		Blackboard->SetValueAsBool(BBIsNearToCover.GetSelectedKeyID(), false);
	}
	DistanceToCoverSquared = FMath::Square(DistanceToCover);
}

void UBTS_CheckCoverDistance::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	using namespace CheckCoverDistancePrivate;
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Blackboard || !BBIsNearToCover.IsSet() || !Pawn || Blackboard->GetValueAsBool(BBIsNearToCover.GetSelectedKeyID()))
	{
		return;
	}
	FBTCheckCoverDistanceMemory* Memory = reinterpret_cast<FBTCheckCoverDistanceMemory*>(NodeMemory);
	FVector CoverLocation = Memory->CoverLocation;
	if (CoverLocation.IsZero())
	{
		CoverLocation = Blackboard->GetValueAsVector(AlertLocationKey);
		if (FindOccupiedCover(CoverLocation, DistanceToCover))
		{
			Memory->CoverLocation = CoverLocation;
		}
		else
		{
			CoverLocation = Pawn->GetActorLocation();
			// The fallback searches twice the radius, 400 with the default, and its result is not
			// remembered: the next tick tries the alert location first again.
			if (!FindOccupiedCover(CoverLocation, 2.0f * DistanceToCover))
			{
				return;
			}
		}
	}
	const float Slack = MaxRandDistance * FMath::FRand();
	// Squares are subtracted, not distances: with DistanceToCover 200 and a slack of 100 the limit
	// is 40000 + 10000, about 224 units. The slack is rolled anew each tick, so a pawn waiting at
	// 250 passes on the first roll above 150.
	if (FVector::DistSquared(Pawn->GetActorLocation(), CoverLocation) - FMath::Square(Slack) < DistanceToCoverSquared)
	{
		Blackboard->SetValueAsBool(BBIsNearToCover.GetSelectedKeyID(), true);
	}
}
