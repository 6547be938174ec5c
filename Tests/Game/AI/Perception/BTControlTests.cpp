// The behaviour-tree control with the AI states tree: the subtrees injected by tag, the branch of
// each AI state, "ActivationState", the blackboard override while the tree starts; the phases by
// health.

#include "TargetsTestFixture.h"

#include "AI/AIBTControlComponent.h"
#include "AI/AIPhaseControlComponent.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BTNode.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/DamageType.h"
#include "GameplayTagContainer.h"

namespace
{
using T = EAITeamIdByType;

// Builds on the targets fixture and adds an AI that runs a real behaviour tree. It counts
// activations and can name the node that is active.
class FBTControlTest : public FTargetsTest
{
protected:
	// An AI whose controller runs the states tree with one subtree per state.
	ATargetsTestCharacter* SpawnWithTree(UBlackboardData* Override)
	{
		// The pawn gets its controller only at the end. The tree, blackboard and subtrees must all
		// be set before Possess, which starts the tree.
		ATargetsTestCharacter* Pawn = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0), 0.0, nullptr, false);
		ATargetsTestController* Controller = World->Spawn<ATargetsTestController>(ATargetsTestController::StaticClass(), FTransform());
		UAIBTControlComponent* Control = Controller->AIBTControlComponent;
		Tree = LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/AI/BT_AIStates"));
		Control->BehaviorTreeAsset = Tree;
		// Null means no override, and the tree runs with its own blackboard.
		Control->BlackboardAsset = Override;
		FAISpecificBT& Subtrees = Control->AISpecificBT;
		Subtrees.IdleBT = LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/AI/BT_AIStateIdle"));
		Subtrees.AwareBT = LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/AI/BT_AIStateAware"));
		Subtrees.IntriguedBT = LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/AI/BT_AIStateIntrigued"));
		Subtrees.AlertBT = LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/AI/BT_AIStateAlert"));
		Subtrees.AggresiveBT = LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/AI/BT_AIStateAggresive"));
		Subtrees.FleeingBT = LoadObject<UBehaviorTree>(nullptr, TEXT("/Game/AI/BT_AIStateFleeing"));
		// Left empty on purpose: a test checks that no subtree is injected for the Dead tag.
		Subtrees.DeadBT = nullptr;
		// Bound before Possess, or the first activation would be missed. The lambda holds the
		// fixture, so the fixture has to outlive the controller's broadcasts.
		Control->OnBehaviorTreeActivated.AddLambda([this]() { ++Activations; });
		Controller->Possess(Pawn);
		return Pawn;
	}

	// Answers an empty string when there is no tree component or no active node, so a comparison
	// fails with a readable message and nothing is dereferenced.
	static FString ActiveNodeName(const APawn* Pawn)
	{
		const UBehaviorTreeComponent* Brain = ControllerOf(Pawn)->GetBehaviorTreeComponent();
		const UBTNode* Node = Brain ? Brain->GetActiveNode() : nullptr;
		return Node ? Node->GetNodeName() : FString();
	}

	// Null when the asset cannot be loaded, so the tests assert it before they rely on the tree.
	UBehaviorTree* Tree = nullptr;
	int32 Activations = 0;
};

