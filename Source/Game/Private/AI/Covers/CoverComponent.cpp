/*
 * Takes a pawn from claiming a cover to giving it back, with every claim and release going through
 * the registry from FReferencePointsManager::GetCovers(). EnterReferencePoint reads height and
 * side from the cover, then HideInCover and ShootFromCover put their requests through
 * SetCoverState. bUseLegacyCoverAnimationSystem splits most of the work: legacy requests pile up
 * in CoverIdleAction and the Set...State reports answer them, while the current system moves
 * CoverActionState. TickComponent meanwhile slides the pawn to the hide location. What entering
 * changes on the look-at component is saved and put back by LeaveReferencePointArea, so the two
 * must stay paired.
 */
#include "AI/Covers/CoverComponent.h"

#include "AI/AICommonActionInterface.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/AISndMoveToComponent.h"
#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "AI/BlockSecondaryMoveToReason.h"
#include "AI/Covers/Cover.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimSequence.h"
#include "Components/BoxComponent.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

namespace CoverComponentPrivate
{
// The cover side record behind a cover's current cone (null for a cone of another kind).
const FCoverShootStyleData* GetCurrentCoverCone(const ACover& Cover)
{
	// The match is by address, not by content: the current cone has to be one of the three records
	// inside this cover. The pointer returned therefore lives only as long as the cover does.
	const FShootStyleData* Current = Cover.GetCurrentShootCone();
	for (const FCoverShootStyleData* Side : {&Cover.LeftShootData, &Cover.RightShootData, &Cover.FrontShootData})
	{
		if (Current == Side)
		{
			return Side;
		}
	}
	return nullptr;
}
}

UCoverComponent::UCoverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The gradual blend into the cover runs from TickComponent. With ticking off, only the instant
	// landing in StartBlendToCover would still move the pawn.
	PrimaryComponentTick.bCanEverTick = true;
}

void UCoverComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	WeaponComponent = GetComponentByNameOrClass<UWeaponComponent>(Owner);
	MovementComponent = Owner ? Owner->FindComponentByClass<UBaseMovementComponent>() : nullptr;
	// The component listens to its own entered and left events, so the registry's list of active
	// cover users follows the broadcasts and no entering or leaving code has to update it.
	LeftHandle = OnReferencePointLeft.AddUObject(this, &UCoverComponent::RemoveFromActiveCoverUsers);
	EnteredHandle = OnReferencePointEntered.AddUObject(this, &UCoverComponent::AddToActiveCoverUsers);
	if (UAiHealthComponent* Health = Owner ? Owner->FindComponentByClass<UAiHealthComponent>() : nullptr)
	{
		Health->OnHeavyHitAnimationStarted.AddUniqueDynamic(this, &UCoverComponent::OnHeavyHitAnimationStarted);
	}
	// Gathered once; EnterReferencePoint walks this list, so a component added to the pawn later
	// is not told about the entry.
	CommonActionComponents = GetAICommonActionComponents(Owner);
}

void UCoverComponent::RemoveFromActiveCoverUsers(UManageAIRefPointComponent* /*Component*/)
{
	FReferencePointsManager::GetCovers().RemoveActiveCoverUser(this);
}

void UCoverComponent::AddToActiveCoverUsers(UManageAIRefPointComponent* /*Component*/)
{
	FReferencePointsManager::GetCovers().AddActiveCoverUser(this);
}

// ---- Claimant overrides ----

void UCoverComponent::ClearRequestedLocation()
{
	// The registry finds the point by RequestedLocation, so it is asked before the base class
	// clears the request.
	FReferencePointsManager::GetCovers().ReleaseReferencePointAtLocation(RequestedLocation);
	Super::ClearRequestedLocation();
}

// Tells whether a leave is still playing, not whether the pawn stands outside a cover. In the
// current system a pawn in IDLE counts as free here; IsReferencePointReleased adds the
// bIsInReferencePoint check for that reason. In the legacy system both a requested and a running
// leave answer false.
bool UCoverComponent::IsFreeOfReferencePoint() const
{
	if (!Super::IsFreeOfReferencePoint())
	{
		return false;
	}
	if (bUseLegacyCoverAnimationSystem)
	{
		return LeaveCoverState == ELeaveCoverState::LEAVE_FINISHED || LeaveCoverState == ELeaveCoverState::NONE;
	}
	return CoverActionState != ECoverActionState::LEAVE_COVER;
}

bool UCoverComponent::IsReferencePointReleased() const
{
	return Super::IsReferencePointReleased() && IsFreeOfReferencePoint() && !bIsInReferencePoint;
}

bool UCoverComponent::IsApproachInProgress() const
{
	return IsApproachToCoverState();
}

// Returns true when the caller has nothing to wait for, which includes the case where the pawn
// keeps its cover. A caller must not read true as "the point was released".
bool UCoverComponent::LeaveReferencePoint()
{
	if (!ReferencePoint.IsValid())
	{
		return true;
	}
	// At the end of a background path an aggressive AI that should use covers stays in its cover.
	ABaseAIController* Controller = GetAIController();
	const UWaypointSystem* Waypoints = Controller ? Controller->WaypointSystem.Get() : nullptr;
	// The end of a path means a background waypoint that was reached and has no next one, while
	// the waypoint system is active or waiting.
	const bool bAtPathEnd = Waypoints &&
		(Waypoints->State == EWaypointSystemState::ACTIVE || Waypoints->State == EWaypointSystemState::WAITING) && Waypoints->bBackgroundWaypoint &&
		Waypoints->bArrived && Waypoints->GetCurrentAIWaypoint() && !Waypoints->GetCurrentAIWaypoint()->GetNextWaypoint();
	const UAIStatesComponent* States = Controller ? Controller->AIStateComponent.Get() : nullptr;
	UBlackboardComponent* Board = GetBlackboard();
	if (bAtPathEnd && States && States->IsState(EAIState::AGGRESIVE) && Board && Board->GetValueAsBool(FName(TEXT("ShouldUseCover"))))
	{
		// The keys are rewritten as if this cover had just been chosen and accepted, and the
		// damage flag is dropped, so the blackboard agrees with the pawn staying where it is.
		Board->SetValueAsBool(FName(TEXT("InCoverArea")), true);
		Board->SetValueAsBool(FName(TEXT("CoverChosen")), true);
		Board->SetValueAsBool(FName(TEXT("CoverAccepted")), true);
		Board->SetValueAsBool(FName(TEXT("PseudoCoverChosen")), false);
		Board->SetValueAsBool(FName(TEXT("DamageReceived")), false);
		return true;
	}
	// Set before the base call and read after it: a legacy leave that ends within the call is
	// reported as done at once, any other answers false until SetLeaveCoverState(false) arrives.
	LeaveCoverState = ELeaveCoverState::LEAVE_REQUEST;
	Super::LeaveReferencePoint();
	if (bUseLegacyCoverAnimationSystem)
	{
		return LeaveCoverState == ELeaveCoverState::LEAVE_FINISHED || LeaveCoverState == ELeaveCoverState::NONE;
	}
	return CoverActionState != ECoverActionState::LEAVE_COVER;
}

