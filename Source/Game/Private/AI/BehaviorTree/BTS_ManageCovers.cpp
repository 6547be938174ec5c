/*
 * Checks on a tick whether the AI may keep its reference point, and releases it if not. The start
 * of the branch finds the pawn's cover component and the threats manager and holds both weakly, so
 * either may vanish while the branch runs. ShouldRelease makes the decision from threats,
 * hostiles, the player and the cover area, in that order, and writes its side results to the
 * blackboard; TickNode carries out the release. The end of the branch hands back a point still
 * held.
 */
#include "AI/BehaviorTree/BTS_ManageCovers.h"

#include "AI/BaseAIController.h"
#include "AI/BehaviorTree/ReferencePointTaskUtils.h"
#include "AI/CanShootResult.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/Perception/AIThreatsManager.h"
#include "AI/ReferencePoints/ForceReleaseRefPointReason.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

const FName UBTS_ManageCovers::UsePseudoCoverOnlyKey(TEXT("UsePseudoCoverOnly"));
const FName UBTS_ManageCovers::BlockedFireReasonKey(TEXT("BlockedFireReason"));

namespace ManageCoversPrivate
{
FVector RootLocation(const AActor* Actor)
{
	// An actor that is null or has no root component counts as standing at the world origin.
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}
}

UBTS_ManageCovers::UBTS_ManageCovers(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_ManageCovers::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	// Node memory is raw bytes, so the weak pointers are constructed in place before anything is
	// assigned to them.
	FBTManageCoversMemory* Memory = new (NodeMemory) FBTManageCoversMemory();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	Memory->CoverComponent = GetComponentByNameOrClass<UCoverComponent>(Controller ? Controller->GetPawn() : nullptr);
	Memory->ThreatsManager = UPawnFunctionLibrary::GetAIThreatsManager(OwnerComp.GetWorld());
}

void UBTS_ManageCovers::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const FBTManageCoversMemory* Memory = reinterpret_cast<FBTManageCoversMemory*>(NodeMemory);
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	UCoverComponent* Cover = Memory->CoverComponent.Get();
	// Without a pawn or a cover component there is nothing to hand back through.
	if (Controller && Controller->GetPawn() && Cover)
	{
		ReferencePointTaskUtils::ReleaseHeldPoint(Controller, *Cover);
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}

bool UBTS_ManageCovers::ShouldRelease(UBehaviorTreeComponent& OwnerComp, const FBTManageCoversMemory& Memory, UCoverComponent& Cover)
{
	using namespace ManageCoversPrivate;
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	const FVector PawnLocation = RootLocation(Pawn);
	// Distances are compared squared, so the fractions below apply to the square: with a minimum
	// of 1000, 0.5 means about 707, 0.4 about 632 and 0.2 about 447.
	const double MinDistanceSquared = FMath::Square(static_cast<double>(Cover.MinDistanceToHostile));

	if (const UAIThreatsManager* Threats = Memory.ThreatsManager.Get(); Threats && Threats->IsLocationInAnyThreat(PawnLocation))
	{
		// Leaves UsePseudoCoverOnly as it is; that key is set only when a hostile is too close.
		return true;
	}
	// A hostile at the minimum distance is already too close.
	auto TooClose = [&](const AActor* Hostile)
	{
		if (Hostile && FVector::DistSquared(RootLocation(Hostile), PawnLocation) <= MinDistanceSquared)
		{
			if (Blackboard)
			{
				Blackboard->SetValueAsBool(UsePseudoCoverOnlyKey, true);
			}
			return true;
		}
		return false;
	};
	if (const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr)
	{
		// Aggressors and known targets are separate lists, so a hostile found in either one is
		// enough. Weak pointers that have gone null are passed over by TooClose.
		for (const TWeakObjectPtr<APawn>& Aggressor : Targets->GetAggressors())
		{
			if (TooClose(Aggressor.Get()))
			{
				return true;
			}
		}
		for (const FTargetInfo& Record : Targets->GetTargets())
		{
			if (TooClose(Record.Target.Get()))
			{
				return true;
			}
		}
	}
	AReferencePointOnMap* Point = Cover.GetReferencePoint();
	const APlayerController* Player = OwnerComp.GetWorld() ? OwnerComp.GetWorld()->GetFirstPlayerController() : nullptr;
	// Matters only on the way to the point: once the pawn is in it, a near player no longer costs
	// the AI its cover here.
	if (const APawn* PlayerPawn = Player ? Player->GetPawn() : nullptr; PlayerPawn && !Cover.bIsInReferencePoint)
	{
		const FVector PlayerLocation = RootLocation(PlayerPawn);
		// Both must hold: the player is near the pawn and, by a tighter limit, near the point.
		// With a minimum of 1000, a player 700 from the pawn and 600 from the point forces a
		// release; at 650 from the point he does not.
		if (FVector::DistSquared(PawnLocation, PlayerLocation) <= 0.5 * MinDistanceSquared &&
			FVector::DistSquared(RootLocation(Point), PlayerLocation) <= 0.4 * MinDistanceSquared)
		{
			return true;
		}
	}
	if (const ACover* AsCover = Cast<ACover>(Point))
	{
		const TArray<AActor*>& Inside = AsCover->GetActorsInCoverArea();
		// Others in the area count only while this pawn is not among them and is already close to
		// the cover.
		if (!Inside.IsEmpty() && !Inside.Contains(Pawn) && FVector::DistSquared(PawnLocation, RootLocation(AsCover)) <= 0.2 * MinDistanceSquared)
		{
			return true;
		}
	}
	if (Point && Blackboard && !Point->IsTargetInAnyCone(Controller ? Controller->GetTargetCharacter() : nullptr, false))
	{
		// Reached only when the cover is kept, so a release does not write a reason for blocked
		// fire.
		Blackboard->SetValueAsEnum(BlockedFireReasonKey, static_cast<uint8>(ECanShootResult::TargetNotInCone));
	}
	return false;
}

void UBTS_ManageCovers::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const FBTManageCoversMemory* Memory = reinterpret_cast<FBTManageCoversMemory*>(NodeMemory);
	UCoverComponent* Cover = Memory->CoverComponent.Get();
	if (Cover && Cover->HasReferencePoint() && ShouldRelease(OwnerComp, *Memory, *Cover))
	{
		const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
		// A point that is already being left, or a controller that has a current waypoint, is not
		// forced to release.
		if (Cover->HasReferencePoint() && !Cover->IsLeaveCoverRequest() && !ReferencePointTaskUtils::HasCurrentWaypoint(Controller))
		{
			Cover->ForceReleaseReferencePoint(true, EForceReleaseRefPointReason::REF_POINT_EXPOSED);
		}
		// Dropped even when the release above was skipped, so the AI does not keep a request for a
		// cover judged unfit.
		if (Cover->HasRequestedLocation())
		{
			Cover->ClearRequestedLocation();
		}
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
