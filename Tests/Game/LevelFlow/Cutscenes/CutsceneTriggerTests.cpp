// The cutscene trigger in a running world: the presets in order and on time, the black screen and
// fades, the widget, sublevels one at a time both ways, zero delays, the aim-out wait, the pause,
// leaving the level, the overlap start, a used trigger, and a cutscene that still ends without a
// camera manager or a widget.

#include "CutsceneWorldTest.h"

#include "Blueprint/UserWidget.h"
#include "Camera/CameraActor.h"
#include "Camera/PlayerCameraManager.h"
#include "Content/ContentLoader.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "HUD/FPPHudWidget.h"
#include "Engine/LevelStreaming.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "LevelFlow/Cutscenes/CutscenePlayer.h"
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/LevelSequenceActor.h"
#include "LevelSequence/LevelSequencePlayer.h"
#include "Player/FPPCharacter.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectIterator.h"
#include "Weapons/AimingComponent.h"

#include <functional>
#include <gtest/gtest.h>

namespace CutsceneTriggerTests
{
using namespace CutsceneTestSupport;

// The length of one World->Step(1) in seconds. Waits are checked with a tolerance of about a
// frame, since a timer can end only on a step.
constexpr double Frame = 1.0 / 60.0;
// A place here has a box reaching 200 units each way, so a player at the origin is 2800 units away
// from its near side and does not start anything by overlap.
const FVector FarAway(3000.0, 0.0, 100.0);

// Adds to the base fixture's world, player and controller a sequence, its cameras and receiver,
// one listener for all events, and a ready trigger. Tests start with an empty log, and most drive
// time with StepUntil.
class FCutsceneTriggerTest : public FCutsceneWorldTest
{
protected:
	void SetUp() override
	{
		ACutsceneTestReceiver::Log().Reset();
		WidgetCalls().Reset();
		OpenCutsceneWorld();
		// A failed ASSERT inside OpenCutsceneWorld returns from that function alone; without this
		// check SetUp would go on with a world that is not there.
		if (HasFatalFailure())
		{
			return;
		}
		GameMode = Cast<AMyGameMode>(World->GetWorld()->GetAuthGameMode());
		GameState = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(GameMode && GameState && GameState->CutsceneManager);

		Sequence = FContentLoader::Get().LoadAsset<ULevelSequence>(TEXT("/Test/Sequences/LS_Cutscene"));
		ASSERT_NE(Sequence, nullptr);
		for (const TCHAR* Tag : {TEXT("CutsceneCamA"), TEXT("CutsceneCamB")})
		{
			World->Spawn<ACameraActor>()->Tags.Add(Tag);
		}
		World->Spawn<ACutsceneTestReceiver>()->Tags.Add(TEXT("CutsceneReceiver"));

		// The listener and the sequence must exist before MakeTrigger, which binds to the one and
		// makes a player of the other.
		Listener.Reset(NewObject<UCutsceneTestListener>());
		Listener->WorldContext = World->GetWorld();
		GameState->CutsceneManager->OnCutsceneStateChange.AddDynamic(Listener.Get(), &UCutsceneTestListener::OnCutsceneStateChange);
		Trigger = MakeTrigger(FarAway);
		// The capture has been listening since the fixture was built. One step lets the new actors
		// settle, then the lines logged so far are dropped, because tests compare the log as a
		// whole.
		World->Step(1);
		Log.Reset();
	}

	void TearDown() override
	{
		// The world closes before the lists are emptied, so anything written while it closes is
		// removed as well.
		CloseCutsceneWorld();
		ACutsceneTestReceiver::Log().Reset();
		WidgetCalls().Reset();
	}

