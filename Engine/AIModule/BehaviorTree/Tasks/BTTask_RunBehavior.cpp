/*
 * Pushes BehaviorAsset onto the component as a new tree instance and stays in progress while it
 * runs.
 */
#include "BehaviorTree/Tasks/BTTask_RunBehavior.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

UBTTask_RunBehavior::UBTTask_RunBehavior(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Run Behavior");
}

EBTNodeResult::Type UBTTask_RunBehavior::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	// The null test comes first because PushInstance takes a reference; a missing asset or a
	// refused push fails the task at once.
	return BehaviorAsset != nullptr && OwnerComp.PushInstance(*BehaviorAsset) ? EBTNodeResult::InProgress : EBTNodeResult::Failed;
}

FString UBTTask_RunBehavior::GetStaticDescription() const
{
	return FString::Printf(TEXT("%s: %s"), *Super::GetStaticDescription(), *GetAIObjectName(BehaviorAsset));
}
