/*
 * Implements a route point for AI pawns: where to go next, how to approach, what changes on
 * arrival and which linked reference point a pawn gets. OnWaypointPicked prepares the approach
 * with movement style, smooth movement and braking; BroadcastOnPawnGetWaypoint applies the arrival
 * settings and informs listeners. The two share values on the controller's blackboard: the style
 * last applied and the pawn's own braking, saved while it passes through. The waypoint itself
 * keeps links to its neighbours, a queue of reference points shuffled at initialization and
 * rotated by each selection, and a cached route end.
 */
#include "AI/AIWaypoint.h"

#include "AI/AIFightAreaBoundsVolume.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/CommonMovementInterface.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementInterface.h"
#include "Components/ChildActorComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SplineComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/FloatingPawnMovement.h"
#include "GameFramework/Pawn.h"
#include "HAL/IConsoleManager.h"

namespace AIWaypointPrivate
{
// Holds the pawn's own walking braking while the gentle one is in force; -1 means nothing is
// saved.
const FName AfterWaypointDecelerationKey(TEXT("AfterWaypointDeceleration"));
// Written by ApplyMovementStyle and read back by OnWaypointPicked for a waypoint whose own style
// is DEFAULT.
const FName MovementStyleKey(TEXT("MovementStyle"));
// The walking braking deceleration while a pawn passes through waypoints without stopping.
constexpr float PassThroughBrakingDeceleration = 150.f;
// A pawn holding a reference point comes no nearer to a linked waypoint than this.
constexpr float HeldPointWaypointRadius = 20.f;

// The runtime library's 15-bit draw, as every random pick of the game makes it.
float RandomUnit()
{
	return float(FMath::Rand() & 0x7fff) / 32767.0f;
}

// RandomUnit can return exactly 1, hence the clamp: with Count 5, 0.5 gives index 2 and 1.0 gives
// 5, cut to 4. Count must be above 0, which PickRandom checks first.
int32 RandomIndex(int32 Count)
{
	return FMath::Min(int32(RandomUnit() * Count), Count - 1);
}

template <typename T>
T* PickRandom(const TArray<TWeakObjectPtr<T>>& Entries)
{
	// Null has two meanings here: an empty list, or a picked entry whose object is gone.
	return Entries.Num() > 0 ? Entries[RandomIndex(Entries.Num())].Get() : nullptr;
}

// Returns the object instead of the interface because the Execute_ calls take a UObject. The class
// check also accepts an interface added in Blueprint, for which the later native cast gives null,
// so callers test that cast as well.
UObject* CommonMovementOf(const APawn* Pawn)
{
	UPawnMovementComponent* Movement = Pawn ? Pawn->GetMovementComponent() : nullptr;
	return Movement && Movement->GetClass()->ImplementsInterface(UCommonMovementInterface::StaticClass()) ? Movement : nullptr;
}

bool HasSmoothMovement(const APawn* Pawn)
{
	UPawnMovementComponent* Movement = Pawn ? Pawn->GetMovementComponent() : nullptr;
	return Movement && Cast<ISmoothMovementInterface>(Movement) != nullptr;
}

bool HoldsReferencePoint(const APawn* Pawn)
{
	if (!Pawn)
	{
		return false;
	}
	TArray<UManageAIRefPointComponent*> Claimants;
	Pawn->GetComponents<UManageAIRefPointComponent>(Claimants);
	// One pawn can carry several of these components; a single one holding a point is enough.
	return Claimants.ContainsByPredicate([](const UManageAIRefPointComponent* Claimant) { return Claimant->HasReferencePoint(); });
}

// The route's debug drawing, as level designers choose it.
TAutoConsoleVariable<int32> CVarWaypointDebugDraw(TEXT("WaypointDebugDraw"), 1,
	TEXT("Setting type of debug drawing lines between the waypoints.\n")
	TEXT("0: Do not draw debug lines\n")
	TEXT("1: Draw debug lines only for selected waypoints\n")
	TEXT("2: Draw debug lines for all waypoints"),
	ECVF_Cheat);
} // namespace AIWaypointPrivate