void UCoverComponent::SetPendingReferencePoint(bool bPending, AReferencePointOnMap* Point)
{
	Super::SetPendingReferencePoint(bPending, Point);
	// Only the point already held, and only while nobody occupies it, is claimed again here. For
	// any other point, or with bPending false, the base class's handling stands alone.
	if (bPending && Point && !Point->GetOccupant() && Point == ReferencePoint.Get())
	{
		FReferencePointsManager::GetCovers().TryOccupyPoint(Point, OwnerPawn);
		ReleaseReferencePointInternal(true, Point);
	}
}

void UCoverComponent::SetCustomApproach(UAnimSequence* Animation, FRotator Rotation)
{
	Super::SetCustomApproach(Animation, Rotation);
	if (Animation)
	{
		// The custom animation brings the pawn in by itself, so TickComponent must not pull at it.
		// This lasts until StartBlendToCover replaces the override.
		BlendModeOverride = EBlendToCoverMode::WITHOUT_BLEND;
	}
	else
	{
		// -1 marks "no time given", which makes ComputeBlendParameters use BlendToCoverTime, and
		// NOT_DEFINED hands the choice of mode back to BlendToCoverMode.
		RemainingBlendTime = -1.0f;
		BlendModeOverride = EBlendToCoverMode::NOT_DEFINED;
	}
}

void UCoverComponent::OnFainted()
{
	Super::OnFainted();
	// In the current system NONE is the one request that gets through even during LEAVE_COVER, and
	// it gives the cover up. In the legacy system NONE (0) can never exceed the stored request, so
	// this only broadcasts.
	SetCoverState(ECoverActionState::NONE);
	ClearForcedMovementStyle();
}

void UCoverComponent::ReleaseReferencePoint(AReferencePointOnMap* Point)
{
	// A null Point stands for the held one. The registry is told first, while ReferencePoint can
	// still fill in for the missing argument.
	FReferencePointsManager::GetCovers().ReleaseReferencePoint(Point ? Point : ReferencePoint.Get());
	const ABaseAIController* Controller = OwnerPawn ? Cast<ABaseAIController>(OwnerPawn->GetController()) : nullptr;
	if (UBlackboardComponent* Board = Controller ? Controller->GetBrainBlackboard() : nullptr)
	{
		Board->SetValueAsBool(FName(TEXT("CoverChosen")), false);
		Board->SetValueAsBool(FName(TEXT("PseudoCoverChosen")), false);
		Board->SetValueAsBool(FName(TEXT("InCoverArea")), false);
	}
	Super::ReleaseReferencePoint(Point);
	// During a move to a linked cover the pending point is kept, because the pawn is still on its
	// way to a new place.
	if (!IsLinkedMoveRunning())
	{
		PendingReferencePoint = nullptr;
	}
}

// Undoes what EnterReferencePoint set up. Both calls in this component check bIsInReferencePoint
// first: with the look-at override on, a second run without a new entry would set the yaw limits
// to the zeroed saved values.
void UCoverComponent::LeaveReferencePointArea()
{
	CoverType = ECoverType::NONE;
	ShootFromCoverStyle = ECoverDirection::NONE;
	bHideInCover = false;
	if (MainLookAtComponent)
	{
		MainLookAtComponent->bAllowActorRotation = bSavedAllowActorRotation;
	}
	// These conditions mirror those under which the values were saved, so bOverrideMainLookAtData
	// has to keep its value between entering and leaving.
	if (bOverrideMainLookAtData && MainLookAtComponent && CachedController)
	{
		MainLookAtComponent->SetNewYawInclinationAngles(SavedMinYaw, SavedMaxYaw);
		if (UAILookAtControlComponent* LookAtControl = CachedController->AILookAtControlComponent.Get())
		{
			LookAtControl->BlockRootMotionTurns(bSavedRootMotionTurnsBlocked);
		}
		SavedMinYaw = 0.0f;
		SavedMaxYaw = 0.0f;
	}
	Super::LeaveReferencePointArea();
}

