/*
 * Extends the engine's move-to with settings that come from the node or from blackboard keys, and
 * applies them to the pawn's movement component. StartMove records the running speed, calls
 * ApplySettings and then lets the base class issue the move; TickTask applies the settings again,
 * so a changed key takes effect during the move. Values that differ per AI sit in node memory,
 * where AdjustMoveRequest picks up the radius and filter. AbortTask and OnTaskFinished undo the
 * speed and style changes through RestoreMovement and stop the smooth move. While the waypoint
 * system is busy, StartMove succeeds without moving.
 */
#include "AI/BehaviorTree/BTT_MyMoveTo.h"

#include "AI/BaseAIController.h"
#include "AI/Navigation/MyFloatingPathFollowingComponent.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Pawn.h"
#include "NavigationSystem.h"
#include "NavFilters/NavigationQueryFilter.h"

#include <new>

namespace MyMoveToPrivate
{
FString EnumName(const UEnum* Enum, int64 Value)
{
	// With no enum object the bare number is shown, so the description still has a value.
	return Enum ? Enum->GetNameStringByValue(Value) : FString::FromInt(int32(Value));
}

FString KeyOr(const FBlackboardKeySelector& Key, const FString& Value)
{
	// Looks at the name alone, so the description shows a chosen key even before it has been
	// resolved.
	return Key.SelectedKeyName.IsNone() ? Value : Key.SelectedKeyName.ToString();
}

bool IsKeyed(const FBlackboardKeySelector& Key)
{
	// A name is not enough: the key must also have been resolved against the blackboard asset.
	// Otherwise the node's own value stays in force.
	return !Key.SelectedKeyName.IsNone() && Key.IsSet();
}
}

UBTT_MyMoveTo::UBTT_MyMoveTo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("My Move To");
	bNotifyTick = true;
	// OnTaskFinished is called only with this flag set; without it a finished move would leave the
	// slowed speed and the movement style on the pawn.
	bNotifyTaskFinished = true;
	BBAcceptableRadius.AddFloatFilter(this, TEXT("BBAcceptableRadius"));
	BBRadiusRandomDeviation.AddFloatFilter(this, TEXT("BBRadiusRandomDeviation"));
	BBOrientRotationToMovement.AddBoolFilter(this, TEXT("BBOrientRotationToMovement"));
	BBEnableCurveTurning.AddEnumFilter(this, TEXT("BBEnableCurveTurning"), StaticEnum<ESwitchWithDefault>());
	BBCurveTurningMultiplier.AddFloatFilter(this, TEXT("BBCurveTurningMultiplier"));
	BBMovementStyle.AddEnumFilter(this, TEXT("BBMovementStyle"), StaticEnum<EMovementStyle>());
	for (FBlackboardKeySelector* Key : {&BBAcceptableRadius, &BBRadiusRandomDeviation, &BBOrientRotationToMovement, &BBEnableCurveTurning,
			 &BBCurveTurningMultiplier, &BBMovementStyle})
	{
		// None means "use the node's value". Without this, resolving an empty selector would pick
		// the first key of a fitting type, and that key would override the node.
		Key->AllowNoneAsValue(true);
	}
}

void UBTT_MyMoveTo::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset == nullptr)
	{
		return;
	}
	for (FBlackboardKeySelector* Key : {&BBAcceptableRadius, &BBRadiusRandomDeviation, &BBOrientRotationToMovement, &BBEnableCurveTurning,
			 &BBCurveTurningMultiplier, &BBMovementStyle})
	{
		// This gives the selectors the IDs that ApplySettings reads by. An unresolved key fails
		// IsKeyed and would be ignored.
		Key->ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

void UBTT_MyMoveTo::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryInit /*InitType*/) const
{
	// Built once per memory block and not per run. The radius and filter start from the node, so
	// AdjustMoveRequest finds usable values even before ApplySettings has run.
	FBTMyMoveToTaskMemory* Memory = new (NodeMemory) FBTMyMoveToTaskMemory();
	Memory->AcceptableRadius = AcceptableRadius;
	Memory->FilterClass = FilterClass;
}

