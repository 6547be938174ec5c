/*
 * Each tick turns the owner's distance to its target into a speed factor and passes it to the
 * owner's movement component. InitializeComponent finds that component and picks how distance is
 * measured; an enable call then stores the speeds and derives the ramp, and until then ticks send
 * nothing. CurrentSpeed carries over from one enable to the next until a disable clears it.
 */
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
	// Without this flag the engine never calls InitializeComponent, so DistanceRule would stay
	// None and every tick would return early.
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
	SmoothMovementTarget = Owner->FindComponentByClass<UMovementComponent>();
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
	// A live target actor wins over the stored location, and its position is read anew each tick,
	// so a moving target is followed.
	const FVector To = Target ? Target->GetActorLocation() : TargetLocation;
	const double Distance = DistanceRule == EDistanceRule::Horizontal ? FVector::Dist2D(From, To) : FVector::Dist(From, To);
	const float Factor = ComputeSpeedFactor(Distance);
	SendSpeedFactor(Factor);
	if (bSlowingPossible)
	{
		CurrentSpeed = Factor * StartSpeed;
	}
}

float USmoothMovementComponent::ComputeSpeedFactor(double Distance) const
{
	if (!bSlowingPossible)
	{
		return 1.f;
	}
	// Raising EndSpeed to at least 1 keeps the factor above zero, so a pawn told to end at 0 still
	// creeps forward. The division relies on bSlowingPossible, which requires a positive
	// StartSpeed.
	const float MinFactor = FMath::Max(EndSpeed, 1.f) / StartSpeed;
	const float RampLength = FMath::Abs(SpeedRampDistance);
	// With StartSpeed 300, EndSpeed 100, ramp length 160, acceptance distance 50 and capsule
	// offset 34, a distance of 164 gives Alpha 80 / 160 = 0.5 and a factor of about 0.67. From 84
	// down to 50 Alpha is clamped to 0, so the lowest factor is already reached at the capsule's
	// edge.
	if (Distance > AcceptanceDistance)
	{
		// No ramp: full speed until the acceptance distance.
		const float Alpha = RampLength > 0.f ? FMath::Clamp(float((Distance - AcceptanceDistance - CapsuleRadiusOffset) / RampLength), 0.f, 1.f) : 1.f;
		return Alpha * (1.f - MinFactor) + MinFactor;
	}
	return FMath::Clamp(MinFactor, 0.f, 1.f);
}

void USmoothMovementComponent::EnableSmoothMovement(AActor* Target, float InStartSpeed, float InEndSpeed, float InAcceptanceDistance)
{
	TargetActor = Target;
	StartSmoothMovement(InStartSpeed, InEndSpeed, InAcceptanceDistance);
}

void USmoothMovementComponent::EnableSmoothMovementToLocation(FVector Location, float InStartSpeed, float InEndSpeed, float InAcceptanceDistance)
{
	TargetLocation = Location;
	StartSmoothMovement(InStartSpeed, InEndSpeed, InAcceptanceDistance);
}

void USmoothMovementComponent::StartSmoothMovement(float InStartSpeed, float InEndSpeed, float InAcceptanceDistance)
{
	bSmoothMovementActive = true;
	SendSpeedFactor(1.f);
	AcceptanceDistance = InAcceptanceDistance;
	StartSpeed = InStartSpeed;
	EndSpeed = InEndSpeed;
	// The ramp starts from the speed the last enable reached, else from the start speed.
	const float FromSpeed = FMath::Max(CurrentSpeed != -1.f ? CurrentSpeed : StartSpeed, 1.f);
	// A deceleration that is not positive gives no ramp rather than dividing by it.
	SpeedRampDistance = Deceleration > 0.f && FMath::IsFinite(Deceleration) ? (EndSpeed * EndSpeed - FromSpeed * FromSpeed) * 0.5f / Deceleration : 0.f;
	// Squaring a huge speed can overflow to infinity; a ramp of 0 then means full speed up to the
	// acceptance distance. Ordinary values, 300 down to 100 at a deceleration of 250, give (10000
	// - 90000) * 0.5 / 250 = -160.
	if (!FMath::IsFinite(SpeedRampDistance))
	{
		SpeedRampDistance = 0.f;
	}
	// A start speed or deceleration that is not positive would make the multiplier NaN or infinite.
	bSlowingPossible = StartSpeed > 0.f && Deceleration > 0.f && FMath::IsFinite(StartSpeed) && FMath::IsFinite(EndSpeed);
}

void USmoothMovementComponent::DisableSmoothMovement()
{
	if (TargetActor.IsValid())
	{
		return;
	}
	bSmoothMovementActive = false;
	// Ticks send nothing once inactive, so without this the movement component would be left with
	// the last reduced factor.
	SendSpeedFactor(1.f);
	TargetLocation = FVector::ZeroVector;
	CurrentSpeed = -1.f;
	AcceptanceDistance = 1.f;
}

void USmoothMovementComponent::SendSpeedFactor(float Factor) const
{
	// The cast yields null when the movement component is gone or lacks the interface, and the
	// factor is then dropped silently.
	if (ISmoothMovementInterface* Target = Cast<ISmoothMovementInterface>(SmoothMovementTarget.Get()))
	{
		Target->SetSmoothMovementSpeedMultiplier(Factor);
	}
}

void DisableSmoothMovement(USmoothMovementComponent* Component)
{
	if (Component)
	{
		// Has to come first, because the member function returns early while the target actor is
		// valid.
		Component->TargetActor.Reset();
		Component->DisableSmoothMovement();
	}
}
