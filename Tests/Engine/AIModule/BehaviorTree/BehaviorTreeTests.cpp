// Behaviour trees running on AI controllers in a real world: composite rules, per-AI node memory,
// service timing, observer aborts from blackboard changes, the time limit, latent aborts, stopping,
// trees that cannot start, requests from outside, and dynamic subtrees swapped by tag.

#include "BehaviorTreeTestMap.h"

#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Decorators/BTDecorator_TimeLimit.h"
#include "BehaviorTree/Tasks/BTTask_RunBehaviorDynamic.h"
#include "GameplayTagsManager.h"
#include "Logging/ScopedLogCapture.h"

#include <gtest/gtest.h>

namespace BehaviorTreeTestsPrivate
{
// Both branches are cast to the common base, since the conditional operator cannot join two
// unrelated pointer types.
UBTCompositeNode* MakeComposite(FBehaviorTreeTestMap& Map, bool bSelector)
{
	return bSelector ? static_cast<UBTCompositeNode*>(Map.MakeNode<UBTComposite_Selector>()) : static_cast<UBTCompositeNode*>(Map.MakeNode<UBTComposite_Sequence>());
}

// A blackboard decorator on Key (set / arithmetic against IntValue).
UBTDecorator_Blackboard* MakeKeyDecorator(FBehaviorTreeTestMap& Map, const TCHAR* Key, EBTFlowAbortMode::Type Mode,
	EBTBlackboardRestart::Type Notify = EBTBlackboardRestart::ResultChange)
{
	UBTDecorator_Blackboard* Decorator = Map.MakeNode<UBTDecorator_Blackboard>();
	Decorator->BlackboardKey.SelectedKeyName = Key;
	Decorator->SetFlowAbortMode(Mode);
	Decorator->NotifyObserver = Notify;
	// On an integer key the decorator passes while the value is above 0: 1 and 2 pass, 0 and -1
	// fail. On a key without arithmetic these two settings play no part.
	Decorator->ArithmeticOperation = EArithmeticKeyOperation::Greater;
	Decorator->IntValue = 0;
	return Decorator;
}
}

// Success of the tested composite ends the root selector, and failure moves it on to "Fallback".
// The journal therefore shows both which children ran and how the composite ended.
TEST(BehaviorTree, CompositesRunChildrenUntilTheirRuleEnds)
{
	using namespace BehaviorTreeTestsPrivate;
	struct FCase
	{
		bool bSelector;
		EBTNodeResult::Type Results[3];
		// Latent children finish in their tick instead of at once.
		bool bLatent;
		const TCHAR* Expected;
	};
	const EBTNodeResult::Type S = EBTNodeResult::Succeeded;
	const EBTNodeResult::Type F = EBTNodeResult::Failed;
	// In the sequence {S, F, S} A succeeds and B fails, so C never starts and the root goes on to
	// Fallback. In the latent selector {F, F, S} A and B fail, C succeeds and Fallback stays out.
	const FCase Cases[] = {
		{true, {S, S, S}, false, TEXT("A")},
		{true, {F, S, S}, false, TEXT("A B")},
		{true, {F, F, F}, false, TEXT("A B C Fallback")},
		{true, {F, F, S}, true, TEXT("A B C")},
		{false, {S, S, S}, false, TEXT("A B C")},
		{false, {S, F, S}, false, TEXT("A B Fallback")},
		{false, {F, S, S}, false, TEXT("A Fallback")},
		{false, {S, S, F}, true, TEXT("A B C Fallback")},
	};
	for (const FCase& Case : Cases)
	{
		FBehaviorTreeTestMap Map;
		// The tested composite under a selector whose second child shows that it failed.
		UBTCompositeNode* Tested = MakeComposite(Map, Case.bSelector);
		const TCHAR* Labels[] = {TEXT("A"), TEXT("B"), TEXT("C")};
		for (int32 Index = 0; Index < 3; ++Index)
		{
			// A duration of 0.1 sends the result through TickTask and FinishLatentTask instead of
			// the return value of ExecuteTask. The order of the labels must be the same both ways.
			Tested->AddChild(Map.MakeTask(Labels[Index], Case.Results[Index], Case.bLatent ? 0.1f : 0.f));
		}
		UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
		Root->AddChild(Tested);
		Root->AddChild(Map.MakeTask(TEXT("Fallback")));
		// A looped tree would start again during the steps below and repeat its labels.
		UBehaviorTreeComponent* Comp = Map.Run(Map.SpawnController(), Map.MakeTree(Root), EBTExecutionMode::SingleRun);
		ASSERT_NE(Comp, nullptr);
		// The frames have to cover three tasks of 0.1 seconds and the searches between them.
		Map.World.Step(60);
		EXPECT_EQ(FBehaviorTreeTestMap::Executed(), Case.Expected) << (Case.bSelector ? "selector" : "sequence");
		EXPECT_FALSE(Comp->IsRunning()) << "a single run ends when the root has no child left";
	}
}

