/*
 * Drives a pawn along a navigation path, one request at a time. RequestMove installs the path and
 * enters Moving or Waiting; each tick then checks path, goal, arrival and blocking first, and
 * steers towards the current segment's end only if the move is still running. Moves end through
 * OnPathFinished, which clears the request state before it tells listeners. Between ticks the
 * path's observer callback can restart the move at segment 0 or end it. Agent locations are taken
 * at the feet, and reach tests combine a radius on the ground plane with a separate height limit.
 */
#include "Navigation/PathFollowingComponent.h"

#include "AIController.h"
#include "Components/CapsuleComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/NavMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "NavigationData.h"
#include "NavigationSystem.h"

DEFINE_LOG_CATEGORY(LogPathFollowing);

// A marker, not a distance: RequestMove and HasReached swap it for MyDefaultAcceptanceRadius. They
// compare before clamping, because clamping first would turn -1 into 0 and lose the marker.
const float UPathFollowingComponent::DefaultAcceptanceRadius = -1.f;

namespace PathFollowingComponentPrivate
{
// Name for log lines, "None" for no object.
FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

// An actor's collision cylinder; a capsule root counts as itself, not as its bounding box.
void GetActorCylinder(const AActor& Actor, float& OutRadius, float& OutHalfHeight)
{
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Actor.GetRootComponent()))
	{
		OutRadius = Capsule->GetScaledCapsuleRadius();
		OutHalfHeight = Capsule->GetScaledCapsuleHalfHeight();
		return;
	}
	Actor.GetSimpleCollisionCylinder(OutRadius, OutHalfHeight);
}

// How far ahead of its target a moving pawn looks.
constexpr double FocalPointDistance = 100.0;

// Distance on the ground plane from Point to the segment; OutAlpha: where along it the nearest point lies.
double PointDistToSegment2D(const FVector& Point, const FVector& SegmentStart, const FVector& SegmentEnd, double& OutAlpha)
{
	// Heights are left out on purpose of the distance; IsOnPath uses OutAlpha to work out the
	// segment's height at the nearest point and compares that separately.
	const FVector2D P(Point.X, Point.Y);
	const FVector2D A(SegmentStart.X, SegmentStart.Y);
	const FVector2D B(SegmentEnd.X, SegmentEnd.Y);
	const FVector2D AB = B - A;
	const double LengthSq = AB.SizeSquared();
	// The projection is clamped to the segment's ends. With A (0,0), B (100,0) and P (130,40) the
	// ratio is 13000 / 10000 = 1.3, clamped to 1, so the distance is measured from B and is 50. A
	// segment with no length on the plane, such as a vertical one, takes 0 and avoids a division
	// by zero.
	OutAlpha = LengthSq > UE_SMALL_NUMBER ? FMath::Clamp(FVector2D::DotProduct(P - A, AB) / LengthSq, 0.0, 1.0) : 0.0;
	return FVector2D::Distance(P, A + AB * OutAlpha);
}
}

// ---- Result flags ----

FString FPathFollowingResultFlags::ToString(uint16 Value)
{
	// Indexed by bit number, so the order has to follow the flag bits. A value of 5 has bits 0 and
	// 2 set and reads "Success|OffPath".
	static const TCHAR* const Names[] = {TEXT("Success"), TEXT("Blocked"), TEXT("OffPath"), TEXT("UserAbort"), TEXT("OwnerFinished"),
		TEXT("InvalidPath"), TEXT("MovementStop"), TEXT("NewRequest"), TEXT("ForcedScript"), TEXT("AlreadyAtGoal")};
	FString Result;
	for (int32 Bit = 0; Bit < 16; ++Bit)
	{
		if ((Value & (1 << Bit)) == 0)
		{
			continue;
		}
		if (!Result.IsEmpty())
		{
			Result += TEXT("|");
		}
		// Bits past the end of the table are printed as game flags, numbered from
		// FirstGameplayFlagShift.
		Result += Bit < int32(UE_ARRAY_COUNT(Names)) ? FString(Names[Bit]) : FString::Printf(TEXT("Game%d"), Bit - int32(FirstGameplayFlagShift));
	}
	return Result.IsEmpty() ? FString(TEXT("None")) : Result;
}

FPathFollowingResult::FPathFollowingResult(FPathFollowingResultFlags::Type InFlags)
	: Flags(InFlags)
{
	// Several flags may be set at once, so the order of these tests decides the code: Success wins
	// over Blocked, Blocked over OffPath, and an abort reason counts only when none of those is
	// present.
	if (HasFlag(FPathFollowingResultFlags::Success))
	{
		Code = EPathFollowingResult::Success;
	}
	else if (HasFlag(FPathFollowingResultFlags::Blocked))
	{
		Code = EPathFollowingResult::Blocked;
	}
	else if (HasFlag(FPathFollowingResultFlags::OffPath))
	{
		Code = EPathFollowingResult::OffPath;
	}
	else if ((Flags & FPathFollowingResultFlags::UserAbortFlagMask) != 0)
	{
		Code = EPathFollowingResult::Aborted;
	}
	else
	{
		Code = EPathFollowingResult::Invalid;
	}
}

FPathFollowingResult::FPathFollowingResult(EPathFollowingResult::Type ResultCode, FPathFollowingResultFlags::Type ExtraFlags)
	: Flags(ExtraFlags)
	, Code(ResultCode)
{
	// Adds the flag that belongs to the code and keeps the extra ones, so code and flags agree.
	// Aborted with NewRequest, for example, carries both UserAbort and NewRequest.
	switch (ResultCode)
	{
	case EPathFollowingResult::Success:
		Flags |= FPathFollowingResultFlags::Success;
		break;
	case EPathFollowingResult::Blocked:
		Flags |= FPathFollowingResultFlags::Blocked;
		break;
	case EPathFollowingResult::OffPath:
		Flags |= FPathFollowingResultFlags::OffPath;
		break;
	case EPathFollowingResult::Aborted:
		Flags |= FPathFollowingResultFlags::UserAbort;
		break;
	case EPathFollowingResult::Invalid:
		Flags |= FPathFollowingResultFlags::InvalidPath;
		break;
	default:
		break;
	}
}

FString FPathFollowingResult::ToString() const
{
	static const TCHAR* const CodeNames[] = {TEXT("Success"), TEXT("Blocked"), TEXT("OffPath"), TEXT("Aborted"), TEXT("Skipped"), TEXT("Invalid")};
	const int32 CodeIndex = int32(Code.GetValue());
	// The table follows the numeric order of the result codes; a value outside it prints as
	// Unknown instead of reading past the end.
	const TCHAR* CodeName = CodeIndex >= 0 && CodeIndex < int32(UE_ARRAY_COUNT(CodeNames)) ? CodeNames[CodeIndex] : TEXT("Unknown");
	return FString::Printf(TEXT("%s[%s]"), CodeName, *FPathFollowingResultFlags::ToString(Flags));
}

// ---- Component ----

