/*
 * Resolves the task's blackboard key when the node is initialized from its tree asset.
 */
#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"

UBTTask_BlackboardBase::UBTTask_BlackboardBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBTTask_BlackboardBase::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	// Without a blackboard asset the selector keeps the state it had.
	if (Asset.BlackboardAsset != nullptr)
	{
		BlackboardKey.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}
