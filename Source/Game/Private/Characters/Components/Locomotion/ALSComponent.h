#pragma once

// UALSComponent: the locomotion and animation state of a humanoid AI. Each frame it derives from
// the owner's movement and from its sibling components what the anim graph needs (movement state
// and action, gait, stance, rotation mode, overlay, weapon pose, velocity, foot and pelvis IK,
// stairs, turn in place) and writes back into the movement component the gait speeds of its
// movement model, acceleration, braking and friction from curves, and the yaw rotation rate.

#include "CoreMinimal.h"
#include "AI/AICommonActionInterface.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/Locomotion/ALSEnums.h"
#include "Characters/Components/Locomotion/ALSMovementModel.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "Characters/Components/Locomotion/StairsAnimationConfig.h"
#include "Characters/Components/Locomotion/TurnInPlaceAnimationConfig.h"
#include "AI/Covers/CoverComponent.h"
#include "Components/ActorComponent.h"
#include "Engine/DataTable.h"
#include "Engine/EngineTypes.h"
#include "TimerManager.h"
#include "WorldCollision.h"

#include "ALSComponent.generated.h"

class AActor;
class ACharacter;
class AWeapon;
class UAiHealthComponent;
class UAIComponent;
class UAnimMontage;
class UAnimSequence;
class UAnimSequenceBase;
class UBaseMovementComponent;
class UCoverComponent;
class UDataTable;
class UHandIKAttachComponent;
class ULookAtComponent;
class UManageAIRefPointComponent;
class UManageSpecShootPosComponent;
class USkeletalMeshComponent;
class UWeaponComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnALSMovementActionChanged, EALS_MovementState, NewState);
DECLARE_MULTICAST_DELEGATE(FOnTurnInPlaceFinished);

UCLASS(Blueprintable, ClassGroup = "Animation", meta = (BlueprintSpawnableComponent))
class UALSComponent : public UActorComponent, public IAICommonActionInterface
{
	GENERATED_BODY()

public:
	UALSComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- IAICommonActionInterface ----
	bool IsCommonActionActive() const override;
	bool CanReactDuringCommonAction(uint8 ReactionKind) const override;
	void OnCommonActionReaction(uint8 ReactionKind) override;

	// ---- State ----