UPathFollowingComponent::UPathFollowingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
	// Without this the engine does not call InitializeComponent, and the movement component would
	// first be looked up in BeginPlay.
	bWantsInitializeComponent = true;
	bAutoActivate = true;

	bReachTestIncludesAgentRadius = true;
	bReachTestIncludesGoalRadius = true;
	bStopMovementOnFinish = true;
	bUseBlockDetection = true;
	bLastMoveReachedGoal = false;
	bCollidedWithGoal = false;
	bMoveToGoalOnLastSegment = true;
	bTrackingGoalDirectly = false;
	OriginalMoveRequestGoalLocation = FAISystem::InvalidLocation;
}

void UPathFollowingComponent::InitializeComponent()
{
	Super::InitializeComponent();
	UpdateCachedComponents();
}

void UPathFollowingComponent::BeginPlay()
{
	Super::BeginPlay();
	// A controller may have received its pawn since InitializeComponent. If the movement component
	// is still the same, the call changes nothing.
	UpdateCachedComponents();
}

void UPathFollowingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (Status != EPathFollowingStatus::Idle)
	{
		// The move ends while the movement component is still linked, because stopping the pawn
		// goes through it; the link is released afterwards.
		OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::OwnerFinished);
	}
	SetMovementComponent(nullptr);
	Super::EndPlay(EndPlayReason);
}

void UPathFollowingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	// The pawn's movement went away with the pawn.
	if (MovementComp != nullptr && !IsValid(MovementComp))
	{
		// A move still in Moving is then ended by UpdatePathSegment as InvalidPath, later in this
		// same tick.
		MovementComp = nullptr;
	}
	// A path that became ready (or was found again) starts the waiting move.
	if (Status == EPathFollowingStatus::Waiting && HasValidPath())
	{
		Status = EPathFollowingStatus::Moving;
		SetMoveSegment(0);
	}
	if (Status == EPathFollowingStatus::Moving)
	{
		UpdatePathSegment();
	}
	// Asked a second time because UpdatePathSegment may have finished the move or put it back to
	// Waiting, and then there is no target to steer to.
	if (Status == EPathFollowingStatus::Moving)
	{
		FollowPathSegment(DeltaTime);
	}
}

void UPathFollowingComponent::Initialize()
{
	UpdateCachedComponents();
}

void UPathFollowingComponent::Cleanup()
{
	if (Status != EPathFollowingStatus::Idle)
	{
		// Same order as in EndPlay: abort first, unlink second. Listeners therefore hear of the
		// end of the move before the pawn is let go.
		AbortMove(*this, FPathFollowingResultFlags::OwnerFinished);
	}
	SetMovementComponent(nullptr);
}

void UPathFollowingComponent::UpdateCachedComponents()
{
	// The movement component of the pawn this component drives.
	// Owned by a controller (the usual case) or by the pawn itself.
	AActor* Owner = GetOwner();
	const AController* OwnerController = Cast<AController>(Owner);
	APawn* MyPawn = OwnerController ? OwnerController->GetPawn() : Cast<APawn>(Owner);
	UNavMovementComponent* MoveComp = MyPawn ? MyPawn->GetMovementComponent() : nullptr;
	if (MoveComp == nullptr && MyPawn != nullptr)
	{
		// Fallback for a pawn that does not name its movement component itself. If nothing is
		// found, null is passed on and the old link is released.
		MoveComp = MyPawn->FindComponentByClass<UNavMovementComponent>();
	}
	SetMovementComponent(MoveComp);
}

void UPathFollowingComponent::SetMovementComponent(UNavMovementComponent* MoveComp)
{
	// Hands the pawn's movement over: agent link and tick order follow the component.
	if (MovementComp == MoveComp)
	{
		// Leaving early keeps the link and the tick prerequisite as they are, so repeated
		// refreshes are cheap.
		return;
	}
	if (MovementComp != nullptr && IsValid(MovementComp))
	{
		// The link is cleared only while it still points here; if another path follower has taken
		// over the movement component, its link stays.
		if (MovementComp->GetPathFollowingAgent() == static_cast<IPathFollowingAgentInterface*>(this))
		{
			MovementComp->SetPathFollowingAgent(nullptr);
		}
		MovementComp->PrimaryComponentTick.RemovePrerequisite(this, PrimaryComponentTick);
	}
	MovementComp = MoveComp;
	// The cached navigation data was chosen for the old component's agent properties, so
	// GetNavData has to choose again.
	MyNavData = nullptr;
	if (MoveComp != nullptr)
	{
		MoveComp->SetPathFollowingAgent(this);
		// The movement runs after this component, so it uses this frame's request.
		MoveComp->PrimaryComponentTick.AddPrerequisite(this, PrimaryComponentTick);
	}
}

ANavigationData* UPathFollowingComponent::GetNavData() const
{
	if (ANavigationData* Cached = MyNavData.Get())
	{
		return Cached;
	}
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
	if (NavSys == nullptr)
	{
		return nullptr;
	}
	// With a movement component the data is picked for that agent's properties; without one the
	// default data has to do.
	ANavigationData* NavData = MovementComp != nullptr
		? NavSys->GetNavDataForProps(MovementComp->GetNavAgentPropertiesRef())
		: NavSys->GetDefaultNavDataInstance();
	// The cast lets a const getter fill its cache. A null result leaves the cache empty, so the
	// next call searches again.
	const_cast<UPathFollowingComponent*>(this)->MyNavData = NavData;
	return NavData;
}

bool UPathFollowingComponent::IsPathFollowingAllowed() const
{
	return MovementComp != nullptr && MovementComp->CanStartPathFollowing();
}

// ---- Requests ----

