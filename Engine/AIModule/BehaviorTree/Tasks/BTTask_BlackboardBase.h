#pragma once

// UBTTask_BlackboardBase: a task working on one blackboard key, resolved against the tree's
// blackboard when the asset is first run.

#include "CoreMinimal.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTTask_BlackboardBase.generated.h"

UCLASS(Abstract)
class UBTTask_BlackboardBase : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_BlackboardBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	FName GetSelectedBlackboardKey() const { return BlackboardKey.SelectedKeyName; }

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BlackboardKey;
};
