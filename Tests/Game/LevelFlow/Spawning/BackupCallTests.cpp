// An AI's backup call on the game's world: the default timeline step by step, the role icon's
// blink steps in map order, the spawner chosen out of the player's view and given the caller's
// group, the caller dying before and after the call, the radio animation by the player's
// distance, a countdown of no length, and the scripting call reaching the component.

#include "SpawningWorld.h"

#include "AI/AIBackupComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "LevelFlow/SpawnGroupComponent.h"

namespace BackupCallTestsPrivate
{
const FText Text(const TCHAR* Value)
{
	return FText::FromString(Value);
}
}

using namespace BackupCallTestsPrivate;

// Each test gets a fresh Calls listener, which records the component's three events as short
// strings in order, and empty widget logs, which record what was shown and when. Most checks
// compare those two records at chosen moments of the simulated clock.
class FBackupCallTest : public FSpawningTest
{
protected:
	void SetUp() override
	{
		FSpawningTest::SetUp();
		// With a delay left here, the squad's arrival would depend on the manager's pacing as well
		// as on the call's timeline.
		Manager->DelayBetweenSpawns = 0.f;
		// The log and the times are reached through the class, not an instance, so they outlive a
		// test. They are emptied at both ends so that no test reads another's entries.
		UBackupTestInfo::Log().Reset();
		UBackupTestInfo::Times().Reset();
		Calls = NewObject<UBackupTestListener>();
		// Calls is a plain pointer that the garbage collector does not see, so the listener is
		// rooted for as long as the test runs and released in TearDown.
		Calls->AddToRoot();
	}

	void TearDown() override
	{
		// Google Test runs TearDown even after a fatal failure in SetUp, so the listener may not
		// exist.
		if (Calls)
		{
			Calls->RemoveFromRoot();
		}
		UBackupTestInfo::Log().Reset();
		UBackupTestInfo::Times().Reset();
		FSpawningTest::TearDown();
	}

	// A caller off the player's lines of sight, with the test widgets and two success and two
	// failure messages.
	ABackupTestCaller* SpawnCaller(TFunction<void(UAIBackupComponent&)> Tune = nullptr)
	{
		ABackupTestCaller* Caller = SpawnDeferred<ABackupTestCaller>(FTransform(CallerAt), [&Tune](ABackupTestCaller& Each)
		{
			UAIBackupComponent& Backup = *Each.Backup;
			Backup.InfoWidgetClass = UBackupTestInfo::StaticClass();
			Backup.ProgressWidgetClass = UBackupTestTracker::StaticClass();
			Backup.InitialHUDMessage = Text(TEXT("Calling"));
			Backup.BackupSuccessHUDMessage = {Text(TEXT("Help is coming")), Text(TEXT("Hold on"))};
			Backup.BackupFailureHUDMessage = {Text(TEXT("No answer")), Text(TEXT("Lost"))};
			// Tune runs after the defaults, so a test can override any of them. An empty function
			// tests false and is skipped.
			if (Tune)
			{
				Tune(Backup);
			}
		});
		if (Caller)
		{
			// Every caller reports to the same listener. A test with two callers has to clear
			// Events between them to tell their calls apart.
			Caller->Backup->OnTryingToCallBackup.AddDynamic(Calls, &UBackupTestListener::OnTrying);
			Caller->Backup->OnBackupCalled.AddDynamic(Calls, &UBackupTestListener::OnCalled);
			Caller->Backup->OnBackupCallFailed.AddDynamic(Calls, &UBackupTestListener::OnFailed);
		}
		return Caller;
	}

	// A squad of two at Location.
	USpawnGroupComponent* SpawnSquad(const FVector& Location)
	{
		return SpawnGroupComponent(FTransform(Location), [](USpawnGroupComponent& Each)
		{
			// Two actors requested and two per step bring the whole squad in a single spawn step.
			Each.NumberOfActorsRequestedToSpawn = 2;
			Each.NumberOfSpawnsPerSpawnStep = 2;
		});
	}

