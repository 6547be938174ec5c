// The interactive flow: connection ids, the nodes' options and resets, and the topic data's walk
// over a graph, with story scripts registered by the key of their text.

#include "Dialogue/Flow/InteractiveFlowChoice.h"
#include "Dialogue/Flow/InteractiveFlowCondition.h"
#include "Dialogue/Flow/InteractiveFlowHub.h"
#include "Dialogue/Flow/InteractiveFlowInstruction.h"
#include "Dialogue/Flow/InteractiveFlowJump.h"
#include "Dialogue/Flow/InteractiveFlowLinear.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "DialogueTestSupport.h"
#include "GameFramework/PlayerController.h"
#include "GameplayTag.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Each test gets its own world and a topic data actor, and builds a small graph by hand from the
// helpers below. Nodes are created with Data as their outer, and connections are plain values made
// by To. Scripts are named by their text: "Open" holds, "Shut" fails and "Tally" adds one to a
// counter, which lets a test see whether and how often the flow ran something.
class DialogueFlowTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ADialogueTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A fatal failure in SetUp makes gtest skip the test body, so the tests can use World and
		// Data without checking them.
		ASSERT_TRUE(World->IsValid());
		DialogueTest::UseTestScripts(World->GetWorld());
		Data = World->Spawn<AInteractiveDialogueTopicData>();
		ASSERT_NE(Data, nullptr);
		// The counter is static and outlives a test, so it is put back to zero before each one.
		UDialogueTestScripts::Tally() = 0;
	}

	// For nodes known by their menu text, such as hubs, jumps, conditions and instructions. Linear
	// nodes and choices use the next helper, because options are listed by sequence name.
	template<typename T>
	T* Node(const TCHAR* Name)
	{
		T* Made = NewObject<T>(Data);
		Made->MenuText = FText::FromString(Name);
		return Made;
	}

	template<typename T>
	T* Linear(const TCHAR* Sequence)
	{
		T* Made = NewObject<T>(Data);
		Made->FlowSequence.SequenceName = FName(Sequence);
		return Made;
	}

	// Every call makes a new connection with a fresh id, even for the same target and scripts. An
	// empty condition lets the connection through, and an empty instruction runs nothing.
	static FFlowConnection To(UInteractiveFlowBase* Target, const TCHAR* Condition = TEXT(""), const TCHAR* Instruction = TEXT(""))
	{
		FFlowConnection Connection;
		Connection.Target = Target;
		Connection.ConditionText = Condition;
		Connection.InstructionText = Instruction;
		return Connection;
	}

	// Builds the condition that a condition node evaluates itself. This is separate from the
	// condition text on a connection leading to that node, and some tests set both.
	UDialogueTestCondition* StoryCondition(const TCHAR* Script)
	{
		UDialogueTestCondition* Condition = NewObject<UDialogueTestCondition>(Data);
		Condition->Expression = NewObject<UArticyScriptCondition>(Condition);
		Condition->Expression->Expression = Script;
		return Condition;
	}

	UDialogueTestInstruction* StoryInstruction(const TCHAR* Script)
	{
		UDialogueTestInstruction* Instruction = NewObject<UDialogueTestInstruction>(Data);
		Instruction->Expression = NewObject<UArticyScriptInstruction>(Instruction);
		Instruction->Expression->Expression = Script;
		return Instruction;
	}

	// Puts the tag on a new ability component of the player's pawn. From then on, options that
	// would have been hidden are listed as unavailable, so a test calls this after its checks on
	// the plain list.
	void GiveGreyOutAbility()
	{
		APawn* Pawn = World->GetPlayerController()->GetPawn();
		UMyAbilitySystemComponent* Abilities = NewObject<UMyAbilitySystemComponent>(Pawn);
		Abilities->RegisterComponent();
		Abilities->AddLooseGameplayTag(FGameplayTag::RequestGameplayTag(TEXT("Ability.Passive.UnlockUnavailableOptionsAsGrayedOut")));
	}

	// Folds order, count and availability into one string. An unavailable "Hidden" followed by an
	// available "Shown" reads "Hidden(grey),Shown".
	static FString Names(const TArray<FFlowSequence>& Options)
	{
		TArray<FString> Parts;
		for (const FFlowSequence& Option : Options)
		{
			Parts.Add(Option.SequenceName.ToString() + (Option.bIsAvailable ? TEXT("") : TEXT("(grey)")));
		}
		return FString::Join(Parts, TEXT(","));
	}

	// Owns the world, and with it the actor that Data points to.
	TUniquePtr<FTestWorld> World;
	AInteractiveDialogueTopicData* Data = nullptr;
};

