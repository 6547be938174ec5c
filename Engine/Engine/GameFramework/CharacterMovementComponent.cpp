#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "Engine/HitResult.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"

namespace CharacterMovementComponentPrivate
{
constexpr float MinTickTime = 1e-6f;
// Below this speed braking stops the character outright.
constexpr float BrakeToStopVelocity = 10.f;
// Braking is integrated in steps of at most this, so it does not depend on the frame rate.
constexpr float BrakingSubStepTime = 1.0f / 33.0f;
// Air and water resistance of the default physics volume, halved as the engine does.
constexpr float FluidFriction = 0.15f;

// Turns InCurrent towards InDesired by at most InDeltaRate degrees, the short way round.
float FixedTurn(float InCurrent, float InDesired, float InDeltaRate)
{
	if (InDeltaRate == 0.f)
	{
		return float(FRotator::ClampAxis(InCurrent));
	}
	if (InDeltaRate >= 360.f)
	{
		return float(FRotator::ClampAxis(InDesired));
	}
	float Result = float(FRotator::ClampAxis(InCurrent));
	InCurrent = Result;
	InDesired = float(FRotator::ClampAxis(InDesired));
	const float Rate = FMath::Abs(InDeltaRate);
	if (InCurrent > InDesired)
	{
		if (InCurrent - InDesired < 180.f)
		{
			Result -= FMath::Min(InCurrent - InDesired, Rate);
		}
		else
		{
			Result += FMath::Min(InDesired + 360.f - InCurrent, Rate);
		}
	}
	else
	{
		if (InDesired - InCurrent < 180.f)
		{
			Result += FMath::Min(InDesired - InCurrent, Rate);
		}
		else
		{
			Result -= FMath::Min(InCurrent + 360.f - InDesired, Rate);
		}
	}
	return float(FRotator::ClampAxis(Result));
}

float GetAxisDeltaRotation(float InAxisRotationRate, float DeltaTime)
{
	return InAxisRotationRate >= 0.f ? FMath::Min(InAxisRotationRate * DeltaTime, 360.f) : 360.f;
}
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bUseSeparateBrakingFriction = false;
	bRunPhysicsWithNoController = false;
	bCanWalkOffLedges = true;
	bCanWalkOffLedgesWhenCrouching = false;
	bOrientRotationToMovement = false;
	bUseControllerDesiredRotation = false;
	bWantsToCrouch = false;
	bCrouchMaintainsBaseLocation = false;
	MovementMode = MOVE_None;
	DefaultLandMovementMode = MOVE_Walking;
	DefaultWaterMovementMode = MOVE_Swimming;
	GroundMovementMode = MOVE_Walking;
	NavAgentProps.bCanJump = true;
	NavAgentProps.bCanWalk = true;
	NavAgentProps.bCanSwim = true;
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	CharacterOwner = Cast<ACharacter>(PawnOwner);
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	const FVector InputVector = ConsumeInputVector();
	if (ShouldSkipUpdate(DeltaTime) || CharacterOwner == nullptr || MovementMode == MOVE_None)
	{
		return;
	}
	if (CharacterOwner->Controller == nullptr && !bRunPhysicsWithNoController)
	{
		return;
	}

	CharacterOwner->CheckJumpInput(DeltaTime);

	// Walking and falling characters do not accelerate up or down by input.
	FVector ConstrainedInput = InputVector;
	if (ConstrainedInput.Z != 0.0 && (IsMovingOnGround() || IsFalling()))
	{
		ConstrainedInput.Z = 0.0;
	}
	Acceleration = ScaleInputAcceleration(ConstrainedInput);
	const float MaxAccel = GetMaxAcceleration();
	AnalogInputModifier = MaxAccel > 0.f ? FMath::Clamp(float(Acceleration.Size() / MaxAccel), 0.f, 1.f) : 0.f;

	PerformMovement(DeltaTime);
}

FVector UCharacterMovementComponent::ScaleInputAcceleration(const FVector& InputVector) const
{
	return GetMaxAcceleration() * InputVector.GetClampedToMaxSize(1.0);
}

