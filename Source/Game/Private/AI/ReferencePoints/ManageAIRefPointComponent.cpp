/*
 * Tracks one reference point from choice to release. SetReferencePointChosen leads through
 * SetApproachInProgress to SetReferencePoint, and ReleaseReferencePointInternal then either enters
 * the point or starts leaving it. Engine events such as death, faint or a new threat end in
 * ReleaseAtOnce or in the normal leaving path. The held point and its deactivation handle change
 * together, so a subscription belongs to the point held now. ReleaseReferencePoint drops the
 * point, while bIsInReferencePoint is cleared separately by LeaveReferencePointArea.
 */
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"

#include "AI/AISndMoveToComponent.h"
#include "AI/BaseAIController.h"
#include "AI/BlockSecondaryMoveToReason.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AIThreatComponent.h"
#include "AI/Perception/AIThreatsManager.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Navigation/PathFollowingComponent.h"

namespace ManageAIRefPointPrivate
{
const FName ForceReleaseRefPointReasonKey(TEXT("ForceReleaseRefPointReason"));
}

UManageAIRefPointComponent::UManageAIRefPointComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UManageAIRefPointComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Stays null when the owner is not a pawn; BeginPlay tries the cast once more.
	OwnerPawn = Cast<APawn>(GetOwner());
}

void UManageAIRefPointComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (!OwnerPawn)
	{
		OwnerPawn = Cast<APawn>(Owner);
	}
	// One death may arrive through several of these events. That does no harm: the first one
	// releases the point, and the later ones find none held and return early in OnFainted.
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Owner))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UManageAIRefPointComponent::OnOwnerDeactivated);
		if (UAiHealthComponent* AIHealth = Cast<UAiHealthComponent>(Health))
		{
			AIHealth->OnFaintStart.AddUniqueDynamic(this, &UManageAIRefPointComponent::OnFainted);
		}
	}
	if (UGameplayComponent* Gameplay = GetComponentByNameOrClass<UGameplayComponent>(Owner))
	{
		Gameplay->OnForceDestroyed.AddUniqueDynamic(this, &UManageAIRefPointComponent::OnOwnerDeactivated);
	}
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(Owner))
	{
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UManageAIRefPointComponent::OnGameplayDeactivated);
	}
	if (UAIThreatsManager* Threats = UPawnFunctionLibrary::GetAIThreatsManager(GetWorld()))
	{
		// The handle is kept because EndPlay needs it to remove this binding.
		ThreatAddedHandle = Threats->OnThreatAdded.AddUObject(this, &UManageAIRefPointComponent::OnThreatAdded);
	}
}

// Cuts the subscriptions to the threats manager and the held point without releasing the point: no
// blackboard value is written and OnReferencePointLeft is not broadcast. Either source may already
// be gone, hence the null checks.
void UManageAIRefPointComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UAIThreatsManager* Threats = UPawnFunctionLibrary::GetAIThreatsManager(GetWorld()))
	{
		Threats->OnThreatAdded.Remove(ThreatAddedHandle);
	}
	ThreatAddedHandle.Reset();
	if (AReferencePointOnMap* Point = ReferencePoint.Get())
	{
		Point->OnDeactivated.Remove(DeactivationHandle);
	}
	DeactivationHandle.Reset();
	Super::EndPlay(EndPlayReason);
}

void UManageAIRefPointComponent::ReleaseReferencePointInternal(bool bEnter, AReferencePointOnMap* Point)
{
	if (bEnter)
	{
		EnterReferencePoint(Point);
	}
	else
	{
		StartLeavingReferencePoint(Point);
	}
	// Cleared last, so listeners of OnReferencePointEntered still see the flag as the approach
	// left it.
	bApproachInProgress = false;
}

void UManageAIRefPointComponent::ClearRequestedLocation()
{
	RequestedLocation = FVector::ZeroVector;
}

bool UManageAIRefPointComponent::IsFreeOfReferencePoint() const
{
	return !ReferencePoint.IsValid();
}

// With true, a point equal to the pending one is entered within this call, which also ends the
// approach, so the flag is false again on return. With false, the custom approach is wiped before
// the point is released.
void UManageAIRefPointComponent::SetApproachInProgress(bool bInProgress, AReferencePointOnMap* Point)
{
	if (bInProgress)
	{
		bApproachInProgress = true;
		SetReferencePoint(Point);
		if (Point && Point == PendingReferencePoint.Get())
		{
			// The pawn already stands in the point's area.
			ReleaseReferencePointInternal(true, Point);
		}
		return;
	}
	bApproachInProgress = false;
	SetCustomApproach(nullptr, FRotator::ZeroRotator);
	ReleaseReferencePoint(Point);
}

