// Objectives on the game's world: creation by class from the table, telemetry by category,
// stages, tracking hand-over and its announcements, targets' overlaps, the HUD's markers and the
// area-of-investigation counter, and the saved state after load.

#include "ObjectivesTestTable.h"
#include "ObjectivesTestTypes.h"
#include "PlayerTestGameMode.h"
#include "TestWorld.h"

#include "Blueprint/UserWidget.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "EventCallText.h"
#include "HUD/CompassWidget.h"
#include "HUD/HUDWidget.h"
#include "LevelFlow/EndOfMapTrigger.h"
#include "LevelFlow/ObjectivesManager.h"
#include "Online/GameStatistics.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

// gtest builds a new fixture for each test, so each one starts with its own world, objectives
// table and listener. Tests drive the manager by objective class, then compare its state with what
// the listener heard, the statistics collected or the HUD spawned.
class FObjectivesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(State && State->ObjectivesManager && State->GameStatistics);
		Manager = State->ObjectivesManager;
		// These five classes are the only ones with a row at first. Plain AObjective is left out,
		// and the tests use it as the class that cannot be made. The names double as expected
		// values for telemetry and marker texts.
		Manager->ObjectivesDataTable = MakeObjectivesTestTable({
			{AObjectivesTestPrimary::StaticClass(), EObjectiveCategory::Primary, TEXT("Find the courier")},
			{AObjectivesTestPrimaryTwo::StaticClass(), EObjectiveCategory::Primary, TEXT("Reach the roof")},
			{AObjectivesTestSecondary::StaticClass(), EObjectiveCategory::Secondary, TEXT("Help the medic")},
			{AObjectivesTestMisc::StaticClass(), EObjectiveCategory::Miscellaneous, TEXT("Read the notes")},
			{AObjectivesTestWorldEvent::StaticClass(), EObjectiveCategory::WorldEvents, TEXT("Blackout")},
		});
		// Clears anything sent while the world started, so the tests count only their own events.
		State->GameStatistics->SentEvents.Reset();
		Listener = NewObject<UObjectivesTestListener>();
		// Only a raw pointer and the delegates' weak bindings refer to the listener, and neither
		// keeps a UObject alive. Rooting it stops garbage collection from taking it in the middle
		// of a test.
		Listener->AddToRoot();
		// Binding happens before any test activates an objective, so Heard holds the full sequence
		// from the first activation on.
		Manager->OnObjectiveActivated.AddDynamic(Listener, &UObjectivesTestListener::OnActivated);
		Manager->OnObjectiveCompleted.AddDynamic(Listener, &UObjectivesTestListener::OnCompleted);
		Manager->OnObjectiveFailed.AddDynamic(Listener, &UObjectivesTestListener::OnFailed);
		Manager->OnObjectiveTracked.AddDynamic(Listener, &UObjectivesTestListener::OnTracked);
		Manager->OnObjectiveStageChanged.AddDynamic(Listener, &UObjectivesTestListener::OnStageChanged);
		Manager->OnObjectiveTrackedActorsChanged.AddDynamic(Listener, &UObjectivesTestListener::OnTrackedActorsChanged);
		// The list is shared by the whole process, so names from an earlier test must go.
		AObjectivesTestMarker::DestroyedNames().Reset();
	}

	void TearDown() override
	{
		// Undoes AddToRoot, otherwise each test would leave one listener that is never collected.
		Listener->RemoveFromRoot();
		World.Reset();
	}

	// The player's HUD with a compass and the test's markers, shown.
	UHUDWidget* ShowHud()
	{
		AMyPlayerController* Player = Cast<AMyPlayerController>(World->GetPlayerController());
		if (!Player)
		{
			// Callers assert on the result, so a missing or wrong player controller ends the test
			// there.
			return nullptr;
		}
		UHUDWidget* HUD = CreateWidget<UHUDWidget>(Player, UHUDWidget::StaticClass());
		// The compass, the marker class and the controller's HUD reference are all set before
		// AddToViewport, because that call constructs the widget, which should find them in place.
		HUD->CompassWidget = CreateWidget<UCompassWidget>(Player, UCompassWidget::StaticClass());
		HUD->ObjectiveTargetActorClass = AObjectivesTestMarker::StaticClass();
		Player->HUDObject = HUD;
		HUD->AddToViewport();
		return HUD;
	}

	AObjectivesTestTarget* SpawnTarget(EObjectiveTargetType Type, const FVector& Location = FVector(500.0, 0.0, 0.0))
	{
		// Deferred spawning leaves a gap in which the type can be set before BeginPlay. With an
		// ordinary spawn the target would begin play with its default type.
		AObjectivesTestTarget* Target = World->GetWorld()->SpawnActorDeferred<AObjectivesTestTarget>(AObjectivesTestTarget::StaticClass(), FTransform(Location));
		Target->ObjectiveTargetType = Type;
		Target->FinishSpawning(FTransform(Location));
		return Target;
	}

	// Owns the world. State and Manager point to objects inside it, so they are valid only until
	// TearDown resets this pointer.
	TUniquePtr<FTestWorld> World;
	AMyGameState* State = nullptr;
	UObjectivesManager* Manager = nullptr;
	UObjectivesTestListener* Listener = nullptr;
};

