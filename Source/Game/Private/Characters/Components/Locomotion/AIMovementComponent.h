#pragma once

// UAIMovementComponent: the character movement of the AI pawns, on the game's base movement. It
// adds what only AI pawns need: root-motion turn montages when the path turns sharply (with RVO
// avoidance optionally off while they play) and a short look ahead for moderate turns; speed
// rules (an aggressive multiplier, an external one and the smooth movement's, walk and run speeds
// randomised per pawn); walk-stop animations that hold a braking pawn at speed until the stop
// animation takes over; rotate-before-walk; avoidance post-processing; a dead pawn that does not
// move; and a slower tick for idle pawns.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/AI/RotAnimDescription.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementInterface.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIMovementComponent.generated.h"

class AAICharacter;
class UAIComponent;
class UAnimMontage;
class UAnimSequence;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRootMotionTurning, bool, RotatingState);

// Stop animations of one movement side, by weapon state and leading foot.
USTRUCT(BlueprintType)
struct FStopMovementAnimSet
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> NoWeaponWithLeftFoot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> NoWeaponWithRightFoot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> WeaponRelaxedWithLeftFoot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> WeaponRelaxedWithRightFoot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> WeaponWithLeftFoot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> WeaponWithRightFoot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> WeaponCrouchWithLeftFoot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimSequence> WeaponCrouchWithRightFoot;
};

USTRUCT(BlueprintType)
struct FStopMovementAnimSetAllSides
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FStopMovementAnimSet Forward;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FStopMovementAnimSet Backward;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FStopMovementAnimSet Right;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FStopMovementAnimSet Left;
};

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class UAIMovementComponent : public UBaseMovementComponent, public ISmoothMovementInterface
{
	GENERATED_BODY()

public:
	UAIMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Reflected functions ----

	// The animation graph's call when the stop animation really begins.
	UFUNCTION(BlueprintCallable, Category = "Movement|Stop")
	void ActualStopWalking(bool bWithRightLeg);

	// Montage-ended callback of turn animations.
	UFUNCTION()
	void RotAnimationFinished(UAnimMontage* AnimMontage, bool bInterrupted);

	// Timer callback: RVO avoidance back on after a turn animation.
	UFUNCTION()
	void TurnAvoidanceBackOn();

	// ---- Operations ----

	// Callers save the value, switch turning off around their own rotation and restore it.
	void SetTurningEnabled(bool bEnabled) { bTurnUsingRootMotion = bEnabled; }
	bool GetTurnUsingRootMotion() const { return bTurnUsingRootMotion; }
	// Degrees added to the yaw the pawn is oriented to along its movement.
	void SetOrientOffset(float Offset) { OrientOffset = Offset; }
	float GetOrientOffset() const { return OrientOffset; }
	// The turn list in use: the current turn's, else the own list, else the main look-at
	// component's turn-and-start list while a path asks for velocity, else its rotate-in-place list.
	TArray<FRotAnimDescription> GetTurnAnimationEntries() const;
	// Every look-at component's turn-and-start entries, then its rotate-in-place entries, in
	// component order (to recognise a turn montage that ended).
	TArray<FRotAnimDescription> GetAllLookAtEntries() const;
	// Callers use 0..1; the smaller of it and the smooth-movement multiplier applies.
	void SetSpeedMultiplier(float Multiplier) { SpeedMultiplier = Multiplier; }
	float GetSpeedMultiplier() const { return SpeedMultiplier; }
	// Index of the entry of the current turn list whose angle is nearest; -1 for an empty list.
	int32 GetBestTurnAnimationIndex(float Angle) const;

	void SetSmoothMovementSpeedMultiplier(float Multiplier) override { SmoothMovementSpeedMultiplier = Multiplier; }
	float GetSmoothMovementSpeedMultiplier() const override { return SmoothMovementSpeedMultiplier; }

	bool IsTurnAnimationPlaying() const { return CurrentTurnIndex != -1; }
	int32 GetCurrentTurnIndex() const { return CurrentTurnIndex; }
	UAnimMontage* GetCurrentTurnMontage() const { return CurrentTurnMontage; }
	const TArray<FRotAnimDescription>& GetCurrentTurnMontages() const { return CurrentTurnMontages; }
	int32 GetTurnCallbackCount() const { return TurnCallbackCount; }
	bool IsTickSlowed() const { return bTickSlowed; }
	const FTimerHandle& GetAvoidanceBackOnTimer() const { return AvoidanceBackOnTimer; }
	float GetLookAtResetTimer() const { return LookAtResetTimer; }
	const FVector& GetLookAtDestination() const { return LookAtDestination; }

	// ---- Overrides ----

	void InitializeComponent() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void SetComponentTickEnabled(bool bEnabled) override;
	void StopMovementImmediately() override;
	bool MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
		ETeleportType Teleport = ETeleportType::None) override;
	void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0) override;
	FRotator ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float DeltaTime, FRotator& DeltaRotation) const override;
	void PhysWalking(float DeltaTime, int32 Iterations) override;
	void PhysNavWalking(float DeltaTime, int32 Iterations) override;
	void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration) override;
	void PerformMovement(float DeltaTime) override;
	void PostProcessAvoidanceVelocity(FVector& NewVelocity) override;
	float GetDirectionalSpeedMultiplier() const override;
	bool ShouldUseCurveTurning() const override;
	bool CanModifyRotationRate() const override;

	// ---- Settings and state ----

	// Extra speed factor while the AI state is AGGRESIVE.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Speed")
	float AggressiveSpeedMultiplier = 1.0f;

	// True when a turn animation starts, false when the turn ends.
	UPROPERTY(BlueprintAssignable, Category = "Movement|Turning")
	FOnRootMotionTurning RootMotionTurning;

	// The pawn turns in place until it faces its movement direction, then walks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	bool bMustBeRotatedToMovement = false;

	// Yaw of the orient-to-movement rotation minus the current yaw (the walking gate writes it).
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement|Rotation")
	float DesiredRotationDeltaYaw = 0.f;

	// Own turn montages; when empty the main look-at component's lists are used.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	TArray<FRotAnimDescription> TurnMontages;

	// A stop animation is wanted; braking is suspended.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement|Stop")
	bool bWalkStopRequest = false;

	// The stop animation has taken over; braking stays suspended until the velocity is zero.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement|Stop")
	bool bStoppingStarted = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement|Stop")
	TObjectPtr<UAnimSequence> CurrentStopAnimation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Stop")
	FStopMovementAnimSetAllSides WalkStopAnimations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Stop")
	bool bUseStopAnimations = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement|Stop")
	float StopAnimationPlayRate = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	bool bUseLookingAtDestinationPoint = true;

	// When false, pitch and roll are stripped from moves made during montages.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	bool bRollRotationIsIntendent = false;

	// A turn animation was started while a move was requested.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement|Turning")
	bool bDuringRotAndStartingMovement = false;

	// Below 1, avoidance corrections are this fraction of the running speed long.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Avoidance")
	float AvoidanceVectorLengthFactor = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Avoidance")
	bool bOrientRotationToVelocityWhileAvoidanceIsTurnedOn = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Avoidance")
	bool bTurnOffAvoidanceForTurnAnimation = false;

	// After a turn animation ends; 3 seconds when not positive.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Avoidance")
	float AvoidanceTurnedOffDurationWhileUsingTurnAnimations = 2.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Speed")
	bool bSetRandomMaxWalkingSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Speed")
	bool bSetRandomMaxRunningSpeed = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Speed")
	float WalkingSpeedDifferentiation = 25.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Speed")
	float RunningSpeedDifferentiation = 25.0f;

	// Tick interval while idle, and the hold time of the tick optimisation.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Optimization")
	float OptimizeComponentTickInterval = 0.1f;

	// Whether the movement may tick less often while idle; the console switches it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bUseTickOptimization = false;

	// Master switch of the turn animations (SetTurningEnabled).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	bool bTurnUsingRootMotion = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	float MinTurnAngleInMovement = 160.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	float MinTurnAngleInPlace = 80.0f;

	// Minimum play time before a running turn animation may be replaced.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	float TimeBeforeSwappingAnim = 0.25f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	float LookingAtDestinationPointAngleThreshold = 20.0f;

	// The AI component's stance, which the AI's gait rules read.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement")
	EStance Stance = EStance::DEFAULT;

	// The tick runs at its slowed interval now.
	bool bTickSlowed = false;
	// Set from outside (the controller's move, the look-at's rotate in place) when bTickSlowed is
	// found set: full rate again from the next tick.
	bool bTickWakeRequested = false;