AAIWaypoint::AAIWaypoint(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
	Root->SetMobility(EComponentMobility::Static);
	RootComponent = Root;
	// Describes the way to this waypoint, not away from it: OnConstruction puts point 0 at the
	// preceding waypoint.
	PathToWaypoint = CreateDefaultSubobject<USplineComponent>(TEXT("PathToNext"));
	PathToWaypoint->SetupAttachment(Root);
}

// ---- Lifetime ----

void AAIWaypoint::BeginPlay()
{
	// Editor helpers placed as child actors have no place in the running level.
	TArray<UChildActorComponent*> Children;
	GetComponents<UChildActorComponent>(Children);
	for (UChildActorComponent* Child : Children)
	{
		Child->DestroyChildActor();
		Child->DestroyComponent();
	}
	// Comes after the clean-up, so the removed helper components take no part in begin play.
	Super::BeginPlay();
}

// Builds the queue that SelectLinkedReferencePoint later rotates. The detailed list replaces the
// plain one when it has entries; the two are not merged. Links that resolve to null stay in and
// are skipped at selection.
void AAIWaypoint::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	TArray<AReferencePointOnMap*> Links;
	if (LinkedReferencePointsData.Num() > 0)
	{
		for (const FWaypointReferencePointParameters& Data : LinkedReferencePointsData)
		{
			Links.Add(Data.ReferencePointOnMap.Get());
		}
	}
	else
	{
		for (const TWeakObjectPtr<AReferencePointOnMap>& Link : LinkedReferencePoint)
		{
			Links.Add(Link.Get());
		}
	}
	const int32 Count = Links.Num();
	// The queue is at least as long as the list of links: with 3 links, a set length of 2 becomes
	// 3 and a length of 5 stays 5. Without links it is 0, which keeps the loop below from drawing
	// out of an empty pool.
	RandomizingQueueLength = Count == 0 ? 0 : FMath::Max(RandomizingQueueLength, Count);
	ShuffledReferencePoints.Reset();
	TArray<int32> Pool;
	for (int32 Entry = 0; Entry < RandomizingQueueLength; ++Entry)
	{
		// Refilling only when the pool is empty makes each link appear once before one repeats.
		// Links A, B, C with length 5 may give C, A, B, then B, C.
		if (Pool.Num() == 0)
		{
			for (int32 Index = 0; Index < Count; ++Index)
			{
				Pool.Add(Index);
			}
		}
		const int32 Picked = AIWaypointPrivate::RandomIndex(Pool.Num());
		ShuffledReferencePoints.Add(Links[Pool[Picked]]);
		Pool.RemoveAt(Picked);
	}
}

// Keeps spline starts in place when a waypoint is edited, in both directions: this waypoint's
// position goes into the next one's spline, and the previous one's position goes into this spline,
// which moved along with its actor.
void AAIWaypoint::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	AAIWaypoint* Next = NextWaypoint.Get();
	if (Next && bUseSplineAsPathToNextWaypoint && Next->PathToWaypoint && Next->PathToWaypoint->GetNumberOfSplinePoints() > 0)
	{
		// Spline points are set in the next waypoint's own space. With this one at x 100 and the
		// next at x 400, unrotated and unscaled, point 0 lands at x -300.
		const FVector Relative = Next->GetActorTransform().InverseTransformPosition(GetActorLocation());
		Next->PathToWaypoint->SetLocationAtSplinePoint(0, Relative, ESplineCoordinateSpace::Local, false);
		Next->bUseSplineAsPathToThisWaypoint = true;
	}
	for (const TWeakObjectPtr<AAIWaypoint>& Previous : WaypointsPointingToThis)
	{
		const AAIWaypoint* Source = Previous.Get();
		if (Source && Source->bUseSplineAsPathToNextWaypoint && PathToWaypoint && PathToWaypoint->GetNumberOfSplinePoints() > 0)
		{
			PathToWaypoint->SetLocationAtSplinePoint(0, Source->GetActorLocation(), ESplineCoordinateSpace::World, true);
		}
	}
}

