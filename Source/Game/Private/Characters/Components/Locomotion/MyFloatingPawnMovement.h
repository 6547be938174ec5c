#pragma once

// UMyFloatingPawnMovement: the flying movement of the game's floating pawns. On the engine's
// floating movement it adds movement styles with their own speeds, accelerations and turning; a
// velocity that turns on a curve at a limited rate while following a path; its own rotation of
// the pawn (yaw towards a desired rotation, levelled pitch and roll, optional banking and tilt);
// root motion; a drone hive's flocking offset; and a height band from a downward trace that
// other code keeps flying pawns in.

#include "CoreMinimal.h"
#include "Animation/RootMotionMovementParams.h"
#include "Characters/Components/Locomotion/CommonMovementInterface.h"
#include "Characters/Components/Locomotion/SmoothMovementInterface.h"
#include "Engine/HitResult.h"
#include "GameFramework/FloatingPawnMovement.h"
#include "Templates/SubclassOf.h"

#include "MyFloatingPawnMovement.generated.h"

class UDroneHiveComponent;
class UNavigationQueryFilter;
class USkeletalMeshComponent;

// One movement style of a flyer.
USTRUCT(BlueprintType)
struct FFloatingMovementProperties
{
	GENERATED_BODY()

	// Turning rate of the velocity (degrees per second) for a turn of TurningMaxAngle or more.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float TurningRateMin = 90.f;

	// Turning rate for a turn of TurningMinAngle or less.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float TurningRateMax = 120.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float TurningMinAngle = 160.f;

	// Kept above TurningMinAngle; equal angles give TurningRateMin.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float TurningMaxAngle = 180.f;

	// Interpolation speed of the pawn's yaw.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float RotationRateYaw = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float RotationRatePitchRoll = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float MaxSpeed = 600.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float MinSpeed = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float Acceleration = 350.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float Deceleration = 600.f;
};

