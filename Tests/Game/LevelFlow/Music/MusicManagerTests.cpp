// The music manager in a level whose row of the levels table names its music: seeded shuffles,
// the fade before a set change, battle music and back with one timer, the cut-off exploration
// track resumed and a finished one not, the counted pause, stopping after the current track, both
// volume paths, the loading-screen name, a save and a load, and the dynamic music's action layer.

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Music/DynamicMusicManager.h"
#include "LevelFlow/Music/MusicManagerComponent.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveCreatorComponent.h"
#include "ScopedMountPoint.h"
#include "Sound/SoundBase.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"
#include "TestWorld.h"
#include "UObject/SoftObjectPath.h"

#include <functional>
#include <mutex>
#include <ostream>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo by the namespace of the argument's type. FString is global, so this has
// to stay outside MusicManagerTests, or a failed comparison would not print the text this way.
inline void PrintTo(const FString& Text, std::ostream* Out)
{
	*Out << '"' << TCHAR_TO_UTF8(*Text) << '"';
}

// Prints a track list on one line, as [SW_ExploreA | SW_Battle]; an empty list gives [].
inline void PrintTo(const TArray<FString>& Texts, std::ostream* Out)
{
	*Out << '[' << TCHAR_TO_UTF8(*FString::Join(Texts, TEXT(" | "))) << ']';
}

namespace MusicManagerTests
{
// Turns steps into seconds in the checks below, so it must equal the frame length the world steps
// by. SetUp leaves that at the default of FTestWorldOptions.
constexpr double Frame = 1.0 / 60.0;

// The tracks the music manager starts, by name, while it lives.
class FTracksStarted : public FOutputDevice
{
public:
	// From here on the log hands its lines to this object, until the destructor takes it off
	// again.
	FTracksStarted() { GLog->AddOutputDevice(this); }
	~FTracksStarted() override { GLog->RemoveOutputDevice(this); }
	// The log keeps the address of the object, so a copy would remove a device that was never
	// added.
	FTracksStarted(const FTracksStarted&) = delete;
	FTracksStarted& operator=(const FTracksStarted&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type /*Verbosity*/, const FName& Category) override
	{
		// "Music plays <track> at <seconds> s" or "Music resumes <track> from ..."
		const FString Line(V);
		// Other categories and other music messages are dropped. The wording of the log line is
		// thus part of what these tests rely on: rename the category or the first word and no
		// track is seen.
		if (Category != FName(TEXT("LogMusic")) || !Line.StartsWith(TEXT("Music ")))
		{
			return;
		}
		TArray<FString> Words;
		Line.ParseIntoArray(Words, TEXT(" "));
		if (Words.Num() >= 3)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			// "Music plays SW_Battle at 0 s" is stored as "SW_Battle", while a line with "resumes"
			// is stored as "resumes SW_ExploreA". A comparison with the plain name therefore does
			// not match a resumed track.
			Tracks.Add(Words[1] == TEXT("resumes") ? TEXT("resumes ") + Words[2] : Words[2]);
		}
	}

	// Returns a copy made under the lock, so a caller can walk through it while further lines
	// arrive.
	TArray<FString> Get() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Tracks;
	}
	void Reset()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Tracks.Reset();
	}

private:
	// Mutable so that the const Get can lock it. It is not recursive, so nothing may log a music
	// line while holding it.
	mutable std::mutex Mutex;
	TArray<FString> Tracks;
};

// "SW_Battle" becomes /Test/Music/SW_Battle.SW_Battle. The result is null if the asset does not
// load or is not a sound; the caller has to check.
USoundBase* LoadSound(const TCHAR* Name)
{
	return Cast<USoundBase>(FSoftObjectPath(FString::Printf(TEXT("/Test/Music/%s.%s"), Name, Name)).TryLoad());
}

class FMusicManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The mount has to come before the world, because the map and the sounds are under /Test.
		MountTestFixtureContent();
		// Seeded before the world exists, since the level picks its first track while it starts.
		FMath::RandInit(1);
		FTestWorldOptions Options;
		Options.MapPath = TEXT("/Test/Music/MAP_MusicRoom");
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		GameState = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(GameState && GameState->MusicManagerComponent);
		Music = GameState->MusicManagerComponent;
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AFPPCharacter>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Flying has no gravity, so the pawn does not fall while a test steps through many
		// seconds.
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		ExploreA = LoadSound(TEXT("SW_ExploreA"));
		ExploreB = LoadSound(TEXT("SW_ExploreB"));
		ExploreC = LoadSound(TEXT("SW_ExploreC"));
		Battle = LoadSound(TEXT("SW_Battle"));
		ShuffleA = LoadSound(TEXT("SW_ShuffleA"));
		ShuffleB = LoadSound(TEXT("SW_ShuffleB"));
		ShuffleC = LoadSound(TEXT("SW_ShuffleC"));
		ASSERT_TRUE(ExploreA && ExploreB && ExploreC && Battle && ShuffleA && ShuffleB && ShuffleC);
	}

	// The world goes first, while Tracks still listens. The raw pointers to its actors and
	// components must not be used after this.
	void TearDown() override { World.Reset(); }

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	// Done is asked before each step, so a condition that already holds costs no frame, and once
	// more after the last step. False means the time ran out; callers that depend on the condition
	// have to check the result.
	bool StepUntil(const std::function<bool()>& Done, double Seconds = 10.0)
	{
		// The cast cuts off a fraction of a frame, and the added step makes up for it.
		for (int32 Index = 0; Index < int32(Seconds / Frame) + 1; ++Index)
		{
			if (Done())
			{
				return true;
			}
			World->Step(1);
		}
		return Done();
	}

	UAudioComponent* MusicPlayer() const { return Music->MusicPlayer; }
	USoundBase* Playing() const { return MusicPlayer() ? MusicPlayer()->Sound.Get() : nullptr; }

	// A new set in a fresh cycle with a known seed; the new set's first track has begun on return.
	void StartSet(const TArray<USoundBase*>& Set, int32 Seed, bool bOverrideBase = true)
	{
		// The seed is set right before the set change, so the draws of the new shuffle start from
		// a known state whatever ran earlier.
		FMath::RandInit(Seed);
		Tracks.Reset();
		Music->SetCurrentMusicSet(Set, bOverrideBase, false);
		// Waits at most a second and ignores a timeout, so a test that needs the track has to
		// check for it.
		StepUntil([this] { return !Tracks.Get().IsEmpty(); }, 1.0);
	}

	TUniquePtr<FTestWorld> World;
	// Being a member, it is built before SetUp runs and also hears the track that the level starts
	// with. Tests that count starts reset it first.
	FTracksStarted Tracks;
	AMyGameState* GameState = nullptr;
	UMusicManagerComponent* Music = nullptr;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	USoundBase* ExploreA = nullptr;
	USoundBase* ExploreB = nullptr;
	USoundBase* ExploreC = nullptr;
	USoundBase* Battle = nullptr;
	// Tracks of no exploration set: a change from them is never remembered.
	USoundBase* ShuffleA = nullptr;
	USoundBase* ShuffleB = nullptr;
	USoundBase* ShuffleC = nullptr;
};

// Starts nothing itself: it looks at the state that the level's own start has left behind after
// SetUp.
TEST_F(FMusicManagerTest, TheLevelStartsWithItsExplorationSetAndItsBattleSetLoaded)
{
	EXPECT_EQ(Music->GetBaseMusicTracks(), (TArray<USoundBase*>{ExploreA, ExploreB, ExploreC})) << "the entry that does not load is left out";
	EXPECT_EQ(Music->GetCurrentTracks(), Music->GetBaseMusicTracks());
	EXPECT_EQ(Music->GetLevelBattleMusic(), TArray<USoundBase*>{Battle}) << "the sound class in the set is no sound";
	ASSERT_NE(MusicPlayer(), nullptr);
	EXPECT_TRUE(Music->IsMusicPlaying());
	// Only membership is checked, because which of the three tracks comes first is up to the
	// shuffle.
	EXPECT_TRUE(Music->GetBaseMusicTracks().Contains(Playing()));
	EXPECT_TRUE(MusicPlayer()->bIsUISound) << "music plays on while the game is paused";
	EXPECT_FLOAT_EQ(MusicPlayer()->GetEffectivePriority(), 100.f);
	EXPECT_EQ(MusicPlayer()->SoundClassOverride, Playing()->GetSoundClass());
	EXPECT_FLOAT_EQ(MusicPlayer()->VolumeMultiplier, 1.f) << "the saved volume starts at one";
	EXPECT_TRUE(Music->bBattleMusicEnabled);
}

