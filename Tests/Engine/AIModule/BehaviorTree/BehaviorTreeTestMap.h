#pragma once

// A test world for behaviour trees: a floor with a wall and an unreachable island, a navigation
// mesh built from it, AI controllers with or without characters, and helpers that build trees
// and blackboards in code.

#include "CoreMinimal.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTreeTestTypes.h"
#include "TestWorld.h"

class ACharacter;

class FBehaviorTreeTestMap
{
public:
	// The island is 25 m away from the floor's centre; nothing leads there.
	static const FVector OnTheIsland;

	explicit FBehaviorTreeTestMap(bool bWithNavigation = false);
	~FBehaviorTreeTestMap();

	// A controller without a pawn (trees that do not move).
	AAIController* SpawnController();
	// A character standing at FeetLocation, possessed by a new controller.
	AAIController* SpawnControlledCharacter(const FVector& FeetLocation);

	// Runs Tree on Controller with Tree's blackboard (looped unless SingleRun).
	UBehaviorTreeComponent* Run(AAIController* Controller, UBehaviorTree* Tree, EBTExecutionMode::Type Mode = EBTExecutionMode::Looped);

	// A blackboard with Flag (bool), Count (int), Goal (vector), Target (object of actors).
	UBlackboardData* MakeBlackboard();
	UBehaviorTree* MakeTree(UBTCompositeNode* Root, UBlackboardData* Blackboard = nullptr);
	template<class T>
	T* MakeNode()
	{
		T* Node = NewObject<T>(GetTransientPackage());
		Keep(Node);
		return Node;
	}
	UBTTestTask* MakeTask(const TCHAR* Label, EBTNodeResult::Type Result = EBTNodeResult::Succeeded, float Duration = 0.f);

	// Labels the test tasks started, in order (the journal without its abort and finish entries).
	static FString Executed();

	FTestWorld World;

private:
	void Keep(UObject* Object);
	TArray<UObject*> Rooted;
};
