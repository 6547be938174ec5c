/*
 * Turns a pawn by setting a focus on its controller and then measuring, tick by tick, how far the
 * pawn has come round. ExecuteTask picks the kind of focus from the blackboard key's type and
 * records it in node memory; TickTask compares FacingDot with PrecisionDot until the pawn faces
 * the goal. Success and abort both go through ClearFocus, which needs that record to recognise the
 * task's own focus. The record belongs to one run, while PrecisionDot sits on the node and derives
 * from Precision.
 */
#include "BehaviorTree/Tasks/BTTask_RotateToFaceBBEntry.h"

#include "AIController.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"

#include <new>

namespace BTTaskRotateToFacePrivate
{
// A rotation goal is looked at through a point this far along it.
constexpr double RotationFocusDistance = 10000.0;
}

UBTTask_RotateToFaceBBEntry::UBTTask_RotateToFaceBBEntry(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Rotate to face BB entry");
	// TickTask is what ends a turn that ExecuteTask leaves in progress, so the node must ask for
	// ticks.
	bNotifyTick = true;
	// These three filters match the three key types ExecuteTask can handle; a key of another type
	// makes it fail.
	BlackboardKey.AddObjectFilter(this, TEXT("BlackboardKey"), AActor::StaticClass());
	BlackboardKey.AddVectorFilter(this, TEXT("BlackboardKey"));
	BlackboardKey.AddRotatorFilter(this, TEXT("BlackboardKey"));
}

void UBTTask_RotateToFaceBBEntry::PostInitProperties()
{
	Super::PostInitProperties();
	// Angles are compared as cosines, so a smaller angle means a larger value: 10 degrees gives
	// about 0.985, which a pawn 8 degrees off (0.990) passes and one 15 degrees off (0.966) does
	// not.
	PrecisionDot = FMath::Cos(FMath::DegreesToRadians(Precision));
}

void UBTTask_RotateToFaceBBEntry::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryInit /*InitType*/) const
{
	// Node memory arrives as raw bytes, so the struct with its weak pointer is constructed in
	// place; CleanupMemory runs the matching destructor.
	new (NodeMemory) FBTFocusMemory();
}

void UBTTask_RotateToFaceBBEntry::CleanupMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryClear /*CleanupType*/) const
{
	reinterpret_cast<FBTFocusMemory*>(NodeMemory)->~FBTFocusMemory();
}

// Measures against the controller's current focal point, not the goal stored in node memory, so
// the focus has to be set before the call. Without a pawn or a valid focal point it returns 1, the
// value for exact facing.
float UBTTask_RotateToFaceBBEntry::FacingDot(const UBehaviorTreeComponent& OwnerComp) const
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller != nullptr ? Controller->GetPawn() : nullptr;
	if (Pawn == nullptr)
	{
		return 1.f;
	}
	const FVector FocalPoint = Controller->GetFocalPoint();
	if (!FAISystem::IsValidLocation(FocalPoint))
	{
		return 1.f;
	}
	const FVector Forward = Pawn->GetActorForwardVector().GetSafeNormal2D();
	// Height is dropped on both vectors: a pawn looking along +X faces a goal at (100, 0, 500)
	// from the origin exactly. A goal straight above or below leaves a zero vector.
	const FVector ToGoal = (FocalPoint - Pawn->GetActorLocation()).GetSafeNormal2D();
	// Standing on the goal counts as facing it.
	return ToGoal.IsNearlyZero() ? 1.f : float(FVector::DotProduct(Forward, ToGoal));
}