// Two controllers run the same tree asset. The counts come from three places, node memory, members
// of the shared node and members of the per-AI copies, and each place must give its own number.
TEST(BehaviorTree, TwoAIsKeepTheirOwnNodeMemoryAndShareTheNodes)
{
	FBehaviorTreeTestMap Map;
	// The counter is static and may still hold instances from an earlier test.
	UBTTestInstancedTask::Created = 0;
	UBTTestTask* Counter = Map.MakeTask(TEXT("Count"));
	UBTTestInstancedTask* Instanced = Map.MakeNode<UBTTestInstancedTask>();
	UBTComposite_Sequence* Root = Map.MakeNode<UBTComposite_Sequence>();
	Root->AddChild(Counter);
	Root->AddChild(Instanced);
	// Holds both trees at their last child. Without it the looped sequence would keep running the
	// counters and the exact counts below could not hold.
	Root->AddChild(Map.MakeTask(TEXT("Hold"), EBTNodeResult::Succeeded, 100.f));
	UBehaviorTree* Tree = Map.MakeTree(Root);

	UBehaviorTreeComponent* First = Map.Run(Map.SpawnController(), Tree);
	UBehaviorTreeComponent* Second = Map.Run(Map.SpawnController(), Tree);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	// Lets both AIs get past the counters and reach Hold before one of them restarts.
	Map.World.Step(10);
	// The first AI runs the counter once more before the second starts: memory tells them apart.
	First->RestartTree();
	Map.World.Step(10);

	// The first AI counts at its start and again after the restart, the second only at its start:
	// 2 and 1, which add up to 3 in the shared member. The 2 also shows that node memory survives
	// a restart.
	EXPECT_EQ(Counter->GetRuns(*First), 2);
	EXPECT_EQ(Counter->GetRuns(*Second), 1);
	EXPECT_EQ(Counter->SharedRuns, 3) << "a member of a shared node is shared by every AI";

	// One copy for each AI. The restart uses the first copy again; a new one would raise this to
	// 3.
	EXPECT_EQ(UBTTestInstancedTask::Created, 2);
	EXPECT_EQ(Instanced->Runs, 0) << "the asset's node never runs itself";
	EXPECT_EQ(Instanced->InitializedFromAsset, 1) << "once per node";
	// Only the instanced task needs an object of its own; the other nodes work on node memory.
	ASSERT_EQ(First->NodeInstanceObjects.Num(), 1);
	ASSERT_EQ(Second->NodeInstanceObjects.Num(), 1);
	const UBTTestInstancedTask* FirstCopy = Cast<UBTTestInstancedTask>(First->NodeInstanceObjects[0]);
	const UBTTestInstancedTask* SecondCopy = Cast<UBTTestInstancedTask>(Second->NodeInstanceObjects[0]);
	ASSERT_NE(FirstCopy, nullptr);
	ASSERT_NE(SecondCopy, nullptr);
	EXPECT_NE(FirstCopy, SecondCopy);
	// The same 2 and 1 as in node memory, this time kept in members of the copies.
	EXPECT_EQ(FirstCopy->Runs, 2);
	EXPECT_EQ(SecondCopy->Runs, 1);
}