TEST_F(FObjectivesTest, ObjectivesAreMadeFromTheirRowOnlyAndOncePerClass)
{
	EXPECT_EQ(Manager->FindOrCreateObjective(AObjective::StaticClass()), nullptr) << "no row";
	EXPECT_EQ(Manager->FindOrCreateObjective(nullptr), nullptr);
	// Neither refused call may leave an entry behind, not even a null one.
	EXPECT_TRUE(Manager->Objectives.IsEmpty());

	AObjective* Made = Manager->FindOrCreateObjective(AObjectivesTestSecondary::StaticClass());
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->ObjectiveData.Category, EObjectiveCategory::Secondary);
	EXPECT_EQ(Made->ObjectiveData.ObjectiveName.ToString(), TEXT("Help the medic"));
	EXPECT_EQ(Made->GetActorLocation(), FVector::ZeroVector);
	// The history starts with stage 0 already in it, so it is never empty for a new objective.
	EXPECT_EQ(Made->StagesHistory, (TArray<int32>{0}));
	// The second request returns the same actor, and the count below stays 1.
	EXPECT_EQ(Manager->FindOrCreateObjective(AObjectivesTestSecondary::StaticClass()), Made);
	EXPECT_EQ(Manager->Objectives.Num(), 1);

	// A blueprint class finds the row named without its suffix, whatever the suffix's case.
	TArray<FString> Calls;
	// The three names cover an upper-case suffix, a lower-case suffix and no suffix at all.
	for (const TCHAR* ClassName : {TEXT("BP_Courier_C"), TEXT("BP_Medic_c"), TEXT("BP_Roof")})
	{
		UClass* Blueprint = MakeRecordingClass(AObjectivesTestPrimary::StaticClass(), ClassName, {}, Calls);
		FString Row = ClassName;
		// BP_Courier_C gives row BP_Courier, BP_Medic_c gives BP_Medic, and BP_Roof stays as it
		// is. The manager has to arrive at the same row name from the class alone.
		Row.RemoveFromEnd(TEXT("_C"), ESearchCase::IgnoreCase);
		FObjectiveData Data;
		Manager->ObjectivesDataTable->AddRow(FName(*Row), Data);
		AObjective* FromBlueprint = Manager->FindOrCreateObjective(Blueprint);
		ASSERT_NE(FromBlueprint, nullptr) << ClassName;
		EXPECT_EQ(FromBlueprint->GetClass(), Blueprint);
	}
	// A world event is made but never activated.
	Listener->Heard.Reset();
	// The call still creates the objective, which is why GetObjective finds it, but its state
	// stays Inactive and no event is broadcast.
	Manager->ActivateObjective(AObjectivesTestWorldEvent::StaticClass());
	ASSERT_NE(Manager->GetObjective(AObjectivesTestWorldEvent::StaticClass()), nullptr);
	EXPECT_EQ(Manager->GetObjectiveState(AObjectivesTestWorldEvent::StaticClass()), EObjectiveState::Inactive);
	EXPECT_TRUE(Listener->Heard.IsEmpty());
	// AObjective was never created. Its stage reads -1, which cannot be confused with the starting
	// stage 0, whereas its state reads Inactive just like an objective that exists but has not
	// started.
	EXPECT_EQ(Manager->GetObjectiveStage(AObjective::StaticClass()), -1);
	EXPECT_EQ(Manager->GetObjectiveState(AObjective::StaticClass()), EObjectiveState::Inactive);
}