void UBTT_MyMoveTo::CleanupMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryClear /*CleanupType*/) const
{
	reinterpret_cast<FBTMyMoveToTaskMemory*>(NodeMemory)->~FBTMyMoveToTaskMemory();
}

ABaseAIController* UBTT_MyMoveTo::GetController(const UBehaviorTreeComponent& OwnerComp)
{
	ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	// A controller without a pawn counts as none, which is why StartMove and TickTask can use
	// GetPawn without a test of their own.
	return Controller && Controller->GetPawn() ? Controller : nullptr;
}

bool UBTT_MyMoveTo::IsWaypointSystemDriving(ABaseAIController& Controller)
{
	const UWaypointSystem* Waypoints = Controller.GetWaypointSystem();
	// A controller with no waypoint system is never held back; one that has it must be idle before
	// this task may move the pawn.
	return Waypoints && !Waypoints->IsIdle();
}

void UBTT_MyMoveTo::ApplySettings(UBehaviorTreeComponent& OwnerComp, FBTMyMoveToTaskMemory& Memory, ABaseAIController& Controller) const
{
	using namespace MyMoveToPrivate;
	// The node's values, overridden by the keys that are set; kept in locals so AIs sharing the
	// node share nothing.
	float Radius = AcceptableRadius;
	// The five values from here on follow one pattern with the radius: a key that is set wins, and
	// otherwise, or with no blackboard, the node's value stays.
	float Deviation = RadiusRandomDeviation;
	bool bOrient = bOrientRotationToMovement;
	ESwitchWithDefault CurveTurning = EnableCurveTurning;
	float CurveMultiplier = CurveTurningMultiplier;
	EMovementStyle Style = MovementStyle;
	if (const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		if (IsKeyed(BBAcceptableRadius))
		{
			Radius = Blackboard->GetValueAsFloat(BBAcceptableRadius.GetSelectedKeyID());
		}
		if (IsKeyed(BBRadiusRandomDeviation))
		{
			Deviation = Blackboard->GetValueAsFloat(BBRadiusRandomDeviation.GetSelectedKeyID());
		}
		if (IsKeyed(BBOrientRotationToMovement))
		{
			bOrient = Blackboard->GetValueAsBool(BBOrientRotationToMovement.GetSelectedKeyID());
		}
		if (IsKeyed(BBEnableCurveTurning))
		{
			CurveTurning = ESwitchWithDefault(Blackboard->GetValueAsEnum(BBEnableCurveTurning.GetSelectedKeyID()));
		}
		if (IsKeyed(BBCurveTurningMultiplier))
		{
			CurveMultiplier = Blackboard->GetValueAsFloat(BBCurveTurningMultiplier.GetSelectedKeyID());
		}
		if (IsKeyed(BBMovementStyle))
		{
			Style = EMovementStyle(Blackboard->GetValueAsEnum(BBMovementStyle.GetSelectedKeyID()));
		}
	}
	// Drawn around the authored (or keyed) radius each pass, so it never drifts.
	if (Deviation > 0.f)
	{
		const float Unit = FMath::FRand();
		// The draw becomes a factor from -1 to 1: radius 100, deviation 20 and a draw of 0.75 give
		// 110. The lower bound matters when the deviation exceeds the radius: 10 with a deviation
		// of 50 and a draw of 0 would give -40 and becomes 0.
		Radius = FMath::Max(0.f, Radius + (2.f * Unit - 1.f) * Deviation);
	}
	Memory.AcceptableRadius = Radius;

	APawn* Pawn = Controller.GetPawn();
	if (UBaseMovementComponent* Movement = Pawn ? Pawn->FindComponentByClass<UBaseMovementComponent>() : nullptr)
	{
		// With automatic orientation the flag is left alone here, and the controller is told at
		// the end of this method instead.
		if (!bAutoDeduceOrientRotationToMovement)
		{
			Movement->bOrientRotationToMovement = bOrient;
		}
		// Kept for RestoreMovement, which resets the style only if this task applied one.
		Memory.AppliedMovementStyle = int32(Style);
		if (Style != EMovementStyle::DEFAULT)
		{
			Movement->OverrideMovementStyle(Style, EMovementStyleChangeReason::CustomMovement);
		}
		// Comes after the style override, so both speeds are read with the new style in place. It
		// uses the radius drawn above, the same one that goes into the move request.
		SmoothMoveToBlackboardKey(&Controller, false, Movement->GetCurrentMaxSpeed(), ICommonMovementInterface::Execute_GetMaxSpeedUnmodified(Movement),
			BlackboardKey, bObserveBlackboardValue, -1.f, Radius);
		// DEFAULT leaves the component's own curve turning as it is. Any other value sets the
		// switch, and the multiplier is written only when turning is enabled.
		if (CurveTurning != ESwitchWithDefault::DEFAULT)
		{
			Movement->bEnableCurveTurning = CurveTurning == ESwitchWithDefault::ENABLE;
			if (CurveTurning == ESwitchWithDefault::ENABLE)
			{
				Movement->CurveTurningMultiplier = CurveMultiplier;
			}
		}
	}
	else if (UMyFloatingPawnMovement* Floating = Pawn ? Pawn->FindComponentByClass<UMyFloatingPawnMovement>() : nullptr)
	{
		FVector Goal = FVector::ZeroVector;
		const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
		// The type of the goal key picks the path: a vector key gives the goal and starts the
		// smooth move, while an object key only supplies the location of the actor's root. Only a
		// vector key can take the projected goal back further down.
		const bool bVectorKey = BlackboardKey.SelectedKeyType == UBlackboardKeyType_Vector::StaticClass();
		if (Blackboard && bVectorKey)
		{
			Goal = Blackboard->GetValueAsVector(BlackboardKey.GetSelectedKeyID());
			SmoothMoveToBlackboardKey(&Controller, false, 50.f, ICommonMovementInterface::Execute_GetMaxSpeedUnmodified(Floating), BlackboardKey,
				bObserveBlackboardValue, Floating->Deceleration, Radius);
		}
		else if (Blackboard && BlackboardKey.SelectedKeyType == UBlackboardKeyType_Object::StaticClass())
		{
			const AActor* Target = Cast<AActor>(Blackboard->GetValueAsObject(BlackboardKey.GetSelectedKeyID()));
			if (Target && Target->GetRootComponent())
			{
				Goal = Target->GetRootComponent()->GetComponentLocation();
			}
		}
		if (!bAutoDeduceOrientRotationToMovement)
		{
			Floating->bOrientRotationToMovement = bOrient;
		}
		Memory.AppliedMovementStyle = int32(Style);
		if (Style != EMovementStyle::DEFAULT)
		{
			Floating->OverrideMovementStyle(Style, EMovementStyleChangeReason::CustomMovement);
		}
		// AbortTask reads this to reset the velocity of a flying pawn, where another pawn keeps
		// its own.
		Memory.bFlyingMove = true;
		UMyFloatingPathFollowingComponent* Following = Cast<UMyFloatingPathFollowingComponent>(Controller.GetPathFollowingComponent());
		if (Following && bUsePathfinding)
		{
			// Takes the goal as read in this pass, before the projection below can change its
			// height.
			Following->StartHeightChange(Goal);
			// The movement component's filter replaces the node's, both for the projection below
			// and, through AdjustMoveRequest, for the move itself.
			Memory.FilterClass = Floating->FilterClass;
			if (bProjectPointToNavigation)
			{
				// Starts as the goal itself, so without navigation data or after a failed
				// projection the key gets back the value it already had.
				FVector Projected = Goal;
				UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(Controller.GetWorld());
				const ANavigationData* NavData = NavSys ? NavSys->GetNavDataForProps(Floating->GetNavAgentPropertiesRef()) : nullptr;
				if (NavData)
				{
					FNavLocation Location;
					if (NavSys->ProjectPointToNavigation(Goal, Location, Floating->QueryExtent, NavData,
							UNavigationQueryFilter::GetQueryFilter(*NavData, &Controller, Memory.FilterClass)))
					{
						Projected = Location.Location;
					}
				}
				if (UBlackboardComponent* Board = OwnerComp.GetBlackboardComponent(); Board && bVectorKey)
				{
					Board->SetValueAsVector(BlackboardKey.GetSelectedKeyID(), Projected);
				}
			}
		}
	}
	// Set on each pass, also for a pawn that has neither kind of movement component.
	Controller.bAutoDeduceOrientRotation = bAutoDeduceOrientRotationToMovement;
}