	void Wall(const FVector& Location)
	{
		World->Spawn<ASpawningTestWall>(ASpawningTestWall::StaticClass(), FTransform(Location));
	}

	// Runs the clock to Time seconds after Start.
	void RunTo(double Start, double Time)
	{
		// The advance is worked out from the current clock, so errors do not add up over several
		// calls. With Start at 2 and the clock at 4.9, RunTo(Start, 5.5) advances 2.6 s. Time has
		// to lie ahead of the clock, or the advance would be negative.
		World->AdvanceSeconds(Start + Time - Now());
	}

	UBackupTestListener* Calls = nullptr;
	const FVector CallerAt = FVector(0.0, 5000.0, 100.0);
};

// The default timeline as checked here: 3 s of transmission, a countdown to the call at 8 s, the
// display finishing at about 8.1 s, success messages at 9.6 s and 12.6 s, then the widget hiding.
TEST_F(FBackupCallTest, ACallRunsItsDefaultTimeline)
{
	ABackupTestCaller* Caller = SpawnCaller();
	ASSERT_NE(Caller, nullptr);
	// The wall stands on the X axis between the squad at the origin and a player further out on
	// negative X, which hides the squad from that side.
	Wall(FVector(-1000.0, 0.0, 100.0));
	USpawnGroupComponent* Squad = SpawnSquad(FVector(0.0, 0.0, 0.0));
	ASSERT_NE(Squad, nullptr);
	Caller->Backup->Spawners = {Squad->GetOwner()};
	Caller->AIComponent->AIParams.GroupTag = TEXT("GROUP_Backup");
	UAIBackupComponent* Backup = Caller->Backup;

	const double Start = Now();
	Backup->RequestBackup();
	EXPECT_EQ(Calls->Events, TArray<FString>{TEXT("trying")});
	EXPECT_EQ(UBackupTestInfo::Log(), TArray<FString>{TEXT("Calling (auto)")});
	USignalTracker* Progress = Backup->GetProgressWidget();
	ASSERT_NE(Progress, nullptr);
	EXPECT_TRUE(Progress->IsInViewport());

	RunTo(Start, 2.9);
	EXPECT_EQ(Progress->Progress, 0) << "the countdown waits for the transmission";
	RunTo(Start, 5.5);
	// From 3 s to 5.5 s there is room for 2.5 / 0.05 = 50 steps. The tolerance allows for a step
	// falling just before or after the check.
	EXPECT_NEAR(Progress->Progress, 49, 2) << "one step every 0.05 s from 3 s";
	EXPECT_EQ(Listener->Count(TEXT("spawned")), 0);
	// The player falls with nothing under it, and from far below the wall no longer hides the
	// squad: it is placed again just before the call.
	RunTo(Start, 7.95);
	// Yaw 180 looks along negative X, away from the squad at the origin. At 7.95 s only 0.05 s of
	// falling is left before the spawner is chosen.
	Face(FVector(-20000.0, 0.0, 100.0), FRotator(0.0, 180.0, 0.0));
	// The call and the display end separately. The call comes at 8 s, but about 102 steps of 0.05
	// s carry the display to roughly 8.1 s, and only then is the called event sent. The check at
	// 8.02 s falls between the two.
	RunTo(Start, 8.02);
	EXPECT_TRUE(Backup->IsBackupCalled()) << "the call comes at 8 s";
	EXPECT_EQ(Calls->Events, TArray<FString>{TEXT("trying")}) << "the display still counts";
	RunTo(Start, 8.2);
	EXPECT_EQ(Calls->Events, TArray<FString>({TEXT("trying"), TEXT("called")}));
	EXPECT_NEAR(Progress->Progress, 101, 1) << "about 102 steps of 0.05 s";
	EXPECT_FALSE(Caller->Icon->bIconVisible);
	EXPECT_TRUE(Progress->IsInViewport());
	RunTo(Start, 9.2);
	EXPECT_FALSE(Progress->IsInViewport()) << "removed a second after the countdown";
	EXPECT_EQ(UBackupTestInfo::Log().Num(), 1);
	RunTo(Start, 13.0);
	EXPECT_EQ(Listener->Count(TEXT("spawned")), 2) << "the squad came";
	for (const TWeakObjectPtr<AActor>& Spawned : Squad->GetSpawnedGroupActors())
	{
		ASSERT_TRUE(Spawned.IsValid());
		EXPECT_TRUE(Spawned->ActorHasTag(TEXT("GROUP_Backup"))) << "in the caller's group";
	}
	// The hide is the fourth entry, so it has to arrive between the second success message at 12.6
	// s and this reading at 13 s.
	const TArray<FString> Shown = {TEXT("Calling (auto)"), TEXT("Help is coming"), TEXT("Hold on"), TEXT("hide")};
	EXPECT_EQ(UBackupTestInfo::Log(), Shown);
	ASSERT_EQ(UBackupTestInfo::Times().Num(), 4);
	// The first success message follows the end of the display by about 1.5 s, and the second
	// follows the first by 3 s.
	EXPECT_NEAR(UBackupTestInfo::Times()[1] - Start, 9.6, 0.05);
	EXPECT_NEAR(UBackupTestInfo::Times()[2] - Start, 12.6, 0.05);
}