void UCoverComponent::EnterReferencePoint(AReferencePointOnMap* Point)
{
	// Null for a reference point that is not a cover; such a point is still entered, but without
	// type, side or hiding.
	ACover* Cover = Cast<ACover>(Point);
	if (IsLinkedMoveRunning() && Cover && Cover == LinkedCover.Get())
	{
		// Arrived at the linked cover: the one held so far goes back to the registry.
		LinkedCover = nullptr;
		// The old cover is still in ReferencePoint here, so it must be released before
		// SetReferencePoint overwrites it. From the claim until now the pawn has held both covers.
		FReferencePointsManager::GetCovers().ReleaseReferencePoint(ReferencePoint.Get());
		SetReferencePoint(Point);
		// Read through IsStopMoveRequest; StopMove answers it, and only then does the linked move
		// count as finished.
		bStopMoveRequested = true;
	}
	else
	{
		SetReferencePoint(Point);
		if (CoverIdleAction != ECoverActionState::IDLE)
		{
			if (bUseLegacyCoverAnimationSystem)
			{
				// SetCoverState only ever raises the legacy request. A leftover LEAVE_COVER (7)
				// would keep a later SHOOT_FROM_COVER (4) from being stored in the new cover.
				CoverIdleAction = ECoverActionState::IDLE;
			}
			else if (CoverActionState != ECoverActionState::IDLE && CoverActionState != ECoverActionState::LEAVE_COVER)
			{
				// Written directly and not through SetCoverState, because a NONE request there
				// would release the cover that was stored a moment ago.
				CoverActionState = bIsInReferencePoint ? ECoverActionState::IDLE : ECoverActionState::NONE;
				OnActionStateChanged.Broadcast(CoverActionState);
			}
		}
	}

	if (bUseLegacyCoverAnimationSystem)
	{
		// Has to be set before the calls below: HideInCover does nothing outside a point, and
		// SetShootFromCoverStyle starts a side change only inside one.
		bIsInReferencePoint = true;
		if (Cover)
		{
			CoverType = Cover->CoverType;
			LeaveCoverStyle = Cover->LeaveCoverStyle;
			if (const FCoverShootStyleData* Cone = CoverComponentPrivate::GetCurrentCoverCone(*Cover))
			{
				// After a linked move to the right MoveDirection is RIGHT and wins over the cone's
				// own approach side; after an ordinary entry it is NONE and the cone decides. The
				// approach side comes before SetShootFromCoverStyle, which compares against it and
				// picks the animation set by it.
				ApproachCoverStyle = MoveDirection != ECoverDirection::NONE ? MoveDirection : Cone->ApproachCoverStyle;
				SetShootFromCoverStyle(Cone->ShootFromCoverStyle);
				MoveDirection = ECoverDirection::NONE;
			}
			HideInCover();
		}
	}

	CachedController = GetAIController();
	if (CachedController)
	{
		if (UBlackboardComponent* Board = CachedController->GetBrainBlackboard())
		{
			Board->SetValueAsBool(FName(TEXT("InCoverArea")), true);
		}
		if (UAISndMoveToComponent* Moves = CachedController->AISecondaryMoveToComponent.Get())
		{
			Moves->SetBlockSecondaryMoveToRequests(true, EBlockSecondaryMoveToReason::InReferencePoint);
		}
	}
	ApproachToCoverState = EApproachToCoverState::APPROACH_TO_COVER_REQUEST;
	MainLookAtComponent = UPawnFunctionLibrary::GetMainLookAtComponent(GetOwner());
	if (MainLookAtComponent)
	{
		// Saved before it is switched off, so that leaving the area can restore it. While in cover
		// the look-at component may not turn the actor, which would work against the rotation
		// blend.
		bSavedAllowActorRotation = MainLookAtComponent->bAllowActorRotation;
		MainLookAtComponent->bAllowActorRotation = false;
	}

	Super::EnterReferencePoint(Point);
	// The speeds depend on how far the pawn is from the point right now, so they are worked out on
	// each entry.
	ComputeBlendParameters();

	if (bOverrideMainLookAtData && MainLookAtComponent && CachedController)
	{
		// The current limits have to be read before SetNewYawInclinationAngles replaces them
		// below.
		SavedMinYaw = MainLookAtComponent->MinYaw;
		SavedMaxYaw = MainLookAtComponent->MaxYaw;
		bSavedRootMotionTurnsBlocked = MainLookAtComponent->bRootMotionTurnsBlocked;
		if (UAILookAtControlComponent* LookAtControl = CachedController->AILookAtControlComponent.Get())
		{
			LookAtControl->BlockRootMotionTurns(true);
		}
		MainLookAtComponent->SetNewYawInclinationAngles(MinYawForMainLookAt, MaxYawForMainLookAt);
	}

	// Entering a cover cuts short whatever the pawn was doing.
	for (UActorComponent* Component : CommonActionComponents)
	{
		if (IAICommonActionInterface* Action = Cast<IAICommonActionInterface>(Component))
		{
			Action->OnCommonActionReaction(EAICommonActionReaction::EnteringReferencePoint);
		}
	}

	// Set only by StartLeavingReferencePoint in the legacy system, when a leave was asked for
	// during a linked move. The pawn has arrived, so that leave starts now.
	if (bLeaveAfterLinkedMove)
	{
		SetCoverState(ECoverActionState::LEAVE_COVER);
		bLeaveAfterLinkedMove = false;
		return;
	}
	// The legacy system did its part further up, and a point that is no cover has no type or side
	// to read.
	if (bUseLegacyCoverAnimationSystem || !Cover)
	{
		return;
	}
	CoverType = Cover->CoverType;
	if (const FCoverShootStyleData* Cone = CoverComponentPrivate::GetCurrentCoverCone(*Cover))
	{
		ShootFromCoverStyle = Cone->ShootFromCoverStyle;
		switch (ShootFromCoverStyle)
		{
		case ECoverDirection::LEFT:
			bUseLeftSideAnimations = true;
			break;
		case ECoverDirection::FRONT:
			// Shooting over the front works from both sides, so one is drawn at random. A roll of
			// 0.3 gives 0.6, cut to 0, and keeps the left side off; 0.7 gives 1.4, cut to 1, and
			// picks it.
			bUseLeftSideAnimations = int32(2.0f * FMath::FRand()) > 0;
			break;
		default:
			bUseLeftSideAnimations = false;
			break;
		}
	}
	// Comes last because the ENTER_COVER request it makes reads CoverType to decide whether the
	// pawn crouches.
	HideInCover();
}