	// A place with its own sequence actor, the test's presets and the playing widget class.
	UCutsceneTrigger* MakeTrigger(const FVector& Location)
	{
		ACutsceneTestPlace* Place = World->Spawn<ACutsceneTestPlace>(ACutsceneTestPlace::StaticClass(), FTransform(Location));
		EXPECT_NE(Place, nullptr);
		UCutsceneTrigger* Made = Place ? Place->CutsceneTrigger.Get() : nullptr;
		if (!Made)
		{
			return nullptr;
		}
		ALevelSequenceActor* Actor = nullptr;
		// A sequence actor of its own for each trigger, so stopping one cutscene does not stop
		// another's sequence.
		ULevelSequencePlayer::CreateLevelSequencePlayer(World->GetWorld(), Sequence, FMovieSceneSequencePlaybackSettings(), Actor);
		Made->LevelSequenceActor = Actor;
		Made->CutsceneWidgetClass = PlayingCutscenePlayerClass();
		// A different class in every preset slot, so a class name in the log tells which slot was
		// applied.
		Made->CutscenePlayerGameplayContext = UCutsceneTestGameplay::StaticClass();
		Made->PostCutscenePlayerGameplayContext = UCutsceneTestPostGameplay::StaticClass();
		Made->PostCutscenePlayerGameplayNoWeaponContext = UCutsceneTestNoWeaponGameplay::StaticClass();
		Made->PreCutscenePlayerUIContext = UCutsceneTestPreUI::StaticClass();
		Made->CutscenePlayerUIContext = UCutsceneTestPlayingUI::StaticClass();
		Made->EndCutscenePlayerUIContext = UCutsceneTestEndUI::StaticClass();
		Made->PostCutscenePlayerUIContext = UCutsceneTestPostUI::StaticClass();
		Made->PostCutscenePlayerUIWithoutHUDContext = UCutsceneTestPostNoHudUI::StaticClass();
		// All triggers report to the same listener. A test that runs several has to reset Events
		// between them, or the counts add up.
		Made->OnCutsceneStarted.AddDynamic(Listener.Get(), &UCutsceneTestListener::OnStarted);
		Made->OnCutsceneFinished.AddDynamic(Listener.Get(), &UCutsceneTestListener::OnFinished);
		return Made;
	}

	ULevelSequencePlayer* SequencePlayerOf(const UCutsceneTrigger* Of) const
	{
		return Of && Of->LevelSequenceActor ? Of->LevelSequenceActor->GetSequencePlayer() : nullptr;
	}

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	// Steps until Done holds; the time it held at, or -1 after Seconds without.
	double StepUntil(const std::function<bool()>& Done, double Seconds = 10.0)
	{
		// Three seconds give about 181 steps. Done is asked before each step and once after the
		// last, so a condition that already holds costs no frame. The -1 result fails a check such
		// as EXPECT_GT(..., 0.0).
		const int32 Frames = int32(Seconds / Frame) + 1;
		for (int32 Index = 0; Index < Frames; ++Index)
		{
			if (Done())
			{
				return Now();
			}
			World->Step(1);
		}
		return Done() ? Now() : -1.0;
	}

	UCutscenePlayer* ShownWidget() const
	{
		// The iterator goes through every such object in the process, including widgets of earlier
		// worlds and ones taken off the screen, hence both conditions.
		for (TObjectIterator<UCutscenePlayer> It; It; ++It)
		{
			if (It->GetWorld() == World->GetWorld() && It->IsInViewport())
			{
				return *It;
			}
		}
		return nullptr;
	}

	// The step lines holding Text (the preset lines of a step left out).
	int32 LinesWith(const TCHAR* Text) const
	{
		int32 Count = 0;
		for (const FString& Line : Log.Lines())
		{
			// Preset lines repeat the name of their step, so counting them would give several hits
			// for a step that ran once.
			Count += Line.Contains(Text) && !Line.Contains(TEXT(" preset ")) ? 1 : 0;
		}
		return Count;
	}

	ULevelStreaming* AddSublevel(const TCHAR* Package, bool bLoaded)
	{
		ULevelStreaming* Level = NewObject<ULevelStreaming>(World->GetWorld());
		Level->SetWorldAssetByPackageName(FName(Package));
		World->GetWorld()->AddStreamingLevel(Level);
		if (bLoaded)
		{
			// Loaded and visible are separate requests, and the flush blocks until they are
			// carried out. The level is therefore in place when this returns.
			Level->SetShouldBeLoaded(true);
			Level->SetShouldBeVisible(true);
			World->GetWorld()->FlushLevelStreaming();
		}
		return Level;
	}

	// Without a camera manager the answer is -1, which cannot be mistaken for a fade between 0 and
	// 1.
	float FadeAmount() const { return Controller->PlayerCameraManager ? Controller->PlayerCameraManager->FadeAmount : -1.f; }

