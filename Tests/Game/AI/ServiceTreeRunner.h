#pragma once

// Runs one service node on an AI controller inside a real tree: a sequence holding a long wait,
// with the service on the sequence, over a blackboard of the keys the shooting services read.
// Nodes and assets it makes stay rooted until it goes.

#include "AI/BehaviorTree/BTS_ThrowConditionCheck.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "GameFramework/Actor.h"
#include "Templates/Function.h"
#include "UObject/Package.h"

namespace ServiceTreeKeys
{
inline const FName Condition(TEXT("Condition"));
inline const FName CanShootRockets(TEXT("CanShootRockets"));
inline const FName RocketsRange(TEXT("RocketsRange"));
inline const FName RocketsCooldown(TEXT("RocketsCooldown"));
inline const FName Target(TEXT("Target"));
inline const FName SquaredDistance(TEXT("SquaredDistance"));
inline const FName SquaredRequired(TEXT("SquaredRequired"));
inline const FName TraceFree(TEXT("TraceFree"));
}

class FServiceTreeRunner
{
public:
	FServiceTreeRunner() = default;
	FServiceTreeRunner(const FServiceTreeRunner&) = delete;
	FServiceTreeRunner& operator=(const FServiceTreeRunner&) = delete;

	~FServiceTreeRunner()
	{
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
	}

	template<class T>
	T* Keep(T* Object)
	{
		Object->AddToRoot();
		Kept.Add(Object);
		return Object;
	}

	template<class T>
	T* MakeService()
	{
		return Keep(NewObject<T>(GetTransientPackage()));
	}

	// Runs Sequence[a long wait] carrying Service on Controller. Prepare fills the blackboard
	// before the service first becomes relevant.
	UBehaviorTreeComponent* Run(AAIController& Controller, UBTService* Service, TFunction<void(UBlackboardComponent&)> Prepare = nullptr)
	{
		using namespace ServiceTreeKeys;
		UBlackboardData* Board = Keep(NewObject<UBlackboardData>(GetTransientPackage()));
		for (const FName& Name : {Condition, CanShootRockets, TraceFree, FName(UBTS_ThrowConditionCheck::CanThrowTargetKey)})
		{
			Board->AddKey<UBlackboardKeyType_Bool>(Name);
		}
		for (const FName& Name : {RocketsRange, RocketsCooldown, SquaredDistance, SquaredRequired})
		{
			Board->AddKey<UBlackboardKeyType_Float>(Name);
		}
		// An actor key: the services that take an actor refuse a key of any object.
		Board->AddKey<UBlackboardKeyType_Object>(Target)->BaseClass = AActor::StaticClass();
		UBTTask_Wait* Wait = Keep(NewObject<UBTTask_Wait>(GetTransientPackage()));
		Wait->WaitTime = 1000.f;
		UBTComposite_Sequence* Root = Keep(NewObject<UBTComposite_Sequence>(GetTransientPackage()));
		Root->AddChild(Wait);
		Root->AddService(Service);
		UBehaviorTree* Tree = Keep(NewObject<UBehaviorTree>(GetTransientPackage()));
		Tree->RootNode = Root;
		Tree->BlackboardAsset = Board;
		UBlackboardComponent* BlackboardComp = nullptr;
		Controller.UseBlackboard(Board, BlackboardComp);
		Blackboard = BlackboardComp;
		if (Prepare && BlackboardComp)
		{
			Prepare(*BlackboardComp);
		}
		Controller.RunBehaviorTree(Tree);
		TreeComp = Cast<UBehaviorTreeComponent>(Controller.GetBrainComponent());
		return TreeComp;
	}

	template<class T>
	T* MemoryOf(UBTNode* Node) const
	{
		return reinterpret_cast<T*>(TreeComp->GetNodeMemory(Node, TreeComp->GetActiveInstanceIdx()));
	}

	// Runs frames through StepFrame until Service has ticked once more (its next tick is set
	// again); false when it did not within MaxFrames.
	bool StepUntilTicked(UBTService* Service, TFunctionRef<void()> StepFrame, int32 MaxFrames = 300) const
	{
		uint8* Memory = MemoryOf<uint8>(Service);
		float Before = Service->GetNextTickRemainingTime(Memory);
		for (int32 Frame = 0; Frame < MaxFrames; ++Frame)
		{
			StepFrame();
			const float Now = Service->GetNextTickRemainingTime(Memory);
			if (Now > Before)
			{
				return true;
			}
			Before = Now;
		}
		return false;
	}

	UBlackboardComponent* Blackboard = nullptr;
	UBehaviorTreeComponent* TreeComp = nullptr;

private:
	TArray<UObject*> Kept;
};