// Picks the way out: a pawn still approaching is left to the base class, the current system goes
// straight to LEAVE_COVER, and the legacy system either postpones the leave until a linked move
// ends or raises the request if the pawn is in the point.
void UCoverComponent::StartLeavingReferencePoint(AReferencePointOnMap* Point)
{
	if (bApproachInProgress)
	{
		Super::StartLeavingReferencePoint(Point);
		return;
	}
	if (!bUseLegacyCoverAnimationSystem)
	{
		ClearForcedMovementStyle();
		SetCoverState(ECoverActionState::LEAVE_COVER);
		return;
	}
	if (IsLinkedMoveRunning())
	{
		// The leave waits for the arrival at the linked cover.
		bLeaveAfterLinkedMove = true;
		return;
	}
	if (bIsInReferencePoint)
	{
		SetCoverState(ECoverActionState::LEAVE_COVER);
	}
}

// ---- Requests ----

void UCoverComponent::HideInCover()
{
	if ((WeaponComponent && WeaponComponent->IsThrowingGrenade()) || !bIsInReferencePoint)
	{
		return;
	}
	// The wish to hide is kept even when no state changes below, for example while the pawn is
	// already idle.
	bHideInCover = true;
	// From NONE or SHOOT_FROM_COVER the pawn goes in; in the other states it is already in cover
	// or busy. Legacy requests pass this test because SetCoverState does not move CoverActionState
	// there, but ENTER_COVER (1) does not exceed IDLE (2), so normally only the broadcast results.
	if (CoverActionState == ECoverActionState::NONE || CoverActionState == ECoverActionState::SHOOT_FROM_COVER)
	{
		SetCoverState(ECoverActionState::ENTER_COVER);
	}
}

void UCoverComponent::ShootFromCover()
{
	ShootFromCoverApproachState = EApproachToCoverState::APPROACH_TO_COVER_REQUEST;
	// The current system first blends from idle to shooting, where SetCoverState may make the pawn
	// stand up; SHOOT_FROM_COVER has to be requested afterwards.
	SetCoverState(bUseLegacyCoverAnimationSystem ? ECoverActionState::SHOOT_FROM_COVER : ECoverActionState::BLEND_IDLE_TO_SHOOT);
	bHideInCover = false;
}

// Ends a linked move. It belongs after the arrival: EnterReferencePoint recognises the linked
// cover only while the move still runs, and would otherwise treat it as an ordinary entry.
void UCoverComponent::StopMove(bool bLeftFoot)
{
	bLeftFootStop = bLeftFoot;
	bStopMoveRequested = false;
	MoveToLinkedCoverState = EMoveToLinkedCoverState::MOVE_FINISHED;
}

void UCoverComponent::StopMoveRequest()
{
	bStopMoveRequested = true;
}

void UCoverComponent::OnHeavyHitAnimationStarted(bool bAnimationStarted)
{
	// Only the start matters; the report that the animation ended brings no cover back.
	if (bAnimationStarted)
	{
		ForceReleaseReferencePoint(true, EForceReleaseRefPointReason::HEAVY_HIT_ANIMATION);
	}
}

// ---- Progress reports ----

void UCoverComponent::SetApproachToCoverState(bool bState)
{
	if (bUseLegacyCoverAnimationSystem)
	{
		if (bState)
		{
			ApproachToCoverState = EApproachToCoverState::APPROACH_IN_PROGRESS;
			return;
		}
		// State and custom animation are settled before the broadcast, so a listener that queries
		// the component sees a finished approach.
		ApproachToCoverState = EApproachToCoverState::APPROACH_FINISHED;
		CustomApproachAnimation = nullptr;
		OnReferencePointApproachFinished.Broadcast(this);
		return;
	}
	// The current system reacts only to the end of a custom approach. The animation is cleared
	// first, so a repeated report does nothing.
	if (!bState && CustomApproachAnimation)
	{
		CustomApproachAnimation = nullptr;
		SetCoverState(ECoverActionState::IDLE);
	}
}

void UCoverComponent::SetCoverIdleState(bool bState)
{
	bCoverIdle = bState;
	if (bState)
	{
		return;
	}
	if (bUseLegacyCoverAnimationSystem)
	{
		// Reopens the legacy request for lower values: a stored CHANGE_SIDE (5) holds off
		// SHOOT_FROM_COVER (4) until this reset.
		CoverIdleAction = ECoverActionState::IDLE;
	}
	else
	{
		SetCoverState(ECoverActionState::IDLE);
	}
}

void UCoverComponent::SetShootFromCoverTransitionStarted()
{
	ShootFromCoverApproachState = EApproachToCoverState::APPROACH_IN_PROGRESS;
	bHideInCover = false;
}

void UCoverComponent::SetShootFromCoverState(bool bState)
{
	bShootingFromCover = bState;
	// Either report, shooting begun or ended, means the transition into shooting is over.
	ShootFromCoverApproachState = EApproachToCoverState::APPROACH_FINISHED;
}

void UCoverComponent::SetLeaveCoverState(bool bState)
{
	if (bState)
	{
		// The claim goes back when the leave animation starts, while the area is left only when it
		// ends. In between the legacy IsFreeOfReferencePoint still answers false.
		ReleaseReferencePoint();
		LeaveCoverState = ELeaveCoverState::LEAVE_IN_PROGRESS;
	}
	else
	{
		if (bIsInReferencePoint)
		{
			LeaveReferencePointArea();
		}
		LeaveCoverState = ELeaveCoverState::LEAVE_FINISHED;
	}
	bLeavingCover = bState;
}

// ---- Queries ----

bool UCoverComponent::IsApproachToCoverState() const
{
	if (bUseLegacyCoverAnimationSystem)
	{
		return ApproachToCoverState == EApproachToCoverState::APPROACH_TO_COVER_REQUEST ||
			ApproachToCoverState == EApproachToCoverState::APPROACH_IN_PROGRESS;
	}
	return CoverActionState == ECoverActionState::ENTER_COVER;
}

bool UCoverComponent::IsApproachToShootFromCoverState() const
{
	return ShootFromCoverApproachState == EApproachToCoverState::APPROACH_TO_COVER_REQUEST ||
		ShootFromCoverApproachState == EApproachToCoverState::APPROACH_IN_PROGRESS;
}

bool UCoverComponent::IsCoverIdleState() const
{
	return bUseLegacyCoverAnimationSystem ? bCoverIdle : CoverActionState == ECoverActionState::IDLE;
}