FAIRequestID UPathFollowingComponent::RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath)
{
	// Replaces the running move by one along InPath, with the request's reach options.
	UE_LOG(LogPathFollowing, Verbose, TEXT("%s: RequestMove %s"), *PathFollowingComponentPrivate::NameOf(GetOwner()), *RequestData.ToString());

	// The checks that can refuse a request come before the running move is touched, so a refused
	// request returns InvalidRequest and the old move goes on.
	if (!InPath.IsValid())
	{
		UE_LOG(LogPathFollowing, Warning, TEXT("%s: RequestMove without a path"), *PathFollowingComponentPrivate::NameOf(GetOwner()));
		return FAIRequestID::InvalidRequest;
	}
	if (MovementComp == nullptr)
	{
		UpdateCachedComponents();
	}
	if (MovementComp == nullptr)
	{
		UE_LOG(LogPathFollowing, Warning, TEXT("%s: RequestMove without a movement component"), *PathFollowingComponentPrivate::NameOf(GetOwner()));
		return FAIRequestID::InvalidRequest;
	}
	// Only a finished path can be judged. One that is still being computed is accepted here and
	// leads to Waiting below.
	if (InPath->IsReady() && !InPath->IsValid())
	{
		UE_LOG(LogPathFollowing, Warning, TEXT("%s: RequestMove with an invalid path (%d points)"), *PathFollowingComponentPrivate::NameOf(GetOwner()), InPath->GetPathPoints().Num());
		return FAIRequestID::InvalidRequest;
	}

	if (Status != EPathFollowingStatus::Idle)
	{
		// The new move takes over the pawn: no stop in between.
		bStopMovementOnFinish = false;
		// Listeners are told about the old move under its own id, before the new id is handed out.
		OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::NewRequest);
	}
	bStopMovementOnFinish = true;
	Reset();

	CurrentRequestId = NextRequestId++;
	// The counter skips the reserved ids when it runs into them and starts over at 1, so a real
	// move is not mistaken for "invalid" or "any".
	if (NextRequestId == FAIRequestID::InvalidRequestID || NextRequestId == FAIRequestID::AnyRequestID)
	{
		NextRequestId = 1;
	}

	Path = InPath;
	// The handle is kept because StopObservingPath needs it to take this observer off again.
	PathObserverHandle = Path->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateUObject(this, &UPathFollowingComponent::OnPathEvent));
	if (const AActor* MovingActor = MovementComp->GetOwner())
	{
		Path->SetSourceActor(*MovingActor);
	}

	const float RequestedRadius = RequestData.GetAcceptanceRadius();
	// The marker becomes the component's default, and other values are clamped at zero: 30 stays
	// 30 and -5 becomes 0.
	AcceptanceRadius = FMath::Max(0.f, RequestedRadius == DefaultAcceptanceRadius ? MyDefaultAcceptanceRadius : RequestedRadius);
	bReachTestIncludesAgentRadius = RequestData.IsReachTestIncludingAgentRadius();
	bReachTestIncludesGoalRadius = RequestData.IsReachTestIncludingGoalRadius();
	DestinationActor = RequestData.GetGoalActor();
	MoveOffset = FVector::ZeroVector;
	// Where the goal was when the move was asked for. For a partial path, GetFinalAcceptanceRadius
	// measures from here how far the path stops short.
	OriginalMoveRequestGoalLocation = DestinationActor.IsValid() ? GetGoalNavLocation(*DestinationActor.Get()) : RequestData.GetGoalLocation();
	if (AActor* Goal = DestinationActor.Get())
	{
		// Only a move that uses pathfinding has its path watch the goal. UpdatePathSegment polls
		// that watch and calls RepathToGoal once it reports that the goal has moved.
		if (RequestData.IsUsingPathfinding())
		{
			Path->SetGoalActorObservation(*Goal, GoalActorTetherDistance);
		}
	}

	OnPathUpdated();
	if (Path->IsReady())
	{
		// The status is set before the segment, because SetMoveSegment ends in UpdateMoveFocus,
		// which sets a focal point only while Moving.
		Status = EPathFollowingStatus::Moving;
		SetMoveSegment(0);
	}
	else
	{
		// The path is still being found; the move starts when it is ready.
		Status = EPathFollowingStatus::Waiting;
	}
	return CurrentRequestId;
}

FAIRequestID UPathFollowingComponent::RequestMoveWithImmediateFinish(EPathFollowingResult::Type Result, EPathFollowingVelocityMode VelocityMode)
{
	// A request of its own that ends at once, so listeners hear about refused or trivial moves.
	const uint8 bPreviousStop = bStopMovementOnFinish;
	// Set before the running move is ended, so the caller's velocity mode applies to that move as
	// well as to the immediate one.
	bStopMovementOnFinish = VelocityMode == EPathFollowingVelocityMode::Reset;
	if (Status != EPathFollowingStatus::Idle)
	{
		OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::NewRequest);
	}
	Reset();
	CurrentRequestId = NextRequestId++;
	if (NextRequestId == FAIRequestID::InvalidRequestID || NextRequestId == FAIRequestID::AnyRequestID)
	{
		NextRequestId = 1;
	}
	// Copied first, because OnPathFinished resets CurrentRequestId and the caller still needs the
	// id.
	const FAIRequestID MoveId = CurrentRequestId;
	OnPathFinished(Result, FPathFollowingResultFlags::None);
	// The velocity mode was meant for this call only, so the earlier setting comes back.
	bStopMovementOnFinish = bPreviousStop;
	return MoveId;
}

void UPathFollowingComponent::AbortMove(const UObject& Instigator, FPathFollowingResultFlags::Type AbortFlags, FAIRequestID RequestID, EPathFollowingVelocityMode VelocityMode)
{
	// Ends the matching move as aborted; VelocityMode decides whether the pawn stops.
	UE_LOG(LogPathFollowing, Verbose, TEXT("%s: AbortMove by %s (%s), request %s"), *PathFollowingComponentPrivate::NameOf(GetOwner()), *Instigator.GetName(),
		*FPathFollowingResultFlags::ToString(AbortFlags), *RequestID.ToString());

	// An idle component or an id that names another move makes this a no-op, so a late abort of an
	// old request does not end the current one.
	if (Status == EPathFollowingStatus::Idle || !RequestID.IsEquivalent(CurrentRequestId))
	{
		return;
	}
	const bool bResetVelocity = VelocityMode == EPathFollowingVelocityMode::Reset;
	const uint8 bPreviousStop = bStopMovementOnFinish;
	bStopMovementOnFinish = bResetVelocity;
	// The mask lets only abort reasons through, so other result flags passed in cannot mix with
	// the Aborted code; the constructor adds UserAbort itself.
	OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted, AbortFlags & FPathFollowingResultFlags::UserAbortFlagMask));
	bStopMovementOnFinish = bPreviousStop;
}

void UPathFollowingComponent::PauseMove(FAIRequestID RequestID, EPathFollowingVelocityMode VelocityMode)
{
	// A Waiting move can be paused as well; ResumeMove puts it back to Waiting if its path is
	// still not ready.
	if (Status == EPathFollowingStatus::Idle || Status == EPathFollowingStatus::Paused || !RequestID.IsEquivalent(CurrentRequestId))
	{
		return;
	}
	if (VelocityMode == EPathFollowingVelocityMode::Reset && MovementComp != nullptr && MovementComp->CanStopPathFollowing())
	{
		MovementComp->StopMovementKeepPathing();
	}
	// Compared with the place found at resume time, to tell whether the pawn was moved in the
	// meantime.
	LocationWhenPaused = GetCurrentAgentLocation();
	Status = EPathFollowingStatus::Paused;
	// For Paused this changes nothing: the focus is set while Moving and cleared when Idle, so a
	// paused pawn keeps looking where it looked.
	UpdateMoveFocus();
}

void UPathFollowingComponent::ResumeMove(FAIRequestID RequestID)
{
	// Goes on from the nearest segment, unless the pawn was carried off the path meanwhile.
	if (Status != EPathFollowingStatus::Paused || !RequestID.IsEquivalent(CurrentRequestId))
	{
		return;
	}
	if (!Path.IsValid() || !Path->IsReady())
	{
		// TickComponent starts the move once the path is valid, and then from segment 0.
		Status = EPathFollowingStatus::Waiting;
		return;
	}
	if (!Path->IsValid())
	{
		OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		return;
	}
	if (ShouldCheckPathOnResume())
	{
		// Checked before steering resumes: a pawn pushed away from what is left of the path ends
		// with OffPath, so game code can decide on a new request.
		if (!IsOnPath())
		{
			OnPathFinished(EPathFollowingResult::OffPath, FPathFollowingResultFlags::None);
			return;
		}
		Status = EPathFollowingStatus::Moving;
		SetMoveSegment(FindNearestSegmentStart());
		return;
	}
	// The pawn has barely moved, so segment, target and acceptance radius still hold and only the
	// focus is refreshed.
	Status = EPathFollowingStatus::Moving;
	UpdateMoveFocus();
}

// ---- Progress along the path ----

