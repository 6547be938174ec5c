/*
 * Requests arrive through BP_SetAIState, directly, through SetAIStateIfHigher or from a stance
 * change, and first pass ShouldPostponeStateChange. A blocked request is stored and offered again
 * by the tick; an accepted one is broadcast, passed to the aggressive-activity and group-attack
 * managers and written to the blackboard, in that order. ConnectToPawn must run first, since it
 * finds the controller's components and subscribes to the pawn's stance.
 */
#include "Characters/Components/AI/AIStatesComponent.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/GroupBeginAttackManagerComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/WaypointSystem.h"
#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "GameFramework/Pawn.h"

namespace AIStatesComponentPrivate
{
const FName AIStateKey(TEXT("AIState"));
}

UAIStatesComponent::UAIStatesComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = false;
	bWantsInitializeComponent = true;
}

// The collaborators are looked up on the controller, the AI component on the pawn. The unique
// binding lets this run again for the same pawn without doubling the callback.
void UAIStatesComponent::ConnectToPawn(APawn* Pawn)
{
	OwnerController = Cast<AAIController>(GetOwner());
	AActor* Controller = GetOwner();
	Blackboard = GetComponentByNameOrClass<UBlackboardComponent>(Controller);
	CoverControlComponent = GetComponentByNameOrClass<UAICoverControlComponent>(Controller);
	TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Controller);
	GroupComponent = GetComponentByNameOrClass<UAIGroupComponent>(Controller);
	if (UAIComponent* AIComponent = GetComponentByNameOrClass<UAIComponent>(Pawn))
	{
		AIComponent->OnSensingStanceChanged.AddUniqueDynamic(this, &UAIStatesComponent::OnSensingStanceChanged);
	}
}

UBlackboardComponent* UAIStatesComponent::GetBlackboard() const
{
	if (UBlackboardComponent* Cached = Blackboard.Get())
	{
		return Cached;
	}
	// The blackboard may come after the connection, with the behaviour tree.
	return OwnerController ? OwnerController->GetBlackboardComponent() : nullptr;
}

APawn* UAIStatesComponent::GetOwnerPawn() const
{
	const AController* Controller = Cast<AController>(GetOwner());
	return Controller ? Controller->GetPawn() : nullptr;
}

// Null without a group or a leader, in which case the AI changes state without waiting for its
// turn.
UGroupBeginAttackManagerComponent* UAIStatesComponent::GetBeginAttackManager() const
{
	const UAIGroupComponent* Group = GroupComponent.Get();
	const AAIGroupLeader* Leader = Group ? Group->GetLeader() : nullptr;
	return Leader ? Leader->BeginAttackManager.Get() : nullptr;
}

// More than a query: it can also order the AI out of its cover, so call it when a change is really
// wanted.
bool UAIStatesComponent::ShouldPostponeStateChange(EAIState NewState)
{
	const APawn* Pawn = GetOwnerPawn();
	if (const UDialogueInteractiveComponent* Dialogue = Pawn ? Pawn->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr)
	{
		if (Dialogue->IsInteractionInProgress())
		{
			return true;
		}
	}
	// Tests the current state, not the new one: cover holds back an AI that is already aggressive,
	// unless its waypoint system is active or waiting.
	if (const UAICoverControlComponent* CoverControl = CoverControlComponent.Get(); CoverControl && AIState == EAIState::AGGRESIVE)
	{
		UCoverComponent* Claimant = CoverControl->GetCoverComponent();
		const ABaseAIController* BaseController = Cast<ABaseAIController>(GetOwner());
		const UWaypointSystem* Waypoints = BaseController ? BaseController->WaypointSystem.Get() : nullptr;
		const bool bWalkingWaypoints =
			Waypoints && (Waypoints->State == EWaypointSystemState::ACTIVE || Waypoints->State == EWaypointSystemState::WAITING);
		if (Claimant && !Claimant->IsFreeOfReferencePoint() && !bWalkingWaypoints)
		{
			// Asks to leave once neither a leave is under way nor a reference point held; the
			// change still waits until the cover component reports itself free.
			if (!Claimant->IsLeaveCoverState() && !Claimant->HasReferencePoint())
			{
				Claimant->LeaveReferencePoint();
			}
			return true;
		}
	}
	if (NewState == EAIState::AGGRESIVE)
	{
		const UGroupBeginAttackManagerComponent* Manager = GetBeginAttackManager();
		if (Manager && !Manager->CanBeginAttack(Pawn))
		{
			return true;
		}
	}
	return false;
}