TEST_F(FObjectivesTest, TelemetryFollowsTheCategory)
{
	// One row per category that reports: the class, then the field names expected at its start and
	// at its completion. Secondary and miscellaneous objectives share the same pair.
	struct FCase
	{
		UClass* Class;
		const TCHAR* Started;
		const TCHAR* Completed;
	};
	const FCase Cases[] = {
		{AObjectivesTestPrimary::StaticClass(), TEXT("start_mission"), TEXT("end_mission")},
		{AObjectivesTestSecondary::StaticClass(), TEXT("side_quest_started"), TEXT("side_quest_completed")},
		{AObjectivesTestMisc::StaticClass(), TEXT("side_quest_started"), TEXT("side_quest_completed")},
	};
	// A reference, not a copy, so events sent later in the test show up in it.
	TArray<FGameStatisticsEvent>& Sent = State->GameStatistics->SentEvents;
	for (const FCase& Case : Cases)
	{
		// Emptied for each row, so index 0 is always the start event and index 1 the completion.
		Sent.Reset();
		Manager->ActivateObjective(Case.Class);
		Manager->CompleteObjective(Case.Class);
		const FString Name = Manager->GetObjective(Case.Class)->ObjectiveData.ObjectiveName.ToString();
		ASSERT_EQ(Sent.Num(), 2) << *Name;
		for (int32 Index = 0; Index < 2; ++Index)
		{
			EXPECT_EQ(Sent[Index].EventType, TEXT("gameplay_events"));
			// Each event carries a single string field, whose key is the event's name and whose
			// value is the objective's. For the primary one, the first event holds start_mission
			// with "Find the courier".
			EXPECT_EQ(Sent[Index].StringFields.Num(), 1);
			EXPECT_TRUE(Sent[Index].NumberFields.IsEmpty());
		}
		// FindRef returns an empty string for a missing key, so a wrong field name fails here as
		// well as a wrong value.
		EXPECT_EQ(Sent[0].StringFields.FindRef(Case.Started), Name);
		EXPECT_EQ(Sent[1].StringFields.FindRef(Case.Completed), Name);
	}
	// Failing sends nothing; a world event never gets as far.
	Sent.Reset();
	Manager->ActivateObjective(AObjectivesTestPrimaryTwo::StaticClass());
	// Drops the start event of the activation above, leaving only what the failure might send.
	Sent.Reset();
	Manager->FailObjective(AObjectivesTestPrimaryTwo::StaticClass());
	// ActivateObjective leaves a world event inactive, so the states are set on the objective
	// itself. This shows that the objective too sends nothing for this category.
	AObjective* Event = Manager->FindOrCreateObjective(AObjectivesTestWorldEvent::StaticClass());
	Event->SetActiveState();
	Event->SetCompletedState();
	EXPECT_TRUE(Sent.IsEmpty());
}

TEST_F(FObjectivesTest, StagesKeepTheirHistoryAndDrawAttentionWhenUntracked)
{
	Manager->ActivateObjective(AObjectivesTestPrimary::StaticClass());
	Manager->ActivateObjective(AObjectivesTestSecondary::StaticClass());
	AObjective* Tracked = Manager->GetObjective(AObjectivesTestPrimary::StaticClass());
	AObjective* Other = Manager->GetObjective(AObjectivesTestSecondary::StaticClass());
	// The primary objective was activated first and so took the tracking. The rest of the test
	// needs one tracked and one untracked objective.
	ASSERT_TRUE(Tracked->bIsTracked && !Other->bIsTracked);
	Listener->Heard.Reset();

	// Starting from stage 0, the calls ask for 2, 2, 1, 2. The repeated 2 changes nothing, so
	// three events are heard and the history becomes 0, 2, 1, 2. Returning to an earlier stage is
	// recorded again, not merged.
	Manager->ChangeObjectiveStage(AObjectivesTestPrimary::StaticClass(), 2);
	Manager->ChangeObjectiveStage(AObjectivesTestPrimary::StaticClass(), 2);
	Manager->ChangeObjectiveStage(AObjectivesTestPrimary::StaticClass(), 1);
	Manager->ChangeObjectiveStage(AObjectivesTestPrimary::StaticClass(), 2);
	Manager->ChangeObjectiveStage(AObjectivesTestSecondary::StaticClass(), 5);
	EXPECT_EQ(Tracked->StagesHistory, (TArray<int32>{0, 2, 1, 2}));
	EXPECT_EQ(Manager->GetObjectiveStage(AObjectivesTestPrimary::StaticClass()), 2);
	// A stage change raises attention only on the objective that the player is not tracking.
	EXPECT_FALSE(Tracked->bAttention);
	EXPECT_TRUE(Other->bAttention);
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("stage Primary 0 2"), TEXT("stage Primary 2 1"), TEXT("stage Primary 1 2"), TEXT("stage Secondary 0 5")}));

	// Only active objectives change stage.
	Manager->CompleteObjective(AObjectivesTestSecondary::StaticClass());
	EXPECT_FALSE(Other->SetStage(5));
	// Stage 7 differs from the current 5, so a stage that stays at 5 shows that completion is what
	// blocks the change.
	Manager->ChangeObjectiveStage(AObjectivesTestSecondary::StaticClass(), 7);
	EXPECT_EQ(Other->CurrentStage, 5);
}

