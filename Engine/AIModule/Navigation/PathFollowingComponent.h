#pragma once

// UPathFollowingComponent: walks its controller's pawn along a navigation path, segment by
// segment, by feeding the pawn's movement component, and tells listeners how each move ended.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "AI/Navigation/PathFollowingAgentInterface.h"
#include "AITypes.h"
#include "Components/ActorComponent.h"
#include "Containers/EnumAsByte.h"
#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PathFollowingComponent.generated.h"

class AActor;
class ANavigationData;
class UNavMovementComponent;
struct FHitResult;

DECLARE_LOG_CATEGORY_EXTERN(LogPathFollowing, Log, All);

UENUM(BlueprintType)
namespace EPathFollowingStatus
{
	enum Type
	{
		// No move request.
		Idle,
		// A request whose path is not ready yet.
		Waiting,
		// A request on hold (PauseMove).
		Paused,
		// Following a path.
		Moving
	};
}

UENUM(BlueprintType)
namespace EPathFollowingResult
{
	enum Type
	{
		Success,
		Blocked,
		OffPath,
		Aborted,
		Skipped_DEPRECATED UMETA(Hidden),
		Invalid
	};
}

// Details of how a move ended, beside its result code.
namespace FPathFollowingResultFlags
{
	typedef uint16 Type;

	inline constexpr Type None = 0;
	inline constexpr Type Success = 1 << 0;
	inline constexpr Type Blocked = 1 << 1;
	inline constexpr Type OffPath = 1 << 2;
	// Aborted by a caller (AbortMove).
	inline constexpr Type UserAbort = 1 << 3;
	// The owner (controller or pawn) went away or stopped thinking.
	inline constexpr Type OwnerFinished = 1 << 4;
	inline constexpr Type InvalidPath = 1 << 5;
	// The movement component stopped.
	inline constexpr Type MovementStop = 1 << 6;
	// Replaced by a new request.
	inline constexpr Type NewRequest = 1 << 7;
	// Asked for by a script, not by the AI logic.
	inline constexpr Type ForcedScript = 1 << 8;
	inline constexpr Type AlreadyAtGoal = 1 << 9;
	// Flags above this shift are the game's own.
	inline constexpr Type FirstGameplayFlagShift = 10;
	// What an abort may carry: everything but the outcome flags.
	inline constexpr Type UserAbortFlagMask = Type(~(Success | Blocked | OffPath));

	FString ToString(uint16 Value);
}

// How a move ended: the code and the flags.
USTRUCT(BlueprintType)
struct FPathFollowingResult
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "AI")
	uint16 Flags = FPathFollowingResultFlags::None;

	UPROPERTY(BlueprintReadWrite, Category = "AI")
	TEnumAsByte<EPathFollowingResult::Type> Code = EPathFollowingResult::Invalid;

	FPathFollowingResult() = default;
	// The code from the flags (success, blocked, off path, else aborted when any abort flag).
	FPathFollowingResult(FPathFollowingResultFlags::Type InFlags);
	// The flags from the code, plus ExtraFlags.
	FPathFollowingResult(EPathFollowingResult::Type ResultCode, FPathFollowingResultFlags::Type ExtraFlags);

	bool HasFlag(FPathFollowingResultFlags::Type Flag) const { return (Flags & Flag) != 0; }
	bool IsSuccess() const { return Code == EPathFollowingResult::Success; }
	bool IsFailure() const { return Code != EPathFollowingResult::Success; }
	bool IsInterrupted() const { return Code == EPathFollowingResult::Aborted; }

	FString ToString() const;
};

// Velocity of the pawn when a move is aborted or paused.
UENUM(BlueprintType)
enum class EPathFollowingVelocityMode : uint8
{
	Reset,
	Keep,
};

// What "reached" means for HasReached.
UENUM(BlueprintType)
enum class EPathFollowingReachMode : uint8
{
	// Only the acceptance radius.
	ExactLocation,
	// Plus the agent's radius.
	OverlapAgent,
	// Plus the goal actor's radius.
	OverlapGoal,
	// Plus both radii.
	OverlapAgentAndGoal,
};