// Covers what a connection is as a value, meaning its id, copying and equality, and then how three
// node types use that when a connection is added.
TEST_F(DialogueFlowTest, ConnectionsDrawFreshIdsAndCopiesKeepTheirs)
{
	const FFlowConnection First;
	const FFlowConnection Second;
	// Only a lower bound, because the counter runs on through the process and earlier tests may
	// have drawn ids. The exact check is that the second id follows the first, which needs the two
	// to be declared back to back.
	EXPECT_GE(First.Id, 1);
	EXPECT_EQ(Second.Id, First.Id + 1);
	const FFlowConnection Copy = Second;
	EXPECT_EQ(Copy.Id, Second.Id);
	// Id 0 marks the empty connection and lies below the ids that are drawn.
	EXPECT_EQ(FFlowConnection::MakeEmpty().Id, 0);

	// Equal: same target and scripts regardless of case; the id takes no part.
	UInteractiveFlowHub* Hub = Node<UInteractiveFlowHub>(TEXT("Hub"));
	EXPECT_TRUE(To(Hub, TEXT("Open")) == To(Hub, TEXT("OPEN")));
	EXPECT_FALSE(To(Hub, TEXT("Open")) == To(Hub, TEXT("Shut")));

	// Hubs add only new connections with a target; jumps keep one; linear nodes append.
	UInteractiveFlowLinear* Line = Linear<UInteractiveFlowLinear>(TEXT("L"));
	Hub->AddConnection(To(Line));
	// Has a different id from the one before but compares equal to it, so the hub refuses it. The
	// null target after it is refused as well, which leaves one connection.
	Hub->AddConnection(To(Line));
	Hub->AddConnection(To(nullptr));
	EXPECT_EQ(Hub->Hierarchy.Num(), 1);
	UInteractiveFlowJump* Jump = Node<UInteractiveFlowJump>(TEXT("J"));
	Jump->AddConnection(To(Line));
	// Replaces the connection to Line. The null target that follows changes nothing, so the jump
	// still leads to Hub.
	Jump->AddConnection(To(Hub));
	Jump->AddConnection(To(nullptr));
	ASSERT_EQ(Jump->Hierarchy.Num(), 1);
	EXPECT_EQ(Jump->Hierarchy[0].ResolveTarget(), Hub);
	Line->AddConnection(To(Hub));
	// The same duplicate that the hub turned down is kept here, giving two.
	Line->AddConnection(To(Hub));
	EXPECT_EQ(Line->Hierarchy.Num(), 2);
}

// Follows one hub with six connections through three views: the options listed, the map from list
// position to connection index, and the used flags. The list is shorter than the connections, so a
// position and an index must not be mixed up.
TEST_F(DialogueFlowTest, OptionsHideGreyAndMapPositionsToConnections)
{
	UInteractiveFlowHub* Hub = Node<UInteractiveFlowHub>(TEXT("Hub"));
	UInteractiveFlowLinear* Hidden = Linear<UInteractiveFlowLinear>(TEXT("Hidden"));
	UInteractiveFlowLinear* Shown = Linear<UInteractiveFlowLinear>(TEXT("Shown"));
	UInteractiveFlowChoice* Plain = Linear<UInteractiveFlowChoice>(TEXT("Plain"));
	Plain->FlowSequence.bIsRecommended = true;
	UInteractiveFlowCondition* Gate = Node<UInteractiveFlowCondition>(TEXT("Gate"));
	Gate->ArticyCondition = StoryCondition(TEXT("Open"));
	Gate->TrueHierarchy.Add(To(Shown));
	// By index: 0 fails its script, 1 holds, 2 has none, 3 leads to the condition node without a
	// script, 4 leads there with one that holds, and 5 has no target. The plain list therefore
	// comes from 1, 2 and 4, and the last of these shows the name of the sequence behind the gate.
	Hub->Hierarchy = {To(Hidden, TEXT("Shut")), To(Shown, TEXT("Open")), To(Plain), To(Gate), To(Gate, TEXT("Open")), To(nullptr)};

	TArray<FFlowSequence> Options = Hub->GetAvailableOptions(Data);
	// A false condition hides; towards a condition node only a holding script is interactable, and
	// without the grey-out ability an uninteractable option is hidden.
	EXPECT_EQ(Names(Options), TEXT("Shown,Plain,Shown"));
	ASSERT_EQ(Options.Num(), 3);
	EXPECT_TRUE(Options[1].bIsRecommended);
	EXPECT_FALSE(Options[0].bIsRecommended);
	// Position 0 maps to connection 1 because connection 0 is hidden, and position 2 maps to 4
	// because 3 is hidden too.
	EXPECT_EQ(Hub->OptionIndexMap.FindRef(0), 1);
	EXPECT_EQ(Hub->OptionIndexMap.FindRef(2), 4);

	// Position 1 of that list is connection 2.
	Hub->GetUsedOptionFlags(Data);
	Hub->SelectOption(1);
	EXPECT_EQ(Hub->SelectedIndex, 2);
	// The flags follow list positions, one for each of the three options, while SelectedIndex just
	// above counts connections. The same pick is therefore 1 here and 2 there.
	EXPECT_EQ(Hub->UsedOptionFlags, (TArray<bool>{false, true, false}));
	EXPECT_EQ(Hub->GetCurrentConnection().ResolveTarget(), Plain);

	GiveGreyOutAbility();
	// Connections 0 and 3 now appear greyed in their own places. The one without a target stays
	// out, since it has nothing to offer.
	EXPECT_EQ(Names(Hub->GetAvailableOptions(Data)), TEXT("Hidden(grey),Shown,Plain,Shown(grey),Shown"));
}

