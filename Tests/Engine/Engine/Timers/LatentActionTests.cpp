// FLatentActionManager: actions run each frame, finishing triggers the callback target's
// execution function with the linkage, lookup by UUID, removal and destroyed objects.

#include "Engine/DelayAction.h"
#include "Engine/LatentActionManager.h"
#include "LatentActions.h"
#include "Logging/ScopedLogCapture.h"
#include "TimerTestTypes.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace LatentActionTestsPrivate
{
// What happened to an action, kept outside it because the manager deletes it.
struct FActionLog
{
	int32 Updates = 0;
	bool bDestroyedNotified = false;
	bool bAbortNotified = false;
	bool bDeleted = false;
};

// Finishes after a set number of updates, triggering its link; reports its fate to a log.
class FCountingAction : public FPendingLatentAction
{
public:
	FCountingAction(FActionLog& InLog, int32 InUpdatesToFinish, const FLatentActionInfo& Info)
		: Log(InLog)
		, UpdatesToFinish(InUpdatesToFinish)
		, ExecutionFunction(Info.ExecutionFunction)
		, Linkage(Info.Linkage)
		, CallbackTarget(Info.CallbackTarget.Get())
	{
	}
	~FCountingAction() override { Log.bDeleted = true; }

	void UpdateOperation(FLatentResponse& Response) override
	{
		++Log.Updates;
		if (OnUpdate)
		{
			OnUpdate();
		}
		Response.FinishAndTriggerIf(Log.Updates >= UpdatesToFinish, ExecutionFunction, Linkage, CallbackTarget);
	}
	void NotifyObjectDestroyed() override { Log.bDestroyedNotified = true; }
	void NotifyActionAborted() override { Log.bAbortNotified = true; }

	TFunction<void()> OnUpdate;

private:
	FActionLog& Log;
	int32 UpdatesToFinish;
	FName ExecutionFunction;
	int32 Linkage;
	FWeakObjectPtr CallbackTarget;
};

class FLatentActionTest : public ::testing::Test
{
protected:
	void SetUp() override { Target = NewObject<UTimerTestTarget>(GetTransientPackage()); }

	// One frame of the world's latent pass.
	void Frame(float DeltaTime = 1.f / 60.f) { Manager.ProcessLatentActions(nullptr, DeltaTime); }

	// Declared before the manager: actions still pending when a test ends report to them as the
	// manager deletes them.
	FActionLog Log;
	FActionLog LogB;
	FLatentActionManager Manager;
	UTimerTestTarget* Target = nullptr;
};

TEST_F(FLatentActionTest, DelayFinishesAndTriggersTheCallbackWithItsLinkage)
{
	const FLatentActionInfo Info(7, 1, TEXT("OnLatentDone"), Target);
	Manager.AddNewAction(Target, Info.UUID, new FDelayAction(0.5f, Info));
	EXPECT_EQ(Manager.GetNumActionsForObject(Target), 1);

	Frame(0.3f);
	EXPECT_TRUE(Target->Linkages.IsEmpty());
	Frame(0.3f);
	ASSERT_EQ(Target->Linkages.Num(), 1);
	EXPECT_EQ(Target->Linkages[0], 7);
	EXPECT_EQ(Manager.GetNumActionsForObject(Target), 0);
	Frame(1.f);
	EXPECT_EQ(Target->Linkages.Num(), 1);
}

TEST_F(FLatentActionTest, CallbackSignatures)
{
	// Without parameters the function is called plainly; a wrong signature is refused with a log line.
	Manager.AddNewAction(Target, 1, new FDelayAction(0.f, FLatentActionInfo(3, 1, TEXT("OnLatentNoParams"), Target)));
	Manager.AddNewAction(Target, 2, new FDelayAction(0.f, FLatentActionInfo(3, 2, TEXT("OnLatentWrongParams"), Target)));
	Manager.AddNewAction(Target, 3, new FDelayAction(0.f, FLatentActionInfo(3, 3, TEXT("NoSuchFunction"), Target)));
	// INDEX_NONE linkage triggers nothing.
	Manager.AddNewAction(Target, 4, new FDelayAction(0.f, FLatentActionInfo(INDEX_NONE, 4, TEXT("OnLatentDone"), Target)));
	FScopedLogCapture Capture;
	Frame();
	EXPECT_EQ(Target->NoParamCalls, 1);
	EXPECT_EQ(Target->WrongParamCalls, 0);
	EXPECT_TRUE(Target->Linkages.IsEmpty());
	EXPECT_TRUE(Capture.Contains(ELogVerbosity::Warning, TEXT("OnLatentWrongParams")));
	EXPECT_TRUE(Capture.Contains(ELogVerbosity::Warning, TEXT("NoSuchFunction")));
	EXPECT_EQ(Manager.GetNumActionsForObject(Target), 0);
}

TEST_F(FLatentActionTest, FindExistingActionByUUID)
{
	auto* ActionA = new FCountingAction(Log, 100, FLatentActionInfo(0, 11, TEXT("OnLatentDone"), Target));
	auto* ActionB = new FCountingAction(LogB, 100, FLatentActionInfo(0, 22, TEXT("OnLatentDone"), Target));
	Manager.AddNewAction(Target, 11, ActionA);
	Manager.AddNewAction(Target, 22, ActionB);

	EXPECT_EQ(Manager.FindExistingAction<FCountingAction>(Target, 11), ActionA);
	EXPECT_EQ(Manager.FindExistingAction<FCountingAction>(Target, 22), ActionB);
	EXPECT_EQ(Manager.FindExistingAction<FCountingAction>(Target, 33), nullptr);
	UTimerTestTarget* Other = NewObject<UTimerTestTarget>(GetTransientPackage());
	EXPECT_EQ(Manager.FindExistingAction<FCountingAction>(Other, 11), nullptr);
	EXPECT_EQ(Manager.GetNumActionsForObject(Target), 2);
}

TEST_F(FLatentActionTest, ActionsOfADestroyedObjectAreDroppedWithoutTriggering)
{
	Manager.AddNewAction(Target, 1, new FCountingAction(Log, 2, FLatentActionInfo(5, 1, TEXT("OnLatentDone"), Target)));
	Frame();
	EXPECT_EQ(Log.Updates, 1);

	Target->MarkAsGarbage();
	Frame();
	EXPECT_EQ(Log.Updates, 1);
	EXPECT_TRUE(Log.bDestroyedNotified);
	EXPECT_FALSE(Log.bAbortNotified);
	EXPECT_TRUE(Log.bDeleted);
	EXPECT_TRUE(Target->Linkages.IsEmpty());
	EXPECT_EQ(Manager.GetNumActionsForObject(Target), 0);
}

TEST_F(FLatentActionTest, RemoveActionsForObjectAborts)
{
	Manager.AddNewAction(Target, 1, new FCountingAction(Log, 100, FLatentActionInfo(0, 1, TEXT("OnLatentDone"), Target)));
	Manager.RemoveActionsForObject(Target);
	EXPECT_TRUE(Log.bAbortNotified);
	EXPECT_TRUE(Log.bDeleted);
	EXPECT_EQ(Manager.GetNumActionsForObject(Target), 0);
	Frame();
	EXPECT_EQ(Log.Updates, 0);
}

TEST_F(FLatentActionTest, RemovalFromInsideAnUpdateWaitsForThePassToEnd)
{
	auto* Action = new FCountingAction(Log, 100, FLatentActionInfo(0, 1, TEXT("OnLatentDone"), Target));
	Action->OnUpdate = [this] { Manager.RemoveActionsForObject(Target); };
	Manager.AddNewAction(Target, 1, Action);
	Frame();
	EXPECT_EQ(Log.Updates, 1);
	EXPECT_TRUE(Log.bAbortNotified);
	EXPECT_TRUE(Log.bDeleted);
	EXPECT_EQ(Manager.GetNumActionsForObject(Target), 0);
}

TEST_F(FLatentActionTest, EachObjectRunsOnceAFrame)
{
	Manager.AddNewAction(Target, 1, new FCountingAction(Log, 100, FLatentActionInfo(0, 1, TEXT("OnLatentDone"), Target)));

	// The object's own tick processes it; the world's pass that frame skips it.
	Manager.ProcessLatentActions(Target, 0.1f);
	Manager.ProcessLatentActions(Target, 0.1f);
	Frame();
	EXPECT_EQ(Log.Updates, 1);

	// The pass over every object ended the frame: the next one runs it again.
	Frame();
	EXPECT_EQ(Log.Updates, 2);
	Manager.BeginFrame();
	Manager.ProcessLatentActions(Target, 0.1f);
	EXPECT_EQ(Log.Updates, 3);
}

TEST_F(FLatentActionTest, ActionAddedDuringAnUpdateWaitsForTheNextFrame)
{
	FActionLog& First = Log;
	FActionLog& Second = LogB;
	auto* Action = new FCountingAction(First, 1, FLatentActionInfo(1, 1, TEXT("OnLatentDone"), Target));
	Action->OnUpdate = [&] { Manager.AddNewAction(Target, 2, new FCountingAction(Second, 1, FLatentActionInfo(2, 2, TEXT("OnLatentDone"), Target))); };
	Manager.AddNewAction(Target, 1, Action);
	Frame();
	EXPECT_EQ(Second.Updates, 0);
	EXPECT_EQ(Manager.GetNumActionsForObject(Target), 1);
	Frame();
	EXPECT_EQ(Second.Updates, 1);
	ASSERT_EQ(Target->Linkages.Num(), 2);
	EXPECT_EQ(Target->Linkages[1], 2);
}

TEST_F(FLatentActionTest, ManagerDeletesWhatIsLeft)
{
	{
		FLatentActionManager Local;
		Local.AddNewAction(Target, 1, new FCountingAction(Log, 100, FLatentActionInfo(0, 1, TEXT("OnLatentDone"), Target)));
	}
	EXPECT_TRUE(Log.bDeleted);
}
}
