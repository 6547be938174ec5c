#pragma once

// UCoverComponent: an AI pawn's use of covers. On top of claiming, entering and releasing a cover
// it runs the cover action state machine: going in, idling and hiding, rising to shoot, leaving.
// Two animation systems exist: the legacy one, whose animation blueprint polls the request and
// state queries and reports its progress back, and the current one, which keeps one action state,
// announces every change and is advanced by animation notifies.

#include "CoreMinimal.h"
#include "AI/Covers/CoverDirection.h"
#include "AI/Covers/CoverType.h"
#include "AI/Covers/ShootFromCoverAnimations.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CoverComponent.generated.h"

class ABaseAIController;
class ACover;
class UActorComponent;
class UBaseMovementComponent;
class ULookAtComponent;
class UWeaponComponent;

UENUM(BlueprintType)
enum class ECoverActionState : uint8
{
	NONE = 0,
	ENTER_COVER = 1,
	IDLE = 2,
	BLEND_IDLE_TO_SHOOT = 3,
	SHOOT_FROM_COVER = 4,
	CHANGE_SIDE = 5,
	MOVE_TO_LINKED_COVER = 6,
	LEAVE_COVER = 7,
};

UENUM(BlueprintType)
enum class EBlendToCoverMode : uint8
{
	INSTANT = 0,
	GIVEN_TIME = 1,
	ANIMATION_TIME = 2,
	ANIM_NOTIFY = 3,
	WITHOUT_BLEND = 4,
	NOT_DEFINED = 5,
};

UENUM(BlueprintType)
enum class ECoverDirAndType : uint8
{
	CROUCH_LEFT = 0,
	CROUCH_FRONT = 1,
	CROUCH_RIGHT = 2,
	STAND_LEFT = 3,
	STAND_RIGHT = 4,
	NONE = 5,
};

UENUM(BlueprintType)
enum class EApproachToCoverState : uint8
{
	APPROACH_TO_COVER_REQUEST = 0,
	APPROACH_IN_PROGRESS = 1,
	APPROACH_FINISHED = 2,
	NONE = 3,
};

UENUM(BlueprintType)
enum class ELeaveCoverState : uint8
{
	LEAVE_REQUEST = 0,
	LEAVE_IN_PROGRESS = 1,
	LEAVE_FINISHED = 2,
	NONE = 3,
};

UENUM(BlueprintType)
enum class EMoveToLinkedCoverState : uint8
{
	MOVE_TO_COVER_REQUEST = 0,
	MOVE_IN_PROGRESS = 1,
	MOVE_FINISHED = 2,
	NONE = 3,
};

class UCoverComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnActionStateChangedDelegate, ECoverActionState, NewState);
DECLARE_MULTICAST_DELEGATE(FOnLegacyCoverChanged);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTakingCover, UCoverComponent*, AIRefPointComponent);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UCoverComponent : public UManageAIRefPointComponent
{
	GENERATED_BODY()

public:
	UCoverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	// Blends the pawn into the held point's rotation and hide location.
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	void ClearRequestedLocation() override;
	bool IsFreeOfReferencePoint() const override;
	bool IsApproachInProgress() const override;
	bool LeaveReferencePoint() override;
	void SetPendingReferencePoint(bool bPending, AReferencePointOnMap* Point) override;
	void SetCustomApproach(UAnimSequence* Animation, FRotator Rotation) override;
	void OnFainted() override;
	void ReleaseReferencePoint(AReferencePointOnMap* Point = nullptr) override;
	void LeaveReferencePointArea() override;
	void EnterReferencePoint(AReferencePointOnMap* Point) override;
	void StartLeavingReferencePoint(AReferencePointOnMap* Point) override;
	// Also out of the cover's state machine (no leave still playing).
	bool IsReferencePointReleased() const override;

	// ---- Requests ----

	UFUNCTION(BlueprintCallable, Category = "Cover")
	void HideInCover();
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void ShootFromCover();
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void StopMove(bool bLeftFoot);
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void StopMoveRequest();
	// ---- Sides and linked covers ----

	UFUNCTION(BlueprintCallable, Category = "Cover")
	void ChangeSide();
	// A side change ended: the set follows the new side and a move waiting for it goes on.
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void SetChangeSideState();
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void StartMove(ECoverDirection Direction);
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void MoveToAnotherCover(ECoverDirection Direction);
	UFUNCTION(BlueprintCallable, Category = "Cover")
	bool MoveToLeftCover();
	UFUNCTION(BlueprintCallable, Category = "Cover")
	bool MoveToRightCover();
	UFUNCTION(BlueprintCallable, Category = "Cover")
	bool MoveToMostPropperLinkedCoverRequest();

	// ---- Legacy animation getters ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetStartShootAnim() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetEndShootAnim() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetShootFromCoverAnim() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetShootIdle() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetCoverIdleAnim() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetChangeSideAnim() const { return ChangeSideAnim; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetMoveToCoverAnim() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetStartMoveAnim() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetDuringMoveAnim() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetEndMoveAnim() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	UAnimSequence* GetLeaveCoverAnim() const { return LeaveCoverAnim; }
	const FShootFromCoverQuadruple* GetCurrentAnimationSet() const { return CurrentAnimationSet; }

	// A heavy hit animation started: the pawn gives its cover up.
	UFUNCTION()
	void OnHeavyHitAnimationStarted(bool bAnimationStarted);

	// ---- Progress reports of the animation ----

	UFUNCTION(BlueprintCallable, Category = "Cover")
	void SetApproachToCoverState(bool bState);
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void SetCoverIdleState(bool bState);
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void SetShootFromCoverTransitionStarted();
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void SetShootFromCoverState(bool bState);
	UFUNCTION(BlueprintCallable, Category = "Cover")
	void SetLeaveCoverState(bool bState);

	// ---- Queries ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsApproachToCoverState() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsApproachToShootFromCoverState() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsCoverIdleState() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsShootFromCoverState() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsLeaveCoverRequest() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsLeaveCoverState() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsChangeSideRequest() const { return CoverIdleAction == ECoverActionState::CHANGE_SIDE; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsMoveToLinkedCoverState() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsStopMoveRequest() const { return bStopMoveRequested; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsLeftCoverAvailable() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	bool IsRightCoverAvailable() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	ECoverDirection GetAnotherCoverDir() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	ECoverDirAndType GetCoverDirAndType() const;

	// ---- The state machine ----

	// Legacy: raises the pending request. Current: moves the action state (some requests are
	// ignored, a leave or NONE releases the cover) and announces the state stored.
	void SetCoverState(ECoverActionState NewState);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Cover")
	ECoverActionState GetCoverState() const { return CoverActionState; }
	// The side the pawn shoots from.
	void SetShootFromCoverStyle(ECoverDirection Side);
	// Places the pawn in (with a type and side) or out of a cover without a claim (debug tools).
	void ForceCoverState(bool bEnter, ECoverType InCoverType, ECoverDirection Side);

	// The approach animation reached its blend notify ElapsedTime seconds in: the blend to the held
	// cover point is to finish with the rest of that animation. The request is kept for the blend.
	void StartBlendToCover(float ElapsedTime);
	bool IsBlendToCoverRequested() const { return bBlendToCoverRequested; }
	float GetBlendToCoverElapsedTime() const { return BlendToCoverElapsedTime; }

	ELeaveCoverState GetLeaveCoverState() const { return LeaveCoverState; }
	EApproachToCoverState GetApproachToCoverStateValue() const { return ApproachToCoverState; }
	EApproachToCoverState GetShootFromCoverApproachState() const { return ShootFromCoverApproachState; }
	EMoveToLinkedCoverState GetMoveToLinkedCoverState() const { return MoveToLinkedCoverState; }
	bool IsEnteredFromShooting() const { return bEnteredFromShooting; }
	bool UsesLeftSideAnimations() const { return bUseLeftSideAnimations; }
	bool IsLeavingCover() const { return bLeavingCover; }
	EBlendToCoverMode GetBlendModeOverride() const { return BlendModeOverride; }
	ACover* GetLinkedCover() const { return LinkedCover.Get(); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bUseLegacyCoverAnimationSystem = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bHideInCover = false;

	// Readable by blueprints; the component's own logic does not read it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	float StayInCoverTime = 5.0f;

	// Editable; the component's own logic does not read it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bGetCoverWhenOverlap = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	ECoverDirection ApproachCoverStyle = ECoverDirection::LEFT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	ECoverDirection ShootFromCoverStyle = ECoverDirection::NONE;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	ECoverDirection LeaveCoverStyle = ECoverDirection::LEFT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	ECoverType CoverType = ECoverType::NONE;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	EBlendToCoverMode BlendToCoverMode = EBlendToCoverMode::GIVEN_TIME;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	ECoverActionState CoverIdleAction = ECoverActionState::IDLE;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	float BlendToCoverTime = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FShootFromCoverAnimations ShootFromCoverAnims;

	UPROPERTY(BlueprintAssignable, Category = "Cover")
	FOnActionStateChangedDelegate OnActionStateChanged;

	// The legacy animation system hears only that something about the cover changed.
	FOnLegacyCoverChanged OnLegacyCoverChanged;

	// The pawn moves into a cover (its squad may call it out).
	UPROPERTY(BlueprintAssignable, Category = "Cover")
	FOnTakingCover OnTakingCover;

protected:
	// A linked-cover move runs (and waits for no side change).
	bool IsLinkedMoveRunning() const;
	// Clears the crouch the cover forced.
	void ClearForcedMovementStyle();
	void RemoveFromActiveCoverUsers(UManageAIRefPointComponent* Component);
	void AddToActiveCoverUsers(UManageAIRefPointComponent* Component);
	// The legacy set for the cover's height and the approach side (none for other values).
	void SelectAnimationSet();
	// Flips both sides and asks for the side-change animation of the current set.
	void RequestSideChange();
	// Checks a linked cover for a move and claims it; false when the move is dropped.
	bool ClaimLinkedCover(ACover* Linked, bool bAvailable);
	// Speeds for the blend into the held point, by mode.
	void ComputeBlendParameters();
	// The length of the approach animation the blend is to fit in (1 without one).
	float GetApproachAnimationLength() const;
	EBlendToCoverMode GetEffectiveBlendMode() const;
	// The pawn settles into the held point (the blend applies only then).
	bool IsSettlingIntoPoint() const;
	void BlendRotationStep(float DeltaTime);
	void BlendLocationStep(float DeltaTime);
	// Front or side of a pack, by the side the pawn shoots from.
	UAnimSequence* PickBySide(const FCoverShootAnimations& Pack) const;

	// One of ShootFromCoverAnims' quadruples, or null.
	const FShootFromCoverQuadruple* CurrentAnimationSet = nullptr;

	TWeakObjectPtr<UBaseMovementComponent> MovementComponent;
	TObjectPtr<ABaseAIController> CachedController = nullptr;
	TObjectPtr<UWeaponComponent> WeaponComponent = nullptr;
	// The linked cover being moved to, held weakly as the registries hold points.
	TWeakObjectPtr<ACover> LinkedCover;
	bool bCoverIdle = false;
	bool bLeftFootStop = false;
	bool bChangeSideBeforeMove = false;
	bool bStopMoveRequested = false;
	bool bShootingFromCover = false;
	bool bLeavingCover = false;
	ECoverActionState CoverActionState = ECoverActionState::NONE;
	ECoverDirection MoveDirection = ECoverDirection::NONE;
	ELeaveCoverState LeaveCoverState = ELeaveCoverState::NONE;
	EMoveToLinkedCoverState MoveToLinkedCoverState = EMoveToLinkedCoverState::NONE;
	EApproachToCoverState ApproachToCoverState = EApproachToCoverState::NONE;
	EApproachToCoverState ShootFromCoverApproachState = EApproachToCoverState::NONE;
	TObjectPtr<UAnimSequence> ChangeSideAnim = nullptr;
	TObjectPtr<UAnimSequence> LeaveCoverAnim = nullptr;
	bool bLeaveAfterLinkedMove = false;
	bool bBlendingToCover = false;
	float RotationBlendSpeed = 0.0f;
	float LocationBlendSpeed = 0.0f;
	EBlendToCoverMode BlendModeOverride = EBlendToCoverMode::NOT_DEFINED;
	float RemainingBlendTime = -1.0f;
	bool bEnteredFromShooting = false;
	bool bUseLeftSideAnimations = false;
	TObjectPtr<ULookAtComponent> MainLookAtComponent = nullptr;
	float SavedMinYaw = 0.0f;
	float SavedMaxYaw = 0.0f;
	bool bSavedRootMotionTurnsBlocked = false;
	bool bSavedAllowActorRotation = false;
	TArray<UActorComponent*> CommonActionComponents;

private:
	bool bBlendToCoverRequested = false;
	float BlendToCoverElapsedTime = 0.0f;
	FDelegateHandle EnteredHandle;
	FDelegateHandle LeftHandle;
};
