/*
 * Gathers the animation graph's inputs from the player character and its components once per
 * update. Initialisation finds the character and its movement component; without the character
 * every update ends early. The order of the steps matters: the leg value needs this frame's speed
 * and in-air flag, and the look-up offset needs its aiming flag. Components are checked one by
 * one, and values whose source is absent mostly keep what they last held.
 */
#include "Player/AvatarAnimInstance.h"

#include "Animation/AnimSequence.h"
#include "Animation/BlendSpace.h"
#include "Animation/BlendSpace1D.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Controller.h"
#include "Interaction/Throwing/FPPThrowingMechanicReceiverComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Weapon.h"

namespace AvatarAnimInstancePrivate
{
// Below this speed, or in the air, the leg value decays instead of swinging.
constexpr float LegSwingMinSpeed = 75.f;
// Per unit travelled at full speed factor: 80 units move the leg value by 1.
constexpr float LegSwingRate = 0.0125f;
// The share lost per second: a 0.02 s frame takes off 20 percent, and one of 0.1 s or longer takes
// all of it.
constexpr float LegDecayRate = 10.f;
// Looking up past this pitch blends the look-up pose in, fully at 90 degrees.
constexpr double LookUpStartPitch = 45.0;

FVector RootLocationOf(const AActor& Actor)
{
	const USceneComponent* Root = Actor.GetRootComponent();
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// A ratio that is 0 while the maximum is 0 (movement stopped, no gravity, no jump).
float RatioOrZero(float Value, float Maximum)
{
	return Maximum != 0.f ? Value / Maximum : 0.f;
}
}

UAvatarAnimInstance::UAvatarAnimInstance() = default;

void UAvatarAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	Fpp = Cast<AFPPCharacter>(TryGetPawnOwner());
	if (!Fpp)
	{
		FppMovementComponent.Reset();
		return;
	}
	FppMovementComponent = Fpp->GetFPPMovementComponent();
	// Without this the first speed would be measured from the world origin.
	PreviousLocation = AvatarAnimInstancePrivate::RootLocationOf(*Fpp);
}

void UAvatarAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	// Also turns away a character that is already being destroyed.
	if (!IsValid(Fpp))
	{
		return;
	}
	CurrentWeapon = Fpp->WeaponComponent ? Fpp->WeaponComponent->GetCurrentWeapon(true) : nullptr;
	UpdateSpeed(DeltaSeconds);
	UpdateStateFlags();
	UpdateAnimationSet();
	UpdateLegTarget(DeltaSeconds);
	UpdateLookUpOffset();
}

void UAvatarAnimInstance::UpdateSpeed(float DeltaSeconds)
{
	// No time has passed, so there is nothing to divide by. PreviousLocation stays too, and any
	// movement counts in the next frame that has a duration.
	if (DeltaSeconds == 0.f)
	{
		return;
	}
	const FVector Location = AvatarAnimInstancePrivate::RootLocationOf(*Fpp);
	// Measured from the actual change of place, vertical movement included: 6 units in 0.02 s give
	// 300.
	Speed = float((Location - PreviousLocation).Size() / DeltaSeconds);
	// While the player is being thrown the body moves, but the legs must not run.
	if (const UFPPThrowingMechanicReceiverComponent* Receiver = Fpp->ThrowMechanicReceiverComponent)
	{
		const EThrowingState State = Receiver->GetThrowingState();
		if (State == EThrowingState::PREPARING || State == EThrowingState::THROWING)
		{
			Speed = 0.f;
		}
	}
	// Updated during a throw as well, or the first frame after it would count the whole flight as
	// one step.
	PreviousLocation = Location;
	const UFPPMovementComponent* Movement = FppMovementComponent.Get();
	// Not capped at 1: a speed of 600 against a maximum of 400 gives 1.5.
	SpeedFactor = Movement ? AvatarAnimInstancePrivate::RatioOrZero(Speed, Movement->GetMaxSpeed()) : 0.f;
}

void UAvatarAnimInstance::UpdateStateFlags()
{
	if (const UFPPMovementComponent* Movement = FppMovementComponent.Get())
	{
		bIsInAir = Movement->IsFalling();
		JumpFraction = AvatarAnimInstancePrivate::RatioOrZero(Movement->GetCurrentJumpHeight(), Movement->GetMaxJumpHeight());
		bIsCrouching = Movement->IsCrouching();
		bIsSprinting = Movement->IsSprinting() && Speed >= 0.f;
		bIsRunning = Movement->GetMovementStyle() == EMovementStyle::RUN;
		bIsSliding = Movement->IsSliding();
		bIsFallingFromHeight = Movement->IsFallingFromHeight();
		BlendSpaceMoveVec = Movement->GetBlendSpaceMoveVec();
		bHasMovementInput = Movement->GetLastInputVector().Size2D() > 0.0;
		if (bHasMovementInput)
		{
			// Written only while there is input, so the last direction is still there after the
			// player lets go.
			LastInputBlendSpaceMoveVec = BlendSpaceMoveVec;
		}
	}
	if (const UFPPThrowingMechanicReceiverComponent* Receiver = Fpp->ThrowMechanicReceiverComponent)
	{
		// Depends on the order of EThrowingState: every state valued below COOLDOWN counts as part
		// of the throw.
		bDuringThrow = Receiver->GetThrowingState() < EThrowingState::COOLDOWN;
	}
	if (const UAimingComponent* Aiming = Fpp->AimingComponent)
	{
		bIsAiming = Aiming->bAimActive;
	}
	if (const UFPPWeaponComponent* Weapons = Fpp->WeaponComponent)
	{
		bIsShooting = Weapons->IsShooting();
		bStaringAtFriendly = Weapons->bStaringAtFriendly;
	}
	// The copy of the previous frame: the set is copied after the flags.
	bIsAnimRunWhileShootingValid = AnimRunWhileShooting != nullptr;
	if (const UFPPCoverComponent* Cover = Fpp->CoverComponent)
	{
		bIsBehindObstacle = Cover->bBehindObstacle;
	}
}