TEST_F(FObjectivesTest, TrackingGoesToTheFirstPrimaryThenToTheFirstActive)
{
	Manager->ActivateObjective(AObjectivesTestSecondary::StaticClass());
	Manager->ActivateObjective(AObjectivesTestMisc::StaticClass());
	Manager->ActivateObjective(AObjectivesTestPrimary::StaticClass());
	Manager->ActivateObjective(AObjectivesTestPrimaryTwo::StaticClass());
	// Secondary is the first active objective and takes the tracking at once. The primaries that
	// follow do not take it away, so only one "tracked" line appears.
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("activated Secondary"), TEXT("tracked Secondary 1"), TEXT("activated Misc"),
		TEXT("activated Primary"), TEXT("activated PrimaryTwo")})) << "a tracked objective keeps the tracking";

	// Moves the tracking to the primary by hand, so that completing it forces a hand-over.
	Manager->TrackObjective(AObjectivesTestPrimary::StaticClass());
	Listener->Heard.Reset();
	Manager->CompleteObjective(AObjectivesTestPrimary::StaticClass());
	// The order matters to listeners: completion first, then the old objective is untracked, then
	// the new one tracked. PrimaryTwo is chosen although Secondary and Misc were activated before
	// it, because primaries come first.
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("completed Primary"), TEXT("tracked Primary 0"), TEXT("tracked PrimaryTwo 1")}));
	EXPECT_EQ(Manager->GetTrackedObjective()->GetClass(), AObjectivesTestPrimaryTwo::StaticClass());

	// An untracked completion is still announced as untracked; an untracked failure is not.
	Listener->Heard.Reset();
	Manager->CompleteObjective(AObjectivesTestMisc::StaticClass());
	Manager->FailObjective(AObjectivesTestSecondary::StaticClass());
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("completed Misc"), TEXT("tracked Misc 0"), TEXT("failed Secondary")}));

	// Tracking a completed objective marks it, yet only active ones count as tracked.
	Manager->TrackObjective(AObjectivesTestPrimary::StaticClass());
	EXPECT_TRUE(Manager->GetObjective(AObjectivesTestPrimary::StaticClass())->bIsTracked);
	EXPECT_FALSE(Manager->GetObjective(AObjectivesTestPrimaryTwo::StaticClass())->bIsTracked);
	// Only PrimaryTwo is still active, but the flag has moved to the completed Primary. No
	// objective is both active and flagged, so the result is null.
	EXPECT_EQ(Manager->GetTrackedObjective(), nullptr);
}

TEST_F(FObjectivesTest, TargetsOverlapOnlyWhileTheirObjectiveIsTracked)
{
	// The three types differ in the shape they use: BoxCollision switches the box, Area switches
	// the sphere, and Point switches neither.
	AObjectivesTestTarget* Box = SpawnTarget(EObjectiveTargetType::BoxCollision);
	AObjectivesTestTarget* Area = SpawnTarget(EObjectiveTargetType::Area);
	AObjectivesTestTarget* Point = SpawnTarget(EObjectiveTargetType::Point);
	// Activated first, so it is the tracked one and its targets switch on as soon as they are
	// added.
	Manager->ActivateObjective(AObjectivesTestPrimary::StaticClass());
	Manager->ActivateObjective(AObjectivesTestSecondary::StaticClass());
	for (AObjectivesTestTarget* Target : {Box, Area, Point})
	{
		// The first flag chooses between adding the actor (true) and removing it (false).
		Manager->SetObjectiveTargetActor(AObjectivesTestPrimary::StaticClass(), Target, true, false);
	}
	// Adding the same actor again must not create a second entry.
	Manager->SetObjectiveTargetActor(AObjectivesTestPrimary::StaticClass(), Box, true, false);
	AObjective* Primary = Manager->GetObjective(AObjectivesTestPrimary::StaticClass());
	ASSERT_EQ(Primary->Targets.Num(), 3) << "one entry per actor";
	EXPECT_TRUE(Box->Box->GetGenerateOverlapEvents());
	EXPECT_FALSE(Box->Sphere->GetGenerateOverlapEvents());
	EXPECT_TRUE(Area->Sphere->GetGenerateOverlapEvents());
	EXPECT_FALSE(Area->Box->GetGenerateOverlapEvents());
	EXPECT_TRUE(Point->IsTargetActive());
	// A point target counts as active while both of its shapes stay silent, so IsTargetActive
	// cannot be judged by overlap flags.
	EXPECT_FALSE(Point->Box->GetGenerateOverlapEvents() || Point->Sphere->GetGenerateOverlapEvents());
	EXPECT_EQ(Primary->Targets[0].TargetActorPath, Box->GetPathName());
	EXPECT_EQ(Primary->Targets[0].Level, World->GetWorld()->GetName());

	// Primary stays active and keeps its three targets; losing the tracking alone is enough to
	// switch their overlaps off.
	Manager->TrackObjective(AObjectivesTestSecondary::StaticClass());
	EXPECT_FALSE(Box->Box->GetGenerateOverlapEvents());
	EXPECT_FALSE(Area->Sphere->GetGenerateOverlapEvents());

	// Removing keeps the others' order; an inactive objective takes no targets.
	Listener->Heard.Reset();
	// The list is Box, Area, Point. Taking out Area moves Point from index 2 to index 1.
	Manager->SetObjectiveTargetActor(AObjectivesTestPrimary::StaticClass(), Area, false, false);
	ASSERT_EQ(Primary->Targets.Num(), 2);
	EXPECT_EQ(Primary->Targets[1].TargetActor, Point);
	// Misc was never activated, so this call is ignored and the only "targets" line heard is the
	// one for the removal above.
	Manager->SetObjectiveTargetActor(AObjectivesTestMisc::StaticClass(), Box, true, false);
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("targets Primary")}));
	// The extent is the box's unscaled half size in X and Y, without the height.
	EXPECT_EQ(Box->GetAreaBoxExtent(), FVector2D(Box->Box->GetUnscaledBoxExtent().X, Box->Box->GetUnscaledBoxExtent().Y));
}

