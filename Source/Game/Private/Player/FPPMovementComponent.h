#pragma once

// UFPPMovementComponent: the player's movement component. On top of the common movement rules it
// limits sprinting by stamina (with recovery, exhaustion and breathing), kicks the field of view
// while sprinting, blends crouching smoothly over a curve, slides, dashes along the ground and
// keeps the jump and landing times the weapon sway reads.

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Engine/HitResult.h"
#include "TimerManager.h"
#include "WorldCollision.h"

#include "FPPMovementComponent.generated.h"

class AFPPCharacter;
class UAudioComponent;
class UCurveFloat;
class UFPPCoverComponent;
class USoundBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FExhaustionFinished);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnStartedMoving);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnStoppedMoving);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSprintingStateChanged, bool, bState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDashFinished);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMovementModeChange, EMovementMode, PreviousState, EMovementMode, NewState);

// A breath played once the exhaustion (1 - stamina / full stamina) is above its level.
USTRUCT(BlueprintType)
struct FBreatheSound
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Breathe")
	TObjectPtr<USoundBase> Sound;

	// 0..1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Breathe")
	float ExhastionLevel = 0.f;
};

UCLASS(Blueprintable, ClassGroup = "Player")
class UFPPMovementComponent : public UBaseMovementComponent
{
	GENERATED_BODY()

public:
	// The owner must be a character: anything else is a fatal set-up error.
	UFPPMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Settings ----

	// The character's jump input works only when set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Jumping")
	bool bCanEverJump = false;

	// Seconds a sprint has spent below sprint and below run speed; moving input again starts them over.
	float TimeBelowSprintSpeed = 0.f;
	float TimeBelowRunSpeed = 0.f;
	void ResetSprintIdleCounters()
	{
		TimeBelowSprintSpeed = 0.f;
		TimeBelowRunSpeed = 0.f;
	}

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement|Breathe")
	TObjectPtr<UAudioComponent> BreatheAudioComponent;

	// Speed needed to start a slide.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sliding")
	float MinimumSlideStartSpeed = 700.f;

	// A slide ends below this speed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sliding")
	float MinimumSlideMantainSpeed = 500.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sliding")
	float SlidingFrictionMultiplier = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sliding")
	float SlidingBrakingMultiplier = 0.05f;

	// Walkable floor angle while sliding (45 otherwise), degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sliding")
	float SlidingFloorAngle = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	bool bIsSprintingAffectingFov = true;

	// Field of view added at curve value 1, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	float FovSprintDiff = 10.f;

	// The kick over time while sprinting, and its fall after; without both there is no kick.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	TObjectPtr<UCurveFloat> SprintBeginFovCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	TObjectPtr<UCurveFloat> SprintEndFovCurve;

	// Relative height of the camera pivot when crouched.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Crouch")
	float CrouchedRotatingComponentRelativeDifference = 20.f;

	// Full stamina, in seconds of sprint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	float SprintingTime = 8.f;

	// Stamina drained per sprinted second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	float SprintingTimeMultiplier = 1.f;

	// Acceleration factor while sprinting at speed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	float SprintingAccelerationMultiplier = 2.f;

	// Seconds to refill the stamina from 0 to full.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	float SprintRecoveryTime = 6.f;

	// Time allowed below sprint speed before the sprint stops, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	float SprintMaximumIdleTime = 0.1f;

	// Forward speed that counts as sprinting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	float SprintMinimumForwardSpeed = 700.f;

	// Weapon spread factor while exhausted (the rifle reads it).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Sprint")
	float SpreadMultiplierWhileExhausted = 1.25f;

	// Breathing per exhaustion level; sorted by level at begin play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Breathe")
	TArray<FBreatheSound> BreatheSounds;

	// Breath played when the stamina runs out.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Breathe")
	TObjectPtr<USoundBase> BreatheSoundOnMaxExhastion;

	// Blend from crouched (0) to standing (1) over the crouch progress; without it crouching is
	// the engine's instant resize.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Crouch")
	TObjectPtr<UCurveFloat> CrouchCurve;

	// Seconds of a full crouch or stand-up blend; content sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Crouch")
	float CrouchTime = 0.f;

	// Stamina full again after exhaustion.
	UPROPERTY(BlueprintAssignable, Category = "Movement|Sprint")
	FExhaustionFinished OnExhastionFinished;

	// The local speed rose above 2.
	UPROPERTY(BlueprintAssignable, Category = "Movement")
	FOnStartedMoving OnStartedMoving;

	// The local speed fell to 2 or less.
	UPROPERTY(BlueprintAssignable, Category = "Movement")
	FOnStoppedMoving OnStoppedMoving;

	UPROPERTY(BlueprintAssignable, Category = "Movement|Sprint")
	FOnSprintingStateChanged OnSprintingStateChanged;

	UPROPERTY(BlueprintAssignable, Category = "Movement|Dash")
	FOnDashFinished OnDashFinished;

	UPROPERTY(BlueprintAssignable, Category = "Movement")
	FOnMovementModeChange OnMovementModeChange;