void UAvatarAnimInstance::UpdateAnimationSet()
{
	const AWeapon* Weapon = CurrentWeapon.Get();
	// With no weapon the animations of the last one stay in place.
	if (!Weapon)
	{
		return;
	}
	const FCharacterBaseAnimSet& Set = Weapon->BaseAnimSet;
	AnimIdle = Set.AnimIdle;
	AnimRun = Set.AnimRun;
	AnimCrouchRun = Set.AnimCrouchRun;
	AnimSprint = Set.AnimSprint;
	AnimJumpStart = Set.AnimJumpStart;
	AnimJumpLoop = Set.AnimJumpLoop;
	AnimJumpEnd = Set.AnimJumpEnd;
	AnimAiming = Set.AnimAiming;
	AnimRunWhileShooting = Set.AnimRunWhileShooting;
	AnimObstacle = Set.AnimObstacle;
	AnimEquip = Set.AnimEquip;
	AnimUnequip = Set.AnimUnequip;
	AnimWalkingAndAiming = Set.AnimWalkingAndAiming ? Set.AnimWalkingAndAiming : Set.AnimAiming;
	AnimIdleVariations = Set.AnimIdleVariations;
	CrouchBlendSpace = Set.CrouchBlendSpace;
	WalkBlendSpace = Set.WalkBlendSpace;
	SprintBlendSpace = Set.SprintBlendSpace;
	StartCrouchBlendSpace = Set.StartCrouchBlendSpace;
	StartWalkBlendSpace = Set.StartWalkBlendSpace;
	EndCrouchBlendSpace = Set.EndCrouchBlendSpace;
	EndWalkBlendSpace = Set.EndWalkBlendSpace;
	EndSprintBlendSpace = Set.EndSprintBlendSpace;
	SprintBlendSpace1D = Set.SprintBlendSpace1D;
	// One missing blend space of the three is enough to turn this off.
	bUseLocomotionBlendSpace = Set.CrouchBlendSpace && Set.WalkBlendSpace && Set.SprintBlendSpace;
}

void UAvatarAnimInstance::UpdateLegTarget(float DeltaSeconds)
{
	using namespace AvatarAnimInstancePrivate;
	if (Speed >= LegSwingMinSpeed && !bIsInAir)
	{
		const float Step = bToLeft ? -DeltaSeconds : DeltaSeconds;
		// Speed counts twice, directly and through the factor. With a maximum of 400, full speed
		// moves the value by 5 per second, while 200 moves it by 200 * 0.5 * 0.0125 = 1.25.
		LegTarget = FMath::Clamp(LegTarget + Speed * SpeedFactor * Step * LegSwingRate, -1.f, 1.f);
	}
	else if (LegTarget * LegTarget >= 1e-8f)
	{
		LegTarget -= FMath::Clamp(LegDecayRate * DeltaSeconds, 0.f, 1.f) * LegTarget;
	}
	else
	{
		// Taking off a share each frame may never reach zero, so anything below 0.0001 in size is
		// dropped.
		LegTarget = 0.f;
	}
}

void UAvatarAnimInstance::UpdateLookUpOffset()
{
	const AController* Controller = Fpp->GetController();
	if (!Controller)
	{
		return;
	}
	using namespace AvatarAnimInstancePrivate;
	// 0 to 360 degrees: looking up is 0 to 90, looking down 270 to 360.
	const double Pitch = FRotator::ClampAxis(Controller->GetControlRotation().Pitch);
	// Looking down 30 degrees gives 330 here and fails the upper bound.
	if (Pitch > LookUpStartPitch && Pitch < 90.0 && !bIsAiming)
	{
		// A pitch of 60 gives (60 - 45) / 45, about 0.33. The start pitch doubles as the span up
		// to 90, which holds only while it is 45.
		LookUpOffset = float(FMath::Clamp((Pitch - LookUpStartPitch) / LookUpStartPitch, 0.0, 1.0));
	}
	else
	{
		LookUpOffset = 0.f;
	}
}
