/*
 * Resolves the subtree once, when the AI's node instance is created, and pushes that choice on
 * execution.
 */
#include "BehaviorTree/Tasks/BTTask_RunBehaviorDynamic.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

UBTTask_RunBehaviorDynamic::UBTTask_RunBehaviorDynamic(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Run Behavior Dynamic");
	// BehaviorAsset is written at run time; on a shared node, one AI's choice would replace
	// another's.
	bCreateNodeInstance = true;
}

void UBTTask_RunBehaviorDynamic::OnInstanceCreated(UBehaviorTreeComponent& OwnerComp)
{
	Super::OnInstanceCreated(OwnerComp);
	UBehaviorTree* Injected = OwnerComp.GetDynamicSubtree(InjectionTag);
	// A tree injected for the tag wins over the default; with neither, ExecuteTask fails.
	BehaviorAsset = Injected != nullptr ? Injected : DefaultBehaviorAsset.Get();
}

// Only stores the choice: a subtree already pushed is untouched, and the next ExecuteTask uses the
// new one.
bool UBTTask_RunBehaviorDynamic::SetBehaviorAsset(UBehaviorTree* NewBehaviorAsset)
{
	if (BehaviorAsset == NewBehaviorAsset)
	{
		return false;
	}
	BehaviorAsset = NewBehaviorAsset;
	return true;
}

EBTNodeResult::Type UBTTask_RunBehaviorDynamic::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	return BehaviorAsset != nullptr && OwnerComp.PushInstance(*BehaviorAsset) ? EBTNodeResult::InProgress : EBTNodeResult::Failed;
}

FString UBTTask_RunBehaviorDynamic::GetStaticDescription() const
{
	return FString::Printf(TEXT("%s: %s (default %s)"), *Super::GetStaticDescription(), *InjectionTag.ToString(), *GetAIObjectName(DefaultBehaviorAsset));
}