TEST_F(FObjectivesTest, MarkersGoLastFirstOnCompletionAndOnFailureWhileTargetsStay)
{
	// The HUD is shown before any objective starts, since it is what spawns the markers.
	UHUDWidget* HUD = ShowHud();
	ASSERT_NE(HUD, nullptr);
	AObjectivesTestTarget* First = SpawnTarget(EObjectiveTargetType::Point, FVector(500.0, 0.0, 0.0));
	AObjectivesTestTarget* Second = SpawnTarget(EObjectiveTargetType::SphereCollision, FVector(900.0, 0.0, 0.0));
	// Both objectives share the same two actors, yet each gets its own pair of markers, so
	// clearing one objective must not touch the other's.
	for (UClass* Class : {AObjectivesTestPrimary::StaticClass(), AObjectivesTestSecondary::StaticClass()})
	{
		Manager->ActivateObjective(Class);
		Manager->SetObjectiveTargetActor(Class, First, true, false);
		Manager->SetObjectiveTargetActor(Class, Second, true, false);
	}
	AObjective* Primary = Manager->GetObjective(AObjectivesTestPrimary::StaticClass());
	AObjective* Secondary = Manager->GetObjective(AObjectivesTestSecondary::StaticClass());
	ASSERT_EQ(Primary->GetMarkers().Num(), 2);
	ASSERT_EQ(Secondary->GetMarkers().Num(), 2);
	const AUI3DActor* Marker = Cast<AUI3DActor>(Primary->GetMarkers()[1].Get());
	ASSERT_NE(Marker, nullptr);
	EXPECT_EQ(Marker->TargetActor, Second);
	EXPECT_EQ(Marker->GetAttachParentActor(), Second);
	// Kind 1 marks a primary objective, kind 2 a secondary one.
	EXPECT_EQ(Marker->MarkerKind, 1);
	// Second is a sphere target, so its marker is an area; the primary objective holds the
	// tracking.
	EXPECT_TRUE(Marker->bIsTracked && Marker->bIsArea);
	EXPECT_EQ(Marker->NameText.ToString(), TEXT("Find the courier"));
	EXPECT_EQ(Cast<AUI3DActor>(Secondary->GetMarkers()[0].Get())->MarkerKind, 2);
	// The names are copied now, because the markers will be destroyed and the objective's weak
	// pointers will no longer lead to them.
	const FString FirstName = Primary->GetMarkers()[0]->GetName();
	const FString SecondName = Primary->GetMarkers()[1]->GetName();

	Manager->FailObjective(AObjectivesTestSecondary::StaticClass());
	EXPECT_TRUE(Secondary->GetMarkers().IsEmpty());
	// Failure removes the markers but keeps the target entries, whereas the completion below
	// empties both lists.
	EXPECT_EQ(Secondary->Targets.Num(), 2);
	// Every change of the targets respawned the markers; only the completion's order counts here.
	AObjectivesTestMarker::DestroyedNames().Reset();
	Manager->CompleteObjective(AObjectivesTestPrimary::StaticClass());
	// Completion walks the markers from the end, so the marker of Second is destroyed before that
	// of First.
	EXPECT_EQ(AObjectivesTestMarker::DestroyedNames(), (TArray<FString>{SecondName, FirstName}));
	EXPECT_TRUE(Primary->GetMarkers().IsEmpty());
	EXPECT_TRUE(Primary->Targets.IsEmpty());
	// The failed Secondary still lists First, but that does not keep the target active.
	EXPECT_FALSE(First->IsTargetActive());
}