	// Saves and restores what the state needs (the stairs speed, the look-at rotation of a special
	// shooting position) and announces the new state.
	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void SetMovementState(EALS_MovementState NewState);

	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void SetMovementAction(EALS_MovementAction NewAction) { EMovementAction = NewAction; }

	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void SetOverlayState(EALS_OverlayState NewState) { EOverlayState = NewState; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Locomotion")
	bool ShouldMove() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Locomotion")
	bool CanTurnInPlace() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Locomotion")
	bool CanRotateInPlace() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Locomotion")
	bool WantsToRotateInPlace() const { return bTurnInPlaceActive; }

	// ---- Turn in place ----

	// Plays the turn animation for TargetRotation's yaw (degrees, relative to the body).
	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void TurnInPlace(FRotator TargetRotation, float PlayRateScale, float StartTime, bool OverrideCurrent);

	// A look-at component hands the body rotation over (NewActorRotation: relative yaw to turn).
	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void OnExternalRotationHandleStart(ULookAtComponent* InLookAtComponent, FRotator NewActorRotation);

	// ---- Hand IK ----

	// Every hand-IK attach component of the actor becomes the left or right reference by its hand.
	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void SetHandIKReference(AActor* ActorWithIKReference);

	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void ReleaseHandIKReference();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Locomotion")
	FTransform GetLeftHandOffsetIKTransform() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Locomotion")
	FTransform GetRightHandOffsetIKTransform() const;

	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void ModifyWeaponAnimations(FDataTableRowHandle WeaponAnimationsRowHandle);

	// Finds the actor's weapon component and listens to its equip events.
	void SetWeaponComponent(AActor* Actor);

	// ---- Events ----

	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void RagdollStart();

	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void RagdollEnd();

	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void OnRagdollGetUpAnimationFinished();

	UFUNCTION(BlueprintCallable, Category = "Locomotion")
	void OnDeath();

	UFUNCTION()
	void OnWeaponEquipped(UWeaponComponent* WeaponComp, AWeapon* Weapon);

	UFUNCTION()
	void OnWeaponUnequipped(UWeaponComponent* WeaponComp, AWeapon* Weapon);

	UFUNCTION()
	void OnCoverStateChanged(ECoverActionState NewState);

	void OnReferencePointTaken(UManageAIRefPointComponent* ManageAIRefPointComponent);
	void OnReferencePointReleased(UManageAIRefPointComponent* ManageAIRefPointComponent);

	UFUNCTION()
	void OnMovementModeChanged(ACharacter* InCharacter, EMovementMode PrevMovementMode, uint8 PreviousCustomMode);

	UFUNCTION()
	void OnMovementStyleChanged(EMovementStyle NewMoveStyle);

	UFUNCTION()
	void OnMontageEnded(UAnimMontage* Montage, bool bInterrupted);

	void OnAIStateChanged(EAIState /*OldState*/, EAIState NewState) { AIState = NewState; }

	UFUNCTION()
	void OnAttitudeChanged(EAIAttitude NewAttitude) { Attitude = NewAttitude; }

	UFUNCTION()
	void OnActivatedOwner(AActor* Actor);

	UFUNCTION()
	void OnDeactivatedOwner(AActor* Actor);

	UFUNCTION()
	void OnStairsBlendOutEnd();

	// The foot-placed anim notify: a step of that foot landed (stairs detection).
	void SetPlacedLeg(EPlacedLegSide Side);

	// ---- Runtime state the anim graph and the tests read ----

	int32 GetWeaponPoseState() const { return WeaponPoseState; }
	EAIAttitude GetAttitude() const { return Attitude; }
	EAIState GetAIState() const { return AIState; }
	float GetTurnRemainingAngle() const { return TurnRemainingAngle; }
	UAnimMontage* GetTurnMontage() const { return TurnMontage; }
	bool IsLookAtActive() const { return bLookAtActive; }
	bool IsCoverPointTaken() const { return bCoverPointTaken; }
	bool IsStairsUp() const { return bStairsUp; }
	bool IsStairsCheckRequested() const { return bStairsCheckRequested; }
	bool IsStairsExitRequested() const { return bStairsExitRequested; }
	bool IsStairsBlendingOut() const { return bStairsBlendingOut; }
	EStairsMovementAnimationType GetStairsAnimationType() const { return StairsAnimationType; }
	float GetStepLength() const { return StepLength; }
	EPlacedLegSide GetPlacedLeg() const { return LastPlacedLeg; }
	float GetSavedMaxWalkSpeed() const { return SavedMaxWalkSpeed; }
	const FALSMovementModel* GetCurrentMovementModel() const { return CurrentMovementModel; }
	const FALSMovementSettings* GetCurrentMovementSettings() const { return CurrentMovementSettings; }
	UHandIKAttachComponent* GetLeftHandIKReference() const { return LeftHandIKReference.Get(); }
	UHandIKAttachComponent* GetRightHandIKReference() const { return RightHandIKReference.Get(); }
	// The speed as a gait number: 0 to 1 up to walking, 1 to 2 up to running, 2 to 3 to sprinting.
	float GetMappedSpeed() const;

	FOnTurnInPlaceFinished OnTurnInPlaceFinished;

	// ---- Reflected state ----

	UPROPERTY(BlueprintAssignable, Category = "Locomotion")
	FOnALSMovementActionChanged OnALSMovementActionChanged;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animations")
	TObjectPtr<UAnimSequence> IdleAnimStanding = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animations")
	TObjectPtr<UAnimSequence> IdleAnimCrouching = nullptr;

	// At begin play the model row's speeds replace the movement component's.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	bool bOverrideMovementSpeedValues = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Locomotion")
	bool bRotateBody = false;

	// The main look-at component's flag, refreshed each tick.
	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	bool bAllowActorRotation = false;

	UPROPERTY(BlueprintReadWrite, Category = "Locomotion")
	FRotator HeadRotation = FRotator::ZeroRotator;

	UPROPERTY(BlueprintReadWrite, Category = "Locomotion")
	FRotator SpineRotation = FRotator::ZeroRotator;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	FVector Velocity = FVector::ZeroVector;

	// The velocity's change per second.
	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	FVector Acceleration = FVector::ZeroVector;

	UPROPERTY(BlueprintReadWrite, Category = "Locomotion")
	FVector MovementInput = FVector::ZeroVector;

	// Kept while not moving.
	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	FRotator LastVelocityRotation = FRotator::ZeroRotator;

	// Horizontal speed.
	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	float Speed = 0.f;

	UPROPERTY(BlueprintReadWrite, Category = "Locomotion")
	float MovementInputAmount = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	bool bIsMoving = false;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	bool bIsInCover = false;

	// An ally keeps aiming at its target while it moves: the player aims at it (its controller
	// raises this and lowers it a while after the player looks away).
	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	bool bTargetedByPlayer = false;

	// No foot or pelvis IK while set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	bool bIgnoreFootIK = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bPrintCurvesDebug = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon", meta = (RowType = "ALSWeaponAnimations"))
	FDataTableRowHandle SelectedWeaponAnimationsRow;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAnimationConfig TurnInPlaceAnimationConfig;

	// Factor on the "RotationAmount" curve while turning.
	UPROPERTY(BlueprintReadOnly, Category = "TurnInPlace")
	float TurnInPlaceRotationScale = 0.f;

	// Signed yaw (degrees) the current turn was asked for.
	UPROPERTY(BlueprintReadOnly, Category = "TurnInPlace")
	float DesiredRotationChange = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	EALS_RotationMode ERotationMode = EALS_RotationMode::VelocityDirection;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	EALS_OverlayState EOverlayState = EALS_OverlayState::Default;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	EALS_Gait EGait = EALS_Gait::Walk;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	EALS_MovementAction EMovementAction = EALS_MovementAction::None;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	EALS_MovementState EMovementState = EALS_MovementState::Grounded;

	UPROPERTY(BlueprintReadOnly, Category = "Locomotion")
	EALS_Stance EStance = EALS_Stance::Standing;

	// Seconds in the ready pose before relaxing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float TimeToDelayRelaxAimStateChange = 3.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	TObjectPtr<UDataTable> MovementDataTable = nullptr;

	// Only its row name counts (looked up in MovementDataTable).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement")
	FDataTableRowHandle SelectedMovementModel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bShouldAimWhileSprinting = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bShouldAimWhileRunning = false;

	UPROPERTY(BlueprintReadOnly, Category = "IK")
	FVector FootIKL = FVector::ZeroVector;

	UPROPERTY(BlueprintReadOnly, Category = "IK")
	FVector FootIKR = FVector::ZeroVector;

	UPROPERTY(BlueprintReadOnly, Category = "IK")
	FVector PelvisIK = FVector::ZeroVector;

	// Average of the two foot-IK curves.
	UPROPERTY(BlueprintReadOnly, Category = "IK")
	float PelvisIKAlpha = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "IK")
	FRotator FootIKRotationL = FRotator::ZeroRotator;

