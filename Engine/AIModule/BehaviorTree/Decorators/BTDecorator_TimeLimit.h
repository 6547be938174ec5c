/*
 * Declares a decorator that keeps its elapsed flag in node memory and its time limit as a setting
 * on the node. GetInstanceMemorySize states the room that InitializeMemory fills, and the runtime
 * methods cast the same bytes back to FBTTimeLimitMemory.
 */
#pragma once

// UBTDecorator_TimeLimit: its branch may run TimeLimit seconds; then the condition fails and the
// branch is aborted (the node aborts only itself).

#include "CoreMinimal.h"
#include "BehaviorTree/BTDecorator.h"

#include "BTDecorator_TimeLimit.generated.h"

struct FBTTimeLimitMemory
{
	// Set by TickNode at the limit and cleared on becoming relevant; the raw condition is its
	// negation.
	bool bElapsed = false;
};

UCLASS()
class UBTDecorator_TimeLimit : public UBTDecorator
{
	GENERATED_BODY()

public:
	UBTDecorator_TimeLimit(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Must match the struct that InitializeMemory constructs, or writes would pass the reserved
	// bytes.
	uint32 GetInstanceMemorySize() const override { return sizeof(FBTTimeLimitMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const override;
	FString GetStaticDescription() const override;
	void DescribeRuntimeValues(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTDescriptionVerbosity::Type Verbosity, TArray<FString>& Values) const override;

	// Read on becoming relevant, so a change during a run doesn't move the tick already scheduled.
	UPROPERTY(EditAnywhere, Category = "Decorator", meta = (ClampMin = "0.0"))
	float TimeLimit = 5.f;

protected:
	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