// Overrides the request with this AI's radius, which may be keyed or random, and not the node's
// shared one. Without a filter in memory, the filter already in the request stays.
void UBTT_MyMoveTo::AdjustMoveRequest(FAIMoveRequest& MoveReq, const uint8* NodeMemory) const
{
	const FBTMyMoveToTaskMemory* Memory = reinterpret_cast<const FBTMyMoveToTaskMemory*>(NodeMemory);
	MoveReq.SetAcceptanceRadius(Memory->AcceptableRadius);
	if (Memory->FilterClass != nullptr)
	{
		MoveReq.SetNavigationFilter(Memory->FilterClass);
	}
}

EBTNodeResult::Type UBTT_MyMoveTo::StartMove(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, ABaseAIController& Controller)
{
	FBTMyMoveToTaskMemory* Memory = reinterpret_cast<FBTMyMoveToTaskMemory*>(NodeMemory);
	Memory->bOnlyRequest = bOnlyRequest;
	Memory->AcceptableRadius = AcceptableRadius;
	if (const UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(Controller.GetPawn()->GetMovementComponent()))
	{
		// Must be read before TickTask starts to scale the speed. It also relies on the previous
		// move having restored the speed; a slowed value saved here would become the new full
		// speed.
		Memory->SavedMaxSpeedRunning = Movement->MaxSpeedRunning;
	}
	if (IsWaypointSystemDriving(Controller))
	{
		return EBTNodeResult::Succeeded;
	}
	// Must run before the base class issues the move, because it sets the radius, the filter and
	// possibly the goal key that the move uses.
	ApplySettings(OwnerComp, *Memory, Controller);
	return Super::ExecuteTask(OwnerComp, NodeMemory);
}