bool UCoverComponent::IsShootFromCoverState() const
{
	return bUseLegacyCoverAnimationSystem ? bShootingFromCover : CoverActionState == ECoverActionState::SHOOT_FROM_COVER;
}

bool UCoverComponent::IsLeaveCoverRequest() const
{
	return bUseLegacyCoverAnimationSystem ? CoverIdleAction == ECoverActionState::LEAVE_COVER : CoverActionState == ECoverActionState::LEAVE_COVER;
}

bool UCoverComponent::IsLeaveCoverState() const
{
	if (bUseLegacyCoverAnimationSystem)
	{
		return LeaveCoverState == ELeaveCoverState::LEAVE_REQUEST || LeaveCoverState == ELeaveCoverState::LEAVE_IN_PROGRESS;
	}
	return CoverActionState == ECoverActionState::LEAVE_COVER;
}

bool UCoverComponent::IsMoveToLinkedCoverState() const
{
	return IsLinkedMoveRunning();
}

bool UCoverComponent::IsLeftCoverAvailable() const
{
	const ACover* Cover = Cast<ACover>(ReferencePoint.Get());
	const ACover* Linked = Cover ? Cover->LeftCover.Get() : nullptr;
	// Occupancy is asked of the registry, so a cover that is claimed but not yet reached also
	// counts as taken.
	return Linked && !FReferencePointsManager::GetCovers().IsOccupied(Linked);
}

bool UCoverComponent::IsRightCoverAvailable() const
{
	const ACover* Cover = Cast<ACover>(ReferencePoint.Get());
	const ACover* Linked = Cover ? Cover->RightCover.Get() : nullptr;
	return Linked && !FReferencePointsManager::GetCovers().IsOccupied(Linked);
}

// Offers a neighbour only on the side the pawn shoots from. Every side other than LEFT, FRONT and
// NONE included, looks to the right.
ECoverDirection UCoverComponent::GetAnotherCoverDir() const
{
	if (ShootFromCoverStyle != ECoverDirection::LEFT)
	{
		return IsRightCoverAvailable() ? ECoverDirection::RIGHT : ECoverDirection::NONE;
	}
	return IsLeftCoverAvailable() ? ECoverDirection::LEFT : ECoverDirection::NONE;
}

ECoverDirAndType UCoverComponent::GetCoverDirAndType() const
{
	if (CoverType == ECoverType::CROUCH)
	{
		switch (ShootFromCoverStyle)
		{
		case ECoverDirection::LEFT:
			return ECoverDirAndType::CROUCH_LEFT;
		case ECoverDirection::FRONT:
			return ECoverDirAndType::CROUCH_FRONT;
		case ECoverDirection::RIGHT:
			return ECoverDirAndType::CROUCH_RIGHT;
		default:
			return ECoverDirAndType::NONE;
		}
	}
	if (CoverType == ECoverType::STAND)
	{
		if (ShootFromCoverStyle == ECoverDirection::LEFT)
		{
			return ECoverDirAndType::STAND_LEFT;
		}
		if (ShootFromCoverStyle == ECoverDirection::RIGHT)
		{
			return ECoverDirAndType::STAND_RIGHT;
		}
	}
	// A standing cover has no front value, so STAND with FRONT ends here as NONE, as does a
	// missing cover type.
	return ECoverDirAndType::NONE;
}

// ---- The state machine ----

void UCoverComponent::SetCoverState(ECoverActionState NewState)
{
	if (bUseLegacyCoverAnimationSystem)
	{
		// The numeric order of ECoverActionState serves as priority here, so reordering the enum
		// would change which request wins. LEAVE_COVER (7) beats everything. The broadcast below
		// goes out even when nothing was stored.
		if (NewState > CoverIdleAction)
		{
			CoverIdleAction = NewState;
		}
		OnLegacyCoverChanged.Broadcast();
		return;
	}
	// A repeated request is dropped, and a leave that has begun can be ended only by NONE, so no
	// hide or shoot request can interrupt it.
	if (NewState == CoverActionState || (CoverActionState == ECoverActionState::LEAVE_COVER && NewState != ECoverActionState::NONE))
	{
		return;
	}
	UBaseMovementComponent* Movement = MovementComponent.Get();
	switch (NewState)
	{
	case ECoverActionState::ENTER_COVER:
		// Has to be noted before CoverActionState is overwritten below. TickComponent then skips
		// the blend, since a pawn coming back from shooting is already at its cover.
		bEnteredFromShooting = CoverActionState == ECoverActionState::SHOOT_FROM_COVER;
		if (CoverType == ECoverType::CROUCH && Movement)
		{
			Movement->SetMovementStyleOverride(EMovementStyle::CROUCH, EMovementStyleChangeReason::ReferencePoint);
		}
		break;
	case ECoverActionState::BLEND_IDLE_TO_SHOOT:
		// Over the top of a crouch cover the pawn stands to shoot.
		if (CoverType == ECoverType::CROUCH && ShootFromCoverStyle == ECoverDirection::FRONT && Movement)
		{
			Movement->SetMovementStyleOverride(EMovementStyle::DEFAULT, EMovementStyleChangeReason::ReferencePoint);
		}
		break;
	default:
		break;
	}
	// NONE, or a leave straight out of shooting, gives the cover up at once. A leave from any
	// other state keeps the claim until NONE follows.
	if (NewState == ECoverActionState::NONE || (NewState == ECoverActionState::LEAVE_COVER && CoverActionState == ECoverActionState::SHOOT_FROM_COVER))
	{
		// Claim and presence are checked separately, because a pawn can hold a cover it has not
		// reached or stand in one whose claim is already gone.
		if (ReferencePoint.IsValid())
		{
			ReleaseReferencePoint();
		}
		if (bIsInReferencePoint)
		{
			LeaveReferencePointArea();
		}
	}
	// Read after the release above. Outside a point every request is stored as NONE: ENTER_COVER
	// without bIsInReferencePoint ends as NONE, listeners hear NONE, and OnTakingCover stays
	// silent.
	CoverActionState = bIsInReferencePoint ? NewState : ECoverActionState::NONE;
	OnActionStateChanged.Broadcast(CoverActionState);
	if (CoverActionState == ECoverActionState::ENTER_COVER)
	{
		OnTakingCover.Broadcast(this);
	}
}