// Marker names of one objective, in its list's order.
static TArray<FString> MarkerNames(const AObjective* Objective)
{
	TArray<FString> Names;
	for (const TWeakObjectPtr<AActor>& Marker : Objective->GetMarkers())
	{
		// A destroyed marker still takes a place in the result, so positions match the objective's
		// list.
		Names.Add(Marker.IsValid() ? Marker->GetName() : FString(TEXT("gone")));
	}
	return Names;
}

TEST_F(FObjectivesTest, MarkersArePerTargetByCategoryAndRespawnedOnEveryChange)
{
	UHUDWidget* HUD = ShowHud();
	ASSERT_NE(HUD, nullptr);
	AObjectivesTestTarget* First = SpawnTarget(EObjectiveTargetType::Point, FVector(500.0, 0.0, 0.0));
	AObjectivesTestTarget* Second = SpawnTarget(EObjectiveTargetType::BoxCollision, FVector(900.0, 0.0, 0.0));
	struct FCase
	{
		UClass* Class;
		uint8 Kind;
	};
	const FCase Cases[] = {
		{AObjectivesTestPrimary::StaticClass(), 1},
		{AObjectivesTestSecondary::StaticClass(), 2},
		{AObjectivesTestMisc::StaticClass(), 2},
	};
	for (const FCase& Case : Cases)
	{
		Manager->ActivateObjective(Case.Class);
		Manager->SetObjectiveTargetActor(Case.Class, First, true, false);
		Manager->SetObjectiveTargetActor(Case.Class, Second, true, false);
		// A target whose actor is not there (yet) gets no marker.
		AObjective* Objective = Manager->GetObjective(Case.Class);
		// The entry is added behind the manager's back, so no event is broadcast and the HUD's
		// handler is called directly. The objective now has three targets but should still show
		// two markers.
		Objective->Targets.AddDefaulted();
		HUD->OnObjectiveTrackedActorsChanged(Objective);
	}
	// Checked in a separate loop, once all three objectives are active, so that markers spoiled by
	// a later activation would be noticed.
	for (const FCase& Case : Cases)
	{
		const AObjective* Objective = Manager->GetObjective(Case.Class);
		ASSERT_EQ(Objective->GetMarkers().Num(), 2) << *Case.Class->GetName();
		for (int32 Index = 0; Index < 2; ++Index)
		{
			const AUI3DActor* Marker = Cast<AUI3DActor>(Objective->GetMarkers()[Index].Get());
			ASSERT_NE(Marker, nullptr);
			EXPECT_EQ(Marker->MarkerKind, Case.Kind) << *Case.Class->GetName();
			EXPECT_EQ(Marker->TargetActor, Index == 0 ? First : Second);
			// Index 1 is the box target, which is shown as an area; index 0 is a point, which is
			// not.
			EXPECT_EQ(Marker->bIsArea, Index == 1);
			EXPECT_EQ(Marker->bIsTracked, Objective->IsObjectiveTracked());
			EXPECT_TRUE(HUD->AllObjectiveMarkers.Contains(Marker));
		}
	}
	// Three objectives with two located targets each make six.
	EXPECT_EQ(HUD->AllObjectiveMarkers.Num(), 6);

	// Tracking another objective respawns the markers of both, never doubling them.
	AObjective* Primary = Manager->GetObjective(AObjectivesTestPrimary::StaticClass());
	AObjective* Secondary = Manager->GetObjective(AObjectivesTestSecondary::StaticClass());
	ASSERT_TRUE(Primary->IsObjectiveTracked());
	// Names are taken before the switch, because respawning replaces the marker actors.
	const TArray<FString> OldPrimary = MarkerNames(Primary);
	const TArray<FString> OldSecondary = MarkerNames(Secondary);
	AObjectivesTestMarker::DestroyedNames().Reset();
	Manager->TrackObjective(AObjectivesTestSecondary::StaticClass());
	// The objective losing the tracking is cleared first, then the one gaining it. Within each,
	// markers go in list order, unlike on completion, where the last goes first.
	EXPECT_EQ(AObjectivesTestMarker::DestroyedNames(), (TArray<FString>{OldPrimary[0], OldPrimary[1], OldSecondary[0], OldSecondary[1]}));
	// Four markers were destroyed and four spawned, so the total is six again.
	EXPECT_EQ(HUD->AllObjectiveMarkers.Num(), 6);
	ASSERT_EQ(Secondary->GetMarkers().Num(), 2);
	EXPECT_TRUE(Cast<AUI3DActor>(Secondary->GetMarkers()[0].Get())->bIsTracked);
	EXPECT_FALSE(Cast<AUI3DActor>(Primary->GetMarkers()[0].Get())->bIsTracked);

	// A stage change respawns too; completion and failure only clear.
	Manager->ChangeObjectiveStage(AObjectivesTestMisc::StaticClass(), 1);
	AObjective* Misc = Manager->GetObjective(AObjectivesTestMisc::StaticClass());
	EXPECT_EQ(Misc->GetMarkers().Num(), 2);
	Manager->CompleteObjective(AObjectivesTestPrimary::StaticClass());
	Manager->FailObjective(AObjectivesTestMisc::StaticClass());
	EXPECT_TRUE(Primary->GetMarkers().IsEmpty());
	EXPECT_TRUE(Misc->GetMarkers().IsEmpty());
	// Of the six markers, completion removes two and failure two more, which leaves the pair of
	// Secondary.
	ASSERT_EQ(HUD->AllObjectiveMarkers.Num(), 2);
	for (const AUI3DActor* Marker : HUD->AllObjectiveMarkers)
	{
		// Testing validity as well catches a destroyed marker that is still listed by the HUD.
		EXPECT_TRUE(IsValid(Marker) && Marker->Objective == Secondary);
	}

	// The objective panels hear a refresh through the manager.
	TArray<UClass*> Refreshed;
	// This event takes a lambda, so it needs no UFUNCTION on the listener as the dynamic events
	// do.
	Manager->OnObjectiveInfoRefresh.AddLambda([&Refreshed](TSubclassOf<AObjective> Objective) { Refreshed.Add(Objective.Get()); });
	HUD->RefreshObjectiveInfo(AObjectivesTestSecondary::StaticClass());
	EXPECT_EQ(Refreshed, (TArray<UClass*>{AObjectivesTestSecondary::StaticClass()}));
}

