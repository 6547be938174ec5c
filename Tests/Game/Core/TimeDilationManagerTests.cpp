// Time dilation requests on a running world: priorities, replacement before application, timed
// clears on real time (a dilation of 0 included), cutscenes holding requests back.

#include "Core/TimeDilationManager.h"
#include "GameFramework/GameStateBase.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Builds a running world for each test, with a cutscene manager and a time dilation manager
// registered on its game state. Tests send requests to the manager, step the world so that they
// take effect, and read the result back from the engine. A request waits for a tick, while a reset
// or a cutscene start acts at once, so the place of each Step call matters.
class TimeDilationManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		AGameStateBase* GameState = World->GetWorld()->GetGameState();
		ASSERT_NE(GameState, nullptr);
		Cutscenes = NewObject<UCutsceneManager>(GameState, UCutsceneManager::StaticClass(), TEXT("CutsceneManagerComponent"));
		Cutscenes->RegisterComponent();
		Manager = NewObject<UTimeDilationManager>(GameState, UTimeDilationManager::StaticClass(), TEXT("TimeDilationManager"));
		// A lower number is more important. FREE_CAMERA is left out on purpose, because one test
		// needs an action without a priority.
		Manager->TimeDilationActionsPriority.Add(ETimeDilationActions::CUTSCENE, 0);
		Manager->TimeDilationActionsPriority.Add(ETimeDilationActions::BREACH, 1);
		Manager->TimeDilationActionsPriority.Add(ETimeDilationActions::ABILITY, 2);
		Manager->RegisterComponent();
	}

	void TearDown() override
	{
		World.Reset();
	}

	// Reads the value the engine uses, not the manager's own record, so a request that was stored
	// but not applied shows as 1.
	float Dilation() const { return UGameplayStatics::GetGlobalTimeDilation(World->GetWorld()); }

	TUniquePtr<FTestWorld> World;
	UCutsceneManager* Cutscenes = nullptr;
	UTimeDilationManager* Manager = nullptr;
};

TEST_F(TimeDilationManagerTest, AppliedDilationIsProtectedByPriority)
{
	// With the third argument false the dilation has no timed end and stays until it is reset or
	// replaced.
	Manager->AddTimeDilation(ETimeDilationActions::CUTSCENE, 0.5f, false, 0.0f);
	EXPECT_FLOAT_EQ(Dilation(), 1.0f) << "applied on the next tick only";
	World->Step();
	EXPECT_FLOAT_EQ(Dilation(), 0.5f);

	Manager->AddTimeDilation(ETimeDilationActions::ABILITY, 0.2f, false, 0.0f);
	World->Step();
	EXPECT_FLOAT_EQ(Dilation(), 0.5f) << "a less important request is ignored";
	// No step follows, since a permitted reset works immediately, as the CUTSCENE reset below
	// shows.
	Manager->ResetTimeDilation(ETimeDilationActions::ABILITY);
	EXPECT_FLOAT_EQ(Dilation(), 0.5f) << "nor may it reset a more important one";

	Manager->ResetTimeDilation(ETimeDilationActions::CUTSCENE);
	EXPECT_FLOAT_EQ(Dilation(), 1.0f);
	Manager->AddTimeDilation(ETimeDilationActions::ABILITY, 0.2f, false, 0.0f);
	World->Step();
	Manager->AddTimeDilation(ETimeDilationActions::CUTSCENE, 0.7f, false, 0.0f);
	World->Step();
	EXPECT_FLOAT_EQ(Dilation(), 0.7f) << "a more important request replaces an applied one";
	EXPECT_EQ(Manager->GetCurrentPriority(), 0);
}

TEST_F(TimeDilationManagerTest, PendingRequestIsAlwaysReplaced)
{
	Manager->AddTimeDilation(ETimeDilationActions::CUTSCENE, 0.5f, false, 0.0f);
	// Priorities protect only an applied dilation. Both requests come before the step, so the
	// later one wins although 2 is less important than 0.
	Manager->AddTimeDilation(ETimeDilationActions::ABILITY, 0.3f, false, 0.0f);
	World->Step();
	EXPECT_FLOAT_EQ(Dilation(), 0.3f);
	EXPECT_EQ(Manager->GetCurrentPriority(), 2);
}