void UCoverComponent::SetShootFromCoverStyle(ECoverDirection Side)
{
	if (!bUseLegacyCoverAnimationSystem)
	{
		ShootFromCoverStyle = Side;
		return;
	}
	// FRONT needs no side change because it is shot from either side, and a change already
	// requested is not started again.
	if (bIsInReferencePoint && CurrentAnimationSet && Side != ApproachCoverStyle && Side != ECoverDirection::FRONT &&
		CoverIdleAction != ECoverActionState::CHANGE_SIDE)
	{
		ChangeSide();
	}
	ShootFromCoverStyle = Side;
	// An existing set is kept here; after a side change SetChangeSideState picks the new one once
	// the animation has ended.
	if (!CurrentAnimationSet)
	{
		SelectAnimationSet();
	}
}

// Chosen by the approach side, not the shooting side, so both CoverType and ApproachCoverStyle
// must be set beforehand. The pointer refers to this component's own ShootFromCoverAnims. Where no
// set fits it stays null, and the getters that read it then return null.
void UCoverComponent::SelectAnimationSet()
{
	const bool bLeft = ApproachCoverStyle == ECoverDirection::LEFT;
	const bool bRight = ApproachCoverStyle == ECoverDirection::RIGHT;
	CurrentAnimationSet = nullptr;
	if (CoverType == ECoverType::STAND && (bLeft || bRight))
	{
		CurrentAnimationSet = bLeft ? &ShootFromCoverAnims.LeftStand : &ShootFromCoverAnims.RightStand;
	}
	else if (CoverType == ECoverType::CROUCH && (bLeft || bRight))
	{
		CurrentAnimationSet = bLeft ? &ShootFromCoverAnims.LeftCrouch : &ShootFromCoverAnims.RightCrouch;
	}
}

void UCoverComponent::RequestSideChange()
{
	SetCoverState(ECoverActionState::CHANGE_SIDE);
	// Needs a non-null set, which both callers check. The animation comes from the set of the old
	// side, which stays current until SetChangeSideState selects again.
	ChangeSideAnim = CurrentAnimationSet->ChangeSide;
	const ECoverDirection NewSide = ApproachCoverStyle == ECoverDirection::LEFT ? ECoverDirection::RIGHT : ECoverDirection::LEFT;
	ApproachCoverStyle = NewSide;
	ShootFromCoverStyle = NewSide;
}

void UCoverComponent::ChangeSide()
{
	// Without a set there is no side-change animation to play: nothing changes.
	if (!CurrentAnimationSet)
	{
		return;
	}
	RequestSideChange();
}

void UCoverComponent::SetChangeSideState()
{
	SelectAnimationSet();
	if (bChangeSideBeforeMove)
	{
		// Cleared before StartMove, because IsLinkedMoveRunning answers false for as long as this
		// flag is set.
		bChangeSideBeforeMove = false;
		StartMove(MoveDirection);
	}
}

void UCoverComponent::StartMove(ECoverDirection Direction)
{
	ACover* Linked = LinkedCover.Get();
	if (!Linked)
	{
		return;
	}
	// The pawn can set off only towards the side it faces, or to the front. With approach side
	// LEFT and a move to the RIGHT, the side change below runs first and flips it to RIGHT;
	// SetChangeSideState then calls StartMove with MoveDirection, and this test passes.
	if (Direction == ApproachCoverStyle || Direction == ECoverDirection::FRONT)
	{
		SetCoverState(ECoverActionState::MOVE_TO_LINKED_COVER);
		MoveToLinkedCoverState = EMoveToLinkedCoverState::MOVE_IN_PROGRESS;
		Linked->SetOccupantIncoming(true);
		return;
	}
	if (!CurrentAnimationSet)
	{
		return;
	}
	bChangeSideBeforeMove = true;
	RequestSideChange();
}

bool UCoverComponent::ClaimLinkedCover(ACover* Linked, bool bAvailable)
{
	if (!Linked || !bAvailable)
	{
		return false;
	}
	const ABaseAIController* Controller = GetAIController();
	const AActor* Target = Controller ? Controller->GetTargetCharacter() : nullptr;
	// A free neighbour is still refused when the controller's target is outside its shoot cone.
	if (!Linked->IsTargetInShootCone(Target, false))
	{
		return false;
	}
	// Claimed before the pawn sets off, so the registry already counts it as taken during the
	// move. The cover held so far is released only on arrival.
	FReferencePointsManager::GetCovers().TryOccupyPoint(Linked, OwnerPawn);
	LinkedCover = Linked;
	return true;
}

void UCoverComponent::MoveToAnotherCover(ECoverDirection Direction)
{
	const ACover* Cover = Cast<ACover>(ReferencePoint.Get());
	if (!Cover)
	{
		return;
	}
	const bool bRight = Direction == ECoverDirection::RIGHT;
	ACover* Linked = bRight ? Cover->RightCover.Get() : Cover->LeftCover.Get();
	if (!ClaimLinkedCover(Linked, bRight ? IsRightCoverAvailable() : IsLeftCoverAvailable()))
	{
		return;
	}
	// Stored before StartMove, since a side change resumes the move from it and
	// EnterReferencePoint takes the approach side from it.
	MoveDirection = Direction;
	StartMove(Direction);
}

// Only claims the neighbour and stores it in LinkedCover; the pawn does not set off until
// StartMove is called. MoveToRightCover works the same way.
bool UCoverComponent::MoveToLeftCover()
{
	const ACover* Cover = Cast<ACover>(ReferencePoint.Get());
	return Cover && ClaimLinkedCover(Cover->LeftCover.Get(), IsLeftCoverAvailable());
}