// Takes this waypoint out of its neighbours' lists, so that random picks there don't land on an
// entry that resolves to null.
void AAIWaypoint::Destroyed()
{
	for (const TWeakObjectPtr<AAIWaypoint>& Other : RandomScrambledWaypoints)
	{
		if (AAIWaypoint* Scrambled = Other.Get())
		{
			Scrambled->RandomScrambledWaypoints.Remove(this);
		}
	}
	RandomScrambledWaypoints.Reset();
	for (const TWeakObjectPtr<AAIWaypoint>& Other : WaypointsPointingToThis)
	{
		if (AAIWaypoint* Previous = Other.Get())
		{
			// The neighbour may have been pointed elsewhere since it was listed here, so its link
			// is cleared only if it still leads to this waypoint.
			if (Previous->NextWaypoint.Get() == this)
			{
				Previous->NextWaypoint = nullptr;
			}
			Previous->RandomPathWaypoints.Remove(this);
		}
	}
	Super::Destroyed();
}

// ---- Route ----

AAIWaypoint* AAIWaypoint::GetNextWaypoint() const
{
	// The random strategies draw again on each call, so two calls can give different answers; a
	// caller that needs one consistent successor has to keep the result.
	switch (NextWaypointStrategy)
	{
	case ENextWaypointStrategy::NWSE_RandomScramble:
		return AIWaypointPrivate::PickRandom(RandomScrambledWaypoints);
	case ENextWaypointStrategy::NWSE_RandomPath:
		return AIWaypointPrivate::PickRandom(RandomPathWaypoints);
	default:
		return NextWaypoint.Get();
	}
}

// True when the pawn need not stop: the route goes on through NextWaypoint and the wait is a
// timeout of zero or less. The waypoint lists of the random strategies are not consulted.
bool AAIWaypoint::IsPassThrough() const
{
	return NextWaypoint.IsValid() && WaypointParameters.LeaveCondition == EWaypointLeaveCondition::TimeOut && WaypointParameters.WaypointWaitTime <= 0.f;
}

// The random cases give a new place on each call, so a caller should ask once per approach and
// keep the answer. Without a pawn, with a radius of 0 or when no reachable place is found, it is
// the waypoint's own position.
FVector AAIWaypoint::GetWaypointLocation(APawn* InstigatedBy) const
{
	const float RandomRadius = WaypointParameters.WaypointRandomLocationRadius;
	if (InstigatedBy && RandomRadius != 0.f)
	{
		if (Cast<UFloatingPawnMovement>(InstigatedBy->GetMovementComponent()))
		{
			FVector Direction;
			double LengthSquared = 0.0;
			// Points are drawn in a cube and kept only inside the unit ball, which makes all
			// directions equally likely. (1, 1, 0.5) has squared length 2.25 and is drawn again;
			// (0.6, 0, -0.6) has 0.72 and is kept. Very short vectors are refused too, as they
			// normalize poorly.
			do
			{
				Direction = FVector(AIWaypointPrivate::RandomUnit() * 2.0 - 1.0, AIWaypointPrivate::RandomUnit() * 2.0 - 1.0,
					AIWaypointPrivate::RandomUnit() * 2.0 - 1.0);
				LengthSquared = Direction.SizeSquared();
			} while (LengthSquared > 1.0 || LengthSquared < 0.0001);
			// The direction is normalized, so a floating pawn is sent to the surface of the
			// sphere, exactly RandomRadius away, not somewhere inside it.
			return GetActorLocation() + Direction.GetSafeNormal() * RandomRadius;
		}
		FVector Reachable;
		if (UPawnFunctionLibrary::RandomLocationPathableFromPawn(InstigatedBy, GetActorLocation(), 0.f, RandomRadius, Reachable))
		{
			return Reachable;
		}
	}
	return GetActorLocation();
}

float AAIWaypoint::GetWaypointRadius(APawn* Pawn) const
{
	const float Radius = WaypointParameters.WaypointRadius;
	// This can only shrink the radius: 50 becomes 20 for a pawn that holds a point, while 10 stays
	// 10. The search through the pawn's components comes last, after the cheaper tests.
	if (HasLinkedReferencePoints() && Radius > AIWaypointPrivate::HeldPointWaypointRadius && AIWaypointPrivate::HoldsReferencePoint(Pawn))
	{
		return AIWaypointPrivate::HeldPointWaypointRadius;
	}
	return Radius;
}

// ---- Picking, arriving, leaving ----