// Banking and tilting of one movement style (degrees).
USTRUCT(BlueprintType)
struct FFloatingMovementTiltProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float TiltMaxPitch = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float TiltMaxRoll = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float TiltRatePitch = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float TiltRateRoll = 1.f;
};

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class UMyFloatingPawnMovement : public UFloatingPawnMovement, public ISmoothMovementInterface, public ICommonMovementInterface
{
	GENERATED_BODY()

public:
	UMyFloatingPawnMovement(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Operations ----

	UFUNCTION(BlueprintCallable, Category = "Movement|Height")
	void GetMinMaxThresholds(float& Min, float& Max) const;

	UFUNCTION(BlueprintCallable, Category = "Movement")
	void SetDestinantionPoint(FVector DestPoint);

	// The yaw (and, while following a path, the pitch) the pawn turns to; the AI look-at of flyers
	// sets it.
	virtual void SetDesiredRotation(const FRotator& Rotation)
	{
		DesiredRotation = Rotation;
		bHasDesiredRotation = true;
	}
	const FRotator& GetDesiredRotation() const { return DesiredRotation; }
	bool HasDesiredRotation() const { return bHasDesiredRotation; }

	// Height above traced ground (-1: fixed band round the default height), absolute height
	// without ground, and the band's half-width.
	void SetHeightParameters(float InHeightAboveGround, float InDefaultHeight, float InHeightTolerance);

	void SetSmoothMovementSpeedMultiplier(float Multiplier) override { SmoothMovementSpeedMultiplier = Multiplier; }
	float GetSmoothMovementSpeedMultiplier() const override { return SmoothMovementSpeedMultiplier; }

	float GetMaxSpeed() const override;
	void RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed) override;
	// The requested move is let go of; the velocity is left to the normal deceleration.
	void StopMovementImmediately() override;
	void InitializeComponent() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- ICommonMovementInterface ----

	float GetMaxSpeedForMovementStyle(EMovementStyle MovementStyle) const override;
	float GetMaxSpeedUnmodified_Implementation() const override;
	void SetMovementStyle_Implementation(EMovementStyle MovementStyle, EMovementStyleChangeReason InMovementStyleChangeReason) override;
	EMovementStyle GetMovementStyle_Implementation() const override { return CurrentMovementStyle; }
	bool CanChangeMovementStyle(EMovementStyleChangeReason Reason) const override { return !ForbiddenMovementStyleChanges.Contains(Reason); }
	EMovementStyleChangeReason GetMovementStyleChangeReason() const override { return EMovementStyleChangeReason::NotDefined; }
	void SetOrientRotationToMovement(bool bOrient) override { bOrientRotationToMovement = bOrient; }
	bool GetOrientRotationToMovement() const override { return bOrientRotationToMovement; }
	// No override is kept: the current style is applied again.
	void SetMovementStyleOverride(EMovementStyle MovementStyle, EMovementStyleChangeReason Reason) override;
	EMovementStyleChangeReason GetMovementStyleOverrideReason() const override { return EMovementStyleChangeReason::NotDefined; }

	// ---- Settings ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	bool bOrientRotationToMovement = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float OrientMaxPitch = 180.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float OrientMinPitch = -180.f;

	// Without orient-to-movement: above this fraction of the style's speed the heading follows the velocity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float SpeedThresholdMultiplierForNotOrientVelocityDirection = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Styles")
	FFloatingMovementProperties WalkMovementProperties;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Styles")
	FFloatingMovementProperties RunMovementProperties;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Styles")
	FFloatingMovementProperties SprintMovementProperties;

	// Rise of the turning rate (degrees per second squared).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	float TurningRateInterpSpeed = 30.f;

	// The curved turn slows down within this multiple of the turning rate of its goal.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	float TurningRateSlowdownMultiplier = 0.25f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Styles")
	FFloatingMovementProperties ExtremeFastProperties;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Debug")
	bool bDebugVelocity = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Tilt")
	bool bTiltTowardsAcceleration = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Tilt")
	FFloatingMovementTiltProperties WalkTiltProperties;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Tilt")
	FFloatingMovementTiltProperties RunTiltProperties;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Tilt")
	FFloatingMovementTiltProperties SprintTiltProperties;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	float SpeedAlongZAxis = 200.f;

	// The height band follows the ground trace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Height")
	bool bUseDynamicZThreshold = true;

	// Trace even when the band is fixed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Height")
	bool bZThresholdRayAlways = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Navigation")
	TSubclassOf<UNavigationQueryFilter> FilterClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Navigation")
	FVector QueryExtent = FVector(2500.0, 2500.0, 10000.0);

	// Curved turning of the velocity; drone controllers set it per waypoint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	bool bUseCurveTurning = true;

	// Root motion gathered this tick.
	UPROPERTY(Transient)
	FRootMotionMovementParams RootMotionParams;

	// The velocity in the pawn's own frame, for animation.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement")
	FVector LocalSpaceVelocity = FVector::ZeroVector;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement|Height")
	FHitResult ZHeightHitTest;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	float YawRotationMultiplierThresholdAngle = 30.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	float YawRotationMultiplierMaxAngle = 90.f;

	// Yaw interpolation slows by up to this fraction for large yaw differences.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Rotation")
	float YawRotationMultiplier = 0.5f;

	// Roll per degree-per-second of yaw speed when banking.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Tilt")
	float YawRotationTiltModifier = 0.33f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Style")
	TSet<EMovementStyleChangeReason> ForbiddenMovementStyleChanges;

	// ---- State ----

	float GetCurrentTurningRate() const { return CurrentTurningRate; }
	int32 GetCurrentPathSegment() const { return CurrentPathSegment; }
	const FVector& GetRequestedMoveVelocity() const { return RequestedMoveVelocity; }
	const FVector& GetDirectMoveVelocity() const { return DirectMoveVelocity; }
	const FFloatingMovementProperties& GetCurrentMovementProperties() const { return *CurrentMovementProperties; }
	const FFloatingMovementTiltProperties& GetCurrentTiltProperties() const { return *CurrentTiltProperties; }
	bool IsDestinationPointSet() const { return bDestinationPointSet; }
	const FVector& GetDestinationPoint() const { return DestinationPoint; }
	float GetHeightAboveGround() const { return HeightAboveGround; }

	// The target turning rate for a turn of Angle degrees under Properties.
	static float ComputeTargetTurningRate(const FFloatingMovementProperties& Properties, float Angle);
	// From From towards To at Rate degrees per second, slowing within Rate x Slowdown degrees.
	static FRotator CurvedTurn(const FRotator& From, const FRotator& To, float DeltaTime, float Rate, float Slowdown);

protected:
	void UpdateFlocking();
	void UpdateHeightBand(float DeltaTime);
	// The downward trace; true when it ran this tick.
	bool RunHeightTrace(float DeltaTime, bool& bOutGroundFound);
	void GatherRootMotion();
	void ApplyRootMotion(float DeltaTime);
	void MovePawn(float DeltaTime);
	void UpdateHeading(float DeltaTime);
	void UpdatePawnRotation(float DeltaTime);
	bool IsControllerFollowingAPath() const;
	bool IsControllerAggressive() const;

	float SmoothMovementSpeedMultiplier = 1.f;
	float HeightAboveGround = 1200.f;
	float HeightTolerance = 250.f;
	float DefaultHeight = 1800.f;
	float HeightThresholdMargin = 12.5f;
	float MinHeightThreshold = 0.f;
	float MaxHeightThreshold = 0.f;
	float HeightTraceTimer = 0.f;
	float HeightTraceIntervalMin = 0.25f;
	float HeightTraceIntervalMax = 0.66f;
	EMovementStyle CurrentMovementStyle = EMovementStyle::RUN;
	FFloatingMovementProperties* CurrentMovementProperties = nullptr;
	FFloatingMovementTiltProperties* CurrentTiltProperties = nullptr;
	FVector DirectMoveVelocity = FVector::ZeroVector;
	FVector RequestedMoveVelocity = FVector::ZeroVector;
	FRotator DesiredRotation = FRotator::ZeroRotator;
	bool bHasDesiredRotation = false;
	FRotator RootMotionRotation = FRotator::ZeroRotator;
	bool bRootMotionActive = false;
	float CurrentTurningRate = 0.f;
	int32 CurrentPathSegment = -1;
	TWeakObjectPtr<USkeletalMeshComponent> CachedMesh;

	UPROPERTY(Transient)
	TObjectPtr<UDroneHiveComponent> DroneHive;

	FVector DestinationPoint = FVector::ZeroVector;
	bool bDestinationPointSet = false;
};