EBTNodeResult::Type UBTT_MyMoveTo::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	ABaseAIController* Controller = GetController(OwnerComp);
	return Controller ? StartMove(OwnerComp, NodeMemory, *Controller) : EBTNodeResult::Failed;
}

void UBTT_MyMoveTo::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	FBTMyMoveToTaskMemory* Memory = reinterpret_cast<FBTMyMoveToTaskMemory*>(NodeMemory);
	// The move was requested in StartMove, so the first tick reports success and does not wait for
	// arrival.
	if (Memory->bOnlyRequest)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
		return;
	}
	ABaseAIController* Controller = GetController(OwnerComp);
	if (bSlowDownNearFinish && Controller)
	{
		const APawn* Pawn = Controller->GetPawn();
		const FVector Location = Pawn->GetRootComponent() ? Pawn->GetRootComponent()->GetComponentLocation() : FVector::ZeroVector;
		// The squared radius is added: at the goal the speed stays a little above its end value.
		const double Distance = double(Memory->AcceptableRadius) * Memory->AcceptableRadius + FVector::DistSquared(Location, Memory->PreviousGoalLocation);
		const double Start = double(SlowDownStartDistance) * SlowDownStartDistance;
		UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(Pawn->GetMovementComponent());
		// Both sides are squared, so no root is needed. The multiplier is a divisor below, hence
		// the test for zero.
		if (Distance < Start && Movement && SlowDownMultiplier != 0.f)
		{
			const float Saved = Memory->SavedMaxSpeedRunning;
			const float End = Saved / SlowDownMultiplier;
			// The speed is worked out from the saved value and not the current one, so the ticks
			// do not compound. With radius 50, start distance 500 and the goal 150 away, the ratio
			// is 25000 / 250000 = 0.1; a saved 600 and a multiplier of 3 give an end speed of 200
			// and a result of 240. At the goal itself the result is 204.
			Movement->MaxSpeedRunning = float(Distance / Start) * (Saved - End) + End;
		}
	}
	// The settings are left as they are while the controller postpones path updates or the tree is
	// paused.
	if (Controller && !Controller->ShouldPostponePathUpdates() && !OwnerComp.IsPaused())
	{
		ApplySettings(OwnerComp, *Memory, *Controller);
	}
}