// ---- Movement mode ----

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	if (NewMovementMode != MOVE_Custom)
	{
		NewCustomMode = 0;
	}
	if (MovementMode == NewMovementMode && (NewMovementMode != MOVE_Custom || NewCustomMode == CustomMovementMode))
	{
		return;
	}
	const EMovementMode PrevMovementMode = MovementMode;
	const uint8 PrevCustomMode = CustomMovementMode;
	MovementMode = NewMovementMode;
	CustomMovementMode = NewCustomMode;
	// A mode may be set before there is anything to move (start-up); the change is announced later.
	if (UpdatedComponent == nullptr || CharacterOwner == nullptr)
	{
		return;
	}
	OnMovementModeChanged(PrevMovementMode, PrevCustomMode);
}

void UCharacterMovementComponent::SetDefaultMovementMode()
{
	if (CharacterOwner == nullptr || MovementMode != DefaultLandMovementMode)
	{
		SetMovementMode(DefaultLandMovementMode);
	}
}

void UCharacterMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	if (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking)
	{
		// Walking moves in the plane only.
		Velocity.Z = 0.0;
		bCrouchMaintainsBaseLocation = true;
		GroundMovementMode = MovementMode;
	}
	else
	{
		bCrouchMaintainsBaseLocation = false;
		if (MovementMode == MOVE_None)
		{
			StopMovementImmediately();
			if (CharacterOwner)
			{
				CharacterOwner->ResetJumpState();
			}
			ClearAccumulatedForces();
		}
	}
	if (CharacterOwner)
	{
		CharacterOwner->OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
	}
}

bool UCharacterMovementComponent::IsCrouching() const
{
	return CharacterOwner != nullptr && CharacterOwner->bIsCrouched;
}

bool UCharacterMovementComponent::IsFalling() const
{
	return MovementMode == MOVE_Falling && UpdatedComponent != nullptr;
}

bool UCharacterMovementComponent::IsMovingOnGround() const
{
	return (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking) && UpdatedComponent != nullptr;
}

bool UCharacterMovementComponent::IsSwimming() const
{
	return MovementMode == MOVE_Swimming && UpdatedComponent != nullptr;
}

bool UCharacterMovementComponent::IsFlying() const
{
	return MovementMode == MOVE_Flying && UpdatedComponent != nullptr;
}

bool UCharacterMovementComponent::IsWalking() const
{
	return IsMovingOnGround();
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		return IsCrouching() ? MaxWalkSpeedCrouched : MaxWalkSpeed;
	case MOVE_Falling:
		return MaxWalkSpeed;
	case MOVE_Swimming:
		return MaxSwimSpeed;
	case MOVE_Flying:
		return MaxFlySpeed;
	case MOVE_Custom:
		return MaxCustomMovementSpeed;
	default:
		return 0.f;
	}
}

float UCharacterMovementComponent::GetMaxBrakingDeceleration() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		return BrakingDecelerationWalking;
	case MOVE_Falling:
		return BrakingDecelerationFalling;
	case MOVE_Swimming:
		return BrakingDecelerationSwimming;
	case MOVE_Flying:
		return BrakingDecelerationFlying;
	default:
		return 0.f;
	}
}

float UCharacterMovementComponent::GetGravityZ() const
{
	return Super::GetGravityZ() * GravityScale;
}

// ---- Jump, launch, impulses ----

bool UCharacterMovementComponent::DoJump(bool /*bReplayingMoves*/)
{
	if (CharacterOwner && CharacterOwner->CanJump())
	{
		// A plane constraint that forbids moving up forbids jumping.
		if (!bConstrainToPlane || FMath::Abs(PlaneConstraintNormal.Z) != 1.0)
		{
			Velocity.Z = FMath::Max(Velocity.Z, double(JumpZVelocity));
			SetMovementMode(MOVE_Falling);
			return true;
		}
	}
	return false;
}

bool UCharacterMovementComponent::CanAttemptJump() const
{
	return CanEverJump() && !bWantsToCrouch && (IsMovingOnGround() || IsFalling());
}

void UCharacterMovementComponent::Launch(FVector const& LaunchVel)
{
	if (MovementMode != MOVE_None && IsActive() && UpdatedComponent)
	{
		PendingLaunchVelocity = LaunchVel;
	}
}

bool UCharacterMovementComponent::HandlePendingLaunch()
{
	if (!PendingLaunchVelocity.IsZero() && UpdatedComponent)
	{
		Velocity = PendingLaunchVelocity;
		SetMovementMode(MOVE_Falling);
		PendingLaunchVelocity = FVector::ZeroVector;
		return true;
	}
	return false;
}

