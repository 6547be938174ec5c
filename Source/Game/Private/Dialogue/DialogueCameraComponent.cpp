/*
 * Turns a camera component toward a tracked actor, with a dead zone around the view axis.
 * SetTrackingTarget stores the actor with its rotation and may snap the view onto it; ticks then
 * measure the angle to the aim point and, once it reaches the threshold, ease the view back until
 * the two nearly meet. Both paths take their heading from GetTrackingDirection, where a zero
 * vector means there is nothing to turn to.
 */
#include "Dialogue/DialogueCameraComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

UDialogueCameraComponent::UDialogueCameraComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UDialogueCameraComponent::BeginPlay()
{
	Super::BeginPlay();
	// Degrees to radians, because UpdateTracking compares this with the result of Acos: a setting
	// of 5 becomes about 0.087.
	ThresholdRadians = CameraTargetSettings.InterpolationTriggerThreshold * 0.017453292f;
}

FVector UDialogueCameraComponent::GetTrackingDirection() const
{
	AActor* Target = TrackingTarget.Get();
	if (!Target)
	{
		return FVector::ZeroVector;
	}
	// The offset turns with the rotation captured in SetTrackingTarget, so later turns of the
	// target do not swing the aim point.
	const FVector AimPoint = UPawnFunctionLibrary::GetTargetPoint(Target, GetOwner(), true)
		+ TargetRotationAtSet.RotateVector(CameraTargetSettings.RelativeOffset);
	const FVector Difference = AimPoint - GetComponentLocation();
	const double SizeSquared = Difference.SizeSquared();
	if (SizeSquared == 1.0)
	{
		return Difference;
	}
	if (SizeSquared < 0.0001 * 0.0001)
	{
		return FVector::ZeroVector;
	}
	return Difference / FMath::Sqrt(SizeSquared);
}

void UDialogueCameraComponent::SetTrackingTarget(AActor* Target)
{
	if (!Target || Target == TrackingTarget.Get())
	{
		return;
	}
	TrackingTarget = Target;
	const USceneComponent* Root = Target->GetRootComponent();
	TargetRotationAtSet = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	if (CameraTargetSettings.bEnableLookAtTracking && CameraTargetSettings.bShouldStartWithCorrectRotation)
	{
		const FVector Direction = GetTrackingDirection();
		if (!Direction.IsZero())
		{
			SetWorldRotation(Direction.Rotation());
		}
	}
}

void UDialogueCameraComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (CameraTargetSettings.bEnableLookAtTracking)
	{
		UpdateTracking(DeltaTime);
	}
}

void UDialogueCameraComponent::UpdateTracking(float DeltaTime)
{
	const FVector Direction = GetTrackingDirection();
	if (Direction.IsZero())
	{
		return;
	}
	const double Dot = FMath::Clamp(FVector::DotProduct(Direction, GetForwardVector()), -1.0, 1.0);
	const float Angle = static_cast<float>(FMath::Acos(Dot));
	if (!bInterpolating)
	{
		// The dead zone: small drifts of the speaker leave the shot still.
		bInterpolating = Angle >= ThresholdRadians;
		return;
	}
	const FRotator Current = GetComponentRotation();
	FRotator Next = FMath::RInterpTo(Current, Direction.Rotation(), DeltaTime, CameraTargetSettings.LookAtTrackingInterpSpeed);
	if (CameraTargetSettings.bAllowRoll)
	{
		// Direction.Rotation() has zero roll, so the interpolation would otherwise level a tilted
		// camera.
		Next.Roll = Current.Roll;
	}
	SetWorldRotation(Next);
	// Angle was measured before this tick's turn; 0.01 radians is about 0.57 degrees.
	if (FMath::Abs(Angle) <= 0.01f)
	{
		bInterpolating = false;
	}
}