// The gaps between ticks are random, so the test seeds the generator, runs the service, seeds it
// again and repeats the draws to learn which gap each tick should have had.
TEST(BehaviorTree, ServicesTickAtTheirIntervalWithSeededDeviation)
{
	struct FCase
	{
		float Interval;
		float Deviation;
		bool bSkipBaseTick;
	};
	// The second case draws between 0.05 and 0.45 seconds, the third has no deviation and always
	// draws 1.0, and the last leaves the base tick out.
	const FCase Cases[] = {{0.5f, 0.1f, false}, {0.25f, 0.2f, false}, {1.0f, 0.f, false}, {0.5f, 0.1f, true}};
	for (const FCase& Case : Cases)
	{
		FBehaviorTreeTestMap Map;
		UBTTestService* Service = Map.MakeNode<UBTTestService>();
		Service->SetTiming(Case.Interval, Case.Deviation);
		Service->bSkipBaseTick = Case.bSkipBaseTick;
		UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
		Root->AddService(Service);
		Root->AddChild(Map.MakeTask(TEXT("Hold"), EBTNodeResult::Succeeded, 100.f));
		AAIController* Controller = Map.SpawnController();
		UBehaviorTree* Tree = Map.MakeTree(Root);

		constexpr int32 Seed = 4321;
		// Seeded right before the run, after all setup. Any other draw from this generator between
		// here and the last tick would shift the sequence and break the comparison below.
		FMath::RandInit(Seed);
		ASSERT_NE(Map.Run(Controller, Tree), nullptr);
		constexpr int32 Frames = 240;
		Map.World.Step(Frames);

		const double Frame = Map.World.GetFrameSeconds();
		// At least two ticks are needed for one gap; with fewer the loops below would check
		// nothing.
		ASSERT_GE(Service->TickTimes.Num(), 2);
		if (Case.bSkipBaseTick)
		{
			// Nothing schedules the next tick: every tree update ticks it.
			for (int32 Index = 1; Index < Service->TickTimes.Num(); ++Index)
			{
				EXPECT_NEAR(Service->TickTimes[Index] - Service->TickTimes[Index - 1], Frame, 1e-6);
			}
			// Close to one tick a frame, with two frames of slack.
			EXPECT_GE(Service->TickTimes.Num(), Frames - 2);
			continue;
		}
		// The same draws again: each gap is the drawn time rounded up to whole frames.
		FMath::RandInit(Seed);
		for (int32 Index = 1; Index < Service->TickTimes.Num(); ++Index)
		{
			// The gap that ends at tick 1 uses the first draw, so the draw is made when the
			// previous tick runs. The argument order and the lower limit of 0 must match the
			// service's own draw, or the replay gives other numbers.
			const double Drawn = FMath::FRandRange(FMath::Max(0.f, Case.Interval - Case.Deviation), Case.Interval + Case.Deviation);
			const double Gap = Service->TickTimes[Index] - Service->TickTimes[Index - 1];
			EXPECT_GE(Gap, Drawn - 1e-4) << "tick " << Index;
			// A tick can only fall on a frame. At 60 frames per second a draw of 0.43 is due after
			// 25.8 frames and comes with the 26th, at about 0.433 seconds.
			EXPECT_LT(Gap, Drawn + Frame + 1e-4) << "tick " << Index;
			EXPECT_GE(Gap, Case.Interval - Case.Deviation - 1e-4);
			EXPECT_LE(Gap, Case.Interval + Case.Deviation + Frame + 1e-4);
		}
		// Hold keeps the root's branch active for the whole run, so the service is entered and
		// searched through only once however often it ticks.
		EXPECT_EQ(Service->BecameRelevant, 1);
		EXPECT_EQ(Service->SearchStarts, 1);
	}
}

