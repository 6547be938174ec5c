#pragma once

// A service for the behaviour tree frame benchmark: each tick writes the time it saw into a
// blackboard key, the kind of small work a game service does.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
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

// Every benchmark program reflects this header, so the bodies live here.
inline UBenchBTService::UBenchBTService(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Seen.AddFloatFilter(this, TEXT("Seen"));
}

inline void UBenchBTService::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset != nullptr)
	{
		Seen.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

inline void UBenchBTService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->SetValueAsFloat(Seen.GetSelectedKeyID(), Blackboard->GetValueAsFloat(Seen.GetSelectedKeyID()) + DeltaSeconds);
	}
}
