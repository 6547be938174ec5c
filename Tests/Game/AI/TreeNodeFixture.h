#pragma once

// The AI pawn suite's fixture for single tree nodes: real trees built in code on an AI pawn's
// controller, with blackboards of the keys a test names, kept alive for the test.

#include "AIPawnFixture.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Templates/Function.h"
#include "UObject/Package.h"

#include <initializer_list>

struct FTreeNodeTestKeys
{
	std::initializer_list<const TCHAR*> Bools = {};
	std::initializer_list<const TCHAR*> Floats = {};
	std::initializer_list<const TCHAR*> Ints = {};
	std::initializer_list<const TCHAR*> Objects = {};
	std::initializer_list<const TCHAR*> Vectors = {};
};

class FTreeNodeTest : public FAIPawnTest
{
protected:
	void TearDown() override
	{
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
		Kept.Reset();
		FAIPawnTest::TearDown();
	}

	template<class T>
	T* Keep(T* Object)
	{
		Object->AddToRoot();
		Kept.Add(Object);
		return Object;
	}

	template<class T>
	T* MakeNode()
	{
		return Keep(NewObject<T>(GetTransientPackage()));
	}

	UBlackboardData* MakeBoard(const FTreeNodeTestKeys& Keys)
	{
		UBlackboardData* Board = Keep(NewObject<UBlackboardData>(GetTransientPackage()));
		for (const TCHAR* Name : Keys.Bools)
		{
			Board->AddKey<UBlackboardKeyType_Bool>(Name);
		}
		for (const TCHAR* Name : Keys.Floats)
		{
			Board->AddKey<UBlackboardKeyType_Float>(Name);
		}
		for (const TCHAR* Name : Keys.Ints)
		{
			Board->AddKey<UBlackboardKeyType_Int>(Name);
		}
		for (const TCHAR* Name : Keys.Objects)
		{
			Board->AddKey<UBlackboardKeyType_Object>(Name);
		}
		for (const TCHAR* Name : Keys.Vectors)
		{
			Board->AddKey<UBlackboardKeyType_Vector>(Name);
		}
		return Board;
	}

	// An AI pawn that stays where it is put: no falling, no turning after its controller.
	template<class T = AAIPawnTestCharacter>
	T* SpawnStillAI(EAITeamIdByType Team, const FVector& Location = FVector(500.0, 0.0, 100.0), UClass* ControllerClass = AAIPawnTestController::StaticClass())
	{
		T* Pawn = SpawnAI<T>(Team, Location, ControllerClass);
		if (Pawn)
		{
			Pawn->GetCharacterMovement()->DisableMovement();
			Pawn->bUseControllerRotationYaw = false;
			Pawn->GetCharacterMovement()->bOrientRotationToMovement = false;
		}
		return Pawn;
	}

	// A wait long enough never to end within a test.
	UBTTask_Wait* MakeLongWait()
	{
		UBTTask_Wait* Wait = MakeNode<UBTTask_Wait>();
		Wait->WaitTime = 1000.f;
		return Wait;
	}

	// Runs a sequence of Tasks (a long wait when empty) carrying Services on Controller's pawn;
	// Prepare fills the blackboard first. Returns the tree component.
	UBehaviorTreeComponent* Run(ABaseAIController* Controller, UBlackboardData* Board, std::initializer_list<UBTTaskNode*> Tasks,
		std::initializer_list<UBTService*> Services = {}, TFunction<void(UBlackboardComponent&)> Prepare = nullptr)
	{
		UBTComposite_Sequence* Root = MakeNode<UBTComposite_Sequence>();
		for (UBTTaskNode* Task : Tasks)
		{
			Root->AddChild(Task);
		}
		if (Tasks.size() == 0)
		{
			Root->AddChild(MakeLongWait());
		}
		return Start(Controller, Board, Root, Services, Prepare);
	}

	// Runs Root carrying Services on Controller's pawn; Prepare fills the blackboard first.
	UBehaviorTreeComponent* Start(ABaseAIController* Controller, UBlackboardData* Board, UBTCompositeNode* Root,
		std::initializer_list<UBTService*> Services, const TFunction<void(UBlackboardComponent&)>& Prepare)
	{
		for (UBTService* Service : Services)
		{
			Root->AddService(Service);
		}
		UBehaviorTree* Tree = Keep(NewObject<UBehaviorTree>(GetTransientPackage()));
		Tree->RootNode = Root;
		Tree->BlackboardAsset = Board;
		UBlackboardComponent* BlackboardComp = nullptr;
		Controller->UseBlackboard(Board, BlackboardComp);
		if (Prepare && BlackboardComp)
		{
			Prepare(*BlackboardComp);
		}
		Controller->RunBehaviorTree(Tree);
		return Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent());
	}

	// A task run so that its result shows in the tree: Selector[Sequence[Task, success wait],
	// failure wait].
	struct FTaskProbe
	{
		UBehaviorTreeComponent* Tree = nullptr;
		const UBTNode* Task = nullptr;
		const UBTNode* OnSuccess = nullptr;
		const UBTNode* OnFailure = nullptr;

		const UBTNode* Active() const
		{
			const UBTNode* Node = Tree ? Tree->GetActiveNode() : nullptr;
			return Node ? Node->GetTemplateNode() : nullptr;
		}
		bool IsRunning() const { return Active() == Task; }
		bool HasSucceeded() const { return Active() == OnSuccess; }
		bool HasFailed() const { return Active() == OnFailure; }
		// The active node, for failure messages.
		FString Describe() const
		{
			const UBTNode* Node = Active();
			return Node ? Node->GetNodeName() + (Node == OnSuccess ? TEXT(" (success)") : Node == OnFailure ? TEXT(" (failure)") : TEXT("")) : FString(TEXT("none"));
		}
	};

	FTaskProbe RunProbe(ABaseAIController* Controller, UBlackboardData* Board, UBTTaskNode* Task, std::initializer_list<UBTService*> Services = {},
		TFunction<void(UBlackboardComponent&)> Prepare = nullptr)
	{
		FTaskProbe Probe;
		UBTComposite_Sequence* Branch = MakeNode<UBTComposite_Sequence>();
		Branch->AddChild(Task);
		UBTTask_Wait* OnSuccess = MakeLongWait();
		Branch->AddChild(OnSuccess);
		UBTComposite_Selector* Root = MakeNode<UBTComposite_Selector>();
		Root->AddChild(Branch);
		UBTTask_Wait* OnFailure = MakeLongWait();
		Root->AddChild(OnFailure);
		Probe.Tree = Start(Controller, Board, Root, Services, Prepare);
		Probe.Task = Task;
		Probe.OnSuccess = OnSuccess;
		Probe.OnFailure = OnFailure;
		return Probe;
	}

	static ABaseAIController* ControllerOf(const APawn* Pawn) { return Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr; }
	static UBlackboardComponent* BoardOf(const APawn* Pawn)
	{
		const ABaseAIController* Controller = ControllerOf(Pawn);
		return Controller ? Controller->GetBlackboardComponent() : nullptr;
	}

	TArray<UObject*> Kept;
};
