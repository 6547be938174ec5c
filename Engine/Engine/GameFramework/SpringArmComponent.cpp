/*
 * Places a virtual socket at the end of an arm behind the component and serves it to attached
 * children. Each tick picks a rotation, optionally lags it and the arm's origin, sweeps a sphere
 * out to the arm's end and stores the result relative to the component, which is what socket
 * queries read. The previous rotation and origin carry the lag from one tick to the next, so
 * registration seeds them before the first update.
 */
#include "GameFramework/SpringArmComponent.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Math/RotationMatrix.h"

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bDoCollisionTest(true)
	, bUsePawnControlRotation(false)
	, bInheritPitch(true)
	, bInheritYaw(true)
	, bInheritRoll(true)
	, bEnableCameraLag(false)
	, bEnableCameraRotationLag(false)
{
	PrimaryComponentTick.bCanEverTick = true;
	// After the owner has moved this frame, so the children see where it is now.
	PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

FRotator USpringArmComponent::GetTargetRotation() const
{
	FRotator DesiredRot = GetComponentRotation();
	if (bUsePawnControlRotation)
	{
		if (const APawn* OwningPawn = Cast<APawn>(GetOwner()))
		{
			DesiredRot = OwningPawn->GetViewRotation();
		}
	}
	// An axis not inherited keeps the component's own, relative to the world.
	if (!bInheritPitch || !bInheritYaw || !bInheritRoll)
	{
		// These replace the pawn's view angles too: with bInheritPitch off, a relative pitch of
		// -20 wins over a view pitch of 35.
		const FRotator LocalRelativeRotation = GetRelativeRotation();
		if (!bInheritPitch)
		{
			DesiredRot.Pitch = LocalRelativeRotation.Pitch;
		}
		if (!bInheritYaw)
		{
			DesiredRot.Yaw = LocalRelativeRotation.Yaw;
		}
		if (!bInheritRoll)
		{
			DesiredRot.Roll = LocalRelativeRotation.Roll;
		}
	}
	return DesiredRot;
}

void USpringArmComponent::UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag, float DeltaTime)
{
	FRotator DesiredRot = GetTargetRotation();
	if (bDoRotationLag)
	{
		DesiredRot = FMath::RInterpTo(PreviousDesiredRot, DesiredRot, DeltaTime, CameraRotationLagSpeed);
	}
	// Stores the smoothed rotation, not the target, so the next tick goes on from where this one
	// ended.
	PreviousDesiredRot = DesiredRot;

	const FVector ArmOrigin = GetComponentLocation() + TargetOffset;
	FVector DesiredLoc = ArmOrigin;
	if (bDoLocationLag)
	{
		DesiredLoc = FMath::VInterpTo(PreviousDesiredLoc, DesiredLoc, DeltaTime, CameraLagSpeed);
		// Caps how far the lagged origin trails the real one: with a limit of 100, a gap of 250 is
		// cut to 100 in the same direction.
		if (CameraLagMaxDistance > 0.0f && (DesiredLoc - ArmOrigin).SizeSquared() > FMath::Square(double(CameraLagMaxDistance)))
		{
			DesiredLoc = ArmOrigin + (DesiredLoc - ArmOrigin).GetClampedToMaxSize(CameraLagMaxDistance);
		}
	}
	// Saved before arm length, socket offset and collision are applied, so lag acts on the origin
	// alone and a blocked arm doesn't disturb it.
	PreviousDesiredLoc = DesiredLoc;

	// Back along the arm, then the end's own offset in the arm's frame.
	DesiredLoc -= DesiredRot.Vector() * TargetArmLength;
	DesiredLoc += FRotationMatrix(DesiredRot).TransformVector(SocketOffset);
	UnfixedCameraPosition = DesiredLoc;

	FVector ResultLoc = DesiredLoc;
	bIsCameraFixed = false;
	const UWorld* World = GetWorld();
	if (bDoTrace && TargetArmLength != 0.0f && World)
	{
		FCollisionQueryParams QueryParams(SCENE_QUERY_STAT(SpringArm), false, GetOwner());
		FHitResult Result;
		// Starts at the unlagged origin and ignores the owner, which would otherwise block its own
		// arm. On a hit, Location is the sphere's centre, leaving the end about ProbeSize clear of
		// the surface.
		if (World->SweepSingleByChannel(Result, ArmOrigin, DesiredLoc, FQuat::Identity, ProbeChannel, FCollisionShape::MakeSphere(ProbeSize), QueryParams))
		{
			bIsCameraFixed = true;
			ResultLoc = Result.Location;
		}
	}

	const FTransform WorldCamTM(DesiredRot, ResultLoc);
	const FTransform RelCamTM = WorldCamTM.GetRelativeTransform(GetComponentTransform());
	RelativeSocketLocation = RelCamTM.GetLocation();
	RelativeSocketRotation = RelCamTM.GetRotation();
	// The socket can move while the component stands still, so the children have to be refreshed
	// explicitly.
	UpdateChildTransforms();
}

bool USpringArmComponent::DoesSocketExist(FName InSocketName) const
{
	return InSocketName == SocketName;
}

void USpringArmComponent::QuerySupportedSockets(TArray<FName>& OutSocketNames) const
{
	OutSocketNames.Reset();
	OutSocketNames.Add(SocketName);
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	if (InSocketName != SocketName)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	const FTransform RelativeTransform(RelativeSocketRotation, RelativeSocketLocation);
	switch (TransformSpace)
	{
	case RTS_World:
		// Child times parent: the stored offset is applied first, then the component's world
		// transform.
		return RelativeTransform * GetComponentTransform();
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return (RelativeTransform * GetComponentTransform()).GetRelativeTransform(Owner->GetTransform());
		}
		return RelativeTransform * GetComponentTransform();
	default:
		return RelativeTransform;
	}
}

void USpringArmComponent::OnRegister()
{
	Super::OnRegister();
	// Lag starts from where the arm is, not from the world origin.
	PreviousDesiredLoc = GetComponentLocation() + TargetOffset;
	PreviousDesiredRot = GetComponentRotation();
	// No trace and no lag, so the socket is valid before the first tick.
	UpdateDesiredArmLocation(false, false, false, 0.0f);
}

void USpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UpdateDesiredArmLocation(bDoCollisionTest, bEnableCameraLag, bEnableCameraRotationLag, DeltaTime);
}