// A is guarded by Count and B is not. Before decides which of them starts, and After is written
// while that task runs, so the second label, if there is one, comes from the observer's abort.
TEST(BehaviorTree, BlackboardChangesAbortBranchesByTheirMode)
{
	using namespace BehaviorTreeTestsPrivate;
	struct FCase
	{
		const TCHAR* Name;
		EBTFlowAbortMode::Type Mode;
		EBTBlackboardRestart::Type Notify;
		int32 Before;
		int32 After;
		const TCHAR* Expected;
	};
	// Going from 1 to 2 the guard passes both times: ResultChange sees no difference and A carries
	// on, while ValueChange restarts it and gives "A A". Going from 0 to -1 the guard fails both
	// times, so B keeps running. With None a change from 1 to 0 is not acted on, although the
	// guard would now fail.
	const FCase Cases[] = {
		// Self: the guarded branch ends when its condition fails.
		{TEXT("self ends its branch"), EBTFlowAbortMode::Self, EBTBlackboardRestart::ResultChange, 1, 0, TEXT("A B")},
		{TEXT("self keeps a passing branch"), EBTFlowAbortMode::Self, EBTBlackboardRestart::ResultChange, 1, 2, TEXT("A")},
		{TEXT("value change restarts it"), EBTFlowAbortMode::Self, EBTBlackboardRestart::ValueChange, 1, 2, TEXT("A A")},
		// LowerPriority: a lower branch gives way once the higher one may run.
		{TEXT("lower priority takes over"), EBTFlowAbortMode::LowerPriority, EBTBlackboardRestart::ResultChange, 0, 1, TEXT("B A")},
		{TEXT("lower priority waits"), EBTFlowAbortMode::LowerPriority, EBTBlackboardRestart::ResultChange, 0, -1, TEXT("B")},
		{TEXT("both, from below"), EBTFlowAbortMode::Both, EBTBlackboardRestart::ResultChange, 0, 1, TEXT("B A")},
		{TEXT("both, from inside"), EBTFlowAbortMode::Both, EBTBlackboardRestart::ResultChange, 1, 0, TEXT("A B")},
		{TEXT("none never aborts"), EBTFlowAbortMode::None, EBTBlackboardRestart::ResultChange, 1, 0, TEXT("A")},
	};
	for (const FCase& Case : Cases)
	{
		FBehaviorTreeTestMap Map;
		UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
		// AddChild returns the child's entry, and the decorator goes on that entry, not on the
		// task. Both tasks last 100 seconds, so only an abort can change the branch.
		Root->AddChild(Map.MakeTask(TEXT("A"), EBTNodeResult::Succeeded, 100.f)).Decorators.Add(MakeKeyDecorator(Map, TEXT("Count"), Case.Mode, Case.Notify));
		Root->AddChild(Map.MakeTask(TEXT("B"), EBTNodeResult::Succeeded, 100.f));
		AAIController* Controller = Map.SpawnController();
		UBlackboardData* Blackboard = Map.MakeBlackboard();
		UBlackboardComponent* BlackboardComp = nullptr;
		ASSERT_TRUE(Controller->UseBlackboard(Blackboard, BlackboardComp));
		// Written before the run, so that the first search already sees the value.
		BlackboardComp->SetValueAsInt(TEXT("Count"), Case.Before);
		ASSERT_NE(Map.Run(Controller, Map.MakeTree(Root, Blackboard)), nullptr);
		Map.World.Step(5);
		BlackboardComp->SetValueAsInt(TEXT("Count"), Case.After);
		Map.World.Step(5);
		EXPECT_EQ(FBehaviorTreeTestMap::Executed(), Case.Expected) << Case.Name;
		// The first expected label is the task that was running when Count changed, so it is the
		// one that can be aborted. "B A" asks for one "B:aborted", while a lone "A" has a length
		// of 1 and asks for no abort.
		const FString Aborted = FString(Case.Expected).StartsWith(TEXT("A")) ? TEXT("A:aborted") : TEXT("B:aborted");
		EXPECT_EQ(FBTTestJournal::Count(Aborted), FString(Case.Expected).Len() > 1 ? 1 : 0) << Case.Name;
	}
}

