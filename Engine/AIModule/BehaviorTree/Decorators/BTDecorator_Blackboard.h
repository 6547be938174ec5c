#pragma once

// UBTDecorator_Blackboard: tests a blackboard key: set or not (basic keys), compared with
// IntValue or FloatValue (arithmetic keys), or with StringValue (text keys). NotifyObserver says
// whether every change of the value restarts the running branch or only a change of the result.

#include "CoreMinimal.h"
#include "BehaviorTree/Decorators/BTDecorator_BlackboardBase.h"
#include "Containers/EnumAsByte.h"

#include "BTDecorator_Blackboard.generated.h"

UCLASS()
class UBTDecorator_Blackboard : public UBTDecorator_BlackboardBase
{
	GENERATED_BODY()

public:
	UBTDecorator_Blackboard(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	FString GetStaticDescription() const override;
	void DescribeRuntimeValues(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTDescriptionVerbosity::Type Verbosity, TArray<FString>& Values) const override;
	EBlackboardNotificationResult OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID) override;

	// The test on Blackboard's value of the key.
	bool EvaluateOnBlackboard(const UBlackboardComponent& BlackboardComp) const;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	int32 IntValue = 0;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	float FloatValue = 0.f;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FString StringValue;

	// The test for the key's kind: the matching one of these three is used.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	TEnumAsByte<EBasicKeyOperation::Type> BasicOperation;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	TEnumAsByte<EArithmeticKeyOperation::Type> ArithmeticOperation;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	TEnumAsByte<ETextKeyOperation::Type> TextOperation;

	UPROPERTY(EditAnywhere, Category = "FlowControl")
	TEnumAsByte<EBTBlackboardRestart::Type> NotifyObserver;

protected:
	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;

	// The operation of the resolved key's kind.
	uint8 OperationType = 0;
};
