#include "Characters/Components/Locomotion/SmoothMovementComponent.h"

#include "Characters/Components/Locomotion/SmoothMovementInterface.h"
#include "Characters/FloatingPawn.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/MovementComponent.h"

namespace
{
// The capsule's radius as the world sees it: the narrower of its horizontal scales.
float ScaledCapsuleRadius(const UCapsuleComponent* Capsule)
{
	if (!Capsule)
	{
		return 0.f;
	}
	const FVector Scale = Capsule->GetComponentScale();
	return Capsule->GetUnscaledCapsuleRadius() * float(FMath::Min(Scale.X, Scale.Y));
}
}

USmoothMovementComponent::USmoothMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	bWantsInitializeComponent = true;
}

void USmoothMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	SpeedFactorTarget = Owner->FindComponentByClass<UMovementComponent>();
	const UCapsuleComponent* Capsule = nullptr;
	if (const ACharacter* Character = Cast<ACharacter>(Owner))
	{
		DistanceRule = EDistanceRule::Horizontal;
		Capsule = Character->GetCapsuleComponent();
	}
	else if (const AFloatingPawn* Floating = Cast<AFloatingPawn>(Owner))
	{
		DistanceRule = EDistanceRule::ThreeDimensional;
		Capsule = Floating->GetCapsuleComponent();
	}
	else
	{
		DistanceRule = EDistanceRule::None;
	}
	CapsuleRadiusOffset = bUseCapsuleRadius ? ScaledCapsuleRadius(Capsule) : 0.f;
}

void USmoothMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// An owner that is neither a character nor a floating pawn has no distance to go by.
	if (!bSmoothMovementActive || DistanceRule == EDistanceRule::None)
	{
		return;
	}
	const AActor* Owner = GetOwner();
	const FVector From = Owner ? Owner->GetActorLocation() : FVector::ZeroVector;
	const AActor* Target = TargetActor.Get();
	const FVector To = Target ? Target->GetActorLocation() : TargetLocation;
	const double Distance = DistanceRule == EDistanceRule::Horizontal ? FVector::Dist2D(From, To) : FVector::Dist(From, To);
	SendSpeedFactor(ComputeSpeedFactor(Distance));
}

float USmoothMovementComponent::ComputeSpeedFactor(double Distance) const
{
	if (!bSlowingPossible)
	{
		return 1.f;
	}
	const float MinFactor = FMath::Max(NearSpeed, 1.f) / FarSpeed;
	if (Distance > StopDistance)
	{
		// No slowing distance: full speed until the stop distance.
		const float Alpha = DecelerationDistance > 0.f ? FMath::Clamp(float((Distance - StopDistance - CapsuleRadiusOffset) / DecelerationDistance), 0.f, 1.f) : 1.f;
		return Alpha * (1.f - MinFactor) + MinFactor;
	}
	return FMath::Clamp(MinFactor, 0.f, 1.f);
}

void USmoothMovementComponent::EnableSmoothMovement(AActor* InTargetActor, float InNearSpeed, float InFarSpeed, float InStopDistance)
{
	TargetActor = InTargetActor;
	StartSmoothMovement(InNearSpeed, InFarSpeed, InStopDistance);
}

void USmoothMovementComponent::EnableSmoothMovementToLocation(const FVector& InTargetLocation, float InNearSpeed, float InFarSpeed, float InStopDistance)
{
	TargetLocation = InTargetLocation;
	StartSmoothMovement(InNearSpeed, InFarSpeed, InStopDistance);
}

void USmoothMovementComponent::StartSmoothMovement(float InNearSpeed, float InFarSpeed, float InStopDistance)
{
	bSmoothMovementActive = true;
	SendSpeedFactor(1.f);
	StopDistance = InStopDistance;
	NearSpeed = InNearSpeed;
	FarSpeed = InFarSpeed;
	// A speed or deceleration that is not positive would make the factor NaN or infinite.
	bSlowingPossible = FarSpeed > 0.f && Deceleration > 0.f && FMath::IsFinite(FarSpeed) && FMath::IsFinite(NearSpeed);
	const float NearSpeedClamped = FMath::Max(NearSpeed, 1.f);
	DecelerationDistance = bSlowingPossible ? (FarSpeed * FarSpeed - NearSpeedClamped * NearSpeedClamped) * (0.5f / Deceleration) : 0.f;
}

void USmoothMovementComponent::DisableSmoothMovement()
{
	if (TargetActor.IsValid())
	{
		return;
	}
	bSmoothMovementActive = false;
	SendSpeedFactor(1.f);
	TargetLocation = FVector::ZeroVector;
	StopDistance = 1.f;
}

void USmoothMovementComponent::SendSpeedFactor(float Factor) const
{
	if (ISmoothMovementInterface* Target = Cast<ISmoothMovementInterface>(SpeedFactorTarget.Get()))
	{
		Target->SetSmoothMovementSpeedFactor(Factor);
	}
}

void DisableSmoothMovement(USmoothMovementComponent* Component)
{
	if (Component)
	{
		Component->TargetActor.Reset();
		Component->DisableSmoothMovement();
	}
}