TEST_F(FMusicManagerTest, SeededShufflesNeverRepeatATrackRunningAndASingleTrackRepeats)
{
	struct FCase
	{
		int32 Seed;
		int32 SetSize;
	};
	const FCase Cases[] = {{1, 3}, {7, 3}, {42, 3}, {5, 1}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Seed);
		TArray<USoundBase*> Set = {ShuffleA, ShuffleB, ShuffleC};
		// A size of 1 cuts the set down to ShuffleA; a size of 3 leaves it whole.
		Set.SetNum(Case.SetSize);
		StartSet(Set, Case.Seed);
		// Nine starts are three full rounds of a three-track set, which includes the seams between
		// rounds.
		StepUntil([this] { return Tracks.Get().Num() >= 9; }, 40.0);
		const TArray<FString> Started = Tracks.Get();
		// Catches a timeout of the wait above and protects the fixed indexes below.
		ASSERT_GE(Started.Num(), 9);
		if (Case.SetSize == 1)
		{
			for (const FString& Track : Started)
			{
				EXPECT_EQ(Track, TEXT("SW_ShuffleA"));
			}
			// The neighbour check below would fail for a single track, which has nothing else to
			// change to.
			continue;
		}
		EXPECT_EQ(TSet<FString>({Started[0], Started[1], Started[2]}).Num(), 3) << "the first three all differ";
		// The seams matter most: Started[3] may open a new shuffle and must still differ from
		// Started[2], which closed the one before.
		for (int32 Index = 1; Index < Started.Num(); ++Index)
		{
			EXPECT_NE(Started[Index], Started[Index - 1]) << "at " << Index;
		}
	}
}

TEST_F(FMusicManagerTest, ASetChangeFadesThePlayingTrackOutFirst)
{
	// A track outside the exploration set, so that nothing is remembered for resuming and the
	// change is a plain one.
	StartSet({ShuffleC}, 3);
	Music->MusicFadeTime = 1.0f;
	World->Step(10);
	Tracks.Reset();
	const double Start = Now();
	Music->SetCurrentMusicSet({Battle}, false, false);
	// Checked without a step in between: the fade begins inside the call, and the old sound stays
	// on the player meanwhile.
	EXPECT_EQ(MusicPlayer()->GetPlayState(), EAudioComponentPlayState::FadingOut);
	EXPECT_EQ(Playing(), ShuffleC);
	World->Step(30);
	// Thirty frames are half of the one-second fade, so a linear fade stands at 0.5.
	EXPECT_NEAR(MusicPlayer()->GetFadeVolume(), 0.5f, 0.05f);
	ASSERT_TRUE(StepUntil([this] { return !Tracks.Get().IsEmpty(); }, 2.0));
	EXPECT_NEAR(Now() - Start, 1.0, Frame + 1e-3);
	// Two more frames give a second start, if there were one, time to show up in the list.
	World->Step(2);
	EXPECT_EQ(Tracks.Get(), TArray<FString>{TEXT("SW_Battle")}) << "the fade's end and its timer start one track";

	// Without a fade the change waits for the stopped track's end, a frame later.
	Music->MusicFadeTime = 0.0f;
	Tracks.Reset();
	Music->SetCurrentMusicSet({ShuffleA}, false, false);
	// No step has run yet, so a track started inside the call itself would be seen here.
	EXPECT_TRUE(Tracks.Get().IsEmpty());
	World->Step(1);
	EXPECT_EQ(Tracks.Get(), TArray<FString>{TEXT("SW_ShuffleA")});
}