void UPathFollowingComponent::UpdatePathSegment()
{
	// Checks the path, the goal and the reach tests, then block detection.
	if (!Path.IsValid() || MovementComp == nullptr)
	{
		// Covers a path or movement component lost during the move. Later steps of this function
		// use both without asking again.
		OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		return;
	}
	if (!Path->IsValid())
	{
		// An invalidated path that is being found again: hold still until it is back.
		if (Path->IsWaitingForRepath() || (!Path->IsUpToDate() && Path->WillRecalculateOnInvalidation()))
		{
			// TickComponent leaves this state by itself when the path is valid again, without a
			// new request from the caller.
			Status = EPathFollowingStatus::Waiting;
		}
		else
		{
			OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		}
		return;
	}

	// Set by OnMoveBlockedBy when the pawn ran into its goal. It is tested before any distance,
	// since contact alone counts as arrival here.
	if (bCollidedWithGoal)
	{
		OnSegmentFinished();
		OnPathFinished(EPathFollowingResult::Success, FPathFollowingResultFlags::None);
		return;
	}

	// The goal actor walked off: find the way to where it is now.
	if (DestinationActor.IsValid() && !bTrackingGoalDirectly && Path->TickGoalActorObservation())
	{
		// Not needed while the pawn heads straight for the goal, as its target then moves along
		// with the goal.
		RepathToGoal();
		// A failed repath has already ended the move, so nothing below may act on it.
		if (Status != EPathFollowingStatus::Moving)
		{
			return;
		}
	}

	const FVector CurrentLocation = GetCurrentAgentLocation();
	// Judged by the segment's end, not its start, because SetMoveSegment may have skipped a
	// duplicate point. With 4 points, an end index of 3 is the last segment.
	const bool bFollowingLastSegment = MoveSegmentEndIndex >= Path->GetPathPoints().Num() - 1;
	if (bFollowingLastSegment)
	{
		UpdateGoalTracking();
		if (HasReachedDestination(CurrentLocation))
		{
			OnSegmentFinished();
			OnPathFinished(EPathFollowingResult::Success, FPathFollowingResultFlags::None);
			return;
		}
		if (DestinationActor.IsValid())
		{
			// The goal may have moved since the last tick, and the focal point has to move with
			// it.
			UpdateMoveFocus();
		}
	}
	else if (HasReachedCurrentTarget(CurrentLocation))
	{
		OnSegmentFinished();
		// The next target is set in the same tick, so FollowPathSegment already steers for it and
		// the pawn does not hesitate at the corner.
		SetNextMoveSegment();
	}

	// IsBlocked runs only on ticks that took a new sample, since its answer cannot change in
	// between. Arrival returned earlier, so a pawn that has reached its goal is not reported as
	// blocked.
	if (UpdateBlockDetection() && IsBlocked())
	{
		OnPathFinished(EPathFollowingResult::Blocked, FPathFollowingResultFlags::None);
	}
}

void UPathFollowingComponent::FollowPathSegment(float DeltaTime)
{
	// Steers towards the current target through the movement component.
	if (!Path.IsValid() || MovementComp == nullptr)
	{
		return;
	}
	const FVector CurrentLocation = GetCurrentAgentLocation();
	const FVector CurrentTarget = GetCurrentTargetLocation();

	if (MovementComp->UseAccelerationForPathFollowing())
	{
		// A unit direction, with no braking built in; how fast the pawn gets going is up to the
		// movement component.
		CurrentMoveInput = (CurrentTarget - CurrentLocation).GetSafeNormal();
		// The hook runs before the request is sent, so a change it makes to the input is what the
		// movement receives.
		PostProcessMove.ExecuteIfBound(this, CurrentMoveInput);
		MovementComp->RequestPathMove(CurrentMoveInput);
	}
	else
	{
		// The velocity that would get there this frame; the movement caps it at its max speed.
		FVector MoveVelocity = DeltaTime > 0.f ? (CurrentTarget - CurrentLocation) / DeltaTime : FVector::ZeroVector;
		const int32 LastSegmentStartIndex = Path->GetPathPoints().Num() - 2;
		// Tells the movement that more path follows. With 4 points the last segment starts at
		// index 2, so this is true for start indices 0 and 1.
		const bool bNotFollowingLastSegment = MoveSegmentStartIndex < LastSegmentStartIndex;
		PostProcessMove.ExecuteIfBound(this, MoveVelocity);
		MovementComp->RequestDirectMove(MoveVelocity, bNotFollowingLastSegment);
	}
}

void UPathFollowingComponent::SetMoveSegment(int32 SegmentStartIndex)
{
	// The segment's end becomes the target; only the last segment uses the acceptance radius.
	const FNavigationPath* PathInstance = Path.Get();
	if (PathInstance == nullptr)
	{
		return;
	}
	const TArray<FNavPathPoint>& Points = PathInstance->GetPathPoints();
	const int32 EndSegmentIndex = SegmentStartIndex + 1;
	// An index without a following point leaves the current segment as it was.
	if (!Points.IsValidIndex(SegmentStartIndex) || !Points.IsValidIndex(EndSegmentIndex))
	{
		return;
	}

	MoveSegmentStartIndex = SegmentStartIndex;
	MoveSegmentEndIndex = EndSegmentIndex;
	const FVector SegmentStart = Points[MoveSegmentStartIndex].Location;
	// A zero-length segment has no direction: aim at the point after it.
	if (SegmentStart.Equals(Points[MoveSegmentEndIndex].Location) && Points.IsValidIndex(MoveSegmentEndIndex + 1))
	{
		// If points 0 and 1 coincide, segment 0 runs from point 0 to point 2. Only one point is
		// skipped, so a third identical point would still give a zero direction.
		++MoveSegmentEndIndex;
	}
	MoveSegmentStartRef = Points[MoveSegmentStartIndex].NodeRef;
	MoveSegmentEndRef = Points[MoveSegmentEndIndex].NodeRef;
	CurrentDestination = Points[MoveSegmentEndIndex].Location;
	MoveSegmentDirection = (CurrentDestination - SegmentStart).GetSafeNormal();
	// Direct tracking has to be earned again for each segment; UpdateGoalTracking below may switch
	// it on for the last one.
	bTrackingGoalDirectly = false;

	const bool bLastSegment = MoveSegmentEndIndex == Points.Num() - 1;
	// Corners get a radius of 0, so only the agent's own scaled radius counts there and a large
	// acceptance radius does not make the pawn cut them.
	CurrentAcceptanceRadius = bLastSegment ? GetFinalAcceptanceRadius(*PathInstance, OriginalMoveRequestGoalLocation) : 0.f;
	if (bLastSegment)
	{
		// Comes after CurrentDestination was set from the path, because it may replace that point
		// with the goal's own location.
		UpdateGoalTracking();
	}
	UpdateMoveFocus();
}

void UPathFollowingComponent::SetNextMoveSegment()
{
	if (Path.IsValid() && MoveSegmentEndIndex < Path->GetPathPoints().Num() - 1)
	{
		// Starting from the end index instead of start + 1 carries on correctly after a skipped
		// duplicate point.
		SetMoveSegment(MoveSegmentEndIndex);
	}
}