// Two condition nodes are dropped for different reasons. Missing has flow on both sides but names
// a story object that cannot be found, so it is not evaluated. Empty is evaluated, comes out
// false, and has nothing on its false side.
TEST_F(DialogueFlowTest, ConditionNodesWithoutAStoryObjectOrFlowAreNotOffered)
{
	UInteractiveFlowHub* Hub = Node<UInteractiveFlowHub>(TEXT("Hub"));
	UInteractiveFlowLinear* End = Linear<UInteractiveFlowLinear>(TEXT("End"));
	UInteractiveFlowCondition* Missing = Node<UInteractiveFlowCondition>(TEXT("Missing"));
	Missing->ArticyConditionTechnicalName = TEXT("NoSuchCondition");
	Missing->TrueHierarchy.Add(To(End));
	Missing->FalseHierarchy.Add(To(End));
	UInteractiveFlowCondition* Empty = Node<UInteractiveFlowCondition>(TEXT("Empty"));
	Empty->ArticyCondition = StoryCondition(TEXT("Shut"));
	Empty->TrueHierarchy.Add(To(End));
	// Both connections carry a script that holds, so if an option is absent the cause lies in the
	// node behind it.
	Hub->Hierarchy = {To(Missing, TEXT("Open")), To(Empty, TEXT("Open"))};

	EXPECT_TRUE(Hub->GetAvailableOptions(Data).IsEmpty());
	EXPECT_FALSE(Missing->bEvaluatedAlready);
	EXPECT_TRUE(Empty->bEvaluatedAlready);
	// Read after the options were fetched: by then the node has been evaluated as false, and its
	// false side is empty.
	EXPECT_EQ(Empty->GetNodeDisplayName(), TEXT("Condition - no flow"));
	EXPECT_EQ(Node<UInteractiveFlowHub>(TEXT("x"))->GetNodeDisplayName(), TEXT("HUB"));
	EXPECT_EQ(End->GetNodeDisplayName(), TEXT("End"));
}

// A leads to B and B back to A. The walk passes over finished nodes and returns the first
// unfinished one. With both finished it would circle for good unless it noticed a node it had
// already seen, so the expected answer is null.
TEST_F(DialogueFlowTest, ALoopingGraphEndsTheWalk)
{
	UInteractiveFlowLinear* A = Linear<UInteractiveFlowLinear>(TEXT("A"));
	UInteractiveFlowLinear* B = Linear<UInteractiveFlowLinear>(TEXT("B"));
	A->Hierarchy.Add(To(B));
	B->Hierarchy.Add(To(A));
	Data->StartingConnections = {To(A)};

	EXPECT_EQ(Data->GetCurrentFlowElementSlow(), A);
	A->bHasBeenRecentlyFinished = true;
	EXPECT_EQ(Data->GetCurrentFlowElementSlow(), B);
	B->bHasBeenRecentlyFinished = true;
	EXPECT_EQ(Data->GetCurrentFlowElementSlow(), nullptr);
	// A start whose condition fails is not passed through.
	A->bHasBeenRecentlyFinished = false;
	Data->StartingConnections = {To(B, TEXT("Shut"))};
	// A is unfinished and lies right behind B, yet it is not reached, because the start's own
	// condition fails. With "Open" instead, the walk passes the finished B and gives A.
	EXPECT_EQ(Data->GetCurrentFlowElementSlow(), nullptr);
	Data->StartingConnections = {To(B, TEXT("Open"))};
	EXPECT_EQ(Data->GetCurrentFlowElementSlow(), A);
}