TEST_F(FObjectivesTest, ExitsOfTheMapAreMarkedWhileTheStageIsPlayedElsewhere)
{
	UHUDWidget* HUD = ShowHud();
	ASSERT_NE(HUD, nullptr);
	AEndOfMapTrigger* Exit = World->Spawn<AEndOfMapTrigger>(AEndOfMapTrigger::StaticClass(), FTransform(FVector(0.0, 800.0, 0.0)));
	AEndOfMapTrigger* Hidden = World->Spawn<AEndOfMapTrigger>();
	ASSERT_TRUE(Exit && Hidden);
	// Triggers show their icon by default, so the second one has to opt out before any markers are
	// made for exits.
	EXPECT_TRUE(Exit->bShowMinimapIcon);
	Hidden->bShowMinimapIcon = false;
	AObjectivesTestTarget* Target = SpawnTarget(EObjectiveTargetType::Area);
	AObjective* Objective = Manager->FindOrCreateObjective(AObjectivesTestSecondary::StaticClass());
	ASSERT_NE(Objective, nullptr);
	Manager->ActivateObjective(AObjectivesTestSecondary::StaticClass());
	Manager->SetObjectiveTargetActor(AObjectivesTestSecondary::StaticClass(), Target, true, false);
	// The cases build their map lists from the running world's name, so they do not depend on what
	// the test world is called.
	const FString Here = World->GetWorld()->GetName();

	// PerStage has one string per stage, each a list of map names separated by semicolons. Stage
	// picks the string, and bExitMarked says whether the exit should get a marker.
	struct FCase
	{
		TArray<FString> PerStage;
		int32 Stage;
		bool bExitMarked;
	};
	// The exit is marked only if the current stage has an entry and this map is not in it. Case is
	// ignored, as the first two rows show. The empty name in the third row matches nothing. In the
	// fourth, stage 1 names only another map, and this map's place under stage 0 does not count.
	// The fifth has no entry for stage 1 and the last has none at all, so neither marks the exit.
	const FCase Cases[] = {
		{{TEXT("MAP_Elsewhere;") + Here.ToUpper()}, 0, false},
		{{TEXT("MAP_Elsewhere"), Here.ToLower() + TEXT(";MAP_Elsewhere")}, 1, false},
		{{TEXT("MAP_Elsewhere;;MAP_Far")}, 0, true},
		{{Here, TEXT("MAP_Elsewhere")}, 1, true},
		{{Here}, 1, false},
		{{}, 0, false},
	};
	for (const FCase& Case : Cases)
	{
		const FString Label = FString::Join(Case.PerStage, TEXT("|")) + FString::Printf(TEXT(" @%d"), Case.Stage);
		Objective->MapTheQuestCanBeDoneOnPerStage = Case.PerStage;
		// The stage is written directly and the HUD told by hand. The manager ignores a change to
		// the stage already set, and rows four and five both use stage 1, so going through it
		// would not refresh the markers.
		Objective->CurrentStage = Case.Stage;
		HUD->OnObjectiveStageChanged(Objective, 0, Case.Stage);
		// The target's marker is always there and comes first; an exit adds a second. The hidden
		// trigger never adds a third.
		ASSERT_EQ(Objective->GetMarkers().Num(), Case.bExitMarked ? 2 : 1) << *Label;
		const AUI3DActor* OnTarget = Cast<AUI3DActor>(Objective->GetMarkers()[0].Get());
		EXPECT_EQ(OnTarget->GetAttachParentActor(), Target) << *Label;
		if (Case.bExitMarked)
		{
			const AUI3DActor* OnExit = Cast<AUI3DActor>(Objective->GetMarkers()[1].Get());
			EXPECT_EQ(OnExit->GetAttachParentActor(), Exit) << *Label;
			EXPECT_TRUE(OnExit->GetActorLocation().Equals(Exit->GetActorLocation())) << *Label;
			// An exit marker hangs on the trigger but names no target actor. It also has no area
			// and a zero radius, so code reading TargetActor must accept null here.
			EXPECT_EQ(OnExit->TargetActor, nullptr) << *Label;
			EXPECT_FALSE(OnExit->bIsArea);
			EXPECT_EQ(OnExit->AreaRadius, 0.f);
			EXPECT_EQ(OnExit->MarkerKind, 2);
		}
		// Equal counts show that the previous row's markers have left the HUD's list.
		EXPECT_EQ(HUD->AllObjectiveMarkers.Num(), Objective->GetMarkers().Num()) << *Label;
	}
}