void UBTT_MyMoveTo::RestoreMovement(UBehaviorTreeComponent& OwnerComp, const FBTMyMoveToTaskMemory& Memory) const
{
	// Reached from AbortTask as well as OnTaskFinished, so one aborted move can pass here twice.
	// It writes fixed values only, and a second pass changes nothing more.
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UBaseMovementComponent* Movement = Pawn ? Cast<UBaseMovementComponent>(Pawn->GetMovementComponent()) : nullptr;
	if (Movement == nullptr)
	{
		return;
	}
	// Without the slow-down this task never touched the speed, and writing the saved value could
	// undo a change made elsewhere during the move.
	if (bSlowDownNearFinish)
	{
		Movement->MaxSpeedRunning = Memory.SavedMaxSpeedRunning;
	}
	if (Memory.AppliedMovementStyle != int32(EMovementStyle::DEFAULT))
	{
		Movement->OverrideMovementStyle(EMovementStyle::DEFAULT, EMovementStyleChangeReason::CustomMovement);
	}
}

EBTNodeResult::Type UBTT_MyMoveTo::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMyMoveToTaskMemory* Memory = reinterpret_cast<FBTMyMoveToTaskMemory*>(NodeMemory);
	RestoreMovement(OwnerComp, *Memory);
	AAIController* Controller = OwnerComp.GetAIOwner();
	if (UPathFollowingComponent* Following = Controller ? Controller->GetPathFollowingComponent() : nullptr)
	{
		// The request ID limits the abort to the move this task started, so a newer move by
		// someone else goes on.
		Following->AbortMove(OwnerComp, FPathFollowingResultFlags::None, Memory->MoveRequestID,
			Memory->bFlyingMove ? EPathFollowingVelocityMode::Reset : EPathFollowingVelocityMode::Keep);
		if (UMyFloatingPathFollowingComponent* Flying = Cast<UMyFloatingPathFollowingComponent>(Following))
		{
			Flying->ClearPathPoints();
			UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
			if (Blackboard && BlackboardKey.SelectedKeyType == UBlackboardKeyType_Vector::StaticClass())
			{
				// The goal key is moved to the vertical target of the path following component,
				// replacing the goal of the aborted move.
				Blackboard->SetValueAsVector(BlackboardKey.GetSelectedKeyID(), Flying->GetVerticalMoveTarget());
			}
		}
	}
	if (ABaseAIController* AI = Cast<ABaseAIController>(Controller))
	{
		StopSmoothMove(AI);
	}
	return EBTNodeResult::Aborted;
}