// The path is Single, Intro, Double, then Left or Right. A hub with one connection needs no
// decision and is passed in the same ContinueFlow call. A sequence waits until it is marked
// finished, and a hub with two connections waits until an option is selected.
TEST_F(DialogueFlowTest, HubsWaitOnlyWithTwoConnections)
{
	UInteractiveFlowHub* Single = Node<UInteractiveFlowHub>(TEXT("Single"));
	UInteractiveFlowHub* Double = Node<UInteractiveFlowHub>(TEXT("Double"));
	UInteractiveFlowLinear* Intro = Linear<UInteractiveFlowLinear>(TEXT("Intro"));
	UInteractiveFlowLinear* Left = Linear<UInteractiveFlowLinear>(TEXT("Left"));
	UInteractiveFlowLinear* Right = Linear<UInteractiveFlowLinear>(TEXT("Right"));
	Single->Hierarchy = {To(Intro)};
	Intro->Hierarchy = {To(Double)};
	Double->Hierarchy = {To(Left), To(Right)};
	Data->StartingConnections = {To(Single)};
	// Called after the graph and the starts are in place, since it makes one used flag for each
	// starting connection.
	Data->InitFlow();
	EXPECT_EQ(Data->StartingConnectionsUsed, TArray<bool>{false});

	// The single-connection hub is passed; the flow waits on Intro's sequence.
	EXPECT_TRUE(Data->ContinueFlow());
	EXPECT_EQ(Data->GetCurrentFlowElement(), Intro);
	ASSERT_EQ(Data->Topics.Num(), 1);
	EXPECT_EQ(Data->Topics[0].DisplayedText.ToString(), TEXT("Intro"));
	EXPECT_EQ(Data->OptionsAtSlots[0], 0);
	EXPECT_TRUE(Single->bHasBeenRecentlyFinished);

	// Its sequence played: on to the two-way hub, which waits for the player.
	Intro->SetSequenceFinished(true);
	EXPECT_TRUE(Data->ContinueFlow());
	EXPECT_EQ(Data->GetCurrentFlowElement(), Double);
	// Fetching the options also fills the hub's map from position to connection, which the
	// selection below depends on.
	EXPECT_EQ(Names(Double->GetAvailableOptions(Data)), TEXT("Left,Right"));

	// Position 1 is Right. Left is not visited, so the flow ends once Right has played.
	Double->SelectOption(1);
	EXPECT_TRUE(Data->ContinueFlow());
	EXPECT_EQ(Data->GetCurrentFlowElement(), Right);
	Right->SetSequenceFinished(true);
	// Right has no connections, and the single start has been used up.
	EXPECT_FALSE(Data->ContinueFlow());
	EXPECT_FALSE(Data->HasAnyMoreFlowLeft());
	EXPECT_TRUE(Data->GetVisitedFlowElements().Contains(Double));
}

// Compares two ways of running the same script. An instruction node remembers that it ran and
// needs a reset before it runs again, while the instruction on a connection keeps no such memory.
TEST_F(DialogueFlowTest, InstructionsRunOncePerResetConnectionScriptsEveryTime)
{
	UInteractiveFlowInstruction* Instruction = Node<UInteractiveFlowInstruction>(TEXT("Give"));
	Instruction->ArticyInstruction = StoryInstruction(TEXT("Tally"));
	UInteractiveFlowLinear* After = Linear<UInteractiveFlowLinear>(TEXT("After"));
	Instruction->Hierarchy = {To(After)};

	Instruction->ApplyFlowElement(World->GetWorld());
	// The second call adds nothing, so the tally stays at 1. After the reset below, a further call
	// brings it to 2.
	Instruction->ApplyFlowElement(World->GetWorld());
	EXPECT_EQ(UDialogueTestScripts::Tally(), 1);
	EXPECT_TRUE(Instruction->bResetTargetOnNextFetch);
	Instruction->ResetFlowState();
	Instruction->ApplyFlowElement(World->GetWorld());
	EXPECT_EQ(UDialogueTestScripts::Tally(), 2);

	// A connection's own instruction runs each time the flow follows it.
	UDialogueTestScripts::Tally() = 0;
	const FFlowConnection Into = To(After, TEXT(""), TEXT("Tally"));
	// After is a linear node without a script, so every count here comes from the connection
	// itself.
	EXPECT_TRUE(Data->FollowConnection(Into));
	EXPECT_TRUE(Data->FollowConnection(Into));
	EXPECT_EQ(UDialogueTestScripts::Tally(), 2);
	// A connection without a target is refused before its instruction runs, which is why the tally
	// stays at 2.
	EXPECT_FALSE(Data->FollowConnection(To(nullptr, TEXT(""), TEXT("Tally"))));
	EXPECT_EQ(UDialogueTestScripts::Tally(), 2);
}