TEST_F(TimeDilationManagerTest, ActionWithoutPriorityNeverDilatesButResetsAnything)
{
	Manager->AddTimeDilation(ETimeDilationActions::FREE_CAMERA, 0.1f, false, 0.0f);
	World->Step();
	EXPECT_FLOAT_EQ(Dilation(), 1.0f);
	EXPECT_FALSE(Manager->IsDilationPending());

	Manager->AddTimeDilation(ETimeDilationActions::CUTSCENE, 0.5f, false, 0.0f);
	World->Step();
	// The reset goes through even against priority 0, the most important one in the map.
	Manager->ResetTimeDilation(ETimeDilationActions::FREE_CAMERA);
	EXPECT_FLOAT_EQ(Dilation(), 1.0f);
	EXPECT_FALSE(Manager->IsDilated());
	EXPECT_EQ(Manager->GetCurrentPriority(), Manager->MaxTimeDilationActionPriority);
}

TEST_F(TimeDilationManagerTest, TimedDilationEndsAfterItsDurationInRealSeconds)
{
	struct FCase
	{
		float Value;
		float Duration;
	};
	// A dilation of 0 must end too: its world clock barely moves.
	const FCase Cases[] = {{0.25f, 2.0f}, {0.0f, 1.0f}};
	for (const FCase& Case : Cases)
	{
		Manager->AddTimeDilation(ETimeDilationActions::BREACH, Case.Value, true, Case.Duration);
		World->Step();
		EXPECT_TRUE(Manager->IsDilated()) << Case.Value;
		// One bound serves both cases, as the engine may raise a dilation of 0 to its small
		// minimum.
		EXPECT_LT(Dilation(), 0.3f) << Case.Value;
		// For 0.25 over 2 seconds the checks fall at about 1.9 and 2.1 real seconds. The dilated
		// clock would show only about half a second by then, so a timer running on it would fail
		// the second check.
		World->AdvanceSeconds(Case.Duration - 0.1);
		EXPECT_TRUE(Manager->IsDilated()) << Case.Value << ": still running just before the end";
		World->AdvanceSeconds(0.2);
		EXPECT_FALSE(Manager->IsDilated()) << Case.Value << ": ended after the duration";
		EXPECT_FLOAT_EQ(Dilation(), 1.0f) << Case.Value;
	}
}

TEST_F(TimeDilationManagerTest, NewRequestCancelsThePreviousTimedClear)
{
	Manager->AddTimeDilation(ETimeDilationActions::ABILITY, 0.5f, true, 0.5f);
	World->Step();
	Manager->AddTimeDilation(ETimeDilationActions::BREACH, 0.4f, false, 0.0f);
	// Twice the 0.5 seconds of the replaced request, so a leftover clear would have returned the
	// dilation to 1.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Manager->IsDilated());
	EXPECT_FLOAT_EQ(Dilation(), 0.4f);
}

TEST_F(TimeDilationManagerTest, ZeroDurationIsEndedByTheNextTick)
{
	Manager->AddTimeDilation(ETimeDilationActions::ABILITY, 0.5f, true, 0.0f);
	// The first tick applies the dilation and the second ends it.
	World->Step(2);
	EXPECT_FALSE(Manager->IsDilated());
	EXPECT_FLOAT_EQ(Dilation(), 1.0f);
}

TEST_F(TimeDilationManagerTest, CutsceneEndsDilationAndHoldsRequestsBack)
{
	Manager->AddTimeDilation(ETimeDilationActions::ABILITY, 0.5f, false, 0.0f);
	World->Step();
	Cutscenes->NotifySubscribersAboutCutsceneState(true);
	EXPECT_FLOAT_EQ(Dilation(), 1.0f) << "a cutscene start ends a less important dilation";
	EXPECT_TRUE(Manager->IsCutscenePlaying());

	Manager->AddTimeDilation(ETimeDilationActions::BREACH, 0.3f, false, 0.0f);
	// Several frames show that the request is really held, not just late by one tick. It must also
	// survive them, as it is not sent again.
	World->Step(3);
	EXPECT_FLOAT_EQ(Dilation(), 1.0f) << "held while the cutscene plays";
	Cutscenes->NotifySubscribersAboutCutsceneState(false);
	World->Step();
	EXPECT_FLOAT_EQ(Dilation(), 0.3f) << "applied on the first tick after it";
}
