/*
 * Adds reservations, an optional crouch and an animated approach to the base claim. Entering may
 * force a crouch, and releasing gives the position back to the shared registry and undoes that
 * crouch. ApproachState runs from 0 (none) through 1 (animation set) and 2 (under way) to 3
 * (finished), apart from the base flag. SetApproachingInProgress must come before
 * SetApproachingFinished, which restores the look-at setting saved there.
 */
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "AI/ReferencePoints/SpecialShootingPosition.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

UManageSpecShootPosComponent::UManageSpecShootPosComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UManageSpecShootPosComponent::BeginPlay()
{
	Super::BeginPlay();
	MovementComponent = GetComponentByNameOrClass<UBaseMovementComponent>(GetOwner());
}

void UManageSpecShootPosComponent::ReleaseReferencePointInternal(bool bEnter, AReferencePointOnMap* Point)
{
	if (!bEnter)
	{
		StartLeavingReferencePoint(Point);
		bApproachInProgress = false;
		return;
	}
	EnterReferencePoint(Point);
	bApproachInProgress = false;
	const ASpecialShootingPosition* Position = Cast<ASpecialShootingPosition>(Point);
	const bool bMayCrouch = ChancesToUseCrouchInSpecialShootingPosition >= 1 && Position && Position->bAllowToCrouch;
	if (!bMayCrouch)
	{
		return;
	}
	bool bCrouch = true;
	if (ChancesToUseCrouchInSpecialShootingPosition != 100)
	{
		// 101 roll values from the 15-bit random integer: 0..100.
		const int32 Roll = FMath::Min(int32(float(FMath::Rand()) * 101.f / 32767.f), 100);
		// A raw value of 16384 gives about 50.5, cut to 50, so a chance of 50 crouches and 49 does
		// not. A chance of 100 skips the roll.
		bCrouch = Roll <= ChancesToUseCrouchInSpecialShootingPosition;
	}
	if (UBaseMovementComponent* Movement = MovementComponent.Get(); bCrouch && Movement)
	{
		bCrouchForced = true;
		Movement->SetMovementStyleOverride(EMovementStyle::CROUCH, EMovementStyleChangeReason::ReferencePoint);
	}
}

void UManageSpecShootPosComponent::ClearRequestedLocation()
{
	// Runs before the base call, which zeroes the location needed to find the reservation.
	FReferencePointsManager::GetSpecialShootingPositions().ReleaseReferencePointAtLocation(RequestedLocation);
	Super::ClearRequestedLocation();
}

bool UManageSpecShootPosComponent::IsApproachInProgress() const
{
	return ApproachState == 1 || ApproachState == 2;
}

void UManageSpecShootPosComponent::SetCustomApproach(UAnimSequence* Animation, FRotator Rotation)
{
	Super::SetCustomApproach(Animation, Rotation);
	if (Animation)
	{
		ApproachState = 1;
	}
	else
	{
		ApproachAnimation = nullptr;
		ApproachState = 0;
	}
}

void UManageSpecShootPosComponent::ReleaseReferencePoint(AReferencePointOnMap* Point)
{
	// A null Point means the held one, so this must precede the base call that clears it.
	FReferencePointsManager::GetSpecialShootingPositions().ReleaseReferencePoint(Point ? Point : ReferencePoint.Get());
	LeaveReferencePointArea();
	PendingReferencePoint = nullptr;
	// The style override is reset only if this component set it on entering.
	if (UBaseMovementComponent* Movement = MovementComponent.Get(); bCrouchForced && Movement)
	{
		bCrouchForced = false;
		Movement->SetMovementStyleOverride(EMovementStyle::DEFAULT, EMovementStyleChangeReason::ReferencePoint);
	}
	Super::ReleaseReferencePoint(Point);
}

void UManageSpecShootPosComponent::SetApproachingInProgress()
{
	ApproachState = 2;
	MainLookAtComponent = UPawnFunctionLibrary::GetMainLookAtComponent(GetOwner());
	if (MainLookAtComponent)
	{
		// Call once per approach: a second call before the finish would save the false written
		// below as the original setting.
		bSavedAllowActorRotation = MainLookAtComponent->bAllowActorRotation;
		MainLookAtComponent->bAllowActorRotation = false;
	}
	ApproachAnimation = CustomApproachAnimation;
	if (ApproachAnimation)
	{
		// Once the animation is handed over, IsReadyToEnterReferencePoint goes by path following
		// again.
		CustomApproachAnimation = nullptr;
		if (OwnerPawn)
		{
			OwnerPawn->SetActorRotation(CustomApproachRotation);
		}
	}
}

void UManageSpecShootPosComponent::SetApproachingFinished()
{
	ApproachState = 3;
	if (MainLookAtComponent)
	{
		MainLookAtComponent->bAllowActorRotation = bSavedAllowActorRotation;
	}
	OnReferencePointApproachFinished.Broadcast(this);
}
