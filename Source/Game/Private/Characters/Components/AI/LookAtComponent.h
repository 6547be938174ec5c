#pragma once

// ULookAtComponent: points an AI character's head and upper body at an actor or a location. It
// turns the target into an aim offset (yaw and pitch relative to the body) that the animation
// graph bends the spine and head by, keeps it within the limits, interpolates towards it each tick
// (faster while the pawn moves), follows a moving target precisely or by snapping, can lead it and
// sway around it. When the target leaves the head's range it turns the whole body: by a
// rotate-in-place montage, a short step, the controller's focus, an external rotation that another
// component performs, or a direct turn while walking.

#include "CoreMinimal.h"
#include "Characters/Components/AI/LookAtTypes.h"
#include "Characters/Components/AI/RotAnimDescription.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Components/ActorComponent.h"

#include "LookAtComponent.generated.h"

class AActor;
class UAIMovementComponent;
class UAnimMontage;
class UMovementComponent;
class USkeletalMeshComponent;
class ULookAtComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FRotInPlaceAnimChange, bool, NewRotatingState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnRangeChangedDelegate, float, NewMin, float, NewMax);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnTargetChanged);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnStartExternalRotation, ULookAtComponent*, LookAtComponent, FRotator, ActorRotation);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEndExternalRotation, ULookAtComponent*, LookAtComponent);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnExternalRotationHandle, ULookAtComponent* /*LookAtComponent*/, FRotator /*NewActorRotation*/);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class ULookAtComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	using FInterpFunction = FRotator (*)(const FRotator& Current, const FRotator& Target, float DeltaTime, float Speed);

	ULookAtComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- Overridable steps, in this order ----

	// Starts looking at an actor; the tick re-aims at its point every frame.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	virtual void LookAtTarget(AActor* Target);

	// Turns the body until it faces Location; true when the turn goes right.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	virtual bool LookAtWithoutOffset(FVector Location);

	// World location the aim is measured from.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	virtual FVector GetEyePoint() const;

	// Brings CurrentAimOffset up to date (precise or tracking) and returns it.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	virtual FRotator GetCurrentAimOffsetPrecisely();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	virtual FRotator GetCurrentAimOffset() const;

	virtual bool CanRotateInPlace() const;

	// World rotation of the look direction.
	virtual FRotator GetLookRotation() const;

	// Aim offset towards the target actor's point, else towards TargetPoint.
	virtual FRotator GetDesiredAimOffset() const;
	// That point.
	FVector GetDesiredAimPoint() const;

	// The core of every look: the desired offset, the body-turn decision, the point recorded.
	virtual void LookAtInternal(const FVector& Location);

	// ---- Looks ----

	// One look at Location (bSingleLookAt) or a look kept until another one.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void LookAtLocation(FVector Location, bool bSingleLookAt);

	// Looks along a world rotation; returns the point looked at.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	FVector LookStraightTowardRotation(FRotator Rotation, bool bRotateBodyToRotation);

	// Ends any look; the aim returns to zero (smoothly with bUseInterpolation).
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void ResetLookAt(bool bUseInterpolation);

	// ResetLookAt(true) when Location is the point looked at now.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void ResetLookAtLocation(FVector Location);

	// Looks at an actor from now on, aiming at once (LookAtTarget followed by the first look).
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void LookAt(AActor* Target);

	// ResetLookAt with interpolation.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void StopLookAt();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	bool IsLookingAtSomething() const { return bIsLookingAtSomething; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	bool IsInterpolationFinished(float Epsilon) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	bool IsInterpolationFinishedYawOnly(float Epsilon) const;

	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void SetNewYawInclinationAngles(float InMinYaw, float InMaxYaw);

	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void SetNewPitchInclinationAngles(float InMinPitch, float InMaxPitch);

	// ---- Aim ----

	// The aim offset that would look at Location (not clamped).
	FRotator ConvertLocationToAimOffset(const FVector& Location) const;
	// Each axis into (-180, 180], then a yaw outside the limits may take its other representation.
	FRotator NormalizeAimOffset(const FRotator& AimOffset) const;
	// The rotation the aim offsets are relative to.
	FRotator GetReferenceRotation() const;
	FRotator GetDesiredWorldRotation() const;
	FVector GetEyesLocation() const;
	// Sets DestAimOffset directly (clamped, pitch offset added).
	void SetDesiredRotation(const FRotator& Rotation);
	// Sets precise mode, records what remains to interpolate; returns the remaining pitch.
	float SetLookAtPrecise(bool bPrecise);
	bool IsLookAtPrecise() const { return bPreciseLookAt; }
	void SetMinMaxInterpSpeed(float Min, float Max);
	void OffsetAimPitch(bool bEnable, float Offset);
	void RefreshTargetPoint(bool bAssign);
	void SetForceActorRotationCompensation(bool bForce) { bForceActorRotationCompensation = bForce; }
	// Where the eyes look now: towards the point looked at while looking, else along the owner.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	FRotator GetLookingRotation() const;

	// The interpolation routines the aim can use.
	static FRotator RInterpToByZero(const FRotator& Current, const FRotator& Target, float DeltaTime, float Speed);
	static FRotator InterpPitchYawLinear(const FRotator& Current, const FRotator& Target, float DeltaTime, float Speed);

	// ---- Body turns ----

	// The aim offset for the animation graph with the head motion of the playing animation removed.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	FRotator GetAimOffsetConsideringHeadAnimation(float DeltaTime, bool bBlendOut);

	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void SetRotationAnimations(const TArray<FRotAnimDescription>& NewAnimations) { Rotations = NewAnimations; }

	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void SetStartAnimations(const TArray<FRotAnimDescription>& NewAnimations) { StartAnimsWithRotation = NewAnimations; }

	// Montage-ended callback of rotate-in-place montages.
	UFUNCTION()
	void RotAnimationFinished(UAnimMontage* animMontage, bool bInterrupted);

	void PrepareRotationAnimations(const TArray<FRotAnimDescription>& List);
	void RotateInPlace(const FRotator& AimOffset);
	ERotationInPlaceTestResult RunRotationInPlaceTest() const;
	ERotationInPlaceTestResult TestRotationInPlace(const FRotator& AimOffset) const;
	bool TryStepTowardTarget(const FRotator& AimOffset, const FVector& Location);
	void TurnByControllerFocus(const FRotator& AimOffset);
	void StartSimpleActorRotation(const FRotator& AimOffset);
	void SetSimpleActorRotationActive(bool bActive);

	// Ends an external rotation: the look comes back (with the target it had).
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void EnableLookAt();

	// Lets go of the target (remembering it), and hands the body turn NewActorRotation (relative
	// yaw) to the listeners of the external rotation; EnableLookAt looks again.
	void StartExternalRotationHandle(const FRotator& NewActorRotation);

	// The rotate-in-place tables, as built.
	const TMap<int32, UAnimMontage*>& GetRotationMontagesByAngle() const { return RotationMontagesByAngle; }
	const TArray<int32>& GetLeftRotationAngles() const { return LeftRotationAngles; }
	const TArray<int32>& GetRightRotationAngles() const { return RightRotationAngles; }
	uint8 GetLeftAngleTolerance() const { return LeftAngleTolerance; }
	uint8 GetRightAngleTolerance() const { return RightAngleTolerance; }
	int32 GetPendingRotationMontages() const { return PendingRotationMontages; }
	bool IsExternalRotationInProgress() const { return bExternalRotationInProgress; }
	bool IsSimpleActorRotationActive() const { return bSimpleActorRotationActive; }
	float GetMovingTargetYaw() const { return MovingTargetYaw; }
	AActor* GetLookAtTarget() const { return TargetActor.Get(); }
	// The place looked at: the kept location, else the last point looked at.
	const FVector& GetLookAtLocation() const { return PersistentLookAtLocation.IsZero() ? TargetPoint : PersistentLookAtLocation; }
	AActor* GetRememberedTarget() const { return RememberedTarget.Get(); }
	FVector GetPersistentLookAtLocation() const { return PersistentLookAtLocation; }
	FVector GetTargetPoint() const { return TargetPoint; }
	float GetCurrentAimInterpSpeed() const { return CurrentAimInterpSpeed; }
	FRotator GetActorRotationDelta() const { return ActorRotationDelta; }
	FVector2D GetHeadCompensation() const { return FVector2D(HeadCompensationPitch, HeadCompensationYaw); }
	double GetOscillationPhaseX() const { return OscillationPhaseX; }
	double GetOscillationPhaseY() const { return OscillationPhaseY; }
	FInterpFunction GetAimInterpFunction() const { return AimInterpFunction; }
	USkeletalMeshComponent* GetReferenceMesh() const { return ReferenceMesh.Get(); }

	// ---- Reflected settings and state, in declaration order ----

	UPROPERTY(BlueprintAssignable, Category = "LookAt")
	FRotInPlaceAnimChange RotInPlaceAnimChangeDelegate;

	// The socket of the reference mesh the aim is measured from (a weapon holder may change it).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	FName LookFromSocket;

	// The socket of the real eyes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	FName EyesSocketName = TEXT("EyesSocket");

	// The socket of the main mesh others aim at when they aim at this pawn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	FName LookAtMeSocket = TEXT("Target");

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "LookAt")
	FRotator CurrentAimOffset = FRotator::ZeroRotator;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "LookAt")
	FRotator DestAimOffset = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Limits")
	float MaxYaw = 85.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Limits")
	float MinYaw = -70.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Limits")
	float MaxPitch = 90.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Limits")
	float MinPitch = -90.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	float AllowableDeviance = 30.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Debug")
	bool bDrawDebugLookAtStuff = false;

	// Every body turn is a rotate-in-place montage (no step, no focus turn).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	bool bOnlyRotationInPlace = false;

	// A moving pawn may be stopped to turn in place.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	bool bAllowStopMovement = false;

	// Body turns go to the external rotation's listeners.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	bool bHandleRotationExternally = false;

	// Re-aim at the target every frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bFollowTargetLocation = true;

	// The body may be turned towards the target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	bool bAllowActorRotation = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	float ActorRotationMinThreshold = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	float ActorRotationMinThresholdWhileMoving = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	float ActorRotationMaxThreshold = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	float ActorRotationMaxThresholdWhileMoving = 0.f;

	// Off screen the look rotation comes from the aim offsets instead of the mesh socket.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bUseRenderOptimization = true;

	// Look-at requests of this scheme (or of NotDefined) reach the component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	EGameplaySystemControlScheme LookAtControlScheme = EGameplaySystemControlScheme::AI;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	ERotationInPlaceBehavior RotationInPlaceBehavior = ERotationInPlaceBehavior::Default;

	// A look-at whose aim this one is stacked on (a head on a turning torso).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	TObjectPtr<ULookAtComponent> ParentLookAtComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bCompensatePitchRotationFromParent = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Interpolation")
	float SpeedInterpolationSpeed = 1.f;

	// cm/s.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Interpolation")
	float VelocityThreshold = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Interpolation")
	float MinAimInterpolationSpeed = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Interpolation")
	float MaxAimInterpolationSpeed = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Interpolation")
	float VelocityScale = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Tracking")
	float MaxSnappingAngle = 40.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Tracking")
	float MinSnappingAngle = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Tracking")
	float MinSnappingDistance = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Tracking")
	float MaxSnappingDistance = 1000.f;

	// False when the last look should have turned the body but was not allowed to.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "LookAt|State")
	bool bRotationSuccessful = false;

	// A rotate-in-place montage plays.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "LookAt|State")
	bool bDuringRotInPlaceAnim = false;

	// A body turn without offset runs.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "LookAt|State")
	bool bDuringRotInPlaceAnimWithoutOffset = false;

	// Compensate the aim for the turn of the look-from socket's frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bCorrectAimInterpWithActorRot = false;

	// After a rotate-in-place montage starts, the head keeps only the rest of the turn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	bool bSingleLookAtPrecision = true;

	// Lead a moving target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bTryToPredictLocation = true;

	// While moving, the body keeps turning towards the target (with bAllowActorRotation).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	bool bFocusOnTargetWhenMoving = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bCountAimOffsetInParentSpace = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	bool bAllowModifyOrientToMovementInSimpleActorRotation = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Interpolation")
	ELookAtInterpFunType InterpFunctionType = ELookAtInterpFunType::INTERPTOBYZERO;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Interpolation")
	ELookAtInterpFunType SimpleRotationInterpFunctionType = ELookAtInterpFunType::INTERPTO;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Sway")
	bool bLookAtTargetOscilationEnabled = false;

	// Along the looking actor's forward axis.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Sway")
	FLookAtOscillator LookAtTargetOscilationX;

	// Along its right axis.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Sway")
	FLookAtOscillator LookAtTargetOscilationY;

	// Rotate-in-place montages by angle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	TArray<FRotAnimDescription> Rotations;

	// Turn-and-start montages by angle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt|Rotation")
	TArray<FRotAnimDescription> StartAnimsWithRotation;

	// ---- Events ----

	FOnRangeChangedDelegate OnYawRangeChanged;
	FOnRangeChangedDelegate OnPitchRangeChanged;
	FOnTargetChanged OnLookAtTargetChanged;
	FOnStartExternalRotation OnStartExternalRotation;
	FOnEndExternalRotation OnEndExternalRotation;
	// The native side of the external rotation's start (the locomotion component turns the body).
	FOnExternalRotationHandle OnExternalRotationHandle;

	// ---- Flags others set ----

	// Set by the look-at control: no look computes anything while it is set.
	bool bLookAtStopForced = false;
	// The tick leaves CurrentAimOffset alone (the gunner while its turn plays).
	bool bAimInterpolationPaused = false;
	// Set by the look-at control: no rotate-in-place starts.
	bool bRootMotionTurnsBlocked = false;
	// The aim yaw is clamped before the body-turn test (dialogue look-ats).
	bool bClampYawForRotationTest = false;
	// The look-at control's range queries ask this component's yaw limits.
	bool bHasYawRange = false;
	// Subtracted from the mesh's world rotation to get the reference rotation.
	FRotator ReferenceRotationOffset = FRotator::ZeroRotator;
	// A requested location minus the point actually used; ResetLookAtLocation adds it back.
	FVector LookAtPointOffset = FVector::ZeroVector;

	// Montage groups stopped when a body turn without offset ends.
	FName RotationMontageGroup = TEXT("RotationGroup");
	FName DialogueMontageGroup = TEXT("DialogueUpperBody");