void UPathFollowingComponent::UpdateGoalTracking()
{
	// On the last segment a visible goal actor is the target itself, wherever it walks.
	const AActor* Goal = DestinationActor.Get();
	// A partial path ends short of the goal, so the pawn keeps to the path's end there instead of
	// heading for a place the path could not reach.
	if (!bMoveToGoalOnLastSegment || Goal == nullptr || !Path.IsValid() || Path->IsPartial() || MoveSegmentEndIndex < Path->GetPathPoints().Num() - 1)
	{
		return;
	}
	const FVector GoalLocation = GetGoalNavLocation(*Goal) + MoveOffset;
	// Straight at the goal only while the navigation surface joins the two; a path made
	// without navigation (a direct move) always goes straight.
	bool bClearLine = true;
	if (const ANavigationData* NavData = Path->GetNavigationDataUsed())
	{
		FVector HitLocation;
		// Raycast returns true when something is hit, hence the negation. The path's own filter is
		// used, so areas it excluded count in the same way.
		bClearLine = !NavData->Raycast(GetCurrentAgentLocation(), GoalLocation, HitLocation, Path->GetFilter(), GetOwner());
	}
	bTrackingGoalDirectly = bClearLine;
	// Once the line is blocked again the target falls back to the path's end, and
	// UpdatePathSegment may then repath if the goal has moved.
	CurrentDestination = bClearLine ? GoalLocation : Path->GetEndLocation();
}

void UPathFollowingComponent::RepathToGoal()
{
	// A fresh path from the pawn to the goal's current place, kept under the same request.
	AActor* Goal = DestinationActor.Get();
	const ANavigationData* NavData = GetNavData();
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
	if (Goal == nullptr || NavData == nullptr || NavSys == nullptr || !Path.IsValid() || MovementComp == nullptr)
	{
		return;
	}
	const FPathFindingQueryData& OldQuery = Path->GetQueryData();
	// Reuses the filter of the old path, and the next line its partial-path setting, so the new
	// path is found under the conditions of the original request.
	FPathFindingQuery Query(GetOwner(), *NavData, GetCurrentAgentLocation(), GetGoalNavLocation(*Goal), Path->GetFilter());
	Query.SetAllowPartialPaths(OldQuery.bAllowPartialPaths);
	Query.SetNavAgentProperties(MovementComp->GetNavAgentPropertiesRef());
	const FPathFindingResult Result = NavSys->FindPathSync(Query);
	if (!Result.IsSuccessful() || !Result.Path.IsValid() || !Result.Path->IsValid())
	{
		UE_LOG(LogPathFollowing, Log, TEXT("%s: no path to the moved goal %s"), *PathFollowingComponentPrivate::NameOf(GetOwner()), *Goal->GetName());
		// Here the old path is given up as well: it leads to a place the goal has left.
		OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		return;
	}

	// Same request on the new path: the move id and its options stay.
	StopObservingPath();
	// Assigned only after the old path was let go, because StopObservingPath works on whatever
	// Path points to.
	Path = Result.Path;
	PathObserverHandle = Path->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateUObject(this, &UPathFollowingComponent::OnPathEvent));
	Path->SetSourceActor(*MovementComp->GetOwner());
	Path->SetGoalActorObservation(*Goal, GoalActorTetherDistance);
	// Moved along with the goal, so that a partial new path measures its gap from the goal's
	// present place.
	OriginalMoveRequestGoalLocation = GetGoalNavLocation(*Goal);
	OnPathUpdated();
	// The new path begins at the pawn, so following starts over at its first segment.
	SetMoveSegment(0);
}

void UPathFollowingComponent::OnPathEvent(FNavigationPath* InPath, ENavPathEvent::Type Event)
{
	// The navigation system changed or found again the path being followed.
	if (InPath == nullptr || InPath != Path.Get() || Status == EPathFollowingStatus::Idle)
	{
		return;
	}
	// Finishing the move drops our reference while the path is still telling its observers.
	const FNavPathSharedPtr KeepAlive = Path;
	switch (Event)
	{
	case ENavPathEvent::NewPath:
	case ENavPathEvent::UpdatedDueToGoalMoved:
	case ENavPathEvent::UpdatedDueToNavigationChanged:
		// The path object may have been refilled with other points, so the old segment indices
		// mean nothing and following restarts at 0.
		if (InPath->IsValid())
		{
			OnPathUpdated();
			// A Paused move takes note of the new path but does not start moving; that is left to
			// ResumeMove.
			if (Status == EPathFollowingStatus::Waiting || Status == EPathFollowingStatus::Moving)
			{
				Status = EPathFollowingStatus::Moving;
				SetMoveSegment(0);
			}
		}
		else if (InPath->IsReady())
		{
			// The search has finished without a usable path. While it is still running, neither
			// branch applies and the move goes on waiting.
			OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		}
		break;
	case ENavPathEvent::Invalidated:
		// A path that will be found again is left alone here; UpdatePathSegment turns the move to
		// Waiting until the result arrives.
		if (!InPath->WillRecalculateOnInvalidation() && !InPath->IsWaitingForRepath())
		{
			OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		}
		break;
	case ENavPathEvent::RePathFailed:
		OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		break;
	default:
		break;
	}
}

void UPathFollowingComponent::StopObservingPath()
{
	if (Path.IsValid())
	{
		if (PathObserverHandle.IsValid())
		{
			Path->RemoveObserver(PathObserverHandle);
		}
		Path->DisableGoalActorObservation();
	}
	PathObserverHandle.Reset();
}

void UPathFollowingComponent::OnPathFinished(const FPathFollowingResult& Result)
{
	// Ends the current move: state back to idle, pawn stopped when asked, listeners told.
	UE_LOG(LogPathFollowing, Verbose, TEXT("%s: move %s finished: %s"), *PathFollowingComponentPrivate::NameOf(GetOwner()), *CurrentRequestId.ToString(), *Result.ToString());

	// Read before Reset drops the path. Reaching the end of a partial path is a Success, but it
	// does not count as having reached the goal.
	bLastMoveReachedGoal = Result.IsSuccess() && !HasPartialPath();
	// Reset invalidates CurrentRequestId, and listeners need the id of the move that ended.
	const FAIRequestID FinishedMoveId = CurrentRequestId;
	Reset();
	// The status is Idle by now, so this releases the move focus.
	UpdateMoveFocus();

	// Acceleration-driven moves brake by themselves; aborts stop whatever drives them.
	if (bStopMovementOnFinish && MovementComp != nullptr && IsValid(MovementComp) && MovementComp->CanStopPathFollowing()
		&& (Result.IsInterrupted() || !MovementComp->UseAccelerationForPathFollowing()))
	{
		// The component is already Idle here, so an OnStopMovement call caused by this stop finds
		// no move to abort and returns.
		MovementComp->StopMovementKeepPathing();
	}

	// Last: listeners may start the next move.
	OnRequestFinished.Broadcast(FinishedMoveId, Result);
}

void UPathFollowingComponent::OnPathFinished(EPathFollowingResult::Type ResultCode, uint16 ExtraResultFlags)
{
	OnPathFinished(FPathFollowingResult(ResultCode, ExtraResultFlags));
}