	UPROPERTY(BlueprintReadOnly, Category = "IK")
	FRotator FootIKRotationR = FRotator::ZeroRotator;

	// Trace where the foot will be next frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	bool bUseOneFramePrediction = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	FName FootIKLeftCurveName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	FName FootIKRightCurveName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	FName FootIKLeftBoneName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	FName FootIKRightBoneName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	FName IKRootBoneName;

	// Actor or component tag that marks stairs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	FName StairsTagName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	float IKTraceStartZOffset = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	float IKTraceEndZOffset = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	float FootLocationInterpSpeed = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	float FootRotationInterpSpeed = 30.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	float PelvisLocationInterpSpeed = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "IK")
	float FootHeight = 13.5f;

	// Copied into the humanoid anim instance at begin play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animations")
	bool bUseComplexAnimCalculations = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	bool bShouldUseStairsMovement = false;

	// Sideways offset of the predicted next foot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float FootRightOffset = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float ForwardOffsetForStairsHeightTrace = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float DownOffsetForStairsHeightTrace = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	FName FootLeftBoneName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	FName FootRightBoneName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	FName FootLeftFrontBoneName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	FName FootRightFrontBoneName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	FStairsAnimationConfig StairsAnimationConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bDrawDebugStairsTraces = false;

private:
	// The three stairs traces; the trace's user data carries the side.
	enum class EStairsTrace : uint8
	{
		Prediction,
		FrontFoot,
		Height,
	};

	void SelectMovementModel();
	const FALSMovementSettings* GetStandingSettings() const;
	const FALSMovementSettings* GetCrouchingSettings() const;
	const FALSMovementSettings* GetTargetSettings() const;