void UCharacterMovementComponent::AddImpulse(FVector Impulse, bool bVelocityChange)
{
	if (Impulse.IsZero() || MovementMode == MOVE_None || !IsActive() || UpdatedComponent == nullptr)
	{
		return;
	}
	FVector FinalImpulse = Impulse;
	if (!bVelocityChange)
	{
		if (Mass <= UE_SMALL_NUMBER)
		{
			UE_LOG(LogMovement, Warning, TEXT("Attempt to apply an impulse to %s, which has a mass of zero."), *GetName());
			return;
		}
		FinalImpulse = FinalImpulse / Mass;
	}
	PendingImpulseToApply += FinalImpulse;
}

void UCharacterMovementComponent::AddForce(FVector Force)
{
	if (Force.IsZero() || MovementMode == MOVE_None || !IsActive() || UpdatedComponent == nullptr)
	{
		return;
	}
	if (Mass <= UE_SMALL_NUMBER)
	{
		UE_LOG(LogMovement, Warning, TEXT("Attempt to apply a force to %s, which has a mass of zero."), *GetName());
		return;
	}
	PendingForceToApply += Force / Mass;
}

void UCharacterMovementComponent::ClearAccumulatedForces()
{
	PendingImpulseToApply = FVector::ZeroVector;
	PendingForceToApply = FVector::ZeroVector;
	PendingLaunchVelocity = FVector::ZeroVector;
}

void UCharacterMovementComponent::ApplyAccumulatedForces(float DeltaSeconds)
{
	// An upward push stronger than gravity lifts the character off the ground.
	if (PendingImpulseToApply.Z != 0.0 || PendingForceToApply.Z != 0.0)
	{
		if (IsMovingOnGround() && PendingImpulseToApply.Z + PendingForceToApply.Z * DeltaSeconds + GetGravityZ() * DeltaSeconds > UE_SMALL_NUMBER)
		{
			SetMovementMode(MOVE_Falling);
		}
	}
	Velocity += PendingImpulseToApply + PendingForceToApply * DeltaSeconds;
	PendingImpulseToApply = FVector::ZeroVector;
	PendingForceToApply = FVector::ZeroVector;
}

// ---- Crouch ----

void UCharacterMovementComponent::Crouch(bool bClientSimulation)
{
	UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	if (Capsule == nullptr || UpdatedComponent == nullptr)
	{
		return;
	}
	if (!bClientSimulation && !CanCrouchInCurrentState())
	{
		return;
	}
	if (Capsule->GetUnscaledCapsuleHalfHeight() == CrouchedHalfHeight)
	{
		if (!bClientSimulation)
		{
			CharacterOwner->bIsCrouched = true;
		}
		CharacterOwner->OnStartCrouch(0.f, 0.f);
		return;
	}

	const float ComponentScale = Capsule->GetShapeScale();
	const float OldUnscaledHalfHeight = Capsule->GetUnscaledCapsuleHalfHeight();
	const float OldUnscaledRadius = Capsule->GetUnscaledCapsuleRadius();
	// The capsule never gets shorter than it is wide.
	const float ClampedCrouchedHalfHeight = FMath::Max3(0.f, OldUnscaledRadius, CrouchedHalfHeight);
	Capsule->SetCapsuleSize(OldUnscaledRadius, ClampedCrouchedHalfHeight);
	const float ScaledHalfHeightAdjust = (OldUnscaledHalfHeight - ClampedCrouchedHalfHeight) * ComponentScale;

	if (!bClientSimulation)
	{
		if (bCrouchMaintainsBaseLocation)
		{
			UpdatedComponent->MoveComponent(FVector(0.0, 0.0, -ScaledHalfHeightAdjust), UpdatedComponent->GetComponentQuat(), true, nullptr, MOVECOMP_NoFlags, ETeleportType::TeleportPhysics);
		}
		CharacterOwner->bIsCrouched = true;
	}

	// The crouch events take the change from the class default size.
	const ACharacter* DefaultCharacter = GetDefault<ACharacter>(CharacterOwner->GetClass());
	const UCapsuleComponent* DefaultCapsule = DefaultCharacter ? DefaultCharacter->GetCapsuleComponent() : nullptr;
	const float DefaultHalfHeight = DefaultCapsule ? DefaultCapsule->GetUnscaledCapsuleHalfHeight() : OldUnscaledHalfHeight;
	const float HalfHeightAdjust = DefaultHalfHeight - ClampedCrouchedHalfHeight;
	CharacterOwner->OnStartCrouch(HalfHeightAdjust, HalfHeightAdjust * ComponentScale);
}