void AAIWaypoint::OnWaypointPicked(APawn* Pawn, bool bConsiderBlackboardValues)
{
	ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	UBlackboardComponent* Board = Controller ? Controller->GetBrainBlackboard() : nullptr;
	EMovementStyle Style = WaypointParameters.MovementStyleIn;
	if (bConsiderBlackboardValues)
	{
		if (Style == EMovementStyle::DEFAULT && Board)
		{
			// DEFAULT means no wish of its own, so the style that an earlier waypoint stored is
			// applied again.
			Style = EMovementStyle(Board->GetValueAsEnum(AIWaypointPrivate::MovementStyleKey));
		}
		ApplyMovementStyle(Style, Pawn, true);
		if (Controller)
		{
			float ExitSpeed = -1.f;
			if (WaypointParameters.bShouldApproachSmoothly && AIWaypointPrivate::HasSmoothMovement(Pawn))
			{
				// A pass-through needs an exit speed, which is asked of the common movement
				// interface; without that interface smooth movement is switched off.
				if (IsPassThrough() && !AIWaypointPrivate::CommonMovementOf(Pawn))
				{
					Controller->DisableSmoothMovement();
				}
				else
				{
					// The result can be ignored, as its conditions were checked above. ExitSpeed
					// stays -1 at a waypoint where the pawn stops.
					ShouldApproachSmoothly(Pawn, ExitSpeed);
					Controller->ActivateSmoothMovement();
					if (USmoothMovementComponent* Smooth = Pawn->FindComponentByClass<USmoothMovementComponent>())
					{
						Smooth->SetNextPointSpeed(ExitSpeed);
					}
				}
			}
			else
			{
				Controller->DisableSmoothMovement();
			}
		}
	}
	else
	{
		// Without the blackboard values just the style is applied; smooth movement stays as it
		// was.
		ApplyMovementStyle(WaypointParameters.MovementStyleIn, Pawn, true);
	}

	// Passing through waypoints brakes gently; the pawn's own braking comes back at the first
	// waypoint it stops at.
	if (!Board)
	{
		return;
	}
	UCharacterMovementComponent* Character = Pawn ? Cast<UCharacterMovementComponent>(Pawn->GetMovementComponent()) : nullptr;
	const float Saved = Board->GetValueAsFloat(AIWaypointPrivate::AfterWaypointDecelerationKey);
	// Unlike IsPassThrough this does not ask for a next waypoint. At the last waypoint of a route
	// the gentle braking thus lasts until arrival, where BroadcastOnPawnGetWaypoint gives back the
	// saved value.
	const bool bPassThrough = WaypointParameters.LeaveCondition == EWaypointLeaveCondition::TimeOut && WaypointParameters.WaypointWaitTime == 0.f;
	if (!bPassThrough || !Character)
	{
		// Saved was read before this line clears the key, so the pawn's own braking can still be
		// restored below.
		Board->SetValueAsFloat(AIWaypointPrivate::AfterWaypointDecelerationKey, -1.f);
		if (Character && Saved > 0.f)
		{
			Character->BrakingDecelerationWalking = Saved;
		}
		return;
	}
	// A value is already stored, so it must not be overwritten. A pawn braking at 600 has 600
	// saved at the first pass-through and drops to 150; saving again at the second would store 150
	// as its own. The first stop then brings 600 back and resets the key to -1.
	if (Saved != -1.f)
	{
		return;
	}
	Board->SetValueAsFloat(AIWaypointPrivate::AfterWaypointDecelerationKey, Character->BrakingDecelerationWalking);
	Character->BrakingDecelerationWalking = AIWaypointPrivate::PassThroughBrakingDeceleration;
}