EBTNodeResult::Type UBTTask_RotateToFaceBBEntry::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	using namespace BTTaskRotateToFacePrivate;
	AAIController* Controller = OwnerComp.GetAIOwner();
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	APawn* Pawn = Controller != nullptr ? Controller->GetPawn() : nullptr;
	if (Pawn == nullptr || Blackboard == nullptr)
	{
		return EBTNodeResult::Failed;
	}
	// Precision may have been loaded or edited since PostInitProperties ran, so the cosine is
	// taken again for this run.
	PrecisionDot = FMath::Cos(FMath::DegreesToRadians(Precision));
	FBTFocusMemory* Memory = reinterpret_cast<FBTFocusMemory*>(NodeMemory);
	*Memory = FBTFocusMemory();
	const FBlackboard::FKey KeyID = BlackboardKey.GetSelectedKeyID();
	if (Blackboard->IsKeyOfType<UBlackboardKeyType_Object>(KeyID))
	{
		AActor* Actor = Cast<AActor>(Blackboard->GetValue<UBlackboardKeyType_Object>(KeyID));
		// An empty key, or an object that is not an actor, fails before any focus is set.
		if (Actor == nullptr)
		{
			return EBTNodeResult::Failed;
		}
		Controller->SetFocus(Actor, EAIFocusPriority::Gameplay);
		// Held weakly, so the record does not keep the actor alive.
		Memory->FocusActorSet = Actor;
		Memory->bActorSet = true;
	}
	else if (Blackboard->IsKeyOfType<UBlackboardKeyType_Vector>(KeyID))
	{
		const FVector Location = Blackboard->GetValue<UBlackboardKeyType_Vector>(KeyID);
		if (!FAISystem::IsValidLocation(Location))
		{
			return EBTNodeResult::Failed;
		}
		Controller->SetFocalPoint(Location, EAIFocusPriority::Gameplay);
		Memory->FocusLocationSet = Location;
	}
	else if (Blackboard->IsKeyOfType<UBlackboardKeyType_Rotator>(KeyID))
	{
		const FRotator Rotation = Blackboard->GetValue<UBlackboardKeyType_Rotator>(KeyID);
		if (!FAISystem::IsValidRotation(Rotation))
		{
			return EBTNodeResult::Failed;
		}
		// A focus needs a point, so the rotation becomes one: a pawn at (100, 0, 0) with yaw 90
		// looks at (100, 10000, 0). The point is fixed here and does not shift if the pawn moves
		// during the turn.
		const FVector Location = Pawn->GetActorLocation() + Rotation.Vector() * RotationFocusDistance;
		Controller->SetFocalPoint(Location, EAIFocusPriority::Gameplay);
		Memory->FocusLocationSet = Location;
	}
	else
	{
		return EBTNodeResult::Failed;
	}
	// A pawn that already faces the goal finishes here without waiting for a tick.
	if (FacingDot(OwnerComp) >= PrecisionDot)
	{
		ClearFocus(OwnerComp, NodeMemory);
		return EBTNodeResult::Succeeded;
	}
	return EBTNodeResult::InProgress;
}

void UBTTask_RotateToFaceBBEntry::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	// Checked before FacingDot, whose result of 1 for a missing pawn would otherwise count as
	// success.
	if (Controller == nullptr || Controller->GetPawn() == nullptr)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	if (FacingDot(OwnerComp) >= PrecisionDot)
	{
		ClearFocus(OwnerComp, NodeMemory);
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

EBTNodeResult::Type UBTTask_RotateToFaceBBEntry::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	ClearFocus(OwnerComp, NodeMemory);
	return EBTNodeResult::Aborted;
}

// Compares the controller's focus at Gameplay priority with the record: the same actor for an
// actor goal, a nearly equal point otherwise. If other code has put a different goal there
// meanwhile, the two differ and nothing is cleared.
void UBTTask_RotateToFaceBBEntry::ClearFocus(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	const FBTFocusMemory* Memory = reinterpret_cast<const FBTFocusMemory*>(NodeMemory);
	if (Controller == nullptr)
	{
		return;
	}
	// Only the focus this task set; someone else's stays.
	const bool bOurs = Memory->bActorSet ? Controller->GetFocusActorForPriority(EAIFocusPriority::Gameplay) == Memory->FocusActorSet.Get()
										 : Controller->GetFocalPointForPriority(EAIFocusPriority::Gameplay).Equals(Memory->FocusLocationSet);
	if (bOurs)
	{
		Controller->ClearFocus(EAIFocusPriority::Gameplay);
	}
}

FString UBTTask_RotateToFaceBBEntry::GetStaticDescription() const
{
	return FString::Printf(TEXT("%s: %s (precision %.1f)"), *Super::GetStaticDescription(), *BlackboardKey.SelectedKeyName.ToString(), Precision);
}
