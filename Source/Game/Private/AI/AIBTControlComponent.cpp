/*
 * Runs a behaviour tree on the AI controller that owns the component and tells the tree, through a
 * blackboard flag, whether the AI is active. A start goes through RunBehaviorTree, which runs the
 * asset, injects the state subtrees and ends in ActivateBT. Once the tree runs, Activate restarts
 * its logic and raises the flag, while Deactivate just lowers it. Without a controller as owner no
 * tree is started.
 */
#include "AI/AIBTControlComponent.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Engine/World.h"

namespace AIBTControlComponentPrivate
{
const FName ActivationStateKey(TEXT("ActivationState"));
}

UAIBTControlComponent::UAIBTControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = false;
	bWantsInitializeComponent = true;
}

void UAIBTControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerController = Cast<AAIController>(GetOwner());
	// The class default object has no owner, so both pointers stay null there; the methods below
	// check for that.
	BehaviorTreeComponent = OwnerController ? Cast<UBehaviorTreeComponent>(OwnerController->GetBrainComponent()) : nullptr;
}

UBehaviorTreeComponent* UAIBTControlComponent::GetBehaviorTreeComponent() const
{
	if (UBehaviorTreeComponent* Cached = BehaviorTreeComponent.Get())
	{
		return Cached;
	}
	// The controller makes its brain when it first runs a tree.
	return OwnerController ? Cast<UBehaviorTreeComponent>(OwnerController->GetBrainComponent()) : nullptr;
}

bool UAIBTControlComponent::IsTreeRunning() const
{
	const UBehaviorTreeComponent* Tree = GetBehaviorTreeComponent();
	return Tree && Tree->IsRunning();
}

void UAIBTControlComponent::ConnectToPawn(APawn* /*Pawn*/)
{
	if (BehaviorTreeAsset)
	{
		RunBehaviorTree();
	}
}

void UAIBTControlComponent::RunBehaviorTree()
{
	const UWorld* World = GetWorld();
	if (!World || !World->IsGameWorld() || !OwnerController || !BehaviorTreeAsset)
	{
		return;
	}
	UBlackboardData* TreeBlackboard = BehaviorTreeAsset->BlackboardAsset;
	if (BlackboardAsset)
	{
		// The tree asset can be shared by several controllers, so the override lasts only for this
		// start and is put back at the end. A return added in between would leave it on the asset.
		BehaviorTreeAsset->BlackboardAsset = BlackboardAsset;
	}
	OwnerController->RunBehaviorTree(BehaviorTreeAsset);
	BehaviorTreeComponent = Cast<UBehaviorTreeComponent>(OwnerController->GetBrainComponent());
	// The subtrees go in before the restart in ActivateBT, so the tree begins that run with them.
	InitSubtrees();
	ActivateBT();
	if (BlackboardAsset)
	{
		BehaviorTreeAsset->BlackboardAsset = TreeBlackboard;
	}
}

void UAIBTControlComponent::InitSubtrees()
{
	UBehaviorTreeComponent* Tree = GetBehaviorTreeComponent();
	if (!Tree)
	{
		return;
	}
	const TPair<const TObjectPtr<UBehaviorTree>*, const TCHAR*> Subtrees[] = {
		{&AISpecificBT.IdleBT, TEXT("Idle")},
		{&AISpecificBT.AlertBT, TEXT("Alert")},
		{&AISpecificBT.AwareBT, TEXT("Aware")},
		{&AISpecificBT.IntriguedBT, TEXT("Intrigued")},
		{&AISpecificBT.AggresiveBT, TEXT("Aggresive")},
		{&AISpecificBT.FleeingBT, TEXT("Fleeing")},
		{&AISpecificBT.DeadBT, TEXT("Dead")},
	};
	for (const auto& [Asset, TagName] : Subtrees)
	{
		// An empty slot leaves the tree with whatever subtree it already has for that tag.
		if (*Asset)
		{
			Tree->SetDynamicSubtree(FGameplayTag::RequestGameplayTag(FName(TagName)), *Asset);
		}
	}
}

void UAIBTControlComponent::ActivateBT()
{
	if (UBehaviorTreeComponent* Tree = GetBehaviorTreeComponent())
	{
		Tree->RestartLogic();
	}
	if (UBlackboardComponent* BB = OwnerController ? OwnerController->GetBlackboardComponent() : nullptr)
	{
		BB->SetValueAsBool(AIBTControlComponentPrivate::ActivationStateKey, true);
	}
	OnBehaviorTreeActivated.Broadcast();
}

void UAIBTControlComponent::DeactivateBT()
{
	// The tree itself keeps running with the flag off. A later Activate therefore finds it running
	// and restarts its logic instead of running the asset again.
	if (UBlackboardComponent* BB = OwnerController ? OwnerController->GetBlackboardComponent() : nullptr)
	{
		BB->SetValueAsBool(AIBTControlComponentPrivate::ActivationStateKey, false);
	}
}

void UAIBTControlComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	if (IsTreeRunning())
	{
		ActivateBT();
	}
	else
	{
		RunBehaviorTree();
	}
}

void UAIBTControlComponent::Deactivate()
{
	Super::Deactivate();
	if (IsTreeRunning())
	{
		DeactivateBT();
	}
}

void UAIBTControlComponent::DynamicallyModifySubtree(FGameplayTag InjectTag, UBehaviorTree* BehaviorAsset)
{
	if (UBehaviorTreeComponent* Tree = GetBehaviorTreeComponent())
	{
		Tree->SetDynamicSubtree(InjectTag, BehaviorAsset);
	}
}