UCLASS()
class UPathFollowingComponent : public UActorComponent, public IPathFollowingAgentInterface
{
	GENERATED_BODY()

public:
	DECLARE_MULTICAST_DELEGATE_TwoParams(FRequestCompletedSignature, FAIRequestID /*RequestID*/, const FPathFollowingResult& /*Result*/);
	// Lets the owner change the move (velocity or input) before it reaches the movement component.
	DECLARE_DELEGATE_TwoParams(FPostProcessMoveSignature, UPathFollowingComponent* /*Comp*/, FVector& /*Velocity*/);

	UPathFollowingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Component ----

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Finds the movement component of the owning controller's pawn.
	virtual void Initialize();
	// Lets go of the pawn: the current move ends and the movement component is forgotten.
	virtual void Cleanup();
	virtual void UpdateCachedComponents();
	virtual void SetMovementComponent(UNavMovementComponent* MoveComp);
	UNavMovementComponent* GetMovementComponent() const { return MovementComp; }

	// ---- Requests ----

	// Starts following InPath (a running move ends as aborted with NewRequest); the request's
	// options set the acceptance radius, reach tests and goal actor. Returns the new id, or the
	// invalid id when the move cannot start.
	virtual FAIRequestID RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath);
	// Starts a request that finishes at once with Result (the answer to "already there" or "no path").
	virtual FAIRequestID RequestMoveWithImmediateFinish(EPathFollowingResult::Type Result, EPathFollowingVelocityMode VelocityMode = EPathFollowingVelocityMode::Reset);
	// Ends the move RequestID (the current one by default) as aborted.
	virtual void AbortMove(const UObject& Instigator, FPathFollowingResultFlags::Type AbortFlags, FAIRequestID RequestID = FAIRequestID::CurrentRequest, EPathFollowingVelocityMode VelocityMode = EPathFollowingVelocityMode::Reset);
	// Holds the move; ResumeMove goes on (or ends it as off path when the pawn was moved away).
	virtual void PauseMove(FAIRequestID RequestID = FAIRequestID::CurrentRequest, EPathFollowingVelocityMode VelocityMode = EPathFollowingVelocityMode::Reset);
	virtual void ResumeMove(FAIRequestID RequestID = FAIRequestID::CurrentRequest);

	// Fired once per request with how it ended; listeners may start another move.
	FRequestCompletedSignature OnRequestFinished;
	FPostProcessMoveSignature PostProcessMove;

	// ---- Reach tests ----

	bool HasReached(const FVector& TestPoint, EPathFollowingReachMode ReachMode, float InAcceptanceRadius = UPathFollowingComponent::DefaultAcceptanceRadius) const;
	bool HasReached(const AActor& TestGoal, EPathFollowingReachMode ReachMode, float InAcceptanceRadius = UPathFollowingComponent::DefaultAcceptanceRadius, bool bUseNavAgentGoalLocation = true) const;
	// The request's goal is reached already, with the request's options.
	bool HasReached(const FAIMoveRequest& MoveRequest) const;

	// Multipliers of the agent's radius and half height that count as "there".
	void SetPreciseReachThreshold(float AgentRadiusMultiplier, float AgentHalfHeightMultiplier);
	void SetAcceptanceRadius(float InAcceptanceRadius);
	float GetAcceptanceRadius() const { return AcceptanceRadius; }
	float GetDefaultAcceptanceRadius() const { return MyDefaultAcceptanceRadius; }
	void SetStopMovementOnFinish(bool bEnable) { bStopMovementOnFinish = bEnable; }
	bool IsStopMovementOnFinishActive() const { return bStopMovementOnFinish; }

	// ---- Block detection ----

	// Blocked: the last SampleCount positions, taken every Interval seconds, all lie within
	// DistanceThreshold of their centre.
	void SetBlockDetection(float DistanceThreshold, float Interval, int32 NumSamples);
	void SetBlockDetectionState(bool bEnable);
	bool IsBlockDetectionActive() const { return bUseBlockDetection; }
	bool IsBlocked() const;

	// ---- State ----

	EPathFollowingStatus::Type GetStatus() const { return Status; }
	FAIRequestID GetCurrentRequestId() const { return CurrentRequestId; }
	const FNavPathSharedPtr& GetPath() const { return Path; }
	bool HasValidPath() const { return Path.IsValid() && Path->IsValid(); }
	bool HasPartialPath() const { return HasValidPath() && Path->IsPartial(); }
	// Whether the last finished move got to its goal (a partial path's end does not count).
	bool DidMoveReachGoal() const { return bLastMoveReachedGoal; }
	// Index of the path point the current segment starts at.
	uint32 GetCurrentPathIndex() const { return MoveSegmentStartIndex; }
	uint32 GetNextPathIndex() const { return MoveSegmentEndIndex; }
	// Where the pawn is heading now (the end of the current segment, or the goal actor).
	FVector GetCurrentTargetLocation() const;
	FVector GetCurrentDirection() const;
	// The end of the path, or the goal actor's location.
	FVector GetPathDestination() const;
	AActor* GetMoveGoal() const { return DestinationActor.Get(); }
	float GetCurrentAcceptanceRadius() const { return CurrentAcceptanceRadius; }
	// Where the pawn should look while moving (its goal when strafing, else ahead on the path).
	FVector GetMoveFocus(bool bAllowStrafe) const;
	// A movement component that can follow paths now.
	bool IsPathFollowingAllowed() const;
	ANavigationData* GetNavData() const;

	// The acceptance radius a request with this value gets.
	static const float DefaultAcceptanceRadius;

	// Where an actor stands for navigation: a walking pawn's feet, else the bottom of its
	// collision cylinder.
	static FVector GetGoalNavLocation(const AActor& Goal);

	// ---- IPathFollowingAgentInterface ----

	bool IsFollowingAPath() const override { return GetStatus() != EPathFollowingStatus::Idle; }
	void OnUnableToMove(const UObject& Instigator) override;
	void OnMoveBlockedBy(const FHitResult& BlockingImpact) override;
	void OnStopMovement() override;