void UManageAIRefPointComponent::SetReferencePointChosen(bool bChosen, AReferencePointOnMap* Point)
{
	// When giving up, the Point argument is ignored and the held point is passed on.
	SetApproachInProgress(bChosen, bChosen ? Point : ReferencePoint.Get());
}

bool UManageAIRefPointComponent::IsReferencePointReleased() const
{
	return !ReferencePoint.IsValid();
}

bool UManageAIRefPointComponent::IsApproachInProgress() const
{
	return bApproachInProgress;
}

bool UManageAIRefPointComponent::LeaveReferencePoint()
{
	// The base has no leave animation, so the release is complete when this returns, which is why
	// the answer is true.
	ReleaseReferencePointInternal(false, ReferencePoint.Get());
	return true;
}

bool UManageAIRefPointComponent::IsReadyToEnterReferencePoint(AReferencePointOnMap* /*Point*/) const
{
	if (CustomApproachAnimation)
	{
		return true;
	}
	const ABaseAIController* Controller = GetAIController();
	const UPathFollowingComponent* PathFollowing = Controller ? Controller->GetPathFollowingComponent() : nullptr;
	// Without a controller or a path following component no move can be running, so the pawn
	// counts as ready.
	return !PathFollowing || PathFollowing->GetStatus() == EPathFollowingStatus::Idle;
}

void UManageAIRefPointComponent::SetPendingReferencePoint(bool bPending, AReferencePointOnMap* Point)
{
	PendingReferencePoint = bPending ? Point : nullptr;
}

void UManageAIRefPointComponent::SetCustomApproach(UAnimSequence* Animation, FRotator Rotation)
{
	CustomApproachAnimation = Animation;
	CustomApproachRotation = Rotation;
}

// Releases without the normal leaving path and sets the blackboard reason back to NOT_DEFINED, so
// a reason from an earlier forced release does not remain. With no point held, the blackboard is
// left alone.
void UManageAIRefPointComponent::OnFainted()
{
	if (!ReferencePoint.IsValid())
	{
		return;
	}
	ReleaseAtOnce();
	if (UBlackboardComponent* Board = GetBlackboard())
	{
		Board->SetValueAsEnum(ManageAIRefPointPrivate::ForceReleaseRefPointReasonKey, uint8(EForceReleaseRefPointReason::NOT_DEFINED));
	}
}

void UManageAIRefPointComponent::ReleaseReferencePoint(AReferencePointOnMap* /*Point*/)
{
	// Must come before ReferencePoint is cleared. A call with nothing held therefore empties
	// PreviousReferencePoint as well.
	PreviousReferencePoint = ReferencePoint;
	if (AReferencePointOnMap* Held = ReferencePoint.Get())
	{
		// Without this, the old point's later deactivation would break a claim on whatever point
		// is held by then.
		Held->OnDeactivated.Remove(DeactivationHandle);
	}
	DeactivationHandle.Reset();
	ReferencePoint = nullptr;
	SetBlackboardBool(TEXT("AIReferencePointChosen"), false);
	SetBlackboardBool(TEXT("InReferencePointArea"), false);
	BlockSecondaryMoves(false);
}

void UManageAIRefPointComponent::LeaveReferencePointArea()
{
	bIsInReferencePoint = false;
	OnReferencePointLeft.Broadcast(this);
}

void UManageAIRefPointComponent::EnterReferencePoint(AReferencePointOnMap* Point)
{
	// Normally the point is already held from the approach and this changes nothing; it matters
	// when the pawn enters a point without one.
	SetReferencePoint(Point);
	bIsInReferencePoint = true;
	SetBlackboardBool(TEXT("InReferencePointArea"), true);
	BlockSecondaryMoves(true);
	OnReferencePointEntered.Broadcast(this);
}

void UManageAIRefPointComponent::StartLeavingReferencePoint(AReferencePointOnMap* Point)
{
	ReleaseReferencePoint(Point);
}

// A pawn inside takes the leaving path only when bLeaveIfInside is set; a pawn still on its way is
// released at once. For example, a threat that appears during the approach finds
// bIsInReferencePoint false, so ReleaseAtOnce ends the approach and no leaving is announced. With
// no valid point the call returns early and Reason is not written.
void UManageAIRefPointComponent::ForceReleaseReferencePoint(bool bLeaveIfInside, EForceReleaseRefPointReason Reason)
{
	if (!ReferencePoint.IsValid())
	{
		return;
	}
	if (bLeaveIfInside && bIsInReferencePoint)
	{
		LeaveReferencePoint();
	}
	else
	{
		ReleaseAtOnce();
	}
	if (UBlackboardComponent* Board = GetBlackboard())
	{
		Board->SetValueAsEnum(ManageAIRefPointPrivate::ForceReleaseRefPointReasonKey, uint8(Reason));
	}
}