TEST_F(FBackupCallTest, TheRoleIconBlinksFasterAtTheStepsInMapOrder)
{
	struct FCase
	{
		const TCHAR* Name;
		TArray<TPair<uint8, float>> Steps;
		// Steps start at 3 s, so 4.25 s is step (4.25 - 3) / 0.05 = 25. That is past 20 but short
		// of 60, so in the second case the entry for 60 still holds back the one for 20 and the
		// interval stays 1.
		float At4_25;  // the interval at step 25
		// 6.25 s is step 65, past both thresholds. In the second case 60 sets 0.2 and the next
		// update lets 20 set 0.5, so the slower interval is the one that remains.
		float At6_25;  // at step 65
	};
	const FCase Cases[] = {
		{TEXT("20 then 60"), {{20, 0.5f}, {60, 0.2f}}, 0.5f, 0.2f},
		{TEXT("60 then 20: 20 waits for 60, then comes on the next update"), {{60, 0.2f}, {20, 0.5f}}, 1.f, 0.5f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ABackupTestCaller* Caller = SpawnCaller([&Case](UAIBackupComponent& Backup)
		{
			for (const TPair<uint8, float>& Step : Case.Steps)
			{
				// The order of adding matters: a TMap from which nothing has been removed iterates
				// in that order, and the cases differ in nothing else.
				Backup.FlickeringIntervalBasedOnProgress.Add(Step.Key, Step.Value);
			}
		});
		ASSERT_NE(Caller, nullptr);
		// The starting interval of 1 differs from every interval in the steps, so an unchanged
		// value shows that no threshold has been applied yet.
		Caller->Icon->FlickeringInterval = 1.f;
		Caller->Icon->SetFlickering(true);
		const double Start = Now();
		Caller->Backup->RequestBackup();
		RunTo(Start, 4.25);
		EXPECT_FLOAT_EQ(Caller->Icon->FlickeringInterval, Case.At4_25);
		RunTo(Start, 6.25);
		EXPECT_FLOAT_EQ(Caller->Icon->FlickeringInterval, Case.At6_25);
		EXPECT_TRUE(World->GetWorld()->GetTimerManager().IsTimerActive(Caller->Icon->FlickerTimerHandle)) << "the blink runs at the new interval";
		Caller->Destroy();
		World->Step();
	}
}

TEST_F(FBackupCallTest, TheFirstSpawnerHiddenFromThePlayerIsChosenAndTakesTheCallersGroup)
{
	ABackupTestCaller* Caller = SpawnCaller();
	ASSERT_NE(Caller, nullptr);
	// The squads are 2000 apart along Y, so the single wall placed below covers the middle one and
	// leaves the outer two in view.
	USpawnGroupComponent* Squads[] = {SpawnSquad(FVector(0.0, -2000.0, 0.0)), SpawnSquad(FVector(0.0, 0.0, 0.0)), SpawnSquad(FVector(0.0, 2000.0, 0.0))};
	for (USpawnGroupComponent* Squad : Squads)
	{
		ASSERT_NE(Squad, nullptr);
		Caller->Backup->Spawners.Add(Squad->GetOwner());
	}
	EXPECT_EQ(Caller->Backup->ChooseBackupSpawner(), nullptr) << "all three in view";
	Wall(FVector(-1000.0, 0.0, 100.0));
	EXPECT_EQ(Caller->Backup->ChooseBackupSpawner(), Squads[1]->GetOwner());
	Caller->Backup->bShouldCheckForVisibility = false;
	// With the visibility check off the pick is random, so only its existence can be tested. The
	// check is switched back on so that the calls below must pick the middle squad.
	EXPECT_NE(Caller->Backup->ChooseBackupSpawner(), nullptr) << "any of them at random";
	Caller->Backup->bShouldCheckForVisibility = true;

	struct FCase
	{
		FName GroupTag;
		// The prefix is what follows the first underscore, or the whole tag if there is none:
		// A_B_C gives B_C, not C.
		FName Prefix;
	};
	const FCase Cases[] = {{TEXT("GROUP_Reinforce"), TEXT("Reinforce")}, {TEXT("Solo"), TEXT("Solo")}, {TEXT("A_B_C"), TEXT("B_C")}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.GroupTag.ToString());
		Caller->AIComponent->AIParams.GroupTag = Case.GroupTag;
		// CallForBackup is called directly, without the timeline. The clock stands still through
		// this loop, so the player does not move and the wall goes on hiding the middle squad.
		Caller->Backup->CallForBackup();
		EXPECT_EQ(Squads[1]->GroupTagPrefix, Case.Prefix);
		EXPECT_EQ(Squads[0]->GroupTagPrefix, NAME_None);
	}
}