// Brings the per-move state back to its idle values. bStopMovementOnFinish and
// bLastMoveReachedGoal are left alone: OnPathFinished reads the first after calling this and sets
// the second before it.
void UPathFollowingComponent::Reset()
{
	// Has to come before Path is dropped, since the observer is removed through it.
	StopObservingPath();
	Path.Reset();
	Status = EPathFollowingStatus::Idle;
	CurrentRequestId = FAIRequestID::InvalidRequest;
	MoveSegmentStartIndex = 0;
	MoveSegmentEndIndex = 0;
	MoveSegmentStartRef = INVALID_NAVNODEREF;
	MoveSegmentEndRef = INVALID_NAVNODEREF;
	MoveSegmentDirection = FVector::ZeroVector;
	CurrentDestination = FVector::ZeroVector;
	CurrentMoveInput = FVector::ZeroVector;
	OriginalMoveRequestGoalLocation = FAISystem::InvalidLocation;
	DestinationActor.Reset();
	MoveOffset = FVector::ZeroVector;
	AcceptanceRadius = MyDefaultAcceptanceRadius;
	CurrentAcceptanceRadius = 0.f;
	bReachTestIncludesAgentRadius = true;
	bReachTestIncludesGoalRadius = true;
	bCollidedWithGoal = false;
	bTrackingGoalDirectly = false;
	// Samples from the old move, perhaps taken standing still, would otherwise let the next move
	// count as blocked too early.
	ResetBlockDetectionData();
}

void UPathFollowingComponent::UpdateMoveFocus()
{
	// Only an AI controller has focus priorities; for other owners, such as the pawn itself, there
	// is nothing to do.
	AAIController* AIOwner = Cast<AAIController>(GetOwner());
	if (AIOwner == nullptr)
	{
		return;
	}
	if (Status == EPathFollowingStatus::Moving)
	{
		// Written at the Move priority only, so a focus the game sets at another priority is not
		// overwritten.
		AIOwner->SetFocalPoint(GetMoveFocus(AIOwner->bAllowStrafe), EAIFocusPriority::Move);
	}
	else if (Status == EPathFollowingStatus::Idle)
	{
		AIOwner->ClearFocus(EAIFocusPriority::Move);
	}
}

// ---- Reach tests ----

bool UPathFollowingComponent::HasReached(const FVector& TestPoint, EPathFollowingReachMode ReachMode, float InAcceptanceRadius) const
{
	if (MovementComp == nullptr)
	{
		return false;
	}
	const float UseRadius = FMath::Max(0.f, InAcceptanceRadius == DefaultAcceptanceRadius ? MyDefaultAcceptanceRadius : InAcceptanceRadius);
	const bool bIncludeAgent = ReachMode == EPathFollowingReachMode::OverlapAgent || ReachMode == EPathFollowingReachMode::OverlapAgentAndGoal;
	// A point has no size, so goal radius and goal half height are 0 and only the agent's own size
	// widens the test.
	return HasReachedInternal(TestPoint, 0.f, 0.f, GetCurrentAgentLocation(), UseRadius, bIncludeAgent ? MinAgentRadiusPct : 0.f);
}

bool UPathFollowingComponent::HasReached(const AActor& TestGoal, EPathFollowingReachMode ReachMode, float InAcceptanceRadius, bool bUseNavAgentGoalLocation) const
{
	if (MovementComp == nullptr)
	{
		return false;
	}
	const float UseRadius = FMath::Max(0.f, InAcceptanceRadius == DefaultAcceptanceRadius ? MyDefaultAcceptanceRadius : InAcceptanceRadius);
	const bool bIncludeAgent = ReachMode == EPathFollowingReachMode::OverlapAgent || ReachMode == EPathFollowingReachMode::OverlapAgentAndGoal;
	const bool bIncludeGoal = ReachMode == EPathFollowingReachMode::OverlapGoal || ReachMode == EPathFollowingReachMode::OverlapAgentAndGoal;
	float GoalRadius = 0.f;
	float GoalHalfHeight = 0.f;
	PathFollowingComponentPrivate::GetActorCylinder(TestGoal, GoalRadius, GoalHalfHeight);
	const FVector GoalLocation = bUseNavAgentGoalLocation ? GetGoalNavLocation(TestGoal) : TestGoal.GetActorLocation();
	// The goal's half height counts in every reach mode; the mode only decides whether the radii
	// are added.
	return HasReachedInternal(GoalLocation, bIncludeGoal ? GoalRadius : 0.f, GoalHalfHeight, GetCurrentAgentLocation(), UseRadius, bIncludeAgent ? MinAgentRadiusPct : 0.f);
}

bool UPathFollowingComponent::HasReached(const FAIMoveRequest& MoveRequest) const
{
	// Folds the request's two options into one mode: both give OverlapAgentAndGoal, neither gives
	// ExactLocation.
	const EPathFollowingReachMode ReachMode = MoveRequest.IsReachTestIncludingAgentRadius()
		? (MoveRequest.IsReachTestIncludingGoalRadius() ? EPathFollowingReachMode::OverlapAgentAndGoal : EPathFollowingReachMode::OverlapAgent)
		: (MoveRequest.IsReachTestIncludingGoalRadius() ? EPathFollowingReachMode::OverlapGoal : EPathFollowingReachMode::ExactLocation);
	if (MoveRequest.IsMoveToActor())
	{
		const AActor* Goal = MoveRequest.GetGoalActor();
		// A request for an actor that is gone is not reached; it does not fall back to the stored
		// location.
		return Goal != nullptr && HasReached(*Goal, ReachMode, MoveRequest.GetAcceptanceRadius());
	}
	return FAISystem::IsValidLocation(MoveRequest.GetGoalLocation()) && HasReached(MoveRequest.GetGoalLocation(), ReachMode, MoveRequest.GetAcceptanceRadius());
}

bool UPathFollowingComponent::HasReachedDestination(const FVector& CurrentLocation) const
{
	// Needs a path, which UpdatePathSegment has checked. Its end is the goal for moves to a
	// location and for partial paths.
	FVector GoalLocation = Path->GetEndLocation();
	float GoalRadius = 0.f;
	float GoalHalfHeight = 0.f;
	// A goal actor counts where it is now, unless the path stops short of it.
	const AActor* Goal = DestinationActor.Get();
	if (Goal != nullptr && !Path->IsPartial())
	{
		PathFollowingComponentPrivate::GetActorCylinder(*Goal, GoalRadius, GoalHalfHeight);
		GoalLocation = GetGoalNavLocation(*Goal) + MoveOffset;
	}
	// Uses CurrentAcceptanceRadius, which on a partial path has already been reduced by the gap,
	// and not the radius that was requested.
	return HasReachedInternal(GoalLocation, bReachTestIncludesGoalRadius ? GoalRadius : 0.f, GoalHalfHeight, CurrentLocation,
		CurrentAcceptanceRadius, bReachTestIncludesAgentRadius ? MinAgentRadiusPct : 0.f);
}