void UCharacterMovementComponent::UnCrouch(bool bClientSimulation)
{
	UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	if (Capsule == nullptr || UpdatedComponent == nullptr)
	{
		return;
	}
	const ACharacter* DefaultCharacter = GetDefault<ACharacter>(CharacterOwner->GetClass());
	const UCapsuleComponent* DefaultCapsule = DefaultCharacter ? DefaultCharacter->GetCapsuleComponent() : nullptr;
	const float DefaultHalfHeight = DefaultCapsule ? DefaultCapsule->GetUnscaledCapsuleHalfHeight() : Capsule->GetUnscaledCapsuleHalfHeight();
	const float CurrentCrouchedHalfHeight = Capsule->GetUnscaledCapsuleHalfHeight();
	const float ComponentScale = Capsule->GetShapeScale();
	if (CurrentCrouchedHalfHeight == DefaultHalfHeight)
	{
		if (!bClientSimulation)
		{
			CharacterOwner->bIsCrouched = false;
		}
		CharacterOwner->OnEndCrouch(0.f, 0.f);
		return;
	}

	const float ScaledHalfHeightAdjust = (DefaultHalfHeight - CurrentCrouchedHalfHeight) * ComponentScale;
	if (!bClientSimulation)
	{
		// Nothing blocks standing up without a collision world.
		if (bCrouchMaintainsBaseLocation)
		{
			UpdatedComponent->MoveComponent(FVector(0.0, 0.0, ScaledHalfHeightAdjust), UpdatedComponent->GetComponentQuat(), false, nullptr, MOVECOMP_NoFlags, ETeleportType::TeleportPhysics);
		}
		CharacterOwner->bIsCrouched = false;
	}
	Capsule->SetCapsuleSize(Capsule->GetUnscaledCapsuleRadius(), DefaultHalfHeight);
	const float HalfHeightAdjust = DefaultHalfHeight - CurrentCrouchedHalfHeight;
	CharacterOwner->OnEndCrouch(HalfHeightAdjust, HalfHeightAdjust * ComponentScale);
}

bool UCharacterMovementComponent::CanCrouchInCurrentState() const
{
	if (!CanEverCrouch())
	{
		return false;
	}
	return (IsFalling() || IsMovingOnGround()) && UpdatedComponent != nullptr;
}

// ---- Simulation ----

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	using namespace CharacterMovementComponentPrivate;
	if (CharacterOwner == nullptr || UpdatedComponent == nullptr || DeltaTime < MinTickTime)
	{
		return;
	}
	// Crouch requests take effect before moving.
	if (bWantsToCrouch && !IsCrouching() && CanCrouchInCurrentState())
	{
		Crouch(false);
	}
	else if (IsCrouching() && (!bWantsToCrouch || !CanCrouchInCurrentState()))
	{
		UnCrouch(false);
	}

	HandlePendingLaunch();
	ApplyAccumulatedForces(DeltaTime);

	CharacterOwner->ClearJumpInput(DeltaTime);

	StartNewPhysics(DeltaTime, 0);
	PhysicsRotation(DeltaTime);
	UpdateComponentVelocity();
}

void UCharacterMovementComponent::StartNewPhysics(float DeltaTime, int32 Iterations)
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		PhysWalking(DeltaTime, Iterations);
		break;
	case MOVE_Falling:
		PhysFalling(DeltaTime, Iterations);
		break;
	case MOVE_Flying:
		PhysFlying(DeltaTime, Iterations);
		break;
	case MOVE_Swimming:
		PhysSwimming(DeltaTime, Iterations);
		break;
	case MOVE_Custom:
		PhysCustom(DeltaTime, Iterations);
		break;
	default:
		break;
	}
}