void UManageAIRefPointComponent::ReleaseAtOnce()
{
	// Read before the release, since an override of ReleaseReferencePoint may clear the flag
	// itself.
	const bool bWasInside = bIsInReferencePoint;
	bApproachInProgress = false;
	ReleaseReferencePoint(ReferencePoint.Get());
	if (bWasInside)
	{
		LeaveReferencePointArea();
	}
}

void UManageAIRefPointComponent::SetRequestedLocation(const FVector& Location)
{
	// The virtual clear has to run while the old location is still stored, because a subclass uses
	// it to give up its reservation there. A zero vector means no request, so the world origin
	// cannot be requested.
	if (!RequestedLocation.IsZero())
	{
		ClearRequestedLocation();
	}
	RequestedLocation = Location;
}

void UManageAIRefPointComponent::SetReferencePoint(AReferencePointOnMap* Point)
{
	AReferencePointOnMap* Held = ReferencePoint.Get();
	// Choosing and then entering the same point calls this twice; the comparison keeps the
	// deactivation handler from being bound a second time. A null Point just drops the old
	// binding.
	if (Point != Held)
	{
		if (Held)
		{
			Held->OnDeactivated.Remove(DeactivationHandle);
		}
		DeactivationHandle.Reset();
		if (Point)
		{
			// The weak lambda is skipped once this component is destroyed, so the captured pointer
			// is not used after that.
			DeactivationHandle = Point->OnDeactivated.AddWeakLambda(this, [this](AReferencePointOnMap* /*Deactivated*/)
				{ ForceReleaseReferencePoint(true, EForceReleaseRefPointReason::REF_POINT_DEACTIVATED); });
		}
	}
	ReferencePoint = Point;
}

ABaseAIController* UManageAIRefPointComponent::GetAIController() const
{
	return OwnerPawn ? Cast<ABaseAIController>(OwnerPawn->GetController()) : nullptr;
}

void UManageAIRefPointComponent::OnOwnerDeactivated(APawn* /*Pawn*/)
{
	OnFaintedOrDeactivated();
}

void UManageAIRefPointComponent::OnGameplayDeactivated(AActor* /*Actor*/)
{
	OnFaintedOrDeactivated();
}

void UManageAIRefPointComponent::OnFaintedOrDeactivated()
{
	// The qualified name switches off virtual dispatch, so death and deactivation run the base
	// version even where a subclass overrides OnFainted.
	UManageAIRefPointComponent::OnFainted();
}

UBlackboardComponent* UManageAIRefPointComponent::GetBlackboard() const
{
	const ABaseAIController* Controller = GetAIController();
	return Controller ? Controller->GetBrainBlackboard() : nullptr;
}

void UManageAIRefPointComponent::SetBlackboardBool(const TCHAR* Key, bool bValue) const
{
	// Without a controller or blackboard the write is skipped, while the component's own state
	// still changes.
	if (UBlackboardComponent* Board = GetBlackboard())
	{
		Board->SetValueAsBool(FName(Key), bValue);
	}
}

void UManageAIRefPointComponent::BlockSecondaryMoves(bool bBlock) const
{
	const ABaseAIController* Controller = GetAIController();
	if (UAISndMoveToComponent* Moves = Controller ? Controller->AISecondaryMoveToComponent.Get() : nullptr)
	{
		Moves->SetBlockSecondaryMoveToRequests(bBlock, EBlockSecondaryMoveToReason::InReferencePoint);
	}
}

// Tests the threat once, at the moment it is added; a pawn that walks into it later is not noticed
// here. Either position is enough: a threat over the pawn breaks the claim even when the point
// lies outside it.
void UManageAIRefPointComponent::OnThreatAdded(UAIThreatComponent* Threat)
{
	if (!Threat)
	{
		return;
	}
	const AReferencePointOnMap* Held = ReferencePoint.Get();
	const bool bOverPawn = OwnerPawn && Threat->IsLocationInThreat(OwnerPawn->GetActorLocation());
	const bool bOverPoint = Held && Threat->IsLocationInThreat(Held->GetActorLocation());
	if (bOverPawn || bOverPoint)
	{
		ForceReleaseReferencePoint(true, EForceReleaseRefPointReason::REF_POINT_IN_THREAT_AREA);
	}
}