// Applies the arrival settings whether or not the move succeeded; bSucceeded decides only about
// the OnPawnGetWaypoint event at the end.
void AAIWaypoint::BroadcastOnPawnGetWaypoint(APawn* Pawn, bool bSucceeded)
{
	if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(Pawn))
	{
		AI->SetStance(WaypointParameters.Stance);
		AI->SetAttitudeFromSource(WaypointParameters.AIAttitude, 3, false);
	}
	// Passing false marks the pawn as leaving, which turns on the rule in ApplyMovementStyle
	// against sprinting off the end of a route.
	ApplyMovementStyle(WaypointParameters.MovementStyleOut, Pawn, false);

	if (UBaseMovementComponent* Movement = Pawn ? Cast<UBaseMovementComponent>(Pawn->GetMovementComponent()) : nullptr;
		Movement && WaypointParameters.EnableCurveTurning != ESwitchWithDefault::DEFAULT)
	{
		// DEFAULT leaves the pawn's turning as it is. The multiplier is written only when turning
		// is enabled, so disabling it keeps the old multiplier.
		Movement->bEnableCurveTurning = WaypointParameters.EnableCurveTurning == ESwitchWithDefault::ENABLE;
		if (Movement->bEnableCurveTurning)
		{
			Movement->CurveTurningMultiplier = WaypointParameters.CurveTurningMultiplier;
		}
	}

	if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
	{
		UBlackboardComponent* Board = Controller->GetBrainBlackboard();
		const float Saved = Board ? Board->GetValueAsFloat(AIWaypointPrivate::AfterWaypointDecelerationKey) : -1.f;
		// With no next waypoint there may be no later pick to restore the braking, so it is given
		// back here.
		if (Saved > 0.f && !NextWaypoint.IsValid())
		{
			if (UCharacterMovementComponent* Character = Cast<UCharacterMovementComponent>(Pawn->GetMovementComponent()))
			{
				Character->BrakingDecelerationWalking = Saved;
			}
			Board->SetValueAsFloat(AIWaypointPrivate::AfterWaypointDecelerationKey, -1.f);
		}
		if (PointsOfInterest.Num() > 0)
		{
			Controller->SetLookAtTarget(GetRandomPointOfInterest(), PointsOfInterestLookingTime);
		}
	}

	if (UALSComponent* ALS = Pawn ? Pawn->FindComponentByClass<UALSComponent>() : nullptr; ALS && EnableStairsMovementOnPawn != EBooleanWithDefault::VE_default)
	{
		ALS->bShouldUseStairsMovement = EnableStairsMovementOnPawn == EBooleanWithDefault::VE_true;
	}

	if (bSucceeded)
	{
		OnPawnGetWaypoint.Broadcast(Pawn);
	}
}

void AAIWaypoint::BroadcastOnPawnGetWaypointWithRotation()
{
	OnPawnGetWaypointWithRotation.Broadcast();
}

// Sets the style on the pawn's movement and records it on the blackboard. bIn is true on the way
// to the waypoint and false when leaving it. A pawn without the native common movement interface
// is left unchanged.
void AAIWaypoint::ApplyMovementStyle(EMovementStyle Style, APawn* Pawn, bool bIn) const
{
	UObject* Movement = AIWaypointPrivate::CommonMovementOf(Pawn);
	ICommonMovementInterface* Common = Cast<ICommonMovementInterface>(Movement);
	if (!Common)
	{
		return;
	}
	// DEFAULT resolves to the style the pawn has now, so the sprint rule below also catches a pawn
	// that is already sprinting when the waypoint sets no style.
	const EMovementStyle Effective = Style == EMovementStyle::DEFAULT ? ICommonMovementInterface::Execute_GetMovementStyle(Movement) : Style;
	EMovementStyle Applied = Effective;
	bool bSet = false;
	if (!bIn && Common->CanChangeMovementStyle(EMovementStyleChangeReason::AutomaticAIHeuristic)
		&& (Effective == EMovementStyle::SPRINT || Effective == EMovementStyle::EXTREME_FAST))
	{
		// A sprint does not run out of the end of a route.
		const AAIWaypoint* Successor = nullptr;
		switch (NextWaypointStrategy)
		{
		case ENextWaypointStrategy::NWSE_RandomScramble:
			Successor = AIWaypointPrivate::PickRandom(RandomScrambledWaypoints);
			break;
		case ENextWaypointStrategy::NWSE_RandomPath:
			Successor = AIWaypointPrivate::PickRandom(RandomPathWaypoints);
			break;
		default:
			Successor = NextWaypoint.Get();
			break;
		}
		// The end of the route turns a sprint into RUN even for DEFAULT. The change is made with
		// the automatic reason, the one whose permission was asked above, and not with the
		// waypoint reason.
		if (!Successor)
		{
			Applied = EMovementStyle::RUN;
			ICommonMovementInterface::Execute_SetMovementStyle(Movement, Applied, EMovementStyleChangeReason::AutomaticAIHeuristic);
			bSet = true;
		}
	}
	if (!bSet)
	{
		// Nothing was requested and nothing was cut back, so both the movement and the blackboard
		// keep their values.
		if (Style == EMovementStyle::DEFAULT)
		{
			return;
		}
		ICommonMovementInterface::Execute_SetMovementStyle(Movement, Applied, EMovementStyleChangeReason::Waypoints);
	}
	if (const ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController()))
	{
		if (UBlackboardComponent* Board = Controller->GetBrainBlackboard())
		{
			// Applied is stored, not Style: after a sprint was reduced, later waypoints with
			// DEFAULT carry on with RUN.
			Board->SetValueAsEnum(AIWaypointPrivate::MovementStyleKey, uint8(Applied));
		}
	}
}