void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	using namespace CharacterMovementComponentPrivate;
	if (DeltaTime < MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction);
	const float MaxSpeed = GetMaxSpeed();
	const float MaxInputSpeed = FMath::Max(MaxSpeed * AnalogInputModifier, MinAnalogWalkSpeed);

	const bool bZeroAcceleration = Acceleration.IsZero();
	const bool bVelocityOverMax = Velocity.SizeSquared() > FMath::Square(double(MaxSpeed)) * 1.0001;

	// Brake without input, or to come back down to the speed limit.
	if (bZeroAcceleration || bVelocityOverMax)
	{
		const FVector OldVelocity = Velocity;
		const float ActualBrakingFriction = bUseSeparateBrakingFriction ? BrakingFriction : Friction;
		ApplyVelocityBraking(DeltaTime, ActualBrakingFriction, BrakingDeceleration);
		if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(double(MaxSpeed)) && FVector::DotProduct(Acceleration, OldVelocity) > 0.0)
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxSpeed;
		}
	}
	else
	{
		// Friction limits how fast the character changes direction.
		const FVector AccelDir = Acceleration.GetSafeNormal();
		const double VelSize = Velocity.Size();
		Velocity = Velocity - (Velocity - AccelDir * VelSize) * FMath::Min(DeltaTime * Friction, 1.f);
	}

	if (bFluid)
	{
		Velocity = Velocity * (1.f - FMath::Min(Friction * DeltaTime, 1.f));
	}

	if (!bZeroAcceleration)
	{
		const double NewMaxInputSpeed = Velocity.SizeSquared() > FMath::Square(double(MaxInputSpeed)) ? Velocity.Size() : double(MaxInputSpeed);
		Velocity += Acceleration * DeltaTime;
		Velocity = Velocity.GetClampedToMaxSize(NewMaxInputSpeed);
	}
}

void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	using namespace CharacterMovementComponentPrivate;
	if (Velocity.IsZero() || DeltaTime < MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction * FMath::Max(0.f, BrakingFrictionFactor));
	BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
	const bool bZeroFriction = Friction == 0.f;
	const bool bZeroBraking = BrakingDeceleration == 0.f;
	if (bZeroFriction && bZeroBraking)
	{
		return;
	}

	const FVector OldVel = Velocity;
	float RemainingTime = DeltaTime;
	const float MaxTimeStep = FMath::Clamp(BrakingSubStepTime, 1.0f / 75.0f, 1.0f / 20.0f);
	const FVector RevAccel = bZeroBraking ? FVector::ZeroVector : (-BrakingDeceleration * Velocity.GetSafeNormal());
	while (RemainingTime >= MinTickTime)
	{
		// Constant deceleration needs no steps.
		const float Dt = (RemainingTime > MaxTimeStep && !bZeroFriction) ? FMath::Min(MaxTimeStep, RemainingTime * 0.5f) : RemainingTime;
		RemainingTime -= Dt;
		Velocity = Velocity + ((-Friction) * Velocity + RevAccel) * Dt;
		// Braking never reverses the direction.
		if (FVector::DotProduct(Velocity, OldVel) <= 0.0)
		{
			Velocity = FVector::ZeroVector;
			return;
		}
	}
	const double VSizeSq = Velocity.SizeSquared();
	if (VSizeSq <= UE_KINDA_SMALL_NUMBER || (!bZeroBraking && VSizeSq <= FMath::Square(double(BrakeToStopVelocity))))
	{
		Velocity = FVector::ZeroVector;
	}
}

void UCharacterMovementComponent::PhysWalking(float DeltaTime, int32 /*Iterations*/)
{
	Velocity.Z = 0.0;
	Acceleration.Z = 0.0;
	CalcVelocity(DeltaTime, GroundFriction, false, GetMaxBrakingDeceleration());
	FHitResult Hit(1.f);
	SafeMoveUpdatedComponent(Velocity * DeltaTime, UpdatedComponent->GetComponentQuat(), true, Hit);
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime, int32 /*Iterations*/)
{
	// Input steers only a little in the air.
	FVector FallAcceleration = Acceleration;
	FallAcceleration.Z = 0.0;
	FallAcceleration *= AirControl;

	const FVector OldVelocity = Velocity;
	const FVector SavedAcceleration = Acceleration;
	Acceleration = FallAcceleration;
	Velocity.Z = 0.0;
	CalcVelocity(DeltaTime, FallingLateralFriction, false, BrakingDecelerationFalling);
	Acceleration = SavedAcceleration;
	Velocity.Z = OldVelocity.Z;

	// A held jump's force time runs down while falling; gravity applies throughout.
	if (CharacterOwner && CharacterOwner->JumpForceTimeRemaining > 0.f)
	{
		CharacterOwner->JumpForceTimeRemaining -= FMath::Min(CharacterOwner->JumpForceTimeRemaining, DeltaTime);
		if (CharacterOwner->JumpForceTimeRemaining <= 0.f)
		{
			CharacterOwner->ResetJumpState();
		}
	}
	Velocity.Z += GetGravityZ() * DeltaTime;

	const FVector Delta = (OldVelocity + Velocity) * 0.5 * DeltaTime;
	FHitResult Hit(1.f);
	SafeMoveUpdatedComponent(Delta, UpdatedComponent->GetComponentQuat(), true, Hit);
}

