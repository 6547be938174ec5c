#pragma once

// UBaseMovementComponent: the character movement of every game character, on the engine's
// character movement. It adds the movement wishes (run, sprint, crouch) with a speed per gait, a
// speed factor by the angle between velocity and facing and a weapon speed factor, its own
// velocity step, yaw rates by speed band and turn angle with curve turning for path following
// (the character turns on an arc instead of taking the requested direction at once), the
// blend-space movement vector anim instances read, movement sounds and AI noises by the surface
// under the character (one floor trace at a time), and movement styles with overrides and
// refused change reasons (ICommonMovementInterface).

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/CommonMovementInterface.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "Characters/Components/Locomotion/MovementSoundAndNoise.h"
#include "Characters/Components/Locomotion/RotationRateConfig.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "WorldCollision.h"

#include "BaseMovementComponent.generated.h"

class USoundBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMovementStyleChanged, EMovementStyle, NewStyle);

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class UBaseMovementComponent : public UCharacterMovementComponent, public ICommonMovementInterface
{
	GENERATED_BODY()

public:
	UBaseMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// 0 while stopped; else the gait's speed times the directional factor, never below the
	// crouched speed (crouching) or the walking speed times that factor.
	float GetMaxSpeed() const override;
	// The engine's request, then curve turning: the character keeps its direction at the
	// requested speed and UpdateCurveTurning turns it on an arc.
	void RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed) override;
	// The engine's step without a minimum analog speed, braking with the plain friction, and a
	// requested move that is not turned by friction.
	void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration) override;

	// ---- Settings ----

	// Compute the blend-space movement vector each tick.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|BlendSpace")
	bool bCalcBlendSpaceMoveVec = false;

	// Its direction from the last movement input instead of the velocity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|BlendSpace")
	bool bCalcBlendSpaceMoveVecUsingInputVector = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|BlendSpace")
	EInterpolationModeBSMV InterpolationModeBSMV = EInterpolationModeBSMV::ACCELERATION_BASED_WITH_MAX;

	// Upper bound of the blend-space vector's rate in ACCELERATION_BASED_WITH_MAX.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|BlendSpace")
	float MaxInterpolationSpeedBSMV = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	bool bCanEverRun = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	bool bCanEverSprint = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	bool bCanEverCrouch = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	bool bEnableCurveTurning = true;

	// The component manages the yaw rotation rate at all.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	bool bCanEverModifyRotationRate = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	float CurveTurningMultiplier = 2.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	FRotationRateConfig RotationRateConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float MaxSpeedRunning = 600.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float MaxSpeedSprinting = 700.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Multipliers")
	float BackwardsMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Multipliers")
	float ForwardsMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Multipliers")
	float StrafingMultiplier = 1.0f;

	// Weapons may change the speed through the weapon speed modifier.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Multipliers")
	bool bModifyMovementMultiplierWhileShooting = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Multipliers")
	float WeaponSpeedModifierInterpolationSpeed = 2.2f;

	// Sounds and noises where no surface entry applies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sound")
	FMovementSoundAndNoise DefaultSoundAndNoise;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sound")
	TArray<FMovementSoundAndNoise> SoundAndNoisePerSurface;

	// Style changes for these reasons are refused.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Style")
	TSet<EMovementStyleChangeReason> ForbiddenMovementStyleChanges;

	// A style change was applied.
	UPROPERTY(BlueprintAssignable, Category = "Movement|Style")
	FOnMovementStyleChanged OnMovementStyleChanged;

	// ---- Wishes and state ----

	UFUNCTION(BlueprintCallable, Category = "Movement")
	void SetIsMovementStopped(bool bState) { bIsMovementStopped = bState; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool GetIsMovementStopped() const { return bIsMovementStopped; }

	UFUNCTION(BlueprintCallable, Category = "Movement")
	void SetWantsToRun(bool bState) { bWantsToRun = bState; }
	UFUNCTION(BlueprintCallable, Category = "Movement")
	void SetWantsToSprint(bool bState) { bWantsToSprint = bState; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool GetWantsToRun() const { return bWantsToRun; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool GetWantsToSprint() const { return bWantsToSprint; }
	// The engine's crouch wish.
	UFUNCTION(BlueprintCallable, Category = "Movement")
	void SetWantsToCrouch(bool bState) { bWantsToCrouch = bState; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool ShouldBeRunning() const { return bCanEverRun && bWantsToRun; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool ShouldBeSprinting() const { return bCanEverSprint && bWantsToSprint; }

	// The last velocity step had neither input nor a requested acceleration.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool HasNoAcceleration() const { return bHasNoAcceleration; }
	// Path following is driving the character.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool HasRequestedVelocity() const { return bHasRequestedVelocity; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement|BlendSpace")
	FVector GetBlendSpaceMoveVec() const { return BlendSpaceMoveVec; }

	// Weapons set it when they start and stop shooting and when they reload; ignored unless
	// bModifyMovementMultiplierWhileShooting.
	void SetWeaponSpeedModifier(float Value);
	// The pending impulse becomes zero (a character getting up must not be pushed by what hit
	// its ragdoll).
	void ClearPendingImpulse() { PendingImpulseToApply = FVector::ZeroVector; }

	// ---- ICommonMovementInterface ----

	float GetMaxSpeedForMovementStyle(EMovementStyle MovementStyle) const override;
	float GetMaxSpeedUnmodified_Implementation() const override;
	void SetMovementStyle_Implementation(EMovementStyle MovementStyle, EMovementStyleChangeReason InMovementStyleChangeReason) override;
	EMovementStyle GetMovementStyle_Implementation() const override;
	bool CanChangeMovementStyle(EMovementStyleChangeReason Reason) const override;
	EMovementStyleChangeReason GetMovementStyleChangeReason() const override { return MovementStyleChangeReason; }
	void SetOrientRotationToMovement(bool bOrient) override { bOrientRotationToMovement = bOrient; }
	bool GetOrientRotationToMovement() const override { return bOrientRotationToMovement; }
	void SetMovementStyleOverride(EMovementStyle MovementStyle, EMovementStyleChangeReason Reason) override;
	EMovementStyleChangeReason GetMovementStyleOverrideReason() const override { return MovementStyleOverrideReason; }

	// ---- Virtual operations ----

	// The speed factor by the angle between velocity and facing (forwards, strafing,
	// backwards), times the weapon speed modifier.
	virtual float GetDirectionalSpeedMultiplier() const;
	// The crouched speed while crouching, else the walking speed times the directional factor.
	float GetCurrentMaxSpeed() const;
	// The speed normalised by gait in X and Y: 0 to 0.5 standing to walking, 0.5 to 1 walking to
	// running, 1 to 1.5 running to sprinting.
	virtual FVector GetRelativeMovementVector() const;
	// The sound and noise of Type for the surface under the character, found by one floor trace
	// at a time.
	UFUNCTION(BlueprintCallable, Category = "Movement|Sound")
	virtual void EmitMovementSoundAndNoise(EMovementNoiseType Type, float VolumeMultiplier);
	// Disables nest: every false needs a true.
	UFUNCTION(BlueprintCallable, Category = "Movement|Sound")
	virtual void EnableMovementSoundAndNoise(bool bEnable);
	virtual USoundBase* GetMovementSound(EMovementNoiseType Type, uint8 SurfaceType) const;
	virtual float GetMovementNoise(EMovementNoiseType Type, uint8 SurfaceType) const;
	virtual bool ShouldUseCurveTurning() const;
	virtual bool CanModifyRotationRate() const;
	virtual void OnMovementSoundTraceDone(const FTraceHandle& Handle, FTraceDatum& Datum);

	// ---- Runtime state ----

	// Forces the maximum speed to 0.
	bool bIsMovementStopped = false;
	bool bWantsToRun = true;
	bool bWantsToSprint = false;
	// Movement sounds and noises are off while above 0.
	int32 MovementSoundDisableCount = 0;

	// The last requested path move is being curve-turned.
	bool bCurveTurningActive = false;
	// The velocity path following asked for.
	FVector CurveTurningTargetVelocity = FVector::ZeroVector;
	float CurveTurningTargetYawRate = 0.f;
	float CurveTurningYawRate = 0.f;

	// The interpolated blend-space vector and its target.
	FVector BlendSpaceMoveVec = FVector::ZeroVector;
	FVector BlendSpaceMoveVecTarget = FVector::ZeroVector;
	// Take the target at the next tick without interpolating (derived components set it).
	bool bSnapBlendSpaceMoveVec = false;

	float WeaponSpeedModifier = 1.0f;
	float WeaponSpeedModifierTarget = 1.0f;

	bool bHasNoAcceleration = false;

	// The one floor trace of movement sounds in flight and what it is for.
	FTraceDelegate MovementSoundTraceDelegate;
	FTraceHandle MovementSoundTraceHandle;
	EMovementNoiseType PendingMovementNoiseType = EMovementNoiseType::Walk;
	float PendingMovementSoundVolume = 1.0f;

	EMovementStyleChangeReason MovementStyleChangeReason = EMovementStyleChangeReason::NotDefined;
	// DEFAULT: no override.
	EMovementStyle MovementStyleOverride = EMovementStyle::DEFAULT;
	// Only this reason releases the override.
	EMovementStyleChangeReason MovementStyleOverrideReason = EMovementStyleChangeReason::NotDefined;
	// The style restored when the override is released.
	EMovementStyle PendingMovementStyle = EMovementStyle::DEFAULT;

protected:
	// First step of the tick: the yaw of RotationRate, and the curve-turned requested velocity.
	void UpdateCurveTurning(float DeltaTime);
	// The blend-space vector's target from the velocity (or input) direction and the
	// relative movement vector.
	void UpdateBlendSpaceMoveVec();

private:
	// Rate of the speed band for a turn of Angle degrees (the band's array, else its default).
	float GetBandYawRotationRate(float Angle) const;
};