bool UAIStatesComponent::BP_SetAIState(EAIState NewState, bool bUsePending)
{
	using namespace AIStatesComponentPrivate;
	if (ShouldPostponeStateChange(NewState))
	{
		// With bUsePending an earlier pending state survives; a plain request replaces it. If
		// ALERT is pending, a blocked FLEEING with the flag keeps ALERT, without it FLEEING takes
		// over.
		if (!(bHasPendingState && bUsePending))
		{
			bHasPendingState = true;
			PendingState = NewState;
		}
		return true;
	}
	if (bUsePending && bHasPendingState)
	{
		NewState = PendingState;
	}
	const EAIState OldState = AIState;
	UBlackboardComponent* BB = GetBlackboard();
	if (NewState != OldState)
	{
		// AIState still holds the old value here, so listeners should use the arguments.
		OnAIStateChanged.Broadcast(OldState, NewState);
		if (UAIAggressiveActivityManager* Manager = UPawnFunctionLibrary::GetAIAggressiveActivityManager(this))
		{
			if (NewState == EAIState::AGGRESIVE)
			{
				Manager->AddAggressiveMember(OwnerController);
			}
			else
			{
				Manager->RemoveAggressiveMember(OwnerController);
			}
		}
	}
	else if (NewState == EAIState::FLEEING && BB)
	{
		// The tree must see a change to enter its fleeing branch again.
		BB->SetValueAsEnum(AIStateKey, uint8(EAIState::EMPTY_STATE));
	}
	AIState = NewState;
	if (UGroupBeginAttackManagerComponent* Manager = GetBeginAttackManager())
	{
		// Relies on the numeric order of EAIState: values above ALERT count as attacking.
		// Reordering the enum would change this, and SetAIStateIfHigher too.
		if (uint8(AIState) > uint8(EAIState::ALERT))
		{
			Manager->StartMemberAttack(GetOwnerPawn());
		}
		else
		{
			Manager->RegisterWaitingMember(GetOwnerPawn());
		}
	}
	const bool bWritten = BB && BB->SetValueAsEnum(AIStateKey, uint8(AIState));
	// Without this reset the tick would apply the same state again each frame.
	bHasPendingState = false;
	PendingState = EAIState::EMPTY_STATE;
	return bWritten;
}

void UAIStatesComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (bHasPendingState)
	{
		BP_SetAIState(PendingState, false);
	}
}

// Compares with a pending state too: while AGGRESIVE waits, a raise to ALERT is refused. True
// means the request was made, though it may have been postponed.
bool UAIStatesComponent::SetAIStateIfHigher(EAIState State)
{
	if (uint8(GetAIStateInForce()) >= uint8(State))
	{
		return false;
	}
	BP_SetAIState(State, false);
	return true;
}

void UAIStatesComponent::OnSensingStanceChanged(EStance OldStance, EStance NewStance)
{
	// Passes just the changes into or out of WATCHFUL; a move from CARELESS to SAFE leaves the
	// state alone.
	if (OldStance != EStance::WATCHFUL && NewStance != EStance::WATCHFUL)
	{
		return;
	}
	if (NewStance == EStance::CARELESS || NewStance == EStance::SAFE)
	{
		BP_SetAIState(EAIState::IDLE, false);
	}
}