TEST_F(FBackupCallTest, ACallerDyingBeforeTheCallFailsItAndAfterItOnlyStopsTheCountdown)
{
	USpawnGroupComponent* Squad = SpawnSquad(FVector(0.0, 0.0, 0.0));
	Wall(FVector(-1000.0, 0.0, 100.0));
	ABackupTestCaller* Early = SpawnCaller();
	ASSERT_TRUE(Early && Squad);
	Early->Backup->Spawners = {Squad->GetOwner()};
	const double Start = Now();
	Early->Backup->RequestBackup();
	RunTo(Start, 5.0);
	// At 5 s the countdown is running and the call is still 3 s away, so the death makes it fail
	// at once.
	Early->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_EQ(Calls->Events, TArray<FString>({TEXT("trying"), TEXT("failed")}));
	USignalTracker* Progress = Early->Backup->GetProgressWidget();
	ASSERT_NE(Progress, nullptr);
	RunTo(Start, 6.1);
	EXPECT_FALSE(Progress->IsInViewport()) << "removed a second after the death";
	RunTo(Start, 12.0);
	EXPECT_EQ(Listener->Count(TEXT("spawned")), 0);
	// The rest of the messages go with the caller's body when it is cleared away.
	ASSERT_GE(UBackupTestInfo::Log().Num(), 2);
	EXPECT_EQ(UBackupTestInfo::Log()[0], TEXT("Calling (auto)"));
	EXPECT_EQ(UBackupTestInfo::Log()[1], TEXT("No answer"));
	ASSERT_GE(UBackupTestInfo::Times().Num(), 2);
	// The first failure message comes 1.5 s after the death at 5 s, the same gap as between the
	// end of the display and the first success message.
	EXPECT_NEAR(UBackupTestInfo::Times()[1] - Start, 6.5, 0.05);
	EXPECT_EQ(Calls->Events.Num(), 2) << "no success announced";

	// The second caller writes to the same log and listener, so the first caller's entries are
	// cleared before it starts.
	UBackupTestInfo::Log().Reset();
	Calls->Events.Reset();
	ABackupTestCaller* Late = SpawnCaller();
	ASSERT_NE(Late, nullptr);
	Late->Backup->Spawners = {Squad->GetOwner()};
	const double LateStart = Now();
	Late->Backup->RequestBackup();
	// 8.04 s lies in the short gap after the call at 8 s and before the display ends at about 8.1
	// s. The backup is already called but not yet announced, so this death sends neither the
	// called nor the failed event.
	RunTo(LateStart, 8.04);
	ASSERT_TRUE(Late->Backup->IsBackupCalled());
	Late->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	// 14 s is past 12.6 s, when the last success message would have been shown.
	RunTo(LateStart, 14.0);
	EXPECT_EQ(Calls->Events, TArray<FString>{TEXT("trying")}) << "the countdown never completes, nothing failed";
	EXPECT_EQ(UBackupTestInfo::Log(), TArray<FString>{TEXT("Calling (auto)")});
}