	FCutsceneLogCapture Log;
	AMyGameMode* GameMode = nullptr;
	AMyGameState* GameState = nullptr;
	ULevelSequence* Sequence = nullptr;
	TStrongObjectPtr<UCutsceneTestListener> Listener;
	UCutsceneTrigger* Trigger = nullptr;
};

// The default timeline: three presets at once, the widget after 1 s, the sequence for 2 s, the
// finish 0.5 s after its stop, and the final UI preset 3 s after the fade-in begins.
TEST_F(FCutsceneTriggerTest, WithTheDefaultsThePresetsComeInOrderAndOnTimeAroundTheSequence)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bNoWeaponAfterCutscene;
		bool bEnableHUDOnEnd;
		bool bFadeInOnEnd;
		TArray<FString> End;
	};
	const TArray<FCase> Cases = {
		{TEXT("defaults"), false, false, true,
			{TEXT("gameplay CutsceneTestPostGameplay"), TEXT("UI CutsceneTestEndUI"), TEXT("UI CutsceneTestPostNoHudUI")}},
		{TEXT("no weapon, with the HUD"), true, true, true,
			{TEXT("gameplay CutsceneTestNoWeaponGameplay"), TEXT("UI CutsceneTestEndUI"), TEXT("UI CutsceneTestPostUI")}},
		{TEXT("no fade-in: the final UI preset only"), false, true, false, {TEXT("UI CutsceneTestPostUI")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new trigger for each case, because a used one does not run again. It stands 1000 units
		// from the fixture's trigger, so their 400-unit boxes do not touch.
		UCutsceneTrigger* Under = MakeTrigger(FarAway + FVector(0.0, 1000.0, 0.0));
		ASSERT_NE(Under, nullptr);
		Under->bNoWeaponAfterCutscene = Case.bNoWeaponAfterCutscene;
		Under->bEnableHUDOnEnd = Case.bEnableHUDOnEnd;
		Under->bFadeInOnEnd = Case.bFadeInOnEnd;
		World->Step(1);
		Log.Reset();
		WidgetCalls().Reset();
		Listener->Events.Reset();
		Listener->States.Reset();

		const double Start = Now();
		Under->PlayCutscene();
		// No step has been made yet: the three presets must come within the PlayCutscene call
		// itself.
		EXPECT_EQ(Log.PresetNames(), (TArray<FString>{TEXT("gameplay CutsceneTestGameplay"), TEXT("UI CutsceneTestPreUI"), TEXT("UI CutsceneTestPlayingUI")}));
		EXPECT_FLOAT_EQ(FadeAmount(), 1.f) << "black at once";
		EXPECT_FALSE(Player->CanBeDamaged());
		EXPECT_TRUE(UGlobalFunctionLibrary::IsCutscenePlaying(Player));
		EXPECT_FALSE(AMyHUD::GetMyHud(Player)->IsTextQueueEnabled());
		EXPECT_TRUE(WidgetCalls().IsEmpty());

		const double Shown = StepUntil([] { return !WidgetCalls().IsEmpty(); });
		EXPECT_NEAR(Shown - Start, 1.0, Frame + 1e-3) << "the widget comes a second after the streaming";
		// "object" says that a source was passed, and true that the cutscene can be skipped.
		EXPECT_EQ(WidgetCalls(), TArray<FString>{TEXT("PlayCutscene(object,true)")});
		const UCutscenePlayer* Widget = ShownWidget();
		ASSERT_NE(Widget, nullptr);
		EXPECT_EQ(Widget->GetViewportZOrder(), 0);
		EXPECT_EQ(Widget->CutsceneSource, SequencePlayerOf(Under));
		EXPECT_EQ(Listener->Events, TArray<FString>{TEXT("Started")});

		const double Stopped = StepUntil([&] { return !SequencePlayerOf(Under)->IsPlaying(); });
		EXPECT_NEAR(Stopped - Shown, 2.0, 2 * Frame + 1e-3);
		// During the closing announcement the library still answers true, because the manager
		// stores the new state after its broadcast.
		EXPECT_EQ(Listener->States, (TArray<FString>{TEXT("true/false"), TEXT("false/true")}));
		EXPECT_TRUE(Player->CanBeDamaged());
		EXPECT_TRUE(AMyHUD::GetMyHud(Player)->IsTextQueueEnabled());
		EXPECT_EQ(Log.Presets().Num(), 3) << "nothing more during the ending black screen";

		StepUntil([&] { return Listener->Events.Num() == 2; });
		const double Finished = Now();
		EXPECT_NEAR(Finished - Stopped, 0.5, Frame + 1e-3);
		EXPECT_EQ(Listener->Events, (TArray<FString>{TEXT("Started"), TEXT("Finished")}));
		EXPECT_TRUE(Under->IsCutsceneTriggerUsed());
		// The widget blueprint takes itself off when its cutscene is over.
		for (TObjectIterator<UCutscenePlayer> It; It; ++It)
		{
			It->RemoveFromParent();
		}
		// 180 steps cover the three-second fade-in, and two more leave room for the final preset.
		World->Step(int32(3.0 / Frame) + 2);
		const TArray<FAppliedPreset> Presets = Log.Presets();
		TArray<FString> End;
		// The first three entries are the starting presets checked above; what follows belongs to
		// the end.
		for (int32 Index = 3; Index < Presets.Num(); ++Index)
		{
			End.Add(Presets[Index].Kind + TEXT(" ") + Presets[Index].Preset);
		}
		EXPECT_EQ(End, Case.End);
		if (Case.bFadeInOnEnd)
		{
			// Fatal, because the next checks index up to 5. Six is three presets at the start and
			// three at the end; without a fade-in there is a single one at the end.
			ASSERT_EQ(Presets.Num(), 6);
			// The log gives hundredths of a second.
			EXPECT_NEAR(Presets[3].Time, Finished, 0.006);
			// Both times are rounded to hundredths, so their difference can be off by up to 0.01
			// on top of one frame.
			EXPECT_NEAR(Presets[5].Time - Presets[4].Time, 3.0, Frame + 0.011) << "the final preset after the fade-in";
			EXPECT_FLOAT_EQ(FadeAmount(), 0.f) << "faded in";
		}
	}
}

TEST_F(FCutsceneTriggerTest, AnInitialFadeOutDelaysThePreCutsceneAndZeroTimesRunEachNextStepAtOnce)
{
	Trigger->bInitialFadeOut = true;
	Trigger->InitialFadeOutLength = 2.0f;
	const double Start = Now();
	Trigger->PlayCutscene();
	// The third preset, the playing UI, has to wait for the fade-out to end.
	EXPECT_EQ(Log.PresetNames(), (TArray<FString>{TEXT("gameplay CutsceneTestGameplay"), TEXT("UI CutsceneTestPreUI")}));
	World->Step(60);
	// 60 steps are one second of two, hence 0.5.
	EXPECT_NEAR(FadeAmount(), 0.5f, 0.01f) << "half way through the two-second fade-out";
	StepUntil([this] { return Log.Presets().Num() == 3; });
	EXPECT_NEAR(Now() - Start, 2.0, Frame + 1e-3);

	// Every wait at zero: the whole cutscene runs within the calls that start and stop it.
	UCutsceneTrigger* Quick = MakeTrigger(FarAway + FVector(0.0, 1000.0, 0.0));
	Quick->bInitialFadeOut = true;
	Quick->InitialFadeOutLength = 0.f;
	Quick->PreCutsceneDelay = 0.f;
	Quick->EndingBlackScreenDuration = 0.f;
	Quick->FadeInOnEndDuration = 0.f;
	World->Step(1);
	// The fixture's trigger is still in its own cutscene. No step follows this reset, so it cannot
	// add lines or widget calls to what is compared below.
	Log.Reset();
	WidgetCalls().Reset();
	Quick->PlayCutscene();
	EXPECT_EQ(Log.Presets().Num(), 3);
	EXPECT_EQ(WidgetCalls().Num(), 1) << "no pre-cutscene delay";
	ASSERT_TRUE(SequencePlayerOf(Quick)->IsPlaying());
	// Stopping the sequence is what ends the cutscene. With all waits at zero, the three closing
	// presets and the used mark are there when Stop returns.
	SequencePlayerOf(Quick)->Stop();
	EXPECT_EQ(Log.PresetNames(), (TArray<FString>{TEXT("gameplay CutsceneTestGameplay"), TEXT("UI CutsceneTestPreUI"),
		TEXT("UI CutsceneTestPlayingUI"), TEXT("gameplay CutsceneTestPostGameplay"), TEXT("UI CutsceneTestEndUI"),
		TEXT("UI CutsceneTestPostNoHudUI")}));
	EXPECT_TRUE(Quick->IsCutsceneTriggerUsed());
}

// Loads and unloads are read from what each streaming level is asked for, together with the frame
// of the request. Two requests in one frame would break the rule of one level at a time.
TEST_F(FCutsceneTriggerTest, SublevelsStreamOneAtATimeInBothDirections)
{
	ULevelStreaming* First = AddSublevel(TEXT("/Game/Maps/CS_Harbour"), false);
	ULevelStreaming* Second = AddSublevel(TEXT("/Game/Maps/CS_Harbour_Lights"), false);
	ULevelStreaming* Gameplay = AddSublevel(TEXT("/Game/Maps/Harbour_Gameplay"), true);
	ASSERT_TRUE(Gameplay->IsLevelLoaded());
	// The trigger is given short names, although the levels were added by full package path; it
	// has to match the two.
	Trigger->CutsceneSublevels = {FName(TEXT("CS_Harbour")), FName(TEXT("CS_Harbour_Lights"))};
	Trigger->SublevelsToUnload = {FName(TEXT("Harbour_Gameplay"))};

	// What each frame requested, once per change: "+name" a load, "-name" an unload.
	TArray<FString> Requests;
	TArray<int32> RequestFrames;
	// Starts from the present state of the levels, so that only changes count as requests.
	TMap<ULevelStreaming*, bool> Wanted{{First, false}, {Second, false}, {Gameplay, true}};
	auto Record = [&]()
	{
		for (auto& Entry : Wanted)
		{
			if (Entry.Key->ShouldBeLoaded() != Entry.Value)
			{
				Entry.Value = Entry.Key->ShouldBeLoaded();
				Requests.Add(FString(Entry.Value ? TEXT("+") : TEXT("-")) + FPackageName::GetShortName(Entry.Key->GetWorldAssetPackageName()));
				RequestFrames.Add(World->GetFrameCount());
			}
		}
	};

	Trigger->PlayCutscene();
	// Before any step, to catch the request made inside PlayCutscene under its own frame number.
	Record();
	EXPECT_TRUE(First->IsLevelLoaded() && First->IsLevelVisible()) << "loading blocks";
	// Record runs within the condition, which StepUntil asks once per frame, so a request gets the
	// number of the frame it was made in.
	const double WidgetAt = StepUntil([&] { Record(); return !WidgetCalls().IsEmpty(); });
	ASSERT_GT(WidgetAt, 0.0);
	EXPECT_EQ(Requests, (TArray<FString>{TEXT("+CS_Harbour"), TEXT("+CS_Harbour_Lights"), TEXT("-Harbour_Gameplay")}));
	EXPECT_FALSE(Gameplay->IsLevelLoaded());

	StepUntil([&] { Record(); return Listener->Events.Num() == 2; });
	// The end follows the start's pattern with the roles exchanged: cutscene levels go first, in
	// their listed order, then the gameplay level returns.
	EXPECT_EQ(Requests, (TArray<FString>{TEXT("+CS_Harbour"), TEXT("+CS_Harbour_Lights"), TEXT("-Harbour_Gameplay"),
		TEXT("-CS_Harbour"), TEXT("-CS_Harbour_Lights"), TEXT("+Harbour_Gameplay")}));
	for (int32 Index = 1; Index < RequestFrames.Num(); ++Index)
	{
		// Strictly later for all six requests, so also across the change from loading to
		// unloading.
		EXPECT_GT(RequestFrames[Index], RequestFrames[Index - 1]) << "one level at a time: " << *Requests[Index];
	}
	EXPECT_TRUE(Gameplay->IsLevelLoaded());
	EXPECT_FALSE(First->IsLevelLoaded() || Second->IsLevelLoaded());
}

TEST_F(FCutsceneTriggerTest, AnAimingPlayerLowersTheWeaponFirst)
{
	UAimingComponent* Aiming = Player->AimingComponent;
	ASSERT_NE(Aiming, nullptr);
	Player->OnInputAimRelease.AddDynamic(Listener.Get(), &UCutsceneTestListener::OnAimReleased);
	Aiming->SetAimingAnimationInProgress(true);
	Aiming->StartAiming(60.0f);
	// The trigger must meet a player who really aims, otherwise the wait for the weapon would not
	// be tested.
	ASSERT_GT(StepUntil([Aiming] { return Aiming->IsAiming(); }, 3.0), 0.0);

	Trigger->PlayCutscene();
	EXPECT_EQ(Listener->Events, TArray<FString>{TEXT("AimReleased")}) << "the aim is released";
	World->Step(5);
	EXPECT_TRUE(Log.Presets().IsEmpty()) << "nothing starts while the player still aims";
	// The manager has announced nothing yet either: the whole start waits, not just the presets.
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCutscenePlaying(Player));

	// The aim-out the release leads to (the weapon's animation drives the view back): the cutscene
	// starts once it is over.
	Aiming->StopAiming();
	Aiming->SetAimingAnimationInProgress(true);
	// Up to three seconds for the view to return. The first preset in the log marks the moment the
	// held-back start goes through.
	const double Set = StepUntil([this] { return !Log.Presets().IsEmpty(); }, 3.0);
	EXPECT_GT(Set, 0.0);
	EXPECT_EQ(Aiming->AimState, 0);
	EXPECT_TRUE(UGlobalFunctionLibrary::IsCutscenePlaying(Player));
	World->Step(2);
	// Two more frames, to show that the end of the wait sets the cutscene up once and not again on
	// a later frame.
	EXPECT_EQ(LinesWith(TEXT(": SetupCutscene at")), 1);
}

