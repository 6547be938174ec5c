/*
 * Settles which AI of a group may throw at its target. The start of a branch adds its controller
 * to Registrations, and a tick compares the AI's distance to its target with that of the other
 * registered controllers that can throw as well. The result goes to the AI's own blackboard,
 * together with flags taken from the thrower's state, and PermissionHolder remembers the
 * controller last granted it. The end of the branch removes the registration, so an AI that has
 * left no longer counts as a rival.
 */
#include "AI/BehaviorTree/BTS_ManageGroupAttackTerm.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Enemies/OblivaxAIController.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Throwing/ThrowerComponent.h"

const FName UBTS_ManageGroupAttackTerm::MoveToShootingPositionAndWaitKey(TEXT("MoveToShootingPositionAndWait"));
const FName UBTS_ManageGroupAttackTerm::IsThrowFailedAndWaitKey(TEXT("IsThrowFailedAndWait"));
const FName UBTS_ManageGroupAttackTerm::IsThrowInProgressKey(TEXT("IsThrowInProgress"));

namespace BTSManageGroupAttackTermPrivate
{
// The squared distance from the controller's pawn to its current target, when it has both.
bool GetDistanceSqToTarget(const AOblivaxAIController& Controller, double& OutDistanceSq)
{
	const APawn* Pawn = Controller.GetPawn();
	const AActor* Target = Controller.GetTargetCharacter();
	// OutDistanceSq is left untouched on failure, so callers must test the result before they use
	// it.
	if (!Pawn || !Target)
	{
		return false;
	}
	OutDistanceSq = FVector::DistSquared(Pawn->GetActorLocation(), Target->GetActorLocation());
	return true;
}
}

UBTS_ManageGroupAttackTerm::UBTS_ManageGroupAttackTerm(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
	BBCanThrowTarget.AddBoolFilter(this, TEXT("BBCanThrowTarget"));
	BBManageOblivaxCanThrow.AddBoolFilter(this, TEXT("BBManageOblivaxCanThrow"));
}

void UBTS_ManageGroupAttackTerm::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		// The tick reads and writes both keys by ID, and the ID is filled in only by resolving the
		// key names against this asset.
		BBCanThrowTarget.ResolveSelectedKey(*Asset.BlackboardAsset);
		BBManageOblivaxCanThrow.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

void UBTS_ManageGroupAttackTerm::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	new (NodeMemory) FBTManageGroupAttackTermMemory();
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->SetValueAsBool(MoveToShootingPositionAndWaitKey, false);
	}
	FBTGroupAttackTermRegistration Registration;
	Registration.Controller = Cast<AOblivaxAIController>(OwnerComp.GetOwner());
	// Identifies this run of the node, so its entry can be found again even if the controller is
	// gone by then.
	Registration.NodeMemory = NodeMemory;
	Registrations.AddTail(Registration);
}

void UBTS_ManageGroupAttackTerm::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const AOblivaxAIController* Controller = Cast<AOblivaxAIController>(OwnerComp.GetOwner());
	for (auto* Node = Registrations.GetHead(); Node;)
	{
		// Fetched first because RemoveNode deletes the node, and the link to the next one with it.
		auto* Next = Node->GetNextNode();
		const FBTGroupAttackTermRegistration& Registration = Node->GetValue();
		// Entries whose controller is gone are dropped on the way.
		if (Registration.NodeMemory == NodeMemory || !Registration.Controller.IsValid() || Registration.Controller.Get() == Controller)
		{
			Registrations.RemoveNode(Node);
		}
		Node = Next;
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}

void UBTS_ManageGroupAttackTerm::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	using namespace BTSManageGroupAttackTermPrivate;
	AOblivaxAIController* Controller = Cast<AOblivaxAIController>(OwnerComp.GetOwner());
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	// Without a health component the crawler check is skipped and the AI is treated as able to
	// throw.
	const UOblivaxHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UOblivaxHealthComponent>() : nullptr;
	// A crawling robot throws nothing and leaves everything as it is.
	if (Health && Health->OblivaxState == EOblivaxState::CRAWLER)
	{
		return;
	}
	const UThrowerComponent* Thrower = Pawn ? Pawn->FindComponentByClass<UThrowerComponent>() : nullptr;
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (Controller && Thrower && Blackboard)
	{
		const EThrowingState State = Thrower->GetThrowingState();
		// The failed-throw wait lasts only as long as the cooldown: in any other state the flag is
		// cleared and the AI stops being told to move back.
		if (Blackboard->GetValueAsBool(IsThrowFailedAndWaitKey) && State == EThrowingState::COOLDOWN)
		{
			Controller->MoveBackIfNeeded();
		}
		else
		{
			Blackboard->SetValueAsBool(IsThrowFailedAndWaitKey, false);
		}
		// Cooldown counts as in progress too, since only IDLE gives false.
		Blackboard->SetValueAsBool(IsThrowInProgressKey, State != EThrowingState::IDLE);
		double OwnDistanceSq = 0.0;
		// Without a target the check fails and the idle branch below may withdraw the permission.
		// While a throw is under way that branch is skipped, so the permission lasts until the
		// thrower is idle.
		if (Blackboard->GetValueAsBool(BBCanThrowTarget.GetSelectedKeyID()) && GetDistanceSqToTarget(*Controller, OwnDistanceSq))
		{
			bool bRivalNearer = false;
			for (const FBTGroupAttackTermRegistration& Registration : Registrations)
			{
				const AOblivaxAIController* Other = Registration.Controller.Get();
				// The AI's own entry and those whose controller has gone give a null board and are
				// passed over. Rivals are read with this node's key ID, which relies on their
				// blackboard having the same key at that ID.
				const UBlackboardComponent* OtherBoard = Other && Other != Controller ? Other->GetBlackboardComponent() : nullptr;
				double OtherDistanceSq = 0.0;
				// Only a strictly nearer rival takes the permission away: ties may both throw.
				if (OtherBoard && OtherBoard->GetValueAsBool(BBCanThrowTarget.GetSelectedKeyID()) && GetDistanceSqToTarget(*Other, OtherDistanceSq)
					&& OtherDistanceSq < OwnDistanceSq)
				{
					bRivalNearer = true;
					break;
				}
			}
			// At 500 from the target against a rival at 400, 160000 is less than 250000 and the
			// permission is refused. Had the rival not been able to throw, its distance would not
			// matter.
			Blackboard->SetValueAsBool(BBManageOblivaxCanThrow.GetSelectedKeyID(), !bRivalNearer);
			if (!bRivalNearer)
			{
				PermissionHolder = Controller;
			}
		}
		else if (State == EThrowingState::IDLE)
		{
			// Only the holder gives up the title, so another AI falling idle does not erase it.
			if (PermissionHolder.Get() == Controller)
			{
				PermissionHolder.Reset();
			}
			Blackboard->SetValueAsBool(BBManageOblivaxCanThrow.GetSelectedKeyID(), false);
		}
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