bool UCoverComponent::MoveToRightCover()
{
	const ACover* Cover = Cast<ACover>(ReferencePoint.Get());
	return Cover && ClaimLinkedCover(Cover->RightCover.Get(), IsRightCoverAvailable());
}

bool UCoverComponent::MoveToMostPropperLinkedCoverRequest()
{
	const ECoverDirection Direction = ShootFromCoverStyle != ECoverDirection::LEFT ? ECoverDirection::RIGHT : ECoverDirection::LEFT;
	const bool bAvailable = Direction == ECoverDirection::RIGHT ? IsRightCoverAvailable() : IsLeftCoverAvailable();
	if (!bAvailable)
	{
		return false;
	}
	MoveToAnotherCover(Direction);
	// True means that a free neighbour existed, not that the pawn is moving: MoveToAnotherCover
	// may still drop it when the target is outside its cone.
	return true;
}

// ---- Legacy animation getters ----

UAnimSequence* UCoverComponent::PickBySide(const FCoverShootAnimations& Pack) const
{
	// Every side but FRONT gets the side animation, NONE included.
	return ShootFromCoverStyle == ECoverDirection::FRONT ? Pack.Front.Get() : Pack.Side.Get();
}

UAnimSequence* UCoverComponent::GetStartShootAnim() const
{
	return CurrentAnimationSet ? PickBySide(CurrentAnimationSet->StartShootPack) : nullptr;
}

UAnimSequence* UCoverComponent::GetEndShootAnim() const
{
	return CurrentAnimationSet ? PickBySide(CurrentAnimationSet->EndShootPack) : nullptr;
}

UAnimSequence* UCoverComponent::GetShootFromCoverAnim() const
{
	return CurrentAnimationSet ? PickBySide(CurrentAnimationSet->ShootAnimPack) : nullptr;
}

UAnimSequence* UCoverComponent::GetShootIdle() const
{
	if (!CurrentAnimationSet)
	{
		return nullptr;
	}
	const bool bShooting = WeaponComponent && WeaponComponent->IsShooting();
	return PickBySide(bShooting ? CurrentAnimationSet->ShootAnimPack : CurrentAnimationSet->StartIdlePack);
}

UAnimSequence* UCoverComponent::GetCoverIdleAnim() const
{
	return CurrentAnimationSet ? CurrentAnimationSet->CoverIdle.Get() : nullptr;
}

UAnimSequence* UCoverComponent::GetMoveToCoverAnim() const
{
	// A custom approach wins over the set and works without one.
	if (CustomApproachAnimation)
	{
		return CustomApproachAnimation;
	}
	return CurrentAnimationSet ? CurrentAnimationSet->ApproachAnim.Get() : nullptr;
}

UAnimSequence* UCoverComponent::GetStartMoveAnim() const
{
	return CurrentAnimationSet ? CurrentAnimationSet->MovePack.StartMove.Get() : nullptr;
}

UAnimSequence* UCoverComponent::GetDuringMoveAnim() const
{
	return CurrentAnimationSet ? CurrentAnimationSet->MovePack.DuringMove.Get() : nullptr;
}

UAnimSequence* UCoverComponent::GetEndMoveAnim() const
{
	if (!CurrentAnimationSet)
	{
		return nullptr;
	}
	return bLeftFootStop ? CurrentAnimationSet->MovePack.LeftFootStop.Get() : CurrentAnimationSet->MovePack.RightFootStop.Get();
}

void UCoverComponent::ForceCoverState(bool bEnter, ECoverType InCoverType, ECoverDirection Side)
{
	if (!bEnter)
	{
		SetCoverState(ECoverActionState::LEAVE_COVER);
		return;
	}
	CoverType = InCoverType;
	// Called before the pawn counts as being in a point, so a pawn coming from outside gets its
	// side without a side-change animation. CoverType is set first because choosing the set
	// depends on it.
	SetShootFromCoverStyle(Side);
	bIsInReferencePoint = true;
}

void UCoverComponent::StartBlendToCover(float ElapsedTime)
{
	// Kept even when no point is held, so the request can still be read after the early return.
	bBlendToCoverRequested = true;
	BlendToCoverElapsedTime = ElapsedTime;
	if (!ReferencePoint.IsValid())
	{
		return;
	}
	BlendModeOverride = EBlendToCoverMode::GIVEN_TIME;
	// With an approach of 1.2 s and the notify at 0.8 s, 0.4 s remain; a pawn 60 units away then
	// blends at 60 / 0.4 = 150 units per second.
	RemainingBlendTime = GetApproachAnimationLength() - ElapsedTime;
	if (RemainingBlendTime <= 0.0f)
	{
		// The notify came at or past the end of the approach: no time is left, land at once.
		BlendModeOverride = EBlendToCoverMode::INSTANT;
		// Sets bBlendingToCover, without which the rotation step would return at once. A zero
		// DeltaTime is enough for the two steps, because INSTANT jumps to the goal without using
		// it.
		ComputeBlendParameters();
		BlendRotationStep(0.0f);
		BlendLocationStep(0.0f);
		return;
	}
	ComputeBlendParameters();
}

float UCoverComponent::GetApproachAnimationLength() const
{
	if (CustomApproachAnimation)
	{
		return CustomApproachAnimation->GetPlayLength();
	}
	if (CurrentAnimationSet && CurrentAnimationSet->ApproachAnim)
	{
		return CurrentAnimationSet->ApproachAnim->GetPlayLength();
	}
	return 1.0f;
}

EBlendToCoverMode UCoverComponent::GetEffectiveBlendMode() const
{
	return BlendModeOverride != EBlendToCoverMode::NOT_DEFINED ? BlendModeOverride : BlendToCoverMode;
}