TEST_F(FBackupCallTest, TheRadioAnimationPlaysOnlyWhileThePlayerIsFar)
{
	ABackupTestCaller* Caller = SpawnCaller();
	ASSERT_NE(Caller, nullptr);
	UAIBackupComponent* Backup = Caller->Backup;
	const double Start = Now();
	Backup->RequestBackup();
	EXPECT_FALSE(Backup->IsAnimationPlaying()) << "the first check comes after a second";
	RunTo(Start, 1.1);
	EXPECT_TRUE(Backup->IsAnimationPlaying());
	// The player falls with nothing under it: placed again just before the check.
	RunTo(Start, 1.8);
	// 700 units are 7 m, inside the 10 m limit. In the 0.2 s left before the check at 2 s the
	// player falls only a little.
	Face(CallerAt - FVector(700.0, 0.0, 0.0), FRotator::ZeroRotator);
	RunTo(Start, 2.1);
	EXPECT_FALSE(Backup->IsAnimationPlaying()) << "within 10 m";
	// 3000 units are 30 m. The fall until the check at 3 s only adds distance, so the player need
	// not be placed again.
	Face(CallerAt - FVector(3000.0, 0.0, 0.0), FRotator::ZeroRotator);
	RunTo(Start, 3.1);
	EXPECT_TRUE(Backup->IsAnimationPlaying()) << "again once the player is away";
	RunTo(Start, 8.1);
	EXPECT_FALSE(Backup->IsAnimationPlaying()) << "stopped by the call";
	// 10 s leaves room for the checks due after the call. The player is still far away, so a check
	// that went on running would start the animation again.
	RunTo(Start, 10.0);
	EXPECT_FALSE(Backup->IsAnimationPlaying()) << "and the checks end";
}

// A countdown of no length completes when the transmission ends; a new request shows its status
// messages from the first again. The scripting call reaches the component.
TEST_F(FBackupCallTest, ANonPositiveCountdownCompletesAtOnceAndEachCallReportsFromTheFirstMessage)
{
	ABackupTestCaller* Caller = SpawnCaller([](UAIBackupComponent& Backup)
	{
		Backup.BackupCallDelay = 0.f;
		Backup.DelayBetweenMessages = 0.f;
	});
	ASSERT_NE(Caller, nullptr);
	const double Start = Now();
	UGameplayScriptingFunctionLibrary::RequestBackup(Caller, true);
	// Nothing in this test sets the icon flickering beforehand.
	EXPECT_TRUE(Caller->Icon->bFlickering);
	// Only the 3 s transmission is left of the timeline, so both events are in by 3.05 s.
	RunTo(Start, 3.05);
	EXPECT_EQ(Calls->Events, TArray<FString>({TEXT("trying"), TEXT("called")}));
	RunTo(Start, 5.0);
	const TArray<FString> First = {TEXT("Calling (auto)"), TEXT("Help is coming"), TEXT("Hold on"), TEXT("hide")};
	EXPECT_EQ(UBackupTestInfo::Log(), First) << "all at once with no gap between messages";

	UBackupTestInfo::Log().Reset();
	const double Again = Now();
	// The same component is used again. The log can equal First only if the message position went
	// back to the start after the first call.
	Caller->Backup->RequestBackup();
	RunTo(Again, 5.0);
	EXPECT_EQ(UBackupTestInfo::Log(), First);
}
