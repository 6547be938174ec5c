/*
 * Tests each tick whether something blocks the straight line between the pawn and a blackboard
 * actor. Key names are resolved to IDs when the tree asset loads, activation stores the pawn in
 * node memory, and the tick traces between the two root components and writes the result.
 */
#include "AI/BehaviorTree/BTS_LineTraceToTarget.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "CollisionQueryParams.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

UBTS_LineTraceToTarget::UBTS_LineTraceToTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyTick = true;
}

void UBTS_LineTraceToTarget::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		// The tick checks IsSet and reads by ID, so without this step neither key would be usable.
		BBTargetKey.ResolveSelectedKey(*Asset.BlackboardAsset);
		BBTraceSucceeded.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

void UBTS_LineTraceToTarget::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTLineTraceToTargetMemory* Memory = new (NodeMemory) FBTLineTraceToTargetMemory();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	Memory->Pawn = Controller ? Controller->GetPawn() : nullptr;
}

void UBTS_LineTraceToTarget::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const FBTLineTraceToTargetMemory* Memory = reinterpret_cast<FBTLineTraceToTargetMemory*>(NodeMemory);
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	const AActor* Target = Blackboard && BBTargetKey.IsSet() ? Cast<AActor>(Blackboard->GetValueAsObject(BBTargetKey.GetSelectedKeyID())) : nullptr;
	const APawn* Pawn = Memory->Pawn.Get();
	// Starts as false so that a missing target, pawn or world is reported as no clear line instead
	// of leaving an old true behind.
	bool bFree = false;
	if (Target && Pawn && Pawn->GetWorld())
	{
		FCollisionQueryParams Params;
		// Both ends lie inside their actors, so without these exclusions the pawn's or the
		// target's own collision could block the trace.
		Params.AddIgnoredActor(Pawn);
		Params.AddIgnoredActor(Target);
		const USceneComponent* From = Pawn->GetRootComponent();
		const USceneComponent* To = Target->GetRootComponent();
		FHitResult Hit;
		// The trace returns true on a blocking hit, hence the negation: an empty line means
		// success. An actor without a root component is taken to be at the world origin.
		bFree = !Pawn->GetWorld()->LineTraceSingleByChannel(Hit, From ? From->GetComponentLocation() : FVector::ZeroVector,
			To ? To->GetComponentLocation() : FVector::ZeroVector, TraceChannel, Params);
	}
	if (Blackboard && BBTraceSucceeded.IsSet())
	{
		Blackboard->SetValueAsBool(BBTraceSucceeded.GetSelectedKeyID(), bFree);
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
