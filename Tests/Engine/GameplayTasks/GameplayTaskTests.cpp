// Gameplay tasks run for a tasks component in a real world: ticking tasks tick with game time
// through the component's tick, every way a task ends leaves the same state behind, ending is
// harmless a second time or from inside the task, a task ends with its owner, and a finished
// task's delegates never run again.

#include "GameplayTaskTestTypes.h"
#include "TestWorld.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameplayTask.h"
#include "GameplayTasksComponent.h"

#include <gtest/gtest.h>

namespace
{
// Gives each test a world with one actor and one tasks component on it. World owns everything
// else, so Actor and Tasks are usable only until World is reset.
class GameplayTaskTest : public ::testing::Test
{
protected:
	// The component is registered at run time on an actor that is already spawned, so registering
	// must also begin its play; the last assertion confirms this. The owner-end test calls this
	// again by hand to rebuild the world after tearing it down.
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Actor = World->Spawn<AActor>();
		ASSERT_NE(Actor, nullptr);
		Tasks = NewObject<UGameplayTasksComponent>(Actor, TEXT("Tasks"));
		Tasks->RegisterComponent();
		ASSERT_TRUE(Tasks->HasBegunPlay());
	}

	// Returns a task that is initialised but not started, so the caller can still set flags and
	// bind delegates before ReadyForActivation. Tasks made here share the fixture's Log.
	UTestGameplayTask* NewTickingTask(const TCHAR* Name = TEXT("Ticker"))
	{
		UTestGameplayTask* Task = UGameplayTask::NewTask<UTestGameplayTask>(Tasks, FName(Name));
		Task->SetTicking(true);
		Task->Log = &Log;
		return Task;
	}

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	TUniquePtr<FTestWorld> World;
	AActor* Actor = nullptr;
	UGameplayTasksComponent* Tasks = nullptr;
	TArray<FString> Log;
};

TEST_F(GameplayTaskTest, TickingTaskTicksWithGameTimeUntilItsOwnerEnds)
{
	enum class EOwnerEnd
	{
		ActorDestroyed,
		ComponentDestroyed,
		WorldTornDown,
	};
	const struct
	{
		const TCHAR* Name;
		EOwnerEnd End;
	} Cases[] = {
		{TEXT("actor destroyed"), EOwnerEnd::ActorDestroyed},
		{TEXT("component destroyed"), EOwnerEnd::ComponentDestroyed},
		{TEXT("world torn down"), EOwnerEnd::WorldTornDown},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The previous case has reset the world, so it is built again here; the first case uses
		// the one made by the test framework's own SetUp call.
		if (!World)
		{
			SetUp();
		}
		// Log belongs to the fixture and survives each world, so the previous case's entry has to
		// go.
		Log.Reset();
		UTestGameplayTask* Task = NewTickingTask();
		EXPECT_EQ(Task->GetState(), EGameplayTaskState::AwaitingActivation);
		EXPECT_TRUE(Task->IsOwnedByTasksComponent());
		// A ticking task that still awaits activation does not switch the component's tick on.
		EXPECT_FALSE(Tasks->IsComponentTickEnabled());
		int32 Heard = 0;
		Task->OnTicked.AddLambda([&Heard](float) { ++Heard; });

		Task->ReadyForActivation();
		EXPECT_TRUE(Task->IsActive());
		EXPECT_TRUE(Tasks->IsComponentTickEnabled());
		const double Start = Now();
		World->Step(30);
		EXPECT_EQ(Task->Ticks, 30);
		EXPECT_EQ(Heard, 30);
		// The deltas given to the task must add up to the elapsed game time, within a small
		// tolerance for rounding.
		EXPECT_NEAR(Task->TickedSeconds, Now() - Start, 1e-4);

		switch (Case.End)
		{
		case EOwnerEnd::ActorDestroyed:
			Actor->Destroy();
			break;
		case EOwnerEnd::ComponentDestroyed:
			Tasks->DestroyComponent();
			break;
		case EOwnerEnd::WorldTornDown:
			World.Reset();
			break;
		}
		// With the world torn down the task may no longer exist, so the result is read from the
		// log and the task itself is touched only while World is set.
		EXPECT_EQ(Log, TArray<FString>({TEXT("Destroyed:owner")}));
		if (World)
		{
			EXPECT_TRUE(Task->IsFinished());
			EXPECT_TRUE(Task->IsOwnerFinished());
			EXPECT_TRUE(Task->IsGarbage());
			World->Step(5);
			EXPECT_EQ(Task->Ticks, 30);
			EXPECT_EQ(Heard, 30);
			EXPECT_EQ(Task->Destroys, 1);
			World.Reset();
		}
		// Tearing down the world must not end an already finished task again, so there is still
		// one entry.
		EXPECT_EQ(Log.Num(), 1);
	}
}

