/*
 * Declares a timed task whose settings live on the node and whose countdown lives in per-AI node
 * memory, so AIs sharing the node wait independently.
 */
#pragma once

// UBTTask_Wait: waits WaitTime seconds (+- RandomDeviation), then succeeds.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTTask_Wait.generated.h"

// A plain float needs no constructor or destructor call; ExecuteTask writes it before TickTask
// first reads it.
struct FBTWaitTaskMemory
{
	float RemainingWaitTime = 0.f;
};

UCLASS()
class UBTTask_Wait : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_Wait(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTWaitTaskMemory); }
	FString GetStaticDescription() const override;
	void DescribeRuntimeValues(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTDescriptionVerbosity::Type Verbosity, TArray<FString>& Values) const override;

	UPROPERTY(EditAnywhere, Category = "Wait", meta = (ClampMin = "0.0"))
	float WaitTime = 5.f;

	// Largest offset either way from WaitTime; zero makes the wait exactly WaitTime.
	UPROPERTY(EditAnywhere, Category = "Wait", meta = (ClampMin = "0.0"))
	float RandomDeviation = 0.f;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