bool UPathFollowingComponent::HasReachedCurrentTarget(const FVector& CurrentLocation) const
{
	if (MovementComp == nullptr)
	{
		return false;
	}
	const FVector CurrentTarget = GetCurrentTargetLocation();
	// Gone past the segment's end already.
	const FVector ToTarget2D(CurrentTarget.X - CurrentLocation.X, CurrentTarget.Y - CurrentLocation.Y, 0.0);
	const FVector Direction2D(MoveSegmentDirection.X, MoveSegmentDirection.Y, 0.0);
	// A negative product means the target lies behind the pawn. Heading along (1,0) for X = 100
	// and standing at X = 103 gives -3, so a fast pawn that overshot does not turn back. A
	// vertical segment has no direction on the plane and relies on the radius test below.
	if (!Direction2D.IsNearlyZero() && FVector::DotProduct(ToTarget2D, Direction2D) < 0.0)
	{
		return true;
	}
	return HasReachedInternal(CurrentTarget, 0.f, 0.f, CurrentLocation, CurrentAcceptanceRadius, MinAgentRadiusPct);
}

bool UPathFollowingComponent::HasReachedInternal(const FVector& GoalLocation, float GoalRadius, float GoalHalfHeight, const FVector& AgentLocation, float RadiusThreshold, float AgentRadiusMultiplier) const
{
	// Within the radius sum on the ground plane and within the heights' reach vertically.
	if (MovementComp == nullptr || !FAISystem::IsValidLocation(GoalLocation) || !FAISystem::IsValidLocation(AgentLocation))
	{
		// An agent without a movement component reports InvalidLocation, so "reached" cannot come
		// from a made-up position.
		return false;
	}
	float AgentRadius = 0.f;
	float AgentHalfHeight = 0.f;
	GetAgentCylinder(AgentRadius, AgentHalfHeight);

	const FVector ToGoal = GoalLocation - AgentLocation;
	// With a threshold of 50, a goal radius of 34, an agent radius of 40 and a multiplier of 1 the
	// sum is 124, so an agent 120 away on the plane has arrived.
	const double UseRadius = double(RadiusThreshold) + GoalRadius + AgentRadius * AgentRadiusMultiplier;
	if (ToGoal.SizeSquared2D() > FMath::Square(UseRadius))
	{
		return false;
	}
	// Height is tested apart from the radius, so a pawn directly below a goal on the next floor
	// has not reached it.
	const double UseHeight = double(GoalHalfHeight) + AgentHalfHeight * MinAgentHalfHeightPct;
	return FMath::Abs(ToGoal.Z) <= UseHeight;
}

bool UPathFollowingComponent::IsOnPath() const
{
	// Near any segment still ahead, on the ground plane and in height.
	if (!HasValidPath() || MovementComp == nullptr)
	{
		return false;
	}
	float AgentRadius = 0.f;
	float AgentHalfHeight = 0.f;
	GetAgentCylinder(AgentRadius, AgentHalfHeight);
	// Twice the agent's radius, but at least 50: a radius of 34 allows 68, and a radius of 20
	// still allows 50.
	const double Threshold = FMath::Max(2.0 * AgentRadius, 50.0);
	const FVector Location = GetCurrentAgentLocation();
	const TArray<FNavPathPoint>& Points = Path->GetPathPoints();
	// Starts at the current segment, so standing near a part already walked does not count as
	// being on the path.
	for (int32 Index = FMath::Max(MoveSegmentStartIndex, 0); Index < Points.Num() - 1; ++Index)
	{
		double Alpha = 0.0;
		const double Distance = PathFollowingComponentPrivate::PointDistToSegment2D(Location, Points[Index].Location, Points[Index + 1].Location, Alpha);
		const double SegmentZ = FMath::Lerp(Points[Index].Location.Z, Points[Index + 1].Location.Z, Alpha);
		// The height is compared at the nearest point of the segment, which keeps a pawn on a
		// slope from being judged by the height of either end.
		if (Distance <= Threshold && FMath::Abs(Location.Z - SegmentZ) <= AgentHalfHeight * MinAgentHalfHeightPct)
		{
			return true;
		}
	}
	return false;
}

bool UPathFollowingComponent::ShouldCheckPathOnResume() const
{
	if (MovementComp == nullptr)
	{
		// IsOnPath answers false without a movement component, so the resume then ends the move as
		// OffPath.
		return true;
	}
	float AgentRadius = 0.f;
	float AgentHalfHeight = 0.f;
	GetAgentCylinder(AgentRadius, AgentHalfHeight);
	const FVector CurrentLocation = GetCurrentAgentLocation();
	const double DeltaMove2DSq = (CurrentLocation - LocationWhenPaused).SizeSquared2D();
	const double DeltaZ = FMath::Abs(CurrentLocation.Z - LocationWhenPaused.Z);
	// The pawn counts as moved from one agent radius sideways or half its half height up or down:
	// 34 units or 44 units for a cylinder of 34 by 88.
	return DeltaMove2DSq >= FMath::Square(double(AgentRadius)) || DeltaZ >= AgentHalfHeight * 0.5;
}

int32 UPathFollowingComponent::FindNearestSegmentStart() const
{
	if (!HasValidPath())
	{
		return 0;
	}
	const FVector Location = GetCurrentAgentLocation();
	const TArray<FNavPathPoint>& Points = Path->GetPathPoints();
	// The search begins at the current segment and goes forward only, so a resumed pawn is not
	// sent back over finished parts.
	int32 BestIndex = FMath::Clamp(MoveSegmentStartIndex, 0, Points.Num() - 2);
	double BestDistance = TNumericLimits<double>::Max();
	for (int32 Index = BestIndex; Index < Points.Num() - 1; ++Index)
	{
		double Alpha = 0.0;
		const double Distance = PathFollowingComponentPrivate::PointDistToSegment2D(Location, Points[Index].Location, Points[Index + 1].Location, Alpha);
		// Strictly less, so of two equally near segments the earlier one wins and no part of the
		// path is skipped.
		if (Distance < BestDistance)
		{
			BestDistance = Distance;
			BestIndex = Index;
		}
	}
	return BestIndex;
}

float UPathFollowingComponent::GetFinalAcceptanceRadius(const FNavigationPath& PathInstance, const FVector& OriginalGoalLocation) const
{
	// The end of a partial path lies short of the goal: only what the gap leaves of the radius.
	if (PathInstance.IsPartial() && FAISystem::IsValidLocation(OriginalGoalLocation))
	{
		// With an acceptance radius of 100 and a path ending 60 short of the goal, 40 remain at
		// the path's end; a gap of 150 leaves 0.
		const double Gap = FVector::Dist2D(PathInstance.GetEndLocation(), OriginalGoalLocation);
		return float(FMath::Max(0.0, double(AcceptanceRadius) - Gap));
	}
	return AcceptanceRadius;
}

void UPathFollowingComponent::SetPreciseReachThreshold(float AgentRadiusMultiplier, float AgentHalfHeightMultiplier)
{
	// These factors scale the agent's size in the reach tests; the height factor also sets the
	// tolerance of IsOnPath.
	MinAgentRadiusPct = AgentRadiusMultiplier;
	MinAgentHalfHeightPct = AgentHalfHeightMultiplier;
}

void UPathFollowingComponent::SetAcceptanceRadius(float InAcceptanceRadius)
{
	AcceptanceRadius = FMath::Max(0.f, InAcceptanceRadius);
	// The new radius takes effect at once only on the last segment. Before that, SetMoveSegment
	// picks it up when the last segment begins.
	if (Path.IsValid() && MoveSegmentEndIndex == Path->GetPathPoints().Num() - 1)
	{
		CurrentAcceptanceRadius = GetFinalAcceptanceRadius(*Path, OriginalMoveRequestGoalLocation);
	}
}