protected:
	// The target actor's (swayed, led) point for this tick.
	FVector ComputeTargetActorPoint(float DeltaTime);
	// Clamps A into the limits as the desired offset, with the pitch offset.
	void SetDestFromAim(const FRotator& AimOffset);
	// The moving window's lower and upper edges.
	float GetMovingWindowMin() const;
	float GetMovingWindowMax() const;
	void StartExternalRotation(const FRotator& AimOffset);
	void TickWithoutOffsetTurn();
	void TickSocketFrameCompensation();
	void TickSimpleActorRotation(float DeltaTime);
	float GetOwnerSpeed() const;
	FVector GetOwnerVelocity() const;
	UAIMovementComponent* GetAIMovement() const;
	// A rotate-in-place that cannot run its course ends at once.
	void EndRotationInPlaceAtOnce();

	TWeakObjectPtr<AActor> TargetActor;
	TWeakObjectPtr<AActor> RememberedTarget;
	FVector PersistentLookAtLocation = FVector::ZeroVector;
	FVector TargetPoint = FVector::ZeroVector;
	TWeakObjectPtr<USkeletalMeshComponent> ReferenceMesh;
	bool bPreciseLookAt = true;
	float RemainingYawAtModeChange = 0.f;
	float RemainingPitchAtModeChange = 0.f;
	bool bIsLookingAtSomething = false;
	bool bAimPitchOffsetEnabled = false;
	float AimPitchOffset = 0.f;
	float CurrentAimInterpSpeed = 1.f;
	FInterpFunction AimInterpFunction = &ULookAtComponent::RInterpToByZero;
	FInterpFunction SimpleRotationInterpFunction = &FMath::RInterpTo;
	double OscillationPhaseX = 0.0;
	double OscillationPhaseY = 0.0;
	FRotator ActorRotationDelta = FRotator::ZeroRotator;
	FTransform PrevParentFrameTransform = FTransform::Identity;
	FTransform PrevSocketRelativeTransform = FTransform::Identity;
	bool bForceActorRotationCompensation = false;

	// Body turns.
	TMap<int32, UAnimMontage*> RotationMontagesByAngle;
	TArray<int32> LeftRotationAngles;
	TArray<int32> RightRotationAngles;
	uint8 RightAngleTolerance = 0;
	uint8 LeftAngleTolerance = 0;
	int32 PendingRotationMontages = 0;
	bool bSavedTurnUsingRootMotion = true;
	bool bExternalRotationInProgress = false;
	bool bSavedCountAimOffsetInParentSpace = false;
	FVector WithoutOffsetLocation = FVector::ZeroVector;
	FRotator LastWithoutOffsetAim = FRotator::ZeroRotator;
	bool bWithoutOffsetTurnRight = false;
	bool bSimpleActorRotationActive = false;
	float MovingTargetYaw = 0.f;
	float HeadCompensationYaw = 0.f;
	float HeadCompensationPitch = 0.f;

	// Whether the reference mesh has the look-from socket, for the name and asset it was asked for.
	struct FSocketCache
	{
		FName Name;
		const UObject* Asset = nullptr;
		bool bExists = false;
	};
	mutable FSocketCache EyePointSocketCache;
	mutable TWeakObjectPtr<UMovementComponent> OwnerMovement;
};
