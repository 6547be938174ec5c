/*
 * Activation caches the controller's point manager, its pawn and the world's points in node
 * memory; then, at once and on each tick, the candidates are scored and the winner is written to
 * the blackboard and told who investigates it. The cached list is not refreshed until the next
 * activation, while used points and scores are read afresh for each choice. Leaving the branch
 * resets the manager's points but leaves the blackboard keys alone.
 */
#include "AI/BehaviorTree/BTS_ManageInvestigationPoints.h"

#include "AI/InvestigationPoint.h"
#include "AI/InvestigationPointManager.h"
#include "AIController.h"
#include "Animation/AnimMontage.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/AICharacter.h"
#include "EngineUtils.h"

UBTS_ManageInvestigationPoints::UBTS_ManageInvestigationPoints(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_ManageInvestigationPoints::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryInit /*InitType*/) const
{
	// Node memory is raw bytes and the struct holds a TArray, so it must be constructed here
	// before OnBecomeRelevant resets that array, and destroyed in CleanupMemory to free its
	// storage.
	new (NodeMemory) FBTManageInvestigationPointsMemory();
}

void UBTS_ManageInvestigationPoints::CleanupMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryClear /*CleanupType*/) const
{
	reinterpret_cast<FBTManageInvestigationPointsMemory*>(NodeMemory)->~FBTManageInvestigationPointsMemory();
}

void UBTS_ManageInvestigationPoints::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTManageInvestigationPointsMemory& Memory = *reinterpret_cast<FBTManageInvestigationPointsMemory*>(NodeMemory);
	const AAIController* Controller = OwnerComp.GetAIOwner();
	Memory.Manager = Controller ? Controller->FindComponentByClass<UInvestigationPointManager>() : nullptr;
	Memory.Pawn = Controller ? Controller->GetPawn() : nullptr;
	Memory.Points.Reset();
	if (UWorld* World = OwnerComp.GetWorld())
	{
		for (TActorIterator<AInvestigationPoint> It(World); It; ++It)
		{
			if (!It->IsActorBeingDestroyed())
			{
				Memory.Points.Add(*It);
			}
		}
	}
	ChoosePoint(OwnerComp, Memory);
}

void UBTS_ManageInvestigationPoints::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTManageInvestigationPointsMemory& Memory = *reinterpret_cast<FBTManageInvestigationPointsMemory*>(NodeMemory);
	if (UInvestigationPointManager* Manager = Memory.Manager.Get())
	{
		Manager->ResetPoints();
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}

void UBTS_ManageInvestigationPoints::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	ChoosePoint(OwnerComp, *reinterpret_cast<FBTManageInvestigationPointsMemory*>(NodeMemory));
}

void UBTS_ManageInvestigationPoints::ChoosePoint(UBehaviorTreeComponent& OwnerComp, FBTManageInvestigationPointsMemory& Memory) const
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard)
	{
		return;
	}
	const UInvestigationPointManager* Manager = Memory.Manager.Get();
	// Done before the scan, so that CanUsePoint below is asked while the awaited point has no
	// investigator.
	if (Manager && Manager->AwaitingInvestigationPoint)
	{
		Manager->AwaitingInvestigationPoint->Investigator = nullptr;
	}
	APawn* Pawn = Memory.Pawn.Get();
	AAICharacter* Character = Cast<AAICharacter>(Pawn);
	bool bHasReference = false;
	FVector Reference = FVector::ZeroVector;
	// The alert wins over the last target position; with neither set, only the distance to the
	// pawn counts.
	for (const FBlackboardKeySelector* Key : {&AlertLocation, &LastTargetPos})
	{
		if (Blackboard->IsVectorValueSet(Key->SelectedKeyName))
		{
			Reference = Blackboard->GetValueAsVector(Key->SelectedKeyName);
			bHasReference = true;
			break;
		}
	}
	AInvestigationPoint* Best = nullptr;
	float BestScore = DistanceToSimplePoint;
	for (const TWeakObjectPtr<AInvestigationPoint>& Entry : Memory.Points)
	{
		AInvestigationPoint* Point = Entry.Get();
		// Points destroyed since activation come back null from the weak pointer; without a
		// manager no point counts as used.
		if (!Point || (Manager && Manager->UsedInvestigationPoints.Contains(Point)))
		{
			continue;
		}
		const FVector Location = Point->GetActorLocation();
		float Score = bHasReference ? static_cast<float>(FVector::Dist(Location, Reference)) : 0.f;
		if (Pawn)
		{
			// With the default weight of 2, a point 500 from the reference and 600 from the pawn
			// scores 500 + 1200 = 1700 and passes the default limit of 2500; one at 300 and 1100
			// scores exactly 2500 and is refused.
			Score += PawnDistanceWeight * static_cast<float>(FVector::Dist(Location, Pawn->GetActorLocation()));
		}
		// Strictly lower only: a score at the limit, or a tie with an earlier point, loses.
		if (Score < BestScore && Point->CanUsePoint(Character))
		{
			Best = Point;
			BestScore = Score;
		}
	}
	if (!Best)
	{
		Blackboard->ClearValue(PointLocation.SelectedKeyName);
		return;
	}
	Blackboard->SetValueAsObject(CustomAnim.SelectedKeyName, Best->InvestigateMontage);
	Blackboard->SetValueAsVector(PointLocation.SelectedKeyName, Best->GetActorLocation());
	Best->Investigate(Character);
	if (Best->bUseDirection)
	{
		Blackboard->SetValueAsVector(RotateDirectionInPoint.SelectedKeyName, Best->GetActorForwardVector());
	}
	else
	{
		// Clears the direction an earlier point may have left, which would otherwise seem to
		// belong to this one.
		Blackboard->ClearValue(RotateDirectionInPoint.SelectedKeyName);
	}
}