// The limit is 1 second. The check at 0.9 seconds lies just before it and the one at 1.2 just
// after, so an abort that comes too early is caught as well as one that never comes.
TEST(BehaviorTree, TimeLimitAbortsABranchThatRunsTooLong)
{
	struct FCase
	{
		float TaskSeconds;
		bool bAborted;
	};
	for (const FCase& Case : {FCase{10.f, true}, FCase{0.5f, false}})
	{
		FBehaviorTreeTestMap Map;
		UBTDecorator_TimeLimit* Limit = Map.MakeNode<UBTDecorator_TimeLimit>();
		Limit->TimeLimit = 1.f;
		UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
		// The task of 0.5 seconds succeeds and the looped tree enters the branch again. By 1.2
		// seconds A has run for longer than the limit in total but not in one go, so the limit has
		// to start anew with each entry.
		Root->AddChild(Map.MakeTask(TEXT("A"), EBTNodeResult::Succeeded, Case.TaskSeconds)).Decorators.Add(Limit);
		Root->AddChild(Map.MakeTask(TEXT("B"), EBTNodeResult::Succeeded, 100.f));
		ASSERT_NE(Map.Run(Map.SpawnController(), Map.MakeTree(Root)), nullptr);
		Map.World.AdvanceSeconds(0.9);
		EXPECT_EQ(FBTTestJournal::Count(TEXT("A:aborted")), 0);
		Map.World.AdvanceSeconds(0.3);
		EXPECT_EQ(FBTTestJournal::Count(TEXT("A:aborted")), Case.bAborted ? 1 : 0) << Case.TaskSeconds;
		EXPECT_EQ(FBTTestJournal::Count(TEXT("B")), Case.bAborted ? 1 : 0) << "the selector moves on once the branch failed";
	}
}

// A task may answer an abort with InProgress. The tree must then start nothing else until the task
// reports the end of its abort, and a report that comes when the task no longer runs must have no
// effect.
TEST(BehaviorTree, LatentAbortHoldsTheTreeUntilFinishLatentAbort)
{
	using namespace BehaviorTreeTestsPrivate;
	FBehaviorTreeTestMap Map;
	UBTTestTask* Slow = Map.MakeTask(TEXT("A"), EBTNodeResult::Succeeded, 100.f);
	Slow->bLatentAbort = true;
	UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
	Root->AddChild(Slow).Decorators.Add(MakeKeyDecorator(Map, TEXT("Count"), EBTFlowAbortMode::Self));
	Root->AddChild(Map.MakeTask(TEXT("B"), EBTNodeResult::Succeeded, 100.f));
	AAIController* Controller = Map.SpawnController();
	UBlackboardData* Blackboard = Map.MakeBlackboard();
	UBlackboardComponent* BlackboardComp = nullptr;
	ASSERT_TRUE(Controller->UseBlackboard(Blackboard, BlackboardComp));
	BlackboardComp->SetValueAsInt(TEXT("Count"), 1);
	UBehaviorTreeComponent* Comp = Map.Run(Controller, Map.MakeTree(Root, Blackboard));
	ASSERT_NE(Comp, nullptr);
	Map.World.Step(3);

	// Fails the guard while A runs. A journals its abort but stays in it, because bLatentAbort is
	// set.
	BlackboardComp->SetValueAsInt(TEXT("Count"), 0);
	// Far more frames than a switch of branches needs, so B would show up in the journal if the
	// tree did not wait.
	Map.World.Step(30);
	EXPECT_EQ(FBTTestJournal::Joined(), TEXT("A A:aborted")) << "B waits for the abort to finish";
	EXPECT_EQ(Comp->GetTaskStatus(Slow), EBTTaskStatus::Aborting);
	EXPECT_TRUE(Comp->IsAbortPending());

	// Ends the abort. Only now does A get its finish entry, and the search goes on to B.
	Slow->FinishLatentAbort(*Comp);
	Map.World.Step(2);
	EXPECT_EQ(FBTTestJournal::Joined(), TEXT("A A:aborted A:finished:Aborted B"));
	EXPECT_EQ(Comp->GetActiveNode(), Root->GetChildNode(1));

	// Finishing what no longer runs changes nothing.
	FScopedLogCapture Log;
	// Slow is neither active nor aborting by now, so each of the two calls logs one warning and
	// leaves B alone.
	Slow->FinishLatentTask(*Comp, EBTNodeResult::Succeeded);
	Slow->FinishLatentAbort(*Comp);
	Map.World.Step(2);
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 2);
	EXPECT_EQ(Comp->GetActiveNode(), Root->GetChildNode(1));
	// B was not restarted either, since a restart would have journalled it again.
	EXPECT_EQ(FBTTestJournal::Count(TEXT("B")), 1);
}

