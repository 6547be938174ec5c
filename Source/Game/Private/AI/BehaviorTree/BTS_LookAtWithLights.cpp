/*
 * Steers the lights through the controller's scanning interface, choosing on a tick between a
 * blackboard location and a reset. The start of the branch caches the controller, its interface
 * and the blackboard in node memory; the tick compares the target component's visual attention
 * with the minimum the interface asks for. The end of the branch resets the lights with the
 * opposite argument to the tick's.
 */
#include "AI/BehaviorTree/BTS_LookAtWithLights.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/ScanningInterface.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"

namespace BTSLookAtWithLightsPrivate
{
bool IsValidLocation(const FVector& Location)
{
	// A cleared vector key reads as MAX_FLT on each axis, which the strict comparison rejects. NaN
	// fails both comparisons and is rejected too.
	const auto Inside = [](double Value) { return Value > -double(MAX_FLT) && Value < double(MAX_FLT); };
	return Inside(Location.X) && Inside(Location.Y) && Inside(Location.Z);
}
} // namespace BTSLookAtWithLightsPrivate

UBTS_LookAtWithLights::UBTS_LookAtWithLights(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_LookAtWithLights::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTLookAtWithLightsMemory* Memory = reinterpret_cast<FBTLookAtWithLightsMemory*>(NodeMemory);
	Memory->Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	// Null when the controller does not implement the interface; the tick then leaves the lights
	// alone.
	Memory->Scanning = Cast<IScanningInterface>(Memory->Controller);
	Memory->Blackboard = OwnerComp.GetBlackboardComponent();
}

void UBTS_LookAtWithLights::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const FBTLookAtWithLightsMemory* Memory = reinterpret_cast<FBTLookAtWithLightsMemory*>(NodeMemory);
	// The interface pointer cannot be passed to IsValid itself, so the controller it was cast from
	// is checked in its place.
	IScanningInterface* Scanning = IsValid(Memory->Controller) ? Memory->Scanning : nullptr;
	if (!Scanning || !Memory->Blackboard)
	{
		Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
		return;
	}
	// Not now: asked again on the next update.
	if (!Scanning->CanScan())
	{
		// Skips the base tick, so no new interval is scheduled and the wait does not grow by one.
		return;
	}
	const FVector Location = Memory->Blackboard->GetValueAsVector(AlertVisualLocationKey);
	const UAITargetsComponent* Targets = Memory->Controller->AITargetsComponent;
	// Without a targets component the attention is 0. An attention equal to the minimum is enough
	// to hold the lights on the location.
	const float Attention = Targets ? Targets->GetVisualAttention() : 0.f;
	if (BTSLookAtWithLightsPrivate::IsValidLocation(Location) && Attention >= Scanning->GetMinVisualAttentionToAbortScanning())
	{
		Scanning->LookAtLightsLocation(Location);
	}
	else
	{
		Scanning->ResetLightsLookAt(true);
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}

void UBTS_LookAtWithLights::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const FBTLookAtWithLightsMemory* Memory = reinterpret_cast<FBTLookAtWithLightsMemory*>(NodeMemory);
	if (IsValid(Memory->Controller) && Memory->Scanning && Memory->Controller->GetPawn())
	{
		Memory->Scanning->ResetLightsLookAt(false);
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}