TEST_F(FObjectivesTest, TheAreaOfInvestigationIndicatorStaysWhileAnyTargetAsks)
{
	UHUDWidget* HUD = ShowHud();
	ASSERT_NE(HUD, nullptr);
	AObjectivesTestTarget* First = SpawnTarget(EObjectiveTargetType::Area);
	AObjectivesTestTarget* Second = SpawnTarget(EObjectiveTargetType::Area);
	// The HUD counts requests instead of keeping a single flag: 1, then 2, then back to 1, so the
	// indicator stays on for the second target.
	First->SetAreaOfInvestigationUI(true);
	Second->SetAreaOfInvestigationUI(true);
	First->SetAreaOfInvestigationUI(false);
	EXPECT_EQ(HUD->GetAreaOfInvestigationRequests(), 1);
	EXPECT_TRUE(HUD->GetCompassWidget()->IsShowingAreaOfInvestigation());
	// The first call takes the counter from 1 to 0. The second has no request left to withdraw,
	// and a counter at -1 would swallow the next real request.
	Second->SetAreaOfInvestigationUI(false);
	Second->SetAreaOfInvestigationUI(false);
	EXPECT_EQ(HUD->GetAreaOfInvestigationRequests(), 0) << "never below zero";
	EXPECT_FALSE(HUD->GetCompassWidget()->IsShowingAreaOfInvestigation());
}

TEST_F(FObjectivesTest, ALoadedGameFindsItsTargetsAgainAndDropsLostObjectives)
{
	AObjectivesTestTarget* Target = SpawnTarget(EObjectiveTargetType::Point);
	Manager->ActivateObjective(AObjectivesTestPrimary::StaticClass());
	Manager->SetObjectiveTargetActor(AObjectivesTestPrimary::StaticClass(), Target, true, false);
	AObjective* Primary = Manager->GetObjective(AObjectivesTestPrimary::StaticClass());
	// Three kinds of entry are prepared: one whose path leads to a living actor, one whose path
	// leads nowhere, and one with no path.
	FTargetPointData& Gone = Primary->Targets.AddDefaulted_GetRef();
	// The path is written before the next entry is added, because growing the array may move its
	// elements and leave this reference dangling.
	Gone.TargetActorPath = TEXT("/Game/Nowhere.Nowhere:PersistentLevel.Missing");
	Primary->Targets.AddDefaulted();
	for (FTargetPointData& Entry : Primary->Targets)
	{
		// With the pointers cleared, the stored path is all that OnAfterLoad can use to find the
		// actor again.
		Entry.TargetActor = nullptr;
	}
	Primary->OnAfterLoad();
	EXPECT_EQ(Primary->Targets[0].TargetActor, Target);
	// Entries that cannot be resolved stay in the list with a null actor; they are not removed.
	EXPECT_EQ(Primary->Targets[1].TargetActor, nullptr);
	EXPECT_EQ(Primary->Targets[2].TargetActor, nullptr);

	Manager->ActivateObjective(AObjectivesTestSecondary::StaticClass());
	// The list becomes Primary, null, Secondary, as if the middle objective had been lost. Loading
	// must close the gap and keep the order of the other two.
	Manager->Objectives.Insert(nullptr, 1);
	Manager->OnAfterLoad();
	ASSERT_EQ(Manager->Objectives.Num(), 2);
	EXPECT_EQ(Manager->Objectives[0], Primary);
	EXPECT_EQ(Manager->Objectives[1]->GetClass(), AObjectivesTestSecondary::StaticClass());
}