// Pauses in three phases: before the sequence, while it plays, and after its end. In the outer two
// an unpause must not start a sequence that is not running.
TEST_F(FCutsceneTriggerTest, PausingReachesTheSequenceOnlyBetweenThePreCutsceneAndTheEnd)
{
	Trigger->bInitialFadeOut = true;
	Trigger->InitialFadeOutLength = 0.5f;
	ULevelSequencePlayer* SequencePlayer = SequencePlayerOf(Trigger);
	Trigger->PlayCutscene();
	// No step lies between start and pause, so this falls well inside the half-second fade-out.
	World->SetPaused(true);
	World->SetPaused(false);
	EXPECT_FALSE(SequencePlayer->IsPlaying()) << "during the fade-out the sequence is left alone";

	StepUntil([SequencePlayer] { return SequencePlayer->IsPlaying(); });
	World->SetPaused(true);
	EXPECT_TRUE(SequencePlayer->IsPaused());
	// Half a second's worth of steps under pause, after which the sequence must resume by itself.
	World->Step(30);
	World->SetPaused(false);
	EXPECT_TRUE(SequencePlayer->IsPlaying());

	StepUntil([SequencePlayer] { return !SequencePlayer->IsPlaying(); });
	ASSERT_FALSE(Trigger->IsStartingCutscene());
	World->SetPaused(true);
	World->SetPaused(false);
	EXPECT_FALSE(SequencePlayer->IsPlaying()) << "after the end the sequence is left alone";
}

