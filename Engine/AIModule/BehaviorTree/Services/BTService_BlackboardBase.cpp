/*
 * Resolves the service's blackboard key when the node is initialized from its tree asset.
 */
#include "BehaviorTree/Services/BTService_BlackboardBase.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"

UBTService_BlackboardBase::UBTService_BlackboardBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBTService_BlackboardBase::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	// Without a blackboard asset the selector keeps the state it had.
	if (Asset.BlackboardAsset != nullptr)
	{
		BlackboardKey.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}