// The answer has two parts. True with -1 means a smooth approach to a stop; true with a speed
// means passing through at that speed. False leaves -1 in OutExitSpeed.
bool AAIWaypoint::ShouldApproachSmoothly(APawn* Pawn, float& OutExitSpeed) const
{
	OutExitSpeed = -1.f;
	if (!WaypointParameters.bShouldApproachSmoothly || !AIWaypointPrivate::HasSmoothMovement(Pawn))
	{
		return false;
	}
	if (!IsPassThrough())
	{
		return true;
	}
	UObject* Movement = AIWaypointPrivate::CommonMovementOf(Pawn);
	const ICommonMovementInterface* Common = Cast<ICommonMovementInterface>(Movement);
	if (!Common)
	{
		return false;
	}
	// A larger value is a faster style: the pawn leaves at the slower of its own and the next one.
	const EMovementStyle Current = ICommonMovementInterface::Execute_GetMovementStyle(Movement);
	const EMovementStyle Out = WaypointParameters.MovementStyleOut;
	const AAIWaypoint* Next = NextWaypoint.Get();
	const EMovementStyle NextIn = Next ? Next->WaypointParameters.MovementStyleIn : EMovementStyle::DEFAULT;
	EMovementStyle Exit = Current;
	// The next waypoint's wish outranks this one's MovementStyleOut, and neither makes the pawn
	// faster. With a current value of 4 and Out 3, a next value of 2 gives 2, a next value of 5
	// keeps 4, and DEFAULT gives 3.
	if (NextIn == EMovementStyle::DEFAULT)
	{
		if (Out != EMovementStyle::DEFAULT && Out < Current)
		{
			Exit = Out;
		}
	}
	else if (NextIn < Current)
	{
		Exit = NextIn;
	}
	OutExitSpeed = Common->GetMaxSpeedForMovementStyle(Exit);
	return true;
}

AActor* AAIWaypoint::GetRandomPointOfInterest() const
{
	return AIWaypointPrivate::PickRandom(PointsOfInterest);
}

// ---- Linked reference points ----

const FWaypointReferencePointParameters* AAIWaypoint::FindLinkedReferencePointData(const AReferencePointOnMap* Point) const
{
	// The test for a null Point matters: otherwise null would match the first entry whose
	// reference point is gone. The result points into the array and holds only while that array is
	// unchanged.
	return LinkedReferencePointsData.FindByPredicate([Point](const FWaypointReferencePointParameters& Data) { return Point && Data.ReferencePointOnMap.Get() == Point; });
}

bool AAIWaypoint::HasSelectableLinkedReferencePoint() const
{
	const auto Selectable = [](const AReferencePointOnMap* Point) { return Point && !Point->IsOccupiedByPawn(); };
	// The same precedence as in PostInitializeComponents: with detailed entries present, the plain
	// list is not consulted.
	if (LinkedReferencePointsData.Num() > 0)
	{
		return LinkedReferencePointsData.ContainsByPredicate([&](const FWaypointReferencePointParameters& Data) { return Selectable(Data.ReferencePointOnMap.Get()); });
	}
	return LinkedReferencePoint.ContainsByPredicate([&](const TWeakObjectPtr<AReferencePointOnMap>& Link) { return Selectable(Link.Get()); });
}