TEST_F(FCutsceneTriggerTest, LeavingTheLevelDestroysTheRunningCutscenesSequenceOnly)
{
	// Without the delay the sequence already plays when PlayCutscene returns, so the Stop below
	// ends this cutscene properly.
	Trigger->PreCutsceneDelay = 0.f;
	Trigger->PlayCutscene();
	SequencePlayerOf(Trigger)->Stop();
	ALevelSequenceActor* Played = Trigger->LevelSequenceActor;

	UCutsceneTrigger* Running = MakeTrigger(FarAway + FVector(0.0, 1000.0, 0.0));
	World->Step(1);
	Running->PlayCutscene();
	StepUntil([&] { return SequencePlayerOf(Running)->IsPlaying(); });
	// Kept in a local, to ask about this very actor after the level leave has destroyed it.
	ALevelSequenceActor* Destroyed = Running->LevelSequenceActor;
	GameMode->PerformPreLevelLeave();
	// A destroyed actor's memory stays until garbage collection, and IsValid tells that it is
	// already marked. No step lies in between, so the checks below show that the cutscene ended
	// within the call.
	EXPECT_FALSE(IsValid(Destroyed));
	EXPECT_TRUE(IsValid(Played)) << "an ended cutscene no longer listens";
	EXPECT_TRUE(Player->CanBeDamaged()) << "the stop of the destroyed sequence ends the cutscene";
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCutscenePlaying(Player));
}