TEST_F(FMusicManagerTest, BattleMusicComesThreeSecondsAfterTheBattleAndAQuickEndReplacesIt)
{
	// Overriding the base makes these three tracks the set that the music returns to after the
	// battle.
	StartSet({ExploreA, ExploreB, ExploreC}, 11);
	Tracks.Reset();
	const double Start = Now();
	Player->OnBattleStateChanged.Broadcast(true);
	// Looks for the battle track anywhere in the list, because exploration tracks may end and
	// follow one another during the delay.
	ASSERT_TRUE(StepUntil([this] { return Tracks.Get().Contains(TEXT("SW_Battle")); }, 4.0));
	// Expects 3.0167 s with about 0.0177 s either way, so the start may fall between 2.999 and
	// 3.034 s.
	EXPECT_NEAR(Now() - Start, 3.0 + Frame, Frame + 1e-3) << "three seconds, then the stopped track's end";

	// The battle ends and flares up again within the delay: one timer, the last change wins.
	Player->OnBattleStateChanged.Broadcast(false);
	World->Step(60);
	Player->OnBattleStateChanged.Broadcast(true);
	World->Step(60);
	// The first end of battle lies two seconds back. Had its timer survived, the music would
	// change one second after this line, and the renewed battle's timer would fire after two; the
	// check for three seconds rules out both.
	Player->OnBattleStateChanged.Broadcast(false);
	Tracks.Reset();
	const double End = Now();
	// The battle set has one track and may start it again while waiting, so a new entry is not
	// enough: the sound must also have changed.
	ASSERT_TRUE(StepUntil([this] { return !Tracks.Get().IsEmpty() && Playing() != Battle; }, 4.0));
	EXPECT_NEAR(Now() - End, 3.0 + Frame, Frame + 1e-3);
	EXPECT_EQ(Music->GetCurrentTracks(), Music->GetBaseMusicTracks());

	// With battle music disabled by a set that asks for it, a battle changes nothing.
	Music->SetCurrentMusicSet({ExploreA}, false, true);
	Tracks.Reset();
	Player->OnBattleStateChanged.Broadcast(true);
	// Half a second longer than the delay, so a battle timer would have fired by now.
	World->Step(int32(3.5 / Frame));
	EXPECT_FALSE(Tracks.Get().Contains(TEXT("SW_Battle")));
}

TEST_F(FMusicManagerTest, ACutOffExplorationTrackResumesWhereItStoppedWithAOneSecondFadeIn)
{
	// Both delays are shortened before the first broadcast, so that the cut-off position can be
	// worked out and the test stays brief.
	Music->DelayBeforeBattleMusic = 0.5f;
	Music->DelayAfterBattleMusic = 0.25f;
	// The level's first track, playing since the start.
	USoundBase* CutOff = Playing();
	ASSERT_TRUE(Music->IsExplorationTrack(CutOff));
	const float Played = MusicPlayer()->GetPlaybackTime();
	World->Step(30);
	Player->OnBattleStateChanged.Broadcast(true);
	ASSERT_TRUE(StepUntil([this] { return Playing() == Battle; }, 2.0));
	// Cut off after half a second, the half-second delay and the frame of the stopped track's end.
	EXPECT_EQ(Music->CurrentlyPausedMusic, CutOff);
	// 30 frames are 0.5 s and the delay adds 0.5 s, so the position has moved on by 1.0 s; two
	// frames of slack cover the stop.
	EXPECT_NEAR(Music->GetPausedPosition(), Played + 1.0, 2 * Frame + 1e-3);
	EXPECT_NEAR(MusicPlayer()->GetPlaybackTime(), 0.0, Frame + 1e-3) << "the battle track from its start";

	World->Step(12);
	Player->OnBattleStateChanged.Broadcast(false);
	ASSERT_TRUE(StepUntil([this] { return Playing() != Battle; }, 2.0));
	EXPECT_EQ(Playing(), CutOff) << "the remembered track, whichever the set chose";
	// Allows a frame more than the check at the cut-off, since the resumed track may already have
	// played a little.
	EXPECT_NEAR(MusicPlayer()->GetPlaybackTime(), Played + 1.0, 3 * Frame + 1e-3);
	EXPECT_EQ(MusicPlayer()->GetPlayState(), EAudioComponentPlayState::FadingIn);
	World->Step(30);
	EXPECT_NEAR(MusicPlayer()->GetFadeVolume(), 0.5f, 0.05f) << "a one-second fade-in";
	// Resuming clears the memory, so the same position is not used a second time.
	EXPECT_EQ(Music->CurrentlyPausedMusic, nullptr);
	EXPECT_FLOAT_EQ(Music->GetPausedPosition(), 0.f);
}