// Leaves the starting connections empty, so InitFlow has to build one for each flow element, in
// order. The state set beforehand shows that it also clears what an earlier run left behind.
TEST_F(DialogueFlowTest, InitFlowStartsFromTheFlowElementsWhenNoStartIsGiven)
{
	UInteractiveFlowLinear* First = Linear<UInteractiveFlowLinear>(TEXT("First"));
	UInteractiveFlowLinear* Second = Linear<UInteractiveFlowLinear>(TEXT("Second"));
	// Leftover state for InitFlow to clear: a finished mark, a selected index and, below, one
	// topic. If the mark survived, the flow would skip First.
	First->bHasBeenRecentlyFinished = true;
	First->SelectedIndex = 3;
	Data->FlowElements = {First, Second};
	Data->Topics.AddDefaulted();
	Data->InitFlow();

	ASSERT_EQ(Data->StartingConnections.Num(), 2);
	EXPECT_EQ(Data->StartingConnectionsUsed, (TArray<bool>{false, false}));
	EXPECT_FALSE(First->bHasBeenRecentlyFinished);
	// -1 means that nothing is selected; 0 would be the first connection.
	EXPECT_EQ(First->SelectedIndex, -1);
	EXPECT_TRUE(Data->Topics.IsEmpty());
	EXPECT_EQ(Data->Options.Num(), 6);
	EXPECT_TRUE(Data->HasAnyMoreFlowLeft());

	// Each start is taken in turn once the one before has nothing left.
	EXPECT_TRUE(Data->ContinueFlow());
	EXPECT_EQ(Data->GetCurrentFlowElement(), First);
	First->SetSequenceFinished(true);
	// First has no connections of its own, so finishing it uses up its start and the flow moves on
	// to Second.
	EXPECT_TRUE(Data->ContinueFlow());
	EXPECT_EQ(Data->GetCurrentFlowElement(), Second);
	Second->SetSequenceFinished(true);
	EXPECT_FALSE(Data->ContinueFlow());
	EXPECT_FALSE(Data->HasAnyMoreFlowLeft());

	// Index 5 is outside the two starts and is ignored. The next call removes index 0, which
	// leaves one.
	Data->RemoveStartingFlowElementAt(5);
	Data->RemoveStartingFlowElementAt(0);
	EXPECT_EQ(Data->StartingConnections.Num(), 1);
}

// Resetting the jump goes on to the condition, from there down both of its sides, and through the
// instruction back to the jump. The jump is reached again by two routes, so the reset has to stop
// at nodes it has already visited or it would not return.
TEST_F(DialogueFlowTest, AResetThroughACycleOfPassThroughNodesVisitsEachOnce)
{
	// Condition -> instruction -> jump -> condition: each passes the reset on.
	UInteractiveFlowCondition* Condition = Node<UInteractiveFlowCondition>(TEXT("C"));
	UInteractiveFlowInstruction* Instruction = Node<UInteractiveFlowInstruction>(TEXT("I"));
	UInteractiveFlowJump* Jump = Node<UInteractiveFlowJump>(TEXT("J"));
	Condition->TrueHierarchy = {To(Instruction)};
	Condition->FalseHierarchy = {To(Jump)};
	Instruction->Hierarchy = {To(Jump)};
	Jump->Hierarchy = {To(Condition)};
	// These marks are set by hand so that the checks can tell which nodes the reset reached and
	// what it cleared on each.
	Condition->bEvaluatedAlready = true;
	Instruction->bEvaluatedAlready = true;
	Instruction->bHasBeenRecentlyFinished = true;
	Jump->bHasBeenRecentlyFinished = true;

	Jump->ResetFlowState();
	EXPECT_FALSE(Condition->bEvaluatedAlready);
	EXPECT_FALSE(Instruction->bEvaluatedAlready);
	EXPECT_FALSE(Instruction->bHasBeenRecentlyFinished);
	// A jump keeps its own mark: it has no state of its own to reset.
	EXPECT_TRUE(Jump->bHasBeenRecentlyFinished);
}