TEST_F(FBTControlTest, TheTreeTakesTheBranchOfEachStateFromItsInjectedSubtree)
{
	ATargetsTestCharacter* AI = SpawnWithTree(nullptr);
	ASSERT_NE(AI, nullptr);
	ASSERT_NE(Tree, nullptr);
	const UBehaviorTreeComponent* Brain = ControllerOf(AI)->GetBehaviorTreeComponent();
	ASSERT_NE(Brain, nullptr);
	EXPECT_TRUE(Brain->IsRunning());
	EXPECT_EQ(Brain->GetDynamicSubtree(FGameplayTag::RequestGameplayTag(TEXT("Aware"))), ControllerOf(AI)->AIBTControlComponent->AISpecificBT.AwareBT);
	EXPECT_EQ(Brain->GetDynamicSubtree(FGameplayTag::RequestGameplayTag(TEXT("Dead"))), nullptr) << "an empty member injects nothing";
	EXPECT_TRUE(BoardOf(AI)->GetValueAsBool(TEXT("ActivationState")));
	EXPECT_GE(Activations, 1);
	struct FCase
	{
		EAIState State;
		const TCHAR* Task;
	};
	// The names are those of the task nodes inside the subtree assets; renaming a node there
	// breaks the case here. Fleeing comes last because the state left by the loop is used again
	// below.
	const FCase Cases[] = {
		{EAIState::IDLE, TEXT("Idling")},
		{EAIState::AWARE, TEXT("LookingAround")},
		{EAIState::INTRIGUED, TEXT("Investigating")},
		{EAIState::ALERT, TEXT("Searching")},
		{EAIState::AGGRESIVE, TEXT("Fighting")},
		{EAIState::FLEEING, TEXT("Fleeing")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Task);
		StatesOf(AI)->BP_SetAIState(Case.State);
		// A state change reaches the tree through its own update, so the active node is read only
		// after the world has stepped.
		World->Step(2);
		EXPECT_EQ(ActiveNodeName(AI), Case.Task);
	}
	// Switching off leaves the AI state alone. That is why the tree returns to Fleeing when it is
	// activated again.
	ControllerOf(AI)->DeactivateBT();
	World->Step(2);
	EXPECT_FALSE(BoardOf(AI)->GetValueAsBool(TEXT("ActivationState")));
	EXPECT_EQ(ActiveNodeName(AI), TEXT("SwitchedOff"));
	ControllerOf(AI)->ActivateBT();
	World->Step(2);
	EXPECT_EQ(ActiveNodeName(AI), TEXT("Fleeing"));
}

// The control's blackboard is used while the tree starts; the tree keeps its own afterwards.
TEST_F(FBTControlTest, TheBlackboardOverrideHoldsOnlyWhileTheTreeStarts)
{
	// A duplicate has the same keys but another address, so comparing pointers tells which of the
	// two blackboards is in use.
	UBlackboardData* Override = DuplicateObject<UBlackboardData>(Blackboard, GetTransientPackage());
	ATargetsTestCharacter* AI = SpawnWithTree(Override);
	ASSERT_TRUE(AI && Tree);
	EXPECT_EQ(BoardOf(AI)->GetBlackboardAsset(), Override);
	// The tree is a loaded asset shared by all who use it. An override left in it would change the
	// blackboard of the next AI that starts the tree.
	EXPECT_EQ(Tree->BlackboardAsset, Blackboard);
}

// Health from full to a fifth with phases at 1.0, 0.6 and 0.3 announces phases 1 and 2; an empty
// list answers 255 for its last phase.
TEST_F(FBTControlTest, PhasesFollowHealthAndAnEmptyListHasNoLastPhase)
{
	ATargetsTestCharacter* AI = SpawnAI(T::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(AI, nullptr);
	UAIPhaseControlComponent* Phases = NewObject<UAIPhaseControlComponent>(AI);
	// Filled before the component is registered. The list of behaviour phases stays empty, so one
	// component shows both answers: 255 for the empty list, and 2, the last index, for three
	// entries.
	Phases->AvailableVisualPhases = {1.f, 0.6f, 0.3f};
	Phases->RegisterComponent();
	Phases->OnVisualPhaseChanged.AddDynamic(Listener, &UTargetsTestListener::OnVisualPhase);
	EXPECT_EQ(Phases->GetLastBehaviorPhase(), 255);
	EXPECT_EQ(Phases->GetLastVisualPhase(), 2);
	const float Full = AI->Health->MaxHealth;
	// A single hit takes health from 1.0 to 0.2 and passes both 0.6 and 0.3. Each phase on the way
	// is announced in order, so the jump does not skip phase 1.
	AI->Health->TakeDamage(Full * 0.8f, FDamageEvent(UDamageType::StaticClass()), nullptr, nullptr);
	ASSERT_NEAR(AI->Health->GetHealthPercentage(), 0.2f, 0.01f);
	EXPECT_EQ(Listener->VisualPhases, (TArray<uint8>{1, 2}));
	EXPECT_EQ(Phases->GetCurrentVisualPhase(), 2);
	// With no behaviour phases the current one stays 0, although the last one is answered as 255.
	EXPECT_EQ(Phases->GetCurrentBehaviorPhase(), 0);
}
}
