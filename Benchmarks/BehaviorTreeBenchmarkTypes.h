#pragma once

// A service for the behaviour tree frame benchmark: each tick writes the time it saw into a
// blackboard key, the kind of small work a game service does.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BehaviorTreeBenchmarkTypes.generated.h"

UCLASS()
class UBenchBTService : public UBTService
{
	GENERATED_BODY()

public:
	UBenchBTService(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;

	UPROPERTY()
	FBlackboardKeySelector Seen;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
