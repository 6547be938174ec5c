/*
 * Evaluates a condition on one blackboard key and asks the behavior tree to reconsider when that
 * key changes. During asset initialization the base class resolves the key, and the operation
 * field matching the key's kind is copied into OperationType. Evaluation switches on the kind
 * again to cast that byte back to the enum it came from. The change handler requests a conditional
 * abort whose type depends on NotifyObserver.
 */
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "UObject/Class.h"

UBTDecorator_Blackboard::UBTDecorator_Blackboard(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Blackboard Based Condition");
	NotifyObserver = EBTBlackboardRestart::ResultChange;
	BasicOperation = EBasicKeyOperation::Set;
	ArithmeticOperation = EArithmeticKeyOperation::Equal;
	TextOperation = ETextKeyOperation::Equal;
}

void UBTDecorator_Blackboard::InitializeFromAsset(UBehaviorTree& Asset)
{
	// The base call resolves BlackboardKey, so it has to come before SelectedKeyType is read.
	Super::InitializeFromAsset(Asset);
	// The kind of test belongs to the key class, so the default object can answer without a
	// running blackboard.
	const UBlackboardKeyType* KeyCDO = BlackboardKey.SelectedKeyType != nullptr ? BlackboardKey.SelectedKeyType->GetDefaultObject<UBlackboardKeyType>() : nullptr;
	if (KeyCDO == nullptr)
	{
		return;
	}
	switch (KeyCDO->GetTestOperation())
	{
	case EBlackboardKeyOperation::Arithmetic: OperationType = ArithmeticOperation; break;
	case EBlackboardKeyOperation::Text: OperationType = TextOperation; break;
	default: OperationType = BasicOperation; break;
	}
}

bool UBTDecorator_Blackboard::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/) const
{
	const UBlackboardComponent* BlackboardComp = OwnerComp.GetBlackboardComponent();
	// Without a blackboard the raw condition is false.
	return BlackboardComp != nullptr && EvaluateOnBlackboard(*BlackboardComp);
}

bool UBTDecorator_Blackboard::EvaluateOnBlackboard(const UBlackboardComponent& BlackboardComp) const
{
	const UBlackboardKeyType* KeyType = BlackboardComp.GetKeyTypeObject(BlackboardKey.GetSelectedKeyID());
	const uint8* KeyMemory = BlackboardComp.GetKeyRawData(BlackboardKey.GetSelectedKeyID());
	// A key the component can't supply fails whichever operation is chosen, so even a test for
	// "not set" is false here.
	if (KeyType == nullptr || KeyMemory == nullptr)
	{
		return false;
	}
	// OperationType holds a value from one of three enums, and only the key's kind tells which.
	// The pairs here must stay the same as in InitializeFromAsset, or the byte would be read as a
	// different operation.
	switch (KeyType->GetTestOperation())
	{
	case EBlackboardKeyOperation::Basic:
		return KeyType->TestBasicOperation(KeyMemory, EBasicKeyOperation::Type(OperationType));
	case EBlackboardKeyOperation::Arithmetic:
		// Both numbers are passed, since the arithmetic kind alone doesn't say which of them the
		// key compares with.
		return KeyType->TestArithmeticOperation(KeyMemory, EArithmeticKeyOperation::Type(OperationType), IntValue, FloatValue);
	case EBlackboardKeyOperation::Text:
		return KeyType->TestTextOperation(KeyMemory, ETextKeyOperation::Type(OperationType), StringValue);
	default:
		return false;
	}
}

EBlackboardNotificationResult UBTDecorator_Blackboard::OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID)
{
	UBehaviorTreeComponent* BehaviorComp = Cast<UBehaviorTreeComponent>(Blackboard.GetBrainComponent());
	if (BehaviorComp == nullptr)
	{
		// With no behavior tree component behind the blackboard there is nothing to abort, so the
		// observer drops out.
		return EBlackboardNotificationResult::RemoveObserver;
	}
	if (BlackboardKey.GetSelectedKeyID() == ChangedKeyID)
	{
		// Value change restarts a passing running branch too; result change only acts on a flip.
		ConditionalFlowAbort(*BehaviorComp, NotifyObserver == EBTBlackboardRestart::ValueChange ? EBTDecoratorAbortRequest::ConditionPassing
																								 : EBTDecoratorAbortRequest::ConditionResultChanged);
	}
	return EBlackboardNotificationResult::ContinueObserving;
}

FString UBTDecorator_Blackboard::GetStaticDescription() const
{
	return FString::Printf(TEXT("%s: %s"), *Super::GetStaticDescription(), *BlackboardKey.SelectedKeyName.ToString());
}

void UBTDecorator_Blackboard::DescribeRuntimeValues(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTDescriptionVerbosity::Type Verbosity, TArray<FString>& Values) const
{
	Super::DescribeRuntimeValues(OwnerComp, NodeMemory, Verbosity, Values);
	if (const UBlackboardComponent* BlackboardComp = OwnerComp.GetBlackboardComponent())
	{
		// The test is run afresh for the description, so pass or fail belongs to the value as it
		// is now, before any inversion.
		Values.Add(FString::Printf(TEXT("value: %s (%s)"), *BlackboardComp->DescribeKeyValue(BlackboardKey.GetSelectedKeyID(), EBlackboardDescription::OnlyValue),
			EvaluateOnBlackboard(*BlackboardComp) ? TEXT("pass") : TEXT("fail")));
	}
}
