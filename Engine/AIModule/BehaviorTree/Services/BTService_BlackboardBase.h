#pragma once

// UBTService_BlackboardBase: a service working on one blackboard key, resolved against the
// tree's blackboard when the asset is first run.

#include "CoreMinimal.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "BehaviorTree/BTService.h"

#include "BTService_BlackboardBase.generated.h"

UCLASS(Abstract)
class UBTService_BlackboardBase : public UBTService
{
	GENERATED_BODY()

public:
	UBTService_BlackboardBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	FName GetSelectedBlackboardKey() const { return BlackboardKey.SelectedKeyName; }

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BlackboardKey;
};