void UBTT_MyMoveTo::OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult)
{
	FBTMyMoveToTaskMemory* Memory = reinterpret_cast<FBTMyMoveToTaskMemory*>(NodeMemory);
	RestoreMovement(OwnerComp, *Memory);
	AAIController* Controller = OwnerComp.GetAIOwner();
	// The result is not looked at: with the flag set, the pawn is halted after a failed move as
	// well as after a successful one.
	if (bStopMovementAfterReachingDestination && Controller && Controller->GetPawn())
	{
		if (UPawnMovementComponent* Movement = Controller->GetPawn()->GetMovementComponent())
		{
			Movement->StopMovementImmediately();
		}
	}
	if (UMyFloatingPathFollowingComponent* Flying = Controller ? Cast<UMyFloatingPathFollowingComponent>(Controller->GetPathFollowingComponent()) : nullptr)
	{
		// Path points are dropped here too, so a move that ends without an abort leaves none
		// behind for the next one.
		Flying->ClearPathPoints();
	}
	if (ABaseAIController* AI = Cast<ABaseAIController>(Controller))
	{
		StopSmoothMove(AI);
	}
	Super::OnTaskFinished(OwnerComp, NodeMemory, TaskResult);
}

FString UBTT_MyMoveTo::GetStaticDescription() const
{
	using namespace MyMoveToPrivate;
	const FString Radius = KeyOr(BBAcceptableRadius, FString::SanitizeFloat(AcceptableRadius));
	// Stays empty with neither a key nor a positive value, so the radius stands alone; a radius of
	// 100 with a deviation of 20 reads "100.0 +- 20.0".
	FString Deviation;
	if (!BBRadiusRandomDeviation.SelectedKeyName.IsNone())
	{
		Deviation = FString::Printf(TEXT("+- %s"), *BBRadiusRandomDeviation.SelectedKeyName.ToString());
	}
	else if (RadiusRandomDeviation > 0.f)
	{
		Deviation = FString::Printf(TEXT("+- %s"), *FString::SanitizeFloat(RadiusRandomDeviation));
	}
	// A key name comes first, then AUTO, and only then the fixed flag, because the flag has no
	// effect while orientation is automatic.
	const FString Orient = KeyOr(BBOrientRotationToMovement,
		bAutoDeduceOrientRotationToMovement ? FString(TEXT("AUTO")) : FString(bOrientRotationToMovement ? TEXT("true") : TEXT("false")));
	const FString Curve = KeyOr(BBEnableCurveTurning, EnumName(StaticEnum<ESwitchWithDefault>(), int64(EnableCurveTurning)));
	FString Multiplier;
	// The multiplier gets a line if it has a key of its own or if turning is fixed to ENABLE on
	// the node. With the switch itself on a key and no multiplier key, the line is left out.
	if (!BBCurveTurningMultiplier.SelectedKeyName.IsNone())
	{
		Multiplier = FString::Printf(TEXT("\n CurveTurningMultiplier : %s "), *BBCurveTurningMultiplier.SelectedKeyName.ToString());
	}
	else if (BBEnableCurveTurning.SelectedKeyName.IsNone() && EnableCurveTurning == ESwitchWithDefault::ENABLE)
	{
		Multiplier = FString::Printf(TEXT("\n CurveTurningMultiplier : %s "), *FString::SanitizeFloat(CurveTurningMultiplier));
	}
	const FString Style = KeyOr(BBMovementStyle, EnumName(StaticEnum<EMovementStyle>(), int64(MovementStyle)));
	// Calls the description of UBTTaskNode directly and so skips the move-to classes in between,
	// whose own text about target and radius would otherwise appear as well.
	return FString::Printf(
		TEXT("%s:\n\n Target: %s \n AcceptanceRadius: %s %s \n OrientRotationToMovemenet : %s \n CalcCurveTurning : %s %s \n MovementStyle: %s \n OnlyRequest: %s"),
		*UBTTaskNode::GetStaticDescription(), *BlackboardKey.SelectedKeyName.ToString(), *Radius, *Deviation, *Orient, *Curve, *Multiplier, *Style,
		bOnlyRequest ? TEXT("true") : TEXT("false"));
}