protected:
	// Per-frame progress: reach tests, goal tracking, block detection.
	virtual void UpdatePathSegment();
	// Per-frame movement towards the current target.
	virtual void FollowPathSegment(float DeltaTime);
	// Makes the segment starting at SegmentStartIndex the current one.
	virtual void SetMoveSegment(int32 SegmentStartIndex);
	virtual void SetNextMoveSegment();
	// The move ends: state reset, focus cleared, listeners told.
	virtual void OnPathFinished(const FPathFollowingResult& Result);
	void OnPathFinished(EPathFollowingResult::Type ResultCode, uint16 ExtraResultFlags);
	virtual void OnSegmentFinished() {}
	// The path changed under the move (repath, goal moved): start again on the new points.
	virtual void OnPathUpdated() {}
	// The move focus of an AI controller owner follows the move.
	virtual void UpdateMoveFocus();
	// A new location sample was taken.
	bool UpdateBlockDetection();
	void ResetBlockDetectionData();
	// The goal actor is followed directly on the last segment while nothing lies between.
	void UpdateGoalTracking();
	// A new path to the goal actor, which moved away from the end of the current one.
	virtual void RepathToGoal();

	bool HasReachedDestination(const FVector& CurrentLocation) const;
	bool HasReachedCurrentTarget(const FVector& CurrentLocation) const;
	bool HasReachedInternal(const FVector& GoalLocation, float GoalRadius, float GoalHalfHeight, const FVector& AgentLocation, float RadiusThreshold, float AgentRadiusMultiplier) const;
	// The pawn is still near the path (within two agent radii of a segment ahead).
	bool IsOnPath() const;
	bool ShouldCheckPathOnResume() const;
	// Index of the first point of the segment nearest the agent, from the current one on.
	int32 FindNearestSegmentStart() const;
	float GetFinalAcceptanceRadius(const FNavigationPath& PathInstance, const FVector& OriginalGoalLocation) const;

	// The bottom of the agent (path points lie on the ground).
	FVector GetCurrentAgentLocation() const;
	void GetAgentCylinder(float& OutRadius, float& OutHalfHeight) const;

	// Back to idle without telling anyone.
	virtual void Reset();
	void OnPathEvent(FNavigationPath* InPath, ENavPathEvent::Type Event);
	void StopObservingPath();

	UPROPERTY(Transient)
	TObjectPtr<UNavMovementComponent> MovementComp;

	// Navigation data of the agent (for raycasts towards a goal actor).
	TWeakObjectPtr<ANavigationData> MyNavData;

	FNavPathSharedPtr Path;
	FDelegateHandle PathObserverHandle;

	TEnumAsByte<EPathFollowingStatus::Type> Status = EPathFollowingStatus::Idle;

	// Acceptance radius of the current request; only the last segment uses it.
	UPROPERTY()
	float AcceptanceRadius = 0.f;
	// What a request with DefaultAcceptanceRadius gets.
	UPROPERTY(EditDefaultsOnly, Category = "PathFollowing")
	float MyDefaultAcceptanceRadius = 0.f;
	// Acceptance radius of the current segment.
	float CurrentAcceptanceRadius = 0.f;

	// Multiplier of the agent's radius in reach tests that include it.
	UPROPERTY(EditDefaultsOnly, Category = "PathFollowing")
	float MinAgentRadiusPct = 1.1f;
	// Multiplier of the agent's half height allowed between the agent and its target.
	UPROPERTY(EditDefaultsOnly, Category = "PathFollowing")
	float MinAgentHalfHeightPct = 1.05f;

	UPROPERTY(EditDefaultsOnly, Category = "PathFollowing")
	float BlockDetectionDistance = 10.f;
	UPROPERTY(EditDefaultsOnly, Category = "PathFollowing")
	float BlockDetectionInterval = 0.5f;
	UPROPERTY(EditDefaultsOnly, Category = "PathFollowing")
	int32 BlockDetectionSampleCount = 10;

	// A path following a goal actor is found again when the goal moves farther than this.
	UPROPERTY(EditDefaultsOnly, Category = "PathFollowing")
	float GoalActorTetherDistance = 100.f;

	double LastSampleTime = 0.0;
	int32 NextSampleIdx = 0;
	TArray<FVector> LocationSamples;

	FAIRequestID CurrentRequestId = FAIRequestID::InvalidRequest;
	uint32 NextRequestId = 1;

	int32 MoveSegmentStartIndex = 0;
	int32 MoveSegmentEndIndex = 0;
	NavNodeRef MoveSegmentStartRef = INVALID_NAVNODEREF;
	NavNodeRef MoveSegmentEndRef = INVALID_NAVNODEREF;
	FVector MoveSegmentDirection = FVector::ZeroVector;
	// Target of the current segment; on the last segment it may follow the goal actor.
	FVector CurrentDestination = FVector::ZeroVector;
	FVector CurrentMoveInput = FVector::ZeroVector;
	// The goal the request asked for (the path may stop short of it).
	FVector OriginalMoveRequestGoalLocation = FVector::ZeroVector;

	TWeakObjectPtr<AActor> DestinationActor;
	// Offset of the target from the goal actor's navigation location.
	FVector MoveOffset = FVector::ZeroVector;

	FVector LocationWhenPaused = FVector::ZeroVector;

	uint8 bReachTestIncludesAgentRadius : 1;
	uint8 bReachTestIncludesGoalRadius : 1;
	// A finished direct move stops the pawn (acceleration-driven moves brake on their own).
	uint8 bStopMovementOnFinish : 1;
	uint8 bUseBlockDetection : 1;
	uint8 bLastMoveReachedGoal : 1;
	// The pawn ran into its goal actor.
	uint8 bCollidedWithGoal : 1;
	// On the last segment the target follows the goal actor while it is directly reachable.
	uint8 bMoveToGoalOnLastSegment : 1;
	// The current target is the goal actor itself.
	uint8 bTrackingGoalDirectly : 1;
};