TEST(BehaviorTree, StoppingAbortsTheTaskAndEndsEveryRelevantNode)
{
	struct FCase
	{
		EBTStopMode::Type Mode;
		bool bLatentAbort;
		// The tree still runs right after StopTree.
		bool bWaits;
	};
	// A safe stop with an immediate abort ends at once. A forced stop ends at once even though the
	// task answers InProgress. Only the safe stop with a latent abort leaves the tree running.
	const FCase Cases[] = {{EBTStopMode::Safe, false, false}, {EBTStopMode::Forced, true, false}, {EBTStopMode::Safe, true, true}};
	for (const FCase& Case : Cases)
	{
		FBehaviorTreeTestMap Map;
		// One service on the root, one on the task and a decorator on the branch, so the stop has
		// to reach nodes at different depths of the tree.
		UBTTestService* RootService = Map.MakeNode<UBTTestService>();
		UBTTestService* TaskService = Map.MakeNode<UBTTestService>();
		UBTTestDecorator* Guard = Map.MakeNode<UBTTestDecorator>();
		Guard->SetAbortMode(EBTFlowAbortMode::Self);
		UBTTestTask* Task = Map.MakeTask(TEXT("A"), EBTNodeResult::Succeeded, 100.f);
		Task->bLatentAbort = Case.bLatentAbort;
		Task->AddService(TaskService);
		UBTComposite_Sequence* Root = Map.MakeNode<UBTComposite_Sequence>();
		Root->AddService(RootService);
		Root->AddChild(Task).Decorators.Add(Guard);
		UBehaviorTreeComponent* Comp = Map.Run(Map.SpawnController(), Map.MakeTree(Root));
		ASSERT_NE(Comp, nullptr);
		Map.World.Step(3);
		// All three must be relevant before the stop, or the counts after it would prove nothing.
		ASSERT_EQ(RootService->BecameRelevant, 1);
		ASSERT_EQ(TaskService->BecameRelevant, 1);
		ASSERT_EQ(Guard->BecameRelevant, 1);

		Comp->StopTree(Case.Mode);
		// Checked without stepping the world: StopTree aborts the task and ends the services and
		// the decorator within the call, also when it then waits for the latent abort.
		EXPECT_EQ(FBTTestJournal::Count(TEXT("A:aborted")), 1);
		EXPECT_EQ(RootService->CeasedRelevant, 1);
		EXPECT_EQ(TaskService->CeasedRelevant, 1);
		EXPECT_EQ(Guard->CeasedRelevant, 1);
		EXPECT_EQ(Comp->IsRunning(), Case.bWaits);
		if (Case.bWaits)
		{
			Map.World.Step(3);
			EXPECT_TRUE(Comp->IsRunning()) << "a safe stop waits for the latent abort";
			// Completes the stop within this call, with no further frame.
			Task->FinishLatentAbort(*Comp);
			EXPECT_FALSE(Comp->IsRunning());
		}
		// The finish is reported exactly once in all three cases, also when a forced stop does not
		// wait for the task.
		EXPECT_EQ(FBTTestJournal::Count(TEXT("A:finished:Aborted")), 1);
		// This tree is looped, so these frames would show a restart in the counters or as a second
		// "A".
		Map.World.Step(3);
		EXPECT_EQ(RootService->BecameRelevant, RootService->CeasedRelevant);
		EXPECT_EQ(FBTTestJournal::Count(TEXT("A")), 1) << "nothing runs after the stop";
	}
}