TEST_F(FMusicManagerTest, AnExplorationTrackThatEndsByItselfIsNotTakenAsCutOff)
{
	// The level's first track: nothing was cut off before it.
	USoundBase* First = Playing();
	ASSERT_TRUE(Music->IsExplorationTrack(First));
	// Makes sure that nothing is waiting to be resumed; otherwise the next start could be a resume
	// and not a plain one.
	ASSERT_EQ(Music->CurrentlyPausedMusic, nullptr);
	Tracks.Reset();
	ASSERT_TRUE(StepUntil([this] { return !Tracks.Get().IsEmpty(); }, 4.0));
	EXPECT_NE(Playing(), First) << "the set goes on";
	EXPECT_NEAR(MusicPlayer()->GetPlaybackTime(), 0.0, Frame + 1e-3) << "from the start";
	// Playing and not FadingIn: the fade-in belongs to a resumed track, so this state tells the
	// two paths apart.
	EXPECT_EQ(MusicPlayer()->GetPlayState(), EAudioComponentPlayState::Playing);
	EXPECT_EQ(Music->CurrentlyPausedMusic, nullptr);
}

TEST_F(FMusicManagerTest, PausesAreCountedAndStopLoopingEndsAfterTheCurrentTrack)
{
	Music->PauseMusic();
	Music->PauseMusic();
	// Two pauses and one release leave the counter at one, so the music must still be held.
	Music->UnPauseMusic();
	EXPECT_EQ(MusicPlayer()->GetPlayState(), EAudioComponentPlayState::Paused);
	EXPECT_FALSE(Music->IsMusicPlaying());
	const float Held = MusicPlayer()->GetPlaybackTime();
	World->Step(20);
	EXPECT_FLOAT_EQ(MusicPlayer()->GetPlaybackTime(), Held);
	Music->UnPauseMusic();
	EXPECT_TRUE(Music->IsMusicPlaying());
	// One release too many. Were the counter to reach -1, the next pause would only bring it back
	// to zero.
	Music->UnPauseMusic();
	EXPECT_EQ(Music->GetPauseCounter(), 0) << "never below zero";
	EXPECT_TRUE(Music->IsMusicPlaying());

	Music->StopLooping();
	USoundBase* Last = Playing();
	Tracks.Reset();
	// Asks the component, because Playing() returns the sound set on the player even after it has
	// stopped.
	ASSERT_TRUE(StepUntil([this] { return !MusicPlayer()->IsPlaying(); }, 4.0));
	World->Step(5);
	EXPECT_TRUE(Tracks.Get().IsEmpty()) << "nothing follows";
	EXPECT_EQ(Playing(), Last);
	EXPECT_TRUE(Music->GetCurrentTracks().IsEmpty());
	EXPECT_FALSE(Music->IsMusicPlaying());

	// Turned off: a fade to silence, then the stop.
	StartSet({ExploreA}, 9);
	Music->TurnOffMusic(0.5f);
	EXPECT_EQ(MusicPlayer()->GetPlayState(), EAudioComponentPlayState::FadingOut);
	// Thirty frames for the half-second fade and one more for the stop.
	World->Step(31);
	EXPECT_FALSE(MusicPlayer()->IsPlaying());
	EXPECT_TRUE(Music->GetCurrentTracks().IsEmpty());
}