// ---- Block detection ----

void UPathFollowingComponent::SetBlockDetection(float DistanceThreshold, float Interval, int32 NumSamples)
{
	BlockDetectionDistance = FMath::Max(0.f, DistanceThreshold);
	BlockDetectionInterval = FMath::Max(0.f, Interval);
	// Zero samples turns detection off, since UpdateBlockDetection and IsBlocked both stop at a
	// count of 0.
	BlockDetectionSampleCount = FMath::Max(0, NumSamples);
	// The count may have changed, and the ring index is only meaningful for the old count, so
	// sampling starts over.
	ResetBlockDetectionData();
}

void UPathFollowingComponent::SetBlockDetectionState(bool bEnable)
{
	bUseBlockDetection = bEnable;
	ResetBlockDetectionData();
}

bool UPathFollowingComponent::UpdateBlockDetection()
{
	// Takes a location sample every BlockDetectionInterval seconds into a ring of samples.
	const UWorld* World = GetWorld();
	if (!bUseBlockDetection || MovementComp == nullptr || World == nullptr || BlockDetectionSampleCount <= 0)
	{
		return false;
	}
	const double GameTime = World->GetTimeSeconds();
	// The first sample is taken at once; later ones wait for the interval.
	if (LocationSamples.Num() > 0 && GameTime < LastSampleTime + BlockDetectionInterval)
	{
		return false;
	}
	LastSampleTime = GameTime;
	if (LocationSamples.Num() < BlockDetectionSampleCount)
	{
		LocationSamples.Add(GetCurrentAgentLocation());
	}
	else
	{
		// The ring is full, so the oldest sample is replaced. With a count of 3 the index runs 1,
		// 2, 0 while the ring fills, and the fourth sample lands in slot 0.
		LocationSamples[NextSampleIdx] = GetCurrentAgentLocation();
	}
	NextSampleIdx = (NextSampleIdx + 1) % BlockDetectionSampleCount;
	return true;
}

bool UPathFollowingComponent::IsBlocked() const
{
	// Every sample of a full ring lies close to their centre.
	if (BlockDetectionSampleCount <= 0 || LocationSamples.Num() < BlockDetectionSampleCount)
	{
		// Too few samples to judge. With 10 samples taken 0.5 seconds apart, a move cannot be
		// called blocked in its first 4.5 seconds.
		return false;
	}
	FVector Center = FVector::ZeroVector;
	for (const FVector& Sample : LocationSamples)
	{
		Center += Sample;
	}
	Center /= double(LocationSamples.Num());
	const double LimitSq = FMath::Square(double(BlockDetectionDistance));
	for (const FVector& Sample : LocationSamples)
	{
		// One sample far enough from the centre proves movement. The distance includes height, so
		// a pawn that is only climbing is not blocked either.
		if (FVector::DistSquared(Sample, Center) > LimitSq)
		{
			return false;
		}
	}
	return true;
}

void UPathFollowingComponent::ResetBlockDetectionData()
{
	LastSampleTime = 0.0;
	NextSampleIdx = 0;
	LocationSamples.Reset();
}

// ---- Locations ----

FVector UPathFollowingComponent::GetCurrentTargetLocation() const
{
	return CurrentDestination;
}

FVector UPathFollowingComponent::GetCurrentDirection() const
{
	if (bTrackingGoalDirectly && Path.IsValid() && Path->GetPathPoints().IsValidIndex(MoveSegmentStartIndex))
	{
		// While the goal is tracked the destination moves, so the direction stored when the
		// segment began would be out of date.
		return (CurrentDestination - Path->GetPathPoints()[MoveSegmentStartIndex].Location).GetSafeNormal();
	}
	return MoveSegmentDirection;
}

FVector UPathFollowingComponent::GetPathDestination() const
{
	return Path.IsValid() ? Path->GetDestinationLocation() : FAISystem::InvalidLocation;
}

FVector UPathFollowingComponent::GetMoveFocus(bool bAllowStrafe) const
{
	if (bAllowStrafe && DestinationActor.IsValid())
	{
		// A strafing pawn faces its goal actor whatever way the path bends.
		return DestinationActor->GetActorLocation();
	}
	// Looking past the target keeps the facing steady as the pawn gets there: a destination at X =
	// 500 and direction (1,0,0) give a focal point at X = 600.
	return CurrentDestination + GetCurrentDirection() * PathFollowingComponentPrivate::FocalPointDistance;
}

FVector UPathFollowingComponent::GetCurrentAgentLocation() const
{
	return MovementComp != nullptr ? MovementComp->GetActorFeetLocation() : FAISystem::InvalidLocation;
}

void UPathFollowingComponent::GetAgentCylinder(float& OutRadius, float& OutHalfHeight) const
{
	// Cleared first, so that without an agent the callers calculate with a cylinder of size zero.
	OutRadius = 0.f;
	OutHalfHeight = 0.f;
	if (const AActor* Agent = MovementComp != nullptr ? MovementComp->GetOwner() : nullptr)
	{
		PathFollowingComponentPrivate::GetActorCylinder(*Agent, OutRadius, OutHalfHeight);
	}
}

FVector UPathFollowingComponent::GetGoalNavLocation(const AActor& Goal)
{
	// A walking goal stands on the navigation at its feet; anything else counts at the bottom
	// of its collision cylinder.
	if (const APawn* GoalPawn = Cast<APawn>(&Goal))
	{
		if (const UPawnMovementComponent* GoalMovement = GoalPawn->GetMovementComponent())
		{
			return GoalMovement->GetActorFeetLocation();
		}
	}
	float Radius = 0.f;
	float HalfHeight = 0.f;
	PathFollowingComponentPrivate::GetActorCylinder(Goal, Radius, HalfHeight);
	// The actor's location is taken as the middle of its cylinder: at Z = 100 with a half height
	// of 40 the goal point is at Z = 60, comparable with the agent's feet.
	return Goal.GetActorLocation() - FVector(0.0, 0.0, HalfHeight);
}

// ---- Movement agent ----

void UPathFollowingComponent::OnUnableToMove(const UObject& Instigator)
{
	// Ends the current move with MovementStop as the reason; with no move running, AbortMove
	// ignores the call.
	AbortMove(Instigator, FPathFollowingResultFlags::MovementStop);
}

void UPathFollowingComponent::OnMoveBlockedBy(const FHitResult& BlockingImpact)
{
	// Running into the goal actor is arriving, when the reach test counts the agent's size.
	if (bReachTestIncludesAgentRadius && DestinationActor.IsValid() && BlockingImpact.GetActor() == DestinationActor.Get())
	{
		// Only noted here. UpdatePathSegment reports the success on its next run, and Reset clears
		// the flag for the move after it.
		bCollidedWithGoal = true;
	}
}

void UPathFollowingComponent::OnStopMovement()
{
	// The movement already stopped itself.
	AbortMove(*this, FPathFollowingResultFlags::MovementStop, FAIRequestID::CurrentRequest, EPathFollowingVelocityMode::Keep);
}