TEST(BehaviorTree, TreesThatCannotRunDoNotStart)
{
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Logged;
	};
	// The second text contains the size asked for, MaxNodeMemorySize plus 1, and has to change
	// together with that limit.
	const FCase Cases[] = {
		{TEXT("no root"), TEXT("has no root node")},
		{TEXT("node memory too large"), TEXT("asks for 65537 bytes")},
		{TEXT("blackboard that does not fit"), TEXT("does not fit")},
	};
	for (const FCase& Case : Cases)
	{
		FBehaviorTreeTestMap Map;
		AAIController* Controller = Map.SpawnController();
		UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
		UBTTestTask* Task = Map.MakeTask(TEXT("A"));
		Root->AddChild(Task);
		UBehaviorTree* Tree = Map.MakeTree(Root);
		// The component is made by hand because Run returns null when the controller refuses the
		// tree, while this test needs the component to see that it stays idle.
		UBehaviorTreeComponent* Comp = NewObject<UBehaviorTreeComponent>(Controller);
		Comp->RegisterComponent();
		if (FString(Case.Name) == TEXT("no root"))
		{
			Tree->RootNode = nullptr;
		}
		else if (FString(Case.Name) == TEXT("node memory too large"))
		{
			// One byte above the largest size a node may ask for.
			Task->MemorySizeOverride = UBTNode::MaxNodeMemorySize + 1;
		}
		else
		{
			// The tree and the component get blackboards from separate MakeBlackboard calls. Their
			// keys are the same but the assets differ, and that alone makes them not fit.
			Tree->BlackboardAsset = Map.MakeBlackboard();
			UBlackboardComponent* Other = nullptr;
			ASSERT_TRUE(Controller->UseBlackboard(Map.MakeBlackboard(), Other));
			Comp->CacheBlackboardComponent(Other);
		}
		// Starts after the setup, so only messages from the start and the steps after it are
		// captured.
		FScopedLogCapture Log;
		Comp->StartTree(*Tree);
		Map.World.Step(3);
		EXPECT_FALSE(Comp->IsRunning()) << Case.Name;
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, Case.Logged)) << Case.Name;
		EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("")) << Case.Name;
	}
}

// Both requests name something that is not running: the first a node of another tree, the second
// an instance index that is not on the stack.
TEST(BehaviorTree, RequestsFromOutsideTheRunningInstanceAreIgnored)
{
	FBehaviorTreeTestMap Map;
	UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
	Root->AddChild(Map.MakeTask(TEXT("A"), EBTNodeResult::Succeeded, 100.f));
	UBehaviorTreeComponent* Comp = Map.Run(Map.SpawnController(), Map.MakeTree(Root));
	ASSERT_NE(Comp, nullptr);
	UBTComposite_Selector* OtherRoot = Map.MakeNode<UBTComposite_Selector>();
	UBTTestTask* Other = Map.MakeTask(TEXT("Other"));
	OtherRoot->AddChild(Other);
	// The other tree is loaded but no component runs it.
	Map.MakeTree(OtherRoot)->LoadTree();
	Map.World.Step(3);

	FScopedLogCapture Log;
	Comp->RequestExecution(OtherRoot, 0, Other, 0, EBTNodeResult::Aborted);
	// The nodes are right this time, but the stack holds a single tree at index 0, so index 3
	// points past its end.
	Comp->RequestExecution(Root, 3, Root->GetChildNode(0), 0, EBTNodeResult::Failed);
	Map.World.Step(3);
	// One warning for each ignored request.
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 2);
	EXPECT_EQ(FBTTestJournal::Joined(), TEXT("A")) << "the running task carries on";
	EXPECT_EQ(Comp->GetActiveNode(), Root->GetChildNode(0));
}