	void UpdateRotationMode();
	void UpdateWeaponPose();
	void UpdateFootIK(float DeltaTime);
	void TraceFoot(float DeltaTime, FName CurveName, FName FootBone, FVector& InOutOffset, FRotator& InOutRotation);
	void UpdatePelvisIK(float DeltaTime);
	void UpdateMovementSettings();
	void UpdateRotation(float DeltaTime);
	void StopTurnInPlace();
	// The asset for a signed yaw by stance; null when none fits.
	const FTurnInPlaceAsset& SelectTurnAsset(float Yaw) const;
	// Plays the asset as the turn montage; false when it has no animation or cannot play.
	bool PlayTurnAsset(const FTurnInPlaceAsset& Asset, float Yaw, float PlayRateScale, float StartTime);

	void BindMontageEnded();
	void UnbindMontageEnded();
	void OnLegacyCoverChanged();

	void StartStairsTrace(EStairsTrace Kind, EPlacedLegSide Side, const FVector& Start, const FVector& End);
	void StartFrontFootTrace(EPlacedLegSide Side);
	void StartHeightTrace(EPlacedLegSide Side);
	void OnStairsTraceDone(const FTraceHandle& Handle, FTraceDatum& Datum);
	// The hit is walkable for the movement component and tagged as stairs (actor or component).
	bool IsStairsHit(const FHitResult& Hit) const;
	FVector GetBoneLocation(FName BoneName) const;
	// The grip in the space of the mesh's HandBone, scale 1; identity without a grip or mesh.
	FTransform GetHandIKTransform(const UHandIKAttachComponent* Reference, FName HandBone) const;

	UPROPERTY(Transient)
	TObjectPtr<UWeaponComponent> OwnerWeaponComponent = nullptr;

	UPROPERTY(Transient)
	TObjectPtr<UAIComponent> OwnerAIComponent = nullptr;

	TWeakObjectPtr<UBaseMovementComponent> OwnerMovementComponent;

	UPROPERTY(Transient)
	TObjectPtr<USkeletalMeshComponent> OwnerMesh = nullptr;

	UPROPERTY(Transient)
	TObjectPtr<UCoverComponent> OwnerCoverComponent = nullptr;

	UPROPERTY(Transient)
	TObjectPtr<UManageSpecShootPosComponent> OwnerSpecShootPosComponent = nullptr;

	UPROPERTY(Transient)
	TObjectPtr<UAiHealthComponent> OwnerAIHealthComponent = nullptr;

	UPROPERTY(Transient)
	TArray<TObjectPtr<ULookAtComponent>> LookAtComponents;

	TWeakObjectPtr<ULookAtComponent> MainLookAtComponent;

	const FALSMovementModel* CurrentMovementModel = nullptr;
	const FALSMovementSettings* CurrentMovementSettings = nullptr;

	TWeakObjectPtr<UHandIKAttachComponent> LeftHandIKReference;
	TWeakObjectPtr<UHandIKAttachComponent> RightHandIKReference;

	EAIAttitude Attitude = EAIAttitude::RELAX;
	// 0 relaxed, 1 ready, 2 aiming.
	int32 WeaponPoseState = 0;
	double WeaponPoseReadySince = 0.0;
	EStairsMovementAnimationType StairsAnimationType = EStairsMovementAnimationType::None;
	EPlacedLegSide LastPlacedLeg = EPlacedLegSide::Left;
	EAIState AIState = EAIState::IDLE;
	bool bStairsUp = false;
	bool bStairsCheckRequested = false;
	bool bStairsExitRequested = false;
	bool bStairsBlendingOut = false;
	bool bTurnInPlaceActive = false;
	bool bLookAtActive = false;
	bool bCoverPointTaken = false;

	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> TurnMontage = nullptr;

	UPROPERTY(Transient)
	TObjectPtr<UAnimSequenceBase> TurnSequence = nullptr;

	float TurnElapsed = 0.f;
	float TurnPlayRate = 1.f;
	float TurnRemainingAngle = 0.f;

	TWeakObjectPtr<ULookAtComponent> TurnLookAtComponent;

	FVector PreviousVelocity = FVector::ZeroVector;
	float StepLength = 50.f;
	float SavedMaxWalkSpeed = 0.f;
	TArray<TPair<TWeakObjectPtr<ULookAtComponent>, bool>> SavedLookAtRotation;
	FTimerHandle StairsBlendOutTimer;
	FTraceDelegate StairsTraceDelegate;
};