void UCoverComponent::ComputeBlendParameters()
{
	const AActor* Owner = GetOwner();
	const AReferencePointOnMap* Point = ReferencePoint.Get();
	if (!Owner || !Point)
	{
		return;
	}
	const float Distance = FVector::Dist(Owner->GetActorLocation(), Point->GetActorLocation());
	// Normalising takes the short way round: yaws of 350 and 10 differ by 340, which becomes -20
	// and so 20 degrees.
	const float YawDifference = FMath::Abs(FRotator::NormalizeAxis(Owner->GetActorRotation().Yaw - Point->GetActorRotation().Yaw));
	const EBlendToCoverMode Mode = GetEffectiveBlendMode();
	float Time = -1.0f;
	if (Mode == EBlendToCoverMode::GIVEN_TIME)
	{
		// -1 means no notify has supplied a remaining time, so the configured duration applies.
		Time = RemainingBlendTime == -1.0f ? BlendToCoverTime : RemainingBlendTime;
	}
	else if (Mode == EBlendToCoverMode::ANIMATION_TIME)
	{
		Time = GetApproachAnimationLength();
	}
	// INSTANT, ANIM_NOTIFY and WITHOUT_BLEND leave Time at -1 and keep the speeds as they were;
	// only the two timed modes set them.
	if (Time > 0.0f)
	{
		LocationBlendSpeed = Distance / Time;
		RotationBlendSpeed = YawDifference / Time;
	}
	else if (Mode == EBlendToCoverMode::GIVEN_TIME || Mode == EBlendToCoverMode::ANIMATION_TIME)
	{
		// No time to blend in: the next step lands at once.
		BlendModeOverride = EBlendToCoverMode::INSTANT;
	}
	if (CustomApproachAnimation)
	{
		GetOwner()->SetActorRotation(CustomApproachRotation);
	}
	bBlendingToCover = true;
}

bool UCoverComponent::IsSettlingIntoPoint() const
{
	if (bUseLegacyCoverAnimationSystem)
	{
		return bCoverIdle || ApproachToCoverState == EApproachToCoverState::APPROACH_TO_COVER_REQUEST ||
			ApproachToCoverState == EApproachToCoverState::APPROACH_IN_PROGRESS;
	}
	return CoverActionState == ECoverActionState::IDLE || CoverActionState == ECoverActionState::ENTER_COVER;
}

void UCoverComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (GetEffectiveBlendMode() == EBlendToCoverMode::WITHOUT_BLEND)
	{
		return;
	}
	// The current system blends only on the way in. The legacy system calls the steps on every
	// tick and relies on IsSettlingIntoPoint inside them to stop.
	if (bUseLegacyCoverAnimationSystem || (CoverActionState == ECoverActionState::ENTER_COVER && !bEnteredFromShooting))
	{
		BlendRotationStep(DeltaTime);
		BlendLocationStep(DeltaTime);
	}
}

void UCoverComponent::BlendRotationStep(float DeltaTime)
{
	if (!bBlendingToCover)
	{
		return;
	}
	AActor* Owner = GetOwner();
	const AReferencePointOnMap* Point = ReferencePoint.Get();
	if (!Point || !Owner || !IsSettlingIntoPoint())
	{
		// Once the pawn no longer settles, the override and the remaining time are dropped, so
		// that the next entry starts from BlendToCoverMode again.
		bBlendingToCover = false;
		BlendModeOverride = EBlendToCoverMode::NOT_DEFINED;
		RemainingBlendTime = -1.0f;
		return;
	}
	const FRotator Current = Owner->GetActorRotation();
	const float GoalYaw = Point->GetActorRotation().Yaw;
	// Already aligned. The flag stays set, so a later drift in yaw is still corrected while the
	// pawn settles.
	if (FMath::Abs(FRotator::NormalizeAxis(Current.Yaw - GoalYaw)) <= 1e-8f)
	{
		return;
	}
	if (GetEffectiveBlendMode() == EBlendToCoverMode::INSTANT)
	{
		// Only yaw jumps; pitch and roll are kept, whereas the gradual turn below also brings them
		// towards zero.
		Owner->SetActorRotation(FRotator(Current.Pitch, GoalYaw, Current.Roll));
		bBlendingToCover = false;
		return;
	}
	Owner->SetActorRotation(FMath::RInterpConstantTo(Current, FRotator(0.0f, GoalYaw, 0.0f), DeltaTime, RotationBlendSpeed));
}

void UCoverComponent::BlendLocationStep(float DeltaTime)
{
	AActor* Owner = GetOwner();
	const ACover* Cover = Cast<ACover>(ReferencePoint.Get());
	UBaseMovementComponent* Movement = MovementComponent.Get();
	// Needs a real cover with a hide box; at any other reference point the pawn is only turned,
	// not moved.
	if (!Owner || !Cover || !Cover->BoxHideLocation || !Movement || !IsSettlingIntoPoint())
	{
		return;
	}
	const FVector Goal = Cover->BoxHideLocation->GetComponentLocation();
	const FVector Current = Owner->GetActorLocation();
	if (Current.Equals(Goal, 0.00002f))
	{
		return;
	}
	const FVector NewLocation = GetEffectiveBlendMode() == EBlendToCoverMode::INSTANT
		? Goal
		: FMath::VInterpConstantTo(Current, Goal, DeltaTime, LocationBlendSpeed);
	FHitResult Hit;
	// Moves without a sweep, so geometry in between does not stop the pawn. The actor's current
	// rotation is passed on, which keeps the turn the rotation step made just before.
	Movement->SafeMoveUpdatedComponent(NewLocation - Current, Owner->GetActorRotation(), false, Hit, ETeleportType::None);
}

bool UCoverComponent::IsLinkedMoveRunning() const
{
	// A move waiting for its side change does not count as running, so a leave requested in that
	// time is not postponed.
	return (MoveToLinkedCoverState == EMoveToLinkedCoverState::MOVE_TO_COVER_REQUEST || MoveToLinkedCoverState == EMoveToLinkedCoverState::MOVE_IN_PROGRESS) &&
		!bChangeSideBeforeMove;
}

void UCoverComponent::ClearForcedMovementStyle()
{
	if (UBaseMovementComponent* Movement = MovementComponent.Get())
	{
		// Uses the same reason as the crouch set in SetCoverState, so it replaces that override.
		Movement->SetMovementStyleOverride(EMovementStyle::DEFAULT, EMovementStyleChangeReason::ReferencePoint);
	}
}