// Releases what the pawn holds, then takes the first free point from the shuffled queue and claims
// it. The release comes first, so a call that returns null has still given up the earlier point.
AReferencePointOnMap* AAIWaypoint::SelectLinkedReferencePoint(APawn* Pawn)
{
	if (Pawn)
	{
		TArray<UManageAIRefPointComponent*> Claimants;
		Pawn->GetComponents<UManageAIRefPointComponent>(Claimants);
		for (UManageAIRefPointComponent* Claimant : Claimants)
		{
			if (AReferencePointOnMap* Held = Claimant->GetReferencePoint())
			{
				Claimant->ReleaseReferencePointInternal(false, Held);
			}
		}
	}
	AReferencePointOnMap* Chosen = nullptr;
	// Makes at most one full turn of the queue. Each head moves to the back whether or not it is
	// taken, so the length stays the same and the next caller starts further on. With A, B, C and
	// A occupied, B is chosen and the queue becomes C, A, B.
	for (int32 Attempt = 0; Attempt < RandomizingQueueLength && ShuffledReferencePoints.Num() > 0 && !Chosen; ++Attempt)
	{
		const TWeakObjectPtr<AReferencePointOnMap> Head = ShuffledReferencePoints[0];
		ShuffledReferencePoints.RemoveAt(0);
		ShuffledReferencePoints.Add(Head);
		if (AReferencePointOnMap* Point = Head.Get(); Point && !Point->IsOccupiedByPawn())
		{
			Chosen = Point;
		}
	}
	if (Chosen)
	{
		Chosen->ClaimForPawn(Pawn);
	}
	return Chosen;
}

TArray<AReferencePointOnMap*> AAIWaypoint::GetShuffledReferencePoints() const
{
	TArray<AReferencePointOnMap*> Points;
	for (const TWeakObjectPtr<AReferencePointOnMap>& Entry : ShuffledReferencePoints)
	{
		// Entries whose point is gone are returned as null, so positions match the queue.
		Points.Add(Entry.Get());
	}
	return Points;
}

// ---- Route end ----

bool AAIWaypoint::GetCachedChainEnd(AAIWaypoint*& OutLast, bool& bOutLoops) const
{
	// A last waypoint gone since the cache was filled leaves nothing cached.
	if (!bChainCached || (!bChainLoops && !LastWaypointInChain.IsValid()))
	{
		return false;
	}
	OutLast = LastWaypointInChain.Get();
	bOutLoops = bChainLoops;
	return true;
}

void AAIWaypoint::CacheChainEnd(AAIWaypoint* Last, bool bLoops)
{
	// A loop has no last waypoint, so null is stored and bChainLoops tells this case apart from a
	// last waypoint that has been destroyed.
	LastWaypointInChain = bLoops ? nullptr : Last;
	bChainLoops = bLoops;
	bChainCached = true;
}

// Walks the route until it ends or meets a waypoint already visited, and returns null for a loop.
// Each waypoint is asked once for its successor, so with a random strategy the result describes
// the one path drawn during this walk.
AAIWaypoint* AAIWaypoint::FindLastWaypointInChain(bool& bOutLoops)
{
	AAIWaypoint* Cached = nullptr;
	if (GetCachedChainEnd(Cached, bOutLoops))
	{
		return Cached;
	}
	TArray<AAIWaypoint*> Visited;
	AAIWaypoint* Walker = this;
	bOutLoops = false;
	while (Walker)
	{
		Visited.Add(Walker);
		AAIWaypoint* Next = Walker->GetNextWaypoint();
		if (!Next)
		{
			break;
		}
		// Any visited waypoint counts, not just the start: A to B to C and back to B is a loop
		// too. Without this test the walk would not end.
		if (Visited.Contains(Next))
		{
			bOutLoops = true;
			break;
		}
		Walker = Next;
	}
	AAIWaypoint* Last = bOutLoops ? nullptr : Walker;
	// All the waypoints on the walked path share the same end, so each gets the answer and a later
	// question to one of them can skip the walk.
	for (AAIWaypoint* Waypoint : Visited)
	{
		Waypoint->CacheChainEnd(Last, bOutLoops);
	}
	return Last;
}