TEST_F(FCutsceneTriggerTest, AnOverlapStartsItOnlyWhenAskedAndAUsedTriggerStaysIdle)
{
	ACutsceneTestPlace* Place = Cast<ACutsceneTestPlace>(Trigger->GetOwner());
	Player->SetActorLocation(Place->GetActorLocation());
	World->Step(2);
	// Not a single line of any kind, so the overlap did not even begin a step.
	EXPECT_TRUE(Log.Lines().IsEmpty()) << "not asked to start on overlap";

	// Taken out first, since an overlap begins on entering and not while already inside.
	Player->SetActorLocation(FVector::ZeroVector);
	World->Step(2);
	Trigger->bStartCutsceneOnOverlap = true;
	Player->SetActorLocation(Place->GetActorLocation());
	World->Step(1);
	EXPECT_EQ(LinesWith(TEXT(": StartCutscene at")), 1);
	// The trigger counts as used at the finish, after the sequence and the ending black screen.
	StepUntil([this] { return Trigger->IsCutsceneTriggerUsed(); });

	// Used: neither the overlap nor a call brings it back.
	Player->SetActorLocation(FVector::ZeroVector);
	World->Step(2);
	Player->SetActorLocation(Place->GetActorLocation());
	World->Step(2);
	Trigger->PlayCutscene();
	// Five seconds are longer than a default run of 1 + 2 + 0.5 s, so a second run would have
	// shown its widget and announcements by now.
	World->Step(int32(5.0 / Frame));
	EXPECT_EQ(LinesWith(TEXT(": StartCutscene at")), 1);
	EXPECT_EQ(WidgetCalls().Num(), 1);
	EXPECT_EQ(Listener->States, (TArray<FString>{TEXT("true/false"), TEXT("false/true")}));
}