TEST_F(GameplayTaskTest, EveryWayOfEndingLeavesOneFinishedTask)
{
	enum class EHow
	{
		EndTask,
		EndTaskTwice,
		ExternalCancel,
		CancelThenEnd,
		EndInsideActivate,
		EndInsideTick,
		EndBeforeActivation,
	};
	// The numbers are totals for the whole case. A task ended from outside gets both ticks of
	// Step(2) first, one that ends in its first tick gets one, and one that ends in Activate gets
	// none.
	const struct
	{
		const TCHAR* Name;
		EHow How;
		int32 Activations;
		int32 Ticks;
	} Cases[] = {
		{TEXT("end"), EHow::EndTask, 1, 2},
		{TEXT("end twice"), EHow::EndTaskTwice, 1, 2},
		{TEXT("external cancel"), EHow::ExternalCancel, 1, 2},
		{TEXT("cancel then end"), EHow::CancelThenEnd, 1, 2},
		{TEXT("end inside activate"), EHow::EndInsideActivate, 1, 0},
		{TEXT("end inside its first tick"), EHow::EndInsideTick, 1, 1},
		{TEXT("end before activation"), EHow::EndBeforeActivation, 0, 0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UTestGameplayTask* Task = NewTickingTask(Case.Name);
		Task->bEndInActivate = Case.How == EHow::EndInsideActivate;
		Task->bEndInTick = Case.How == EHow::EndInsideTick;
		// Here the task ends while it still awaits activation, so the ReadyForActivation that
		// follows must not start it: zero activations, but one destruction.
		if (Case.How == EHow::EndBeforeActivation)
		{
			Task->EndTask();
		}
		Task->ReadyForActivation();
		World->Step(2);
		switch (Case.How)
		{
		case EHow::EndTask:
			Task->EndTask();
			break;
		case EHow::EndTaskTwice:
			Task->EndTask();
			Task->EndTask();
			break;
		case EHow::ExternalCancel:
			Task->ExternalCancel();
			break;
		case EHow::CancelThenEnd:
			Task->ExternalCancel();
			Task->EndTask();
			break;
		default:
			break;
		}
		// Nothing brings a finished task back.
		Task->ReadyForActivation();
		World->Step(3);
		// A late notice that the owner has ended must change nothing: Destroys stays 1 and
		// IsOwnerFinished stays false, because the task ended by itself first.
		Task->TaskOwnerEnded();

		EXPECT_TRUE(Task->IsFinished());
		EXPECT_FALSE(Task->IsActive());
		EXPECT_TRUE(Task->IsPendingKill());
		EXPECT_FALSE(Task->IsOwnerFinished());
		EXPECT_EQ(Task->Destroys, 1);
		EXPECT_EQ(Task->Activations, Case.Activations);
		EXPECT_EQ(Task->Ticks, Case.Ticks);
		// The component has to forget the task entirely. The next case reuses the same component
		// and expects it to be empty again at its own end.
		EXPECT_EQ(Tasks->GetKnownTasks().Num(), 0);
		EXPECT_EQ(Tasks->GetNumTickingTasks(), 0);
		EXPECT_FALSE(Tasks->IsComponentTickEnabled());
	}
}

TEST_F(GameplayTaskTest, OnlyTickingTasksTickAndEachOnlyOnce)
{
	UTestGameplayTask* Ticking = NewTickingTask(TEXT("Ticking"));
	UTestGameplayTask* Quiet = UGameplayTask::NewTask<UTestGameplayTask>(Tasks, TEXT("Quiet"));
	Quiet->ReadyForActivation();
	EXPECT_TRUE(Quiet->IsActive());
	EXPECT_FALSE(Tasks->IsComponentTickEnabled());
	Ticking->ReadyForActivation();
	// The second call finds the task already active. It must neither activate it again nor
	// register it for a second tick, so four steps still give four ticks.
	Ticking->ReadyForActivation();
	EXPECT_EQ(Ticking->Activations, 1);
	World->Step(4);
	EXPECT_EQ(Ticking->Ticks, 4);
	EXPECT_EQ(Quiet->Ticks, 0);
	EXPECT_EQ(Tasks->GetKnownTasks().Num(), 2);

	// Paused game time stops the tick; the task stays active.
	World->SetPaused(true);
	World->Step(3);
	EXPECT_EQ(Ticking->Ticks, 4);
	World->SetPaused(false);

	// The last ticking task ending switches the component's tick off; the quiet one stays known.
	Ticking->EndTask();
	EXPECT_FALSE(Tasks->IsComponentTickEnabled());
	EXPECT_EQ(Tasks->GetKnownTasks().Num(), 1);
	// The quiet task never ticked, yet it ends with the actor because the component still knows
	// it.
	Actor->Destroy();
	EXPECT_TRUE(Quiet->IsFinished());
	EXPECT_TRUE(Quiet->IsOwnerFinished());
}

TEST_F(GameplayTaskTest, AnOwnerOtherThanTheComponentNamesActorsAndHearsTheTask)
{
	AActor* Avatar = World->Spawn<AActor>();
	UTestGameplayTaskOwner* Owner = NewObject<UTestGameplayTaskOwner>(Actor);
	// The fields are filled before NewTask, so a query made while the task is being initialised
	// already gets real answers.
	Owner->Component = Tasks;
	Owner->OwnerActor = Actor;
	Owner->AvatarActor = Avatar;

	UTestGameplayTask* Task = UGameplayTask::NewTask<UTestGameplayTask>(Owner, TEXT("Job"));
	ASSERT_NE(Task, nullptr);
	Task->SetTicking(true);
	EXPECT_FALSE(Task->IsOwnedByTasksComponent());
	// The interface is a second base class, so the cast turns the object pointer into the
	// interface pointer that GetTaskOwner returns.
	EXPECT_EQ(Task->GetTaskOwner(), static_cast<IGameplayTaskOwnerInterface*>(Owner));
	EXPECT_EQ(Task->GetGameplayTasksComponent(), Tasks);
	EXPECT_EQ(Task->GetOwnerActor(), Actor);
	EXPECT_EQ(Task->GetAvatarActor(), Avatar);
	EXPECT_EQ(Task->GetWorld(), World->GetWorld());
	EXPECT_EQ(Task->GetInstanceName(), FName(TEXT("Job")));

	Task->ReadyForActivation();
	World->Step(2);
	EXPECT_EQ(Task->Ticks, 2);
	// The component that ticks it ends it with its actor, and the owner hears that too.
	Actor->Destroy();
	EXPECT_TRUE(Task->IsOwnerFinished());
	// The exact list checks the order and also that each notice arrives once.
	EXPECT_EQ(Owner->Heard, TArray<FString>({TEXT("Initialized:Job"), TEXT("Activated:Job"), TEXT("Deactivated:Job")}));

	// Only task owners get tasks.
	EXPECT_EQ(UGameplayTask::NewTask<UTestGameplayTask>(Avatar), nullptr);
	EXPECT_EQ(UGameplayTask::NewTask<UTestGameplayTask>(static_cast<UObject*>(nullptr)), nullptr);
}

TEST_F(GameplayTaskTest, ATaskWhoseOwnerIsGoneEndsInsteadOfStarting)
{
	UTestGameplayTaskOwner* Owner = NewObject<UTestGameplayTaskOwner>(Actor);
	Owner->Component = Tasks;
	UTestGameplayTask* Task = UGameplayTask::NewTask<UTestGameplayTask>(Owner, TEXT("Orphan"));
	// The owner's memory stays in place, but it no longer counts as a valid object when activation
	// looks for it. The task then finishes without running Activate, and the component does not
	// keep it.
	Owner->MarkAsGarbage();
	Task->ReadyForActivation();
	EXPECT_EQ(Task->Activations, 0);
	EXPECT_TRUE(Task->IsFinished());
	EXPECT_EQ(Tasks->GetKnownTasks().Num(), 0);
}
}
