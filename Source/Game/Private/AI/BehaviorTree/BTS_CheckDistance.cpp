/*
 * Decides whether a target is close enough and writes the answer to a blackboard bool. Activation
 * builds the node memory, where the squared reach and, on request, the squared capsule radii stay
 * until the next activation. Each tick then finds the target's point again, measures from the
 * pawn's eye point and compares squared lengths, so no square root is needed. The tick relies on
 * activation having filled that memory first.
 */
#include "AI/BehaviorTree/BTS_CheckDistance.h"

#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Pawn.h"

UBTS_CheckDistance::UBTS_CheckDistance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyTick = true;
}

float UBTS_CheckDistance::GetSmallestCapsuleRadiusSq(const AActor* Actor)
{
	if (!Actor)
	{
		return 0.f;
	}
	TArray<UCapsuleComponent*> Capsules;
	Actor->GetComponents(Capsules);
	// Without capsules nothing is subtracted: the largest float would make every target close.
	if (Capsules.IsEmpty())
	{
		return 0.f;
	}
	float Smallest = TNumericLimits<float>::Max();
	for (const UCapsuleComponent* Capsule : Capsules)
	{
		// Only X and Y widen a capsule, so Z scale is ignored. The smaller of the two counts:
		// radius 40 at scale (1.5, 1, 2) gives 40, and 1600 once squared.
		const FVector Scale = Capsule->GetComponentScale();
		const float Radius = Capsule->GetUnscaledCapsuleRadius() * static_cast<float>(FMath::Min(Scale.X, Scale.Y));
		Smallest = FMath::Min(Smallest, Radius * Radius);
	}
	return Smallest;
}

void UBTS_CheckDistance::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTCheckDistanceMemory* Memory = new (NodeMemory) FBTCheckDistanceMemory();
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	// A positive Distance wins over the blackboard key. The default of -1 therefore selects the
	// key, and without a blackboard the reach is 0.
	const float Reach = Distance > 0.f ? Distance : (Blackboard ? Blackboard->GetValueAsFloat(BBDistance.SelectedKeyName) : 0.f);
	Memory->DistanceSq = Reach * Reach;
	// With the option off both radii keep their initial 0, and the subtraction in the tick changes
	// nothing.
	if (bCheckWithCapsules)
	{
		const AAIController* Controller = OwnerComp.GetAIOwner();
		Memory->OwnCapsuleRadiusSq = GetSmallestCapsuleRadiusSq(Controller ? Controller->GetPawn() : nullptr);
		const AActor* Target = Blackboard ? Cast<AActor>(Blackboard->GetValueAsObject(TargetCharacter.SelectedKeyName)) : nullptr;
		Memory->TargetCapsuleRadiusSq = GetSmallestCapsuleRadiusSq(Target);
	}
	if (UBlackboardComponent* Writable = OwnerComp.GetBlackboardComponent())
	{
		Writable->SetValueAsBool(CloseEnough.SelectedKeyName, false);
	}
}

void UBTS_CheckDistance::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	// The engine's tick is not asked for: this runs on every tree update.
	FBTCheckDistanceMemory* Memory = reinterpret_cast<FBTCheckDistanceMemory*>(NodeMemory);
	const AAIController* Controller = OwnerComp.GetAIOwner();
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Pawn || !Blackboard)
	{
		// Leaves the bool as last written, which is false if no tick has got past this point since
		// activation.
		return;
	}
	if (AActor* Target = Cast<AActor>(Blackboard->GetValueAsObject(TargetCharacter.SelectedKeyName)))
	{
		Memory->LastTargetLocation = UPawnFunctionLibrary::GetTargetPoint(Target, Pawn, true);
	}
	else
	{
		Memory->LastTargetLocation = Blackboard->GetValueAsVector(TargetCharacter.SelectedKeyName);
	}
	FVector Delta = Memory->LastTargetLocation - UPawnFunctionLibrary::GetEyePoint(Pawn);
	if (b2DCheck)
	{
		// Height is dropped before squaring. A target 300 ahead and 400 above gives 90000 instead
		// of 250000, so a reach of 350 (122500) covers it only in the 2D check.
		Delta.Z = 0.0;
	}
	const float Remaining = static_cast<float>(Delta.SizeSquared()) - Memory->TargetCapsuleRadiusSq - Memory->OwnCapsuleRadiusSq;
	Blackboard->SetValueAsBool(CloseEnough.SelectedKeyName, Memory->DistanceSq >= Remaining);
}