void UCharacterMovementComponent::PhysFlying(float DeltaTime, int32 /*Iterations*/)
{
	CalcVelocity(DeltaTime, CharacterMovementComponentPrivate::FluidFriction, true, GetMaxBrakingDeceleration());
	FHitResult Hit(1.f);
	SafeMoveUpdatedComponent(Velocity * DeltaTime, UpdatedComponent->GetComponentQuat(), true, Hit);
}

void UCharacterMovementComponent::PhysSwimming(float DeltaTime, int32 /*Iterations*/)
{
	CalcVelocity(DeltaTime, CharacterMovementComponentPrivate::FluidFriction, true, GetMaxBrakingDeceleration());
	// Buoyancy 1 floats: gravity is balanced.
	Velocity.Z += GetGravityZ() * (1.f - Buoyancy) * DeltaTime;
	FHitResult Hit(1.f);
	SafeMoveUpdatedComponent(Velocity * DeltaTime, UpdatedComponent->GetComponentQuat(), true, Hit);
}

FRotator UCharacterMovementComponent::GetDeltaRotation(float DeltaTime) const
{
	using CharacterMovementComponentPrivate::GetAxisDeltaRotation;
	return FRotator(GetAxisDeltaRotation(RotationRate.Pitch, DeltaTime), GetAxisDeltaRotation(RotationRate.Yaw, DeltaTime), GetAxisDeltaRotation(RotationRate.Roll, DeltaTime));
}

FRotator UCharacterMovementComponent::ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float /*DeltaTime*/, FRotator& /*DeltaRotation*/) const
{
	if (Acceleration.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return CurrentRotation;
	}
	return Acceleration.GetSafeNormal().Rotation();
}

void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
	using CharacterMovementComponentPrivate::FixedTurn;
	if (!(bOrientRotationToMovement || bUseControllerDesiredRotation) || UpdatedComponent == nullptr || CharacterOwner == nullptr)
	{
		return;
	}
	if (CharacterOwner->Controller == nullptr && !bRunPhysicsWithNoController)
	{
		return;
	}
	const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation();
	FRotator DeltaRot = GetDeltaRotation(DeltaTime);
	FRotator DesiredRotation = CurrentRotation;
	if (bOrientRotationToMovement)
	{
		DesiredRotation = ComputeOrientToMovementRotation(CurrentRotation, DeltaTime, DeltaRot);
	}
	else if (CharacterOwner->Controller && bUseControllerDesiredRotation)
	{
		DesiredRotation = CharacterOwner->Controller->GetControlRotation();
	}
	else
	{
		return;
	}

	// On the ground and in the air the character stays upright.
	if (IsMovingOnGround() || IsFalling())
	{
		DesiredRotation.Pitch = 0.0;
		DesiredRotation.Yaw = FRotator::NormalizeAxis(DesiredRotation.Yaw);
		DesiredRotation.Roll = 0.0;
	}
	else
	{
		DesiredRotation.Normalize();
	}

	constexpr float AngleTolerance = 1e-3f;
	if (CurrentRotation.Equals(DesiredRotation, AngleTolerance))
	{
		return;
	}
	if (!FMath::IsNearlyEqual(CurrentRotation.Pitch, DesiredRotation.Pitch, double(AngleTolerance)))
	{
		DesiredRotation.Pitch = FixedTurn(float(CurrentRotation.Pitch), float(DesiredRotation.Pitch), float(DeltaRot.Pitch));
	}
	if (!FMath::IsNearlyEqual(CurrentRotation.Yaw, DesiredRotation.Yaw, double(AngleTolerance)))
	{
		DesiredRotation.Yaw = FixedTurn(float(CurrentRotation.Yaw), float(DesiredRotation.Yaw), float(DeltaRot.Yaw));
	}
	if (!FMath::IsNearlyEqual(CurrentRotation.Roll, DesiredRotation.Roll, double(AngleTolerance)))
	{
		DesiredRotation.Roll = FixedTurn(float(CurrentRotation.Roll), float(DesiredRotation.Roll), float(DeltaRot.Roll));
	}
	MoveUpdatedComponent(FVector::ZeroVector, DesiredRotation, false);
}