// A dynamic task runs its default subtree until one is set for its tag. Setting one for the
// matching tag while the task runs has to end the old subtree and start the new one in its place.
TEST(BehaviorTree, DynamicSubtreeIsSwappedByTag)
{
	FBehaviorTreeTestMap Map;
	const FGameplayTag Combat = UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Test.BehaviorTree.Combat"));
	const FGameplayTag Other = UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Test.BehaviorTree.Other"));
	// Each subtree holds one long task named after it, so the journal shows which subtree was
	// started. The map keeps the returned tree alive.
	auto MakeSubtree = [&Map](const TCHAR* Label)
	{
		UBTComposite_Sequence* SubRoot = Map.MakeNode<UBTComposite_Sequence>();
		SubRoot->AddChild(Map.MakeTask(Label, EBTNodeResult::Succeeded, 100.f));
		return Map.MakeTree(SubRoot);
	};
	UBehaviorTree* Melee = MakeSubtree(TEXT("Melee"));
	UBehaviorTree* Ranged = MakeSubtree(TEXT("Ranged"));
	UBehaviorTree* Unused = MakeSubtree(TEXT("Unused"));

	UBTTask_RunBehaviorDynamic* Dynamic = Map.MakeNode<UBTTask_RunBehaviorDynamic>();
	Dynamic->InjectionTag = Combat;
	Dynamic->DefaultBehaviorAsset = Melee;
	UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
	Root->AddChild(Dynamic);
	UBehaviorTreeComponent* Comp = Map.Run(Map.SpawnController(), Map.MakeTree(Root));
	ASSERT_NE(Comp, nullptr);
	Map.World.Step(5);
	EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("Melee"));
	EXPECT_EQ(Comp->GetCurrentTree(), Melee);

	// The tag differs from the task's InjectionTag, so nothing is replaced and Unused never
	// starts.
	Comp->SetDynamicSubtree(Other, Unused);
	Map.World.Step(5);
	EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("Melee")) << "another tag leaves the running subtree alone";

	Comp->SetDynamicSubtree(Combat, Ranged);
	Map.World.Step(5);
	// The whole journal is compared to pin the order: Melee is aborted and finished before Ranged
	// starts.
	EXPECT_EQ(FBTTestJournal::Joined(), TEXT("Melee Melee:aborted Melee:finished:Aborted Ranged"));
	EXPECT_EQ(Comp->GetCurrentTree(), Ranged);
	EXPECT_EQ(Comp->GetRootTree()->RootNode, Root);
	// The main tree and Ranged. A third entry would mean that Melee's instance was left on the
	// stack.
	EXPECT_EQ(Comp->InstanceStack.Num(), 2);
}

// A pause must keep the task's progress, and taking the pawn away must end the tree for good.
TEST(BehaviorTree, PauseHoldsTheTreeAndUnpossessionStopsIt)
{
	FBehaviorTreeTestMap Map;
	UBTComposite_Sequence* Root = Map.MakeNode<UBTComposite_Sequence>();
	Root->AddChild(Map.MakeTask(TEXT("A"), EBTNodeResult::Succeeded, 0.5f));
	Root->AddChild(Map.MakeTask(TEXT("B"), EBTNodeResult::Succeeded, 100.f));
	// The pawn is there only to be unpossessed at the end; the tasks do not use it.
	AAIController* Controller = Map.SpawnControlledCharacter(FVector::ZeroVector);
	ASSERT_NE(Controller, nullptr);
	UBehaviorTreeComponent* Comp = Map.Run(Controller, Map.MakeTree(Root));
	ASSERT_NE(Comp, nullptr);
	Map.World.Step(3);
	Comp->PauseLogic(TEXT("test"));
	EXPECT_TRUE(Comp->IsPaused());
	// A paused tree also reports that it is not running, so IsPaused is what tells a pause from a
	// stop.
	EXPECT_FALSE(Comp->IsRunning());
	// Twice the duration of A, so A would have finished and B started if the task still ticked.
	Map.World.AdvanceSeconds(1.0);
	EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("A")) << "a paused tree does not tick its task";
	// Continue means that the tree goes on where it was. A is not started again, which is why the
	// labels below are "A B" and not "A A B".
	EXPECT_EQ(Comp->ResumeLogic(TEXT("test")), EAILogicResuming::Continue);
	// Long enough for the rest of A's 0.5 seconds, while B then runs for 100.
	Map.World.AdvanceSeconds(1.0);
	EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("A B"));

	Controller->UnPossess();
	// The tree stops within the UnPossess call, before another frame runs, and B gets its abort.
	EXPECT_FALSE(Comp->IsRunning());
	EXPECT_EQ(FBTTestJournal::Count(TEXT("B:aborted")), 1);
	// The looped tree must not start again on a controller without a pawn.
	Map.World.Step(3);
	EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("A B"));
}
