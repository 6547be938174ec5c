/*
 * Keeps the configured keys and trace channel on the shared node, while the pawn of each running
 * AI sits in separate node memory.
 */
#pragma once

// UBTS_LineTraceToTarget: writes whether the line from the pawn to a blackboard actor is free of
// blocking hits on a trace channel.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "Engine/EngineTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_LineTraceToTarget.generated.h"

class APawn;

struct FBTLineTraceToTargetMemory
{
	// Weak, so a pawn destroyed while the branch runs reads as null and the tick reports a blocked
	// line.
	TWeakObjectPtr<APawn> Pawn;
};

UCLASS()
class UBTS_LineTraceToTarget : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_LineTraceToTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTargetKey;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTraceSucceeded;

	// Only objects that block this channel count as obstacles; those that ignore or merely overlap
	// it let the line through.
	UPROPERTY(EditAnywhere, Category = "Trace")
	TEnumAsByte<ECollisionChannel> TraceChannel = ECC_Visibility;

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	// Must cover the whole struct, because activation constructs it in the memory reserved with
	// this size.
	uint32 GetInstanceMemorySize() const override { return sizeof(FBTLineTraceToTargetMemory); }

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