	UPROPERTY(Transient, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UFPPCoverComponent> CoverComponent;

	// ---- Blueprint-callable ----

	// Starts the asynchronous trace for the surface under the character (kept for the dash).
	UFUNCTION(BlueprintCallable, Category = "Movement")
	void FindStandingOnPoint();

	// The height the vertical speed still carries the player: Velocity.Z^2 / (-2 gravity Z); 0
	// without gravity.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	float GetCurrentJumpHeight() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement|Sprint")
	bool IsExhausted() const { return bExhausted; }

	// Falling without having jumped.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool IsFallingFromHeight() const { return IsFalling() && !bJumping; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool IsJumping() const { return bJumping; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool IsSliding() const { return bSliding; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement|Sprint")
	bool IsSprinting() const { return bSprintActive; }

	// One step of the breathing chain: each finished breath starts the next.
	UFUNCTION(BlueprintCallable, Category = "Movement|Breathe")
	void OnBreatheAudioFinished();

	UFUNCTION(BlueprintCallable, Category = "Movement|Sprint")
	virtual void StartSprint();

	UFUNCTION(BlueprintCallable, Category = "Movement|Sprint")
	virtual void StopSprint();

	// ---- Other operations ----

	// A slide starts when the player is fast enough.
	void TryStartSlide();
	void EndSlide();
	// Launches the character along the surface it stands on; the dash lasts until the speed
	// drops below MinSpeed.
	void DashAlongGround(float Strength, float MinSpeed);

	// ---- Engine character movement ----

	void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode) override;
	bool DoJump(bool bReplayingMoves) override;
	bool HandlePendingLaunch() override;
	void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration) override;
	float GetMaxAcceleration() const override;
	// The capsule is not resized here when a crouch curve is set: the smooth crouch does it.
	void Crouch(bool bClientSimulation = false) override;
	// Stands up only with room, but never moves the capsule: the smooth crouch grows it.
	void UnCrouch(bool bClientSimulation = false) override;

	// ---- Base movement ----

	// The animation speed ratio: speed over the gait's limit, in X and Y.
	FVector GetRelativeMovementVector() const override;
	// Silent while a blend runs for a character that may never crouch.
	void EmitMovementSoundAndNoise(EMovementNoiseType Type, float VolumeMultiplier) override;
	void OnMovementSoundTraceDone(const FTraceHandle& Handle, FTraceDatum& Datum) override;

	float GetMaxSpeedUnmodified_Implementation() const override;

	// ---- Component ----

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- State read by the weapon sway and the dialogue start ----

	// 1 standing, 0 crouched; not clamped, a reversal continues from where it is.
	float CrouchProgress = 1.f;
	bool bCrouchBlending = false;
	bool bUncrouchBlending = false;
	// World seconds.
	float JumpStartTime = 0.f;
	float LandTime = 0.f;
	// World seconds at which the current fall began (a jump's fall included).
	float FallStartTime = 0.f;
	// Seconds into the running crouch or stand-up blend.
	float GetCrouchTransitionTime() const { return (bCrouchBlending ? 1.f - CrouchProgress : CrouchProgress) * CrouchTime; }

	float GetSprintStamina() const { return SprintStamina; }
	// The field of view added for sprinting, and the curve value it came from.
	float GetSprintFovOffset() const { return SprintFovOffset; }
	float GetSprintFovValue() const { return SprintFovValue; }
	bool IsDashLaunched() const { return bDashLaunch; }
	const FHitResult& GetStandingHit() const { return StandingHit; }
	// The breath entry for the exhaustion E (first i with level[i] < E <= level[i+1]); -1 for none.
	int32 FindBreatheSoundIndex(float Exhaustion) const;

protected:
	void UpdateSmoothCrouch(float DeltaTime);
	void ApplyCrouchBlend();
	void ResumeSprintAfterUncrouch();
	void OnStandingTraceDone(const FTraceHandle& Handle, FTraceDatum& Datum);

private:
	void RestoreSprintIdleTime() { SprintMaximumIdleTime = DefaultSprintIdleTime; }
	void PlayBreath(USoundBase* Sound);
	// The half-heights the blend runs between.
	float GetDefaultHalfHeight() const;
	float GetCrouchedBlendHalfHeight() const;
	FVector GetCrouchedPivotLocation() const;
	void SetPivotLocation(const FVector& Location) const;
	// The weapon holder asks to aim again after something interrupted it.
	void ResumeAimingIfWanted() const;

	float SprintStamina = 0.f;
	bool bSprintActive = false;
	bool bExhausted = false;
	bool bBreathingStarted = false;
	bool bMaxExhaustionBreathPending = false;
	bool bSliding = false;
	bool bJumping = false;
	bool bDashLaunch = false;
	float DashMinSpeed = 0.f;
	TWeakObjectPtr<AFPPCharacter> FPPCharacterOwner;
	FVector InitialPivotLocation = FVector::ZeroVector;
	float DefaultSprintIdleTime = 0.1f;
	float SprintFovValue = 0.f;
	float SprintFovOffset = 0.f;
	float SprintFovTime = 0.f;
	FTimerHandle SprintIdleTimerHandle;
	FTraceDelegate StandingTraceDelegate;
	FHitResult StandingHit;
	float StandingTraceLength = 200.f;
	bool bIsMoving = false;
};
