/*
 * Keeps hand-built behaviour trees alive for one test and reads a task's result from the node that
 * is active. Make creates and roots the objects, MakeTree uses it to assemble a tree and remembers
 * its two wait nodes, Run starts the tree on the pawn's controller, and OutcomeOf compares the
 * active node with the task and those waits. A test therefore calls MakeTree, then Run, and asks
 * for the outcome afterwards.
 */
#pragma once

// The reference-point fixture with behaviour trees: a task under test runs first in
// Selector[Sequence[task, "Passed" wait], "Failed" wait], so the running node tells its outcome,
// with the services under test on the root. Trees use the AI's blackboard asset, as the pawns do.

#include "RefPointTestFixture.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "UObject/Package.h"

#include <initializer_list>

enum class ETaskOutcome : uint8
{
	Running,
	Succeeded,
	Failed,
	Other,
};

class FRefPointTreeTest : public FRefPointTest
{
protected:
	void TearDown() override
	{
		// Rooted objects are not garbage collected, so without this loop they would outlive the
		// test.
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
		Kept.Reset();
		FRefPointTest::TearDown();
	}

	template<class T>
	T* Make()
	{
		T* Object = NewObject<T>(GetTransientPackage());
		// Kept and the node members are plain pointers the garbage collector does not see; the
		// root flag is what keeps the object alive.
		Object->AddToRoot();
		Kept.Add(Object);
		return Object;
	}

	UBehaviorTree* MakeTree(UBTTaskNode* Task, std::initializer_list<UBTService*> Services = {})
	{
		Passed = Make<UBTTask_Wait>();
		// The wait is long so that the node is still active when the test looks; once it ended,
		// the tree would move on and the outcome would be lost.
		Passed->WaitTime = 1000.f;
		Failed = Make<UBTTask_Wait>();
		Failed->WaitTime = 1000.f;
		UBTComposite_Sequence* Sequence = Make<UBTComposite_Sequence>();
		Sequence->AddChild(Task);
		Sequence->AddChild(Passed);
		UBTComposite_Selector* Root = Make<UBTComposite_Selector>();
		Root->AddChild(Sequence);
		Root->AddChild(Failed);
		for (UBTService* Service : Services)
		{
			Root->AddService(Service);
		}
		UBehaviorTree* Tree = Make<UBehaviorTree>();
		Tree->RootNode = Root;
		Tree->BlackboardAsset = Blackboard;
		return Tree;
	}

	static UBehaviorTreeComponent* TreeOf(const APawn* Pawn)
	{
		const ABaseAIController* Controller = ControllerOf(Pawn);
		return Controller ? Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()) : nullptr;
	}

	static bool Run(APawn* Pawn, UBehaviorTree* Tree)
	{
		ABaseAIController* Controller = ControllerOf(Pawn);
		return Controller && Controller->RunBehaviorTree(Tree);
	}

	// Passed and Failed belong to the tree made last, so a pawn still running an earlier tree
	// reads as Other once its task has ended.
	ETaskOutcome OutcomeOf(const APawn* Pawn, const UBTTaskNode* Task) const
	{
		const UBehaviorTreeComponent* Comp = TreeOf(Pawn);
		const UBTNode* Active = Comp ? Comp->GetActiveNode() : nullptr;
		if (Active == Task)
		{
			return ETaskOutcome::Running;
		}
		if (Active == Passed)
		{
			return ETaskOutcome::Succeeded;
		}
		return Active == Failed ? ETaskOutcome::Failed : ETaskOutcome::Other;
	}

	// Needs a pawn whose controller has a tree containing Node, because the component is used
	// unchecked. T has to be the memory type of that node, as the cast verifies nothing.
	template<class T>
	static T* MemoryOf(const APawn* Pawn, UBTNode* Node)
	{
		UBehaviorTreeComponent* Comp = TreeOf(Pawn);
		return reinterpret_cast<T*>(Comp->GetNodeMemory(Node, Comp->FindInstanceContainingNode(Node)));
	}

	UBTTask_Wait* Passed = nullptr;
	UBTTask_Wait* Failed = nullptr;
	TArray<UObject*> Kept;
};