protected:
	// The turn step of the tick.
	void UpdateTurnAnimations(float DeltaTime);
	// Starts the turn of entry Index, or stops the playing turn for -1.
	void SetTurnAnimation(int32 Index);
	// Fills the turn list when it is empty.
	void FillCurrentTurnMontages();
	// The look-at points ahead along Direction for a tenth of a second.
	void LookAtDestinationPoint(const FVector& Direction);
	void ResetLookAtDestination();
	void UpdateTickOptimization(float DeltaTime);
	UAnimSequence* ChooseStopAnimation(float Ratio);
	// The walking gate: false when this frame's walking step is skipped.
	bool CanRunWalkingStep(float DeltaTime);
	bool IsAIStateAggressive() const;
	// The animation-turning and curve-turning rules of the AI component (true without one).
	bool AllowsAnimationTurningHere() const;

	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> CurrentTurnMontage;

	UPROPERTY(Transient)
	TArray<FRotAnimDescription> CurrentTurnMontages;

	int32 CurrentTurnIndex = -1;
	float SmoothMovementSpeedMultiplier = 1.f;
	float SpeedMultiplier = 1.f;
	float TurnAnimationElapsedTime = 0.f;
	int32 TurnCallbackCount = 0;
	FTimerHandle AvoidanceBackOnTimer;
	bool bSavedUseRVOAvoidance = false;
	FVector LookAtDestination = FVector::ZeroVector;
	float LookAtResetTimer = 0.f;
	bool bStopWithRightLeg = false;

	UPROPERTY(Transient)
	TObjectPtr<AAICharacter> CachedAICharacter;

	TWeakObjectPtr<USkeletalMeshComponent> CachedMesh;
	TWeakObjectPtr<UAIComponent> CachedAIComponent;
	float TickOptimizationTimer = 0.f;
	FRotator LastOwnerRotation = FRotator::ZeroRotator;
	float OrientOffset = 0.f;
};