TEST_F(FCutsceneTriggerTest, ASecondStartWhileItRunsDoesNothing)
{
	// The two blocks are counted, which makes them a good witness: a second start that got through
	// would raise them to 2.
	Trigger->bBlockInGameMenuAndIntranet = true;
	Trigger->PlayCutscene();
	World->Step(3);
	// Three frames in, the cutscene is still waiting out its one-second delay before the widget.
	Trigger->PlayCutscene();
	EXPECT_EQ(LinesWith(TEXT(": SetupCutscene at")), 1);
	EXPECT_EQ(GameMode->GetInGameMenuBlockCount(), 1);
	EXPECT_EQ(GameMode->GetIntranetBlockCount(), 1);

	StepUntil([this] { return Listener->Events.Num() == 2; });
	EXPECT_EQ(LinesWith(TEXT(": EndCutscene at")), 1) << "the end is bound once";
	// Back at zero: the end releases exactly what the single start took.
	EXPECT_EQ(GameMode->GetInGameMenuBlockCount(), 0);
	EXPECT_EQ(GameMode->GetIntranetBlockCount(), 0);
	EXPECT_EQ(Listener->States, (TArray<FString>{TEXT("true/false"), TEXT("false/true")}));
}

// Drops one helper at a time. The sequence must still play and finish, and damage, the playing
// state and the used mark must come out as in a normal run.
TEST_F(FCutsceneTriggerTest, WithoutACameraManagerOrAWidgetTheCutsceneStillRunsAndGivesEverythingBack)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bDropCameraManager;
		bool bDropWidget;
	};
	const FCase Cases[] = {
		{TEXT("no camera manager"), true, false},
		{TEXT("no cutscene-player widget"), false, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UCutsceneTrigger* Under = MakeTrigger(FarAway + FVector(0.0, 1000.0, 0.0));
		if (Case.bDropWidget)
		{
			// A widget, but no cutscene player.
			Under->CutsceneWidgetClass = UFPPHudWidget::StaticClass();
		}
		World->Step(1);
		Listener->Events.Reset();
		Listener->States.Reset();
		WidgetCalls().Reset();
		// Kept aside and put back at the end of the case, since the next case needs it again.
		APlayerCameraManager* CameraManager = Controller->PlayerCameraManager;
		if (Case.bDropCameraManager)
		{
			Controller->PlayerCameraManager = nullptr;
		}

		Under->PlayCutscene();
		EXPECT_FALSE(Player->CanBeDamaged());
		EXPECT_GT(StepUntil([&] { return SequencePlayerOf(Under)->IsPlaying(); }), 0.0) << "the sequence plays";
		EXPECT_EQ(WidgetCalls().Num(), Case.bDropWidget ? 0 : 1);
		// The replacement is a widget of another class, so it does not count here even if it is on
		// screen.
		EXPECT_EQ(ShownWidget() != nullptr, !Case.bDropWidget);
		EXPECT_GT(StepUntil([&] { return Listener->Events.Num() == 2; }), 0.0);
		EXPECT_TRUE(Player->CanBeDamaged());
		EXPECT_FALSE(UGlobalFunctionLibrary::IsCutscenePlaying(Player));
		EXPECT_TRUE(Under->IsCutsceneTriggerUsed());
		Controller->PlayerCameraManager = CameraManager;
		for (TObjectIterator<UCutscenePlayer> It; It; ++It)
		{
			// The first case leaves its widget on screen, and the second expects none: without
			// this, ShownWidget would find the old one.
			It->RemoveFromParent();
		}
	}
}