TEST_F(FMusicManagerTest, TheVolumeGoesThroughTheMixOrOnThePlayerAndTheLoadingScreenNameFollowsTheLevel)
{
	FAudioDevice* Device = FAudioDevice::GetForWorld(World->GetWorld());
	ASSERT_NE(Device, nullptr);
	Music->SetMusicVolumeMultiplier(0.4f, 0.0f);
	// A frame for the audio device to take in the mix before its class volume is read.
	World->Step(1);
	EXPECT_FLOAT_EQ(Music->MusicSave.MusicVolumeMultiplier, 0.4f);
	EXPECT_TRUE(Device->IsSoundMixActive(Music->MusicSoundMix));
	EXPECT_NEAR(Device->GetSoundClassVolume(Music->MusicSoundClass), 0.4f, 1e-4);
	EXPECT_FLOAT_EQ(MusicPlayer()->VolumeMultiplier, 1.f) << "the player itself is left as it is";

	// The other path: it writes the same saved value but sets the multiplier on the player itself.
	Music->SetVolumeMul(0.25f);
	EXPECT_FLOAT_EQ(Music->MusicSave.MusicVolumeMultiplier, 0.25f);
	EXPECT_FLOAT_EQ(MusicPlayer()->VolumeMultiplier, 0.25f);
	StartSet({ExploreB}, 6);
	EXPECT_FLOAT_EQ(MusicPlayer()->VolumeMultiplier, 0.25f) << "every next track takes the saved volume";

	struct FCase
	{
		const TCHAR* Level;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{TEXT("MAP_MusicRoom"), TEXT("LS_MusicRoom")},
		{TEXT("MAP_MusicQuiet"), TEXT("LS_Generic")},
		{TEXT("MAP_Nowhere"), TEXT("LS_Generic")},
	};
	// The level with its own name comes first, so the next case also shows that an earlier name
	// does not linger.
	for (const FCase& Case : Cases)
	{
		Music->SetMusicForLevel(FName(Case.Level));
		EXPECT_EQ(Music->LoadingScreenAudioMovieName, Case.Expected) << Case.Level;
	}
}

TEST_F(FMusicManagerTest, ASaveKeepsTheSetPlayingAndALoadPlaysItAgain)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bBattle;
	};
	const FCase Cases[] = {{TEXT("battle set"), true}, {TEXT("base set"), false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The last argument leaves the base set alone; the base case compares with it after the
		// load.
		StartSet(Case.bBattle ? TArray<USoundBase*>{Battle} : Music->GetBaseMusicTracks(), 8, false);
		Music->SetMusicVolumeMultiplier(0.6f, 0.0f);
		USoundBase* Saved = Playing();
		GameState->SaveCreator->RegisterAllSaveableObjects();
		TArray<uint8> Bytes;
		GameState->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);
		ASSERT_FALSE(Bytes.IsEmpty());
		EXPECT_EQ(Music->MusicSave.PlayedSound, Saved);
		EXPECT_FALSE(Music->MusicSave.bIsMusicPaused);

		// The music moves on after the save.
		Music->MusicSave = FSaveMusic();
		// Together with the emptied MusicSave this sets the class volume back to one, so the 0.6
		// found later can only come from the load.
		UGameplayStatics::SetSoundMixClassOverride(World->GetWorld(), Music->MusicSoundMix, Music->MusicSoundClass, 1.0f, 1.0f, 0.0f, true);
		// A set that neither case saved, so that finding the right tracks afterwards shows the
		// load has put them back.
		Music->SetCurrentMusicSet({ExploreC}, false, false);
		World->Step(2);
		Tracks.Reset();
		// Raised for the load alone and lowered right after it, so the next case starts without
		// it.
		GameState->bLoadSavedGame = true;
		ASSERT_TRUE(GameState->SaveCreator->LoadSaveData(Bytes));
		GameState->bLoadSavedGame = false;
		World->Step(2);
		EXPECT_FLOAT_EQ(Music->MusicSave.MusicVolumeMultiplier, 0.6f);
		EXPECT_NEAR(FAudioDevice::GetForWorld(World->GetWorld())->GetSoundClassVolume(Music->MusicSoundClass), 0.6f, 1e-4);
		if (Case.bBattle)
		{
			EXPECT_EQ(Music->GetCurrentTracks(), TArray<USoundBase*>{Battle});
			EXPECT_EQ(Playing(), Battle) << "the saved track again";
		}
		else
		{
			// The sound itself is not compared with the saved one, since the shuffle may pick
			// another track of the base set.
			EXPECT_EQ(Music->GetCurrentTracks(), Music->GetBaseMusicTracks()) << "the base set again, with a new track";
			EXPECT_TRUE(Music->GetBaseMusicTracks().Contains(Playing()));
		}
		EXPECT_FALSE(Tracks.Get().IsEmpty());
	}

	// Saved with the music off: the load turns it off.
	Music->MusicSave.bIsMusicPaused = true;
	// Calls the step that follows a load directly on the component, with the flag set by hand,
	// instead of going through a whole save.
	USaveCreatorComponent::CallAfterLoad(Music);
	World->Step(2);
	EXPECT_FALSE(MusicPlayer()->IsPlaying());
	EXPECT_TRUE(Music->GetCurrentTracks().IsEmpty());
}

