#pragma once

// UBTDecorator_BlackboardBase: a decorator on one blackboard key. While relevant it observes the
// key and asks the tree to look again when it changes.

#include "CoreMinimal.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "BehaviorTree/BTDecorator.h"

#include "BTDecorator_BlackboardBase.generated.h"

class UBlackboardComponent;

UCLASS(Abstract)
class UBTDecorator_BlackboardBase : public UBTDecorator
{
	GENERATED_BODY()

public:
	UBTDecorator_BlackboardBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	FName GetSelectedBlackboardKey() const { return BlackboardKey.SelectedKeyName; }

	// The observed key changed: a request from this decorator (its abort mode decides).
	virtual EBlackboardNotificationResult OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID);

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BlackboardKey;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