TEST_F(FCutsceneTriggerTest, UnsetPresetsAndTheWidgetComeFromTheCutsceneSettings)
{
	// The nine settings start out empty here, and the fixture's scope restores the project's
	// values afterwards, so they may be written freely.
	UCutsceneSettings* Defaults = Settings->Get();
	Defaults->DefaultCutsceneWidgetClass = FSoftClassPath(UCutscenePlayer::StaticClass());
	Defaults->DefaultCutscenePlayerGameplayContext = FSoftClassPath(UCutsceneTestNoWeaponGameplay::StaticClass());
	Defaults->DefaultPreCutscenePlayerUIContext = FSoftClassPath(UCutsceneTestEndUI::StaticClass());
	// A path of the wrong kind is not taken.
	Defaults->DefaultCutscenePlayerUIContext = FSoftClassPath(UCutsceneTestPostGameplay::StaticClass());

	UCutsceneTrigger* Fresh = MakeTrigger(FarAway + FVector(0.0, 1000.0, 0.0));
	// MakeTrigger has filled every slot, so the ones under test are cleared by hand and
	// LoadDefaultSettings is called again on an existing trigger.
	Fresh->CutsceneWidgetClass = nullptr;
	Fresh->CutscenePlayerGameplayContext = nullptr;
	Fresh->PreCutscenePlayerUIContext = nullptr;
	Fresh->CutscenePlayerUIContext = nullptr;
	Fresh->PostCutscenePlayerUIContext = UCutsceneTestPostUI::StaticClass();
	Fresh->LoadDefaultSettings();
	EXPECT_EQ(Fresh->CutsceneWidgetClass.Get(), UCutscenePlayer::StaticClass());
	EXPECT_EQ(Fresh->CutscenePlayerGameplayContext.Get(), UCutsceneTestNoWeaponGameplay::StaticClass());
	EXPECT_EQ(Fresh->PreCutscenePlayerUIContext.Get(), UCutsceneTestEndUI::StaticClass());
	// The configured class is a gameplay preset while the slot takes a UI preset, so the slot
	// stays null instead of holding the wrong kind.
	EXPECT_EQ(Fresh->CutscenePlayerUIContext.Get(), nullptr);
	EXPECT_EQ(Fresh->PostCutscenePlayerUIContext.Get(), UCutsceneTestPostUI::StaticClass()) << "a set preset is kept";
}
} // namespace CutsceneTriggerTests