TEST_F(FMusicManagerTest, TheDynamicMusicsActionLayerFadesAtItsRateUnclamped)
{
	USoundBase* Layered = LoadSound(TEXT("SW_Layered"));
	ASSERT_NE(Layered, nullptr);
	FActorSpawnParameters Params;
	// Deferred so that the cue can be assigned before BeginPlay; FinishSpawning then lets the
	// actor start with it.
	Params.bDeferConstruction = true;
	ADynamicMusicManager* Dynamic = World->Spawn<ADynamicMusicManager>(ADynamicMusicManager::StaticClass(), FTransform::Identity, Params);
	ASSERT_NE(Dynamic, nullptr);
	Dynamic->LayeredMusicCue = Layered;
	Dynamic->FinishSpawning(FTransform::Identity);
	World->Step(2);
	EXPECT_EQ(Music->GetBaseMusicTracks(), TArray<USoundBase*>{Layered});
	EXPECT_EQ(Playing(), Layered);
	// Starts outside the expected value, so a zero read below must have come from the player.
	float Parameter = -1.f;
	EXPECT_TRUE(MusicPlayer()->GetFloatParameter(TEXT("ActionVolume"), Parameter));
	EXPECT_FLOAT_EQ(Parameter, 0.f);

	Player->OnBattleStateChanged.Broadcast(true);
	int32 Frames = 0;
	// The cap of 600 frames, ten seconds, makes a fade that never arrives fail the checks below
	// instead of hanging the run.
	while (Dynamic->GetCurrentActionVolume() < 1.f && Frames < 600)
	{
		World->Step(1);
		++Frames;
	}
	// 0.35 a second: a little under three seconds to reach one, and the last step may pass it.
	EXPECT_NEAR(Frames * Frame, 1.0 / 0.35, 2 * Frame);
	EXPECT_GE(Dynamic->GetCurrentActionVolume(), 1.f);
	// One step is 0.35 / 60, about 0.0058. After 171 frames the volume is 0.9975 and after 172 it
	// is 1.0033, so it passes one by less than a step.
	EXPECT_LT(Dynamic->GetCurrentActionVolume(), 1.f + 0.35f * Frame + 1e-5f);
	MusicPlayer()->GetFloatParameter(TEXT("ActionVolume"), Parameter);
	EXPECT_FLOAT_EQ(Parameter, Dynamic->GetCurrentActionVolume());
	World->Step(10);
	// Parameter still holds the value read before the ten frames, so equality means the volume has
	// not moved.
	EXPECT_FLOAT_EQ(Dynamic->GetCurrentActionVolume(), Parameter) << "held at the top while the battle lasts";

	Player->OnBattleStateChanged.Broadcast(false);
	ASSERT_TRUE(StepUntil([Dynamic] { return Dynamic->GetCurrentActionVolume() <= 0.f; }, 4.0));
	// The same margin at the bottom: the last step may pass zero by up to 0.0058, and the value is
	// not pulled back.
	EXPECT_GT(Dynamic->GetCurrentActionVolume(), -0.35f * Frame - 1e-5f);
}

TEST_F(FMusicManagerTest, TheDynamicMusicFollowsAPlayerPossessedAfterItsBeginPlay)
{
	// The pawn is released before the manager is spawned, so its BeginPlay finds none under the
	// controller. Player still points to the pawn for the later Possess.
	Controller->UnPossess();
	FActorSpawnParameters Params;
	Params.bDeferConstruction = true;
	ADynamicMusicManager* Dynamic = World->Spawn<ADynamicMusicManager>(ADynamicMusicManager::StaticClass(), FTransform::Identity, Params);
	Dynamic->LayeredMusicCue = LoadSound(TEXT("SW_Layered"));
	Dynamic->FinishSpawning(FTransform::Identity);
	World->Step(1);
	Controller->Possess(Player);
	Player->OnBattleStateChanged.Broadcast(true);
	// No frame has passed since Possess, so the manager must have begun to listen to the pawn
	// during the possession itself.
	EXPECT_TRUE(Dynamic->IsInBattle());
	World->Step(10);
	EXPECT_GT(Dynamic->GetCurrentActionVolume(), 0.f);
}
} // namespace MusicManagerTests
