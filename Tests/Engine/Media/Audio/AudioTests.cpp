// Sounds from content, audio components on the game and real clocks, fades, mixes, concurrency and
// the gameplay statics' sounds, all through a real world and its audio device.
#include "AudioTestTypes.h"

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/PackageName.h"
#include "Sound/SoundAttenuation.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundConcurrency.h"
#include "Sound/SoundCue.h"
#include "Sound/SoundMix.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace AudioTests
{
// Loads the asset called Name from the fixture's audio folder as a T. The content is mounted on
// each call, so a test that does not use the fixture class can load too; mounting must therefore
// tolerate being repeated.
template<class T>
T* LoadAudio(const TCHAR* Name)
{
	MountTestFixtureContent();
	return FContentLoader::Get().LoadAsset<T>(FString(TEXT("/Test/Audio/")) + Name);
}

// Each test gets its own world, with that world's audio device, a one-second wave and a listener
// that counts finishes.
class FAudioTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Device = FAudioDevice::GetForWorld(World.GetWorld());
		ASSERT_NE(Device, nullptr);
		OneSecond = LoadAudio<USoundWave>(TEXT("SW_OneSecond"));
		ASSERT_NE(OneSecond, nullptr);
		Listener = NewObject<UAudioTestListener>();
		// Only a raw pointer holds the listener, and the garbage collector does not see that, so
		// it stays rooted until TearDown.
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		Listener->RemoveFromRoot();
	}

	// An owner-less component for Sound that reports its finishes to Listener.
	UAudioComponent* MakeComponent(USoundBase* Sound, bool bUISound = false)
	{
		FAudioDevice::FCreateComponentParams Params(World.GetWorld());
		// Without auto-destroy the component outlives its sound, so a test can query it after the
		// finish and play it again.
		Params.bAutoDestroy = false;
		UAudioComponent* Component = FAudioDevice::CreateComponent(Sound, Params);
		if (Component)
		{
			// The flag decides the clock: a UI sound runs on real time, another sound on game
			// time, which pausing and dilation affect.
			Component->bIsUISound = bUISound;
			Component->OnAudioFinished.AddDynamic(Listener, &UAudioTestListener::HandleFinished);
		}
		return Component;
	}

	FTestWorld World;
	FAudioDevice* Device = nullptr;
	USoundWave* OneSecond = nullptr;
	UAudioTestListener* Listener = nullptr;
};

TEST(AudioContent, SoundAssetsLoadWithTheirDurationsClassesAndSubtitles)
{
	USoundWave* Wave = LoadAudio<USoundWave>(TEXT("SW_OneSecond"));
	ASSERT_NE(Wave, nullptr);
	EXPECT_FLOAT_EQ(Wave->GetDuration(), 1.0f);
	ASSERT_EQ(Wave->Subtitles.Num(), 2);
	EXPECT_EQ(Wave->Subtitles[1].Text.ToString(), TEXT("Second line"));
	EXPECT_FLOAT_EQ(Wave->Subtitles[1].Time, 0.6f);

	USoundClass* Music = Wave->SoundClassObject;
	USoundClass* Master = LoadAudio<USoundClass>(TEXT("SC_Master"));
	ASSERT_NE(Music, nullptr);
	// Comparing pointers shows that the parent reached through the wave's class and the master
	// loaded by name are one object.
	EXPECT_EQ(Music->ParentClass, Master);
	EXPECT_TRUE(Master->ChildClasses.Contains(Music));
	EXPECT_TRUE(Music->IsChildOf(Master));
	EXPECT_FALSE(Master->IsChildOf(Music));

	// The random node's longest branch: 1 s, then 0.5 s delay and 2 s.
	struct FCueCase
	{
		const TCHAR* Name;
		float Duration;
		bool bLooping;
	};
	// The sequence lasts 1 + 0.5 + 2 = 3.5 s. A looping sound has no end, so its duration is the
	// engine's constant for that, for a cue and a plain wave alike.
	const FCueCase Cases[] = {
		{TEXT("SCue_Sequence"), 3.5f, false},
		{TEXT("SCue_Looping"), INDEFINITELY_LOOPING_DURATION, true},
		{TEXT("SW_Loop"), INDEFINITELY_LOOPING_DURATION, true},
	};
	for (const FCueCase& Case : Cases)
	{
		USoundBase* Sound = LoadAudio<USoundBase>(Case.Name);
		ASSERT_NE(Sound, nullptr) << Case.Name;
		EXPECT_FLOAT_EQ(Sound->GetDuration(), Case.Duration) << Case.Name;
		EXPECT_EQ(Sound->IsLooping(), Case.bLooping) << Case.Name;
	}
	EXPECT_FLOAT_EQ(LoadAudio<USoundCue>(TEXT("SCue_Sequence"))->GetVolumeMultiplier(), 0.5f);
	EXPECT_FLOAT_EQ(LoadAudio<USoundAttenuation>(TEXT("SA_Small"))->Attenuation.FalloffDistance, 500.0f);
	EXPECT_EQ(LoadAudio<USoundConcurrency>(TEXT("SCon_StopOldest"))->Concurrency.ResolutionRule, EMaxConcurrentResolutionRule::StopOldest);

	// An unknown node is reported and left out; the rest of the cue still plays.
	USoundCue* Broken = LoadAudio<USoundCue>(TEXT("SCue_Broken"));
	ASSERT_NE(Broken, nullptr);
	EXPECT_FLOAT_EQ(Broken->GetDuration(), 1.0f);
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Audio/SCue_Broken"));
	// Errors are asked for by the cue's own path, so the count covers this asset alone: one entry,
	// which names the node that was left out.
	ASSERT_EQ(Errors.Num(), 1);
	EXPECT_TRUE(Errors[0].Problem.Contains(TEXT("Reverb")));
}

TEST_F(FAudioTest, FinishesAfterItsDurationOnTheClockItPlaysOn)
{
	struct FClockCase
	{
		const TCHAR* Name;
		bool bUISound;
		bool bPaused;
		float TimeDilation;
		// Real seconds still short of the end, and past it.
		double Before;
		// Counted on from Before. Zero or less means that the sound must not finish in this case,
		// as with a game sound whose clock is paused.
		double After;
	};
	const FClockCase Cases[] = {
		{TEXT("game sound"), false, false, 1.0f, 0.9, 0.2},
		{TEXT("game sound, double speed"), false, false, 2.0f, 0.45, 0.1},
		{TEXT("game sound, paused"), false, true, 1.0f, 3.0, -1.0},
		{TEXT("UI sound, paused"), true, true, 1.0f, 0.9, 0.2},
		{TEXT("UI sound, double speed"), true, false, 2.0f, 0.9, 0.2},
	};
	for (const FClockCase& Case : Cases)
	{
		UAudioComponent* Component = MakeComponent(OneSecond, Case.bUISound);
		ASSERT_NE(Component, nullptr);
		// The listener is shared between the cases, so its count has to start over; the native
		// counter is new in each one.
		Listener->NumFinished = 0;
		int32 NativeFinished = 0;
		Component->OnAudioFinishedNative.AddLambda([&NativeFinished](UAudioComponent*) { ++NativeFinished; });
		// Dilation and pause are set before Play, so the whole span is measured under the same
		// conditions.
		UGameplayStatics::SetGlobalTimeDilation(World.GetWorld(), Case.TimeDilation);
		World.SetPaused(Case.bPaused);

		Component->Play();
		EXPECT_EQ(Component->GetPlayState(), EAudioComponentPlayState::Playing) << Case.Name;
		World.AdvanceSeconds(Case.Before);
		EXPECT_TRUE(Component->IsPlaying()) << Case.Name;
		EXPECT_EQ(Listener->NumFinished, 0) << Case.Name;
		if (Case.After > 0.0)
		{
			World.AdvanceSeconds(Case.After);
			EXPECT_FALSE(Component->IsPlaying()) << Case.Name;
			EXPECT_EQ(Listener->NumFinished, 1) << Case.Name;
			EXPECT_EQ(NativeFinished, 1) << Case.Name;
		}
		// Pause and dilation belong to the world, which the next case reuses, so both are put
		// back.
		World.SetPaused(false);
		UGameplayStatics::SetGlobalTimeDilation(World.GetWorld(), 1.0f);
		Component->Stop();
		// The lambda refers to a counter that ends with this iteration, so it is unbound before a
		// later update could call it.
		Component->OnAudioFinishedNative.Clear();
		Component->DestroyComponent();
		// Gives the device an update to settle the stopped sound before the next case counts
		// finishes.
		World.Step();
	}
}

TEST_F(FAudioTest, StopFinishesOnTheNextUpdateAndARestartDoesNot)
{
	UAudioComponent* Component = MakeComponent(OneSecond);
	// Starts a quarter of a second into the wave, and the playback time shows that at once, before
	// any update.
	Component->Play(0.25f);
	EXPECT_FLOAT_EQ(Component->GetPlaybackTime(), 0.25f);
	Component->Stop();
	EXPECT_FALSE(Component->IsPlaying());
	// Stop takes effect immediately, but the finish is only reported by the next update. That gap
	// is what lets a caller unbind after stopping.
	EXPECT_EQ(Listener->NumFinished, 0);
	World.Step();
	EXPECT_EQ(Listener->NumFinished, 1);

	// Handlers removed right after Stop hear nothing, as music code that stops and unbinds expects.
	Component->Play();
	Component->Stop();
	Component->OnAudioFinished.RemoveAll(Listener);
	World.Step();
	EXPECT_EQ(Listener->NumFinished, 1);

	// A new sound on a playing component restarts it without a finish; pausing holds its place.
	Component->OnAudioFinished.AddUniqueDynamic(Listener, &UAudioTestListener::HandleFinished);
	Component->Play();
	World.AdvanceSeconds(0.5);
	Component->SetSound(LoadAudio<USoundWave>(TEXT("SW_TwoSeconds")));
	World.Step();
	EXPECT_TRUE(Component->IsPlaying());
	EXPECT_EQ(Listener->NumFinished, 1);
	Component->SetPaused(true);
	const float Held = Component->GetPlaybackTime();
	World.AdvanceSeconds(3.0);
	EXPECT_EQ(Component->GetPlayState(), EAudioComponentPlayState::Paused);
	EXPECT_FLOAT_EQ(Component->GetPlaybackTime(), Held);
	Component->SetPaused(false);
	// 2.1 s takes the two-second wave past its end even from its start. The count goes from 1 to
	// 2, so the restart and the pause added no finish of their own.
	World.AdvanceSeconds(2.1);
	EXPECT_EQ(Listener->NumFinished, 2);
}

TEST_F(FAudioTest, FadesMoveTheVolumeAndAFadeToSilenceStops)
{
	// A looping wave does not end by itself, so a finish in this test can only come from the fade.
	UAudioComponent* Component = MakeComponent(LoadAudio<USoundWave>(TEXT("SW_Loop")));
	// Fades to 0.8 over 1 s from the start of the wave. Halfway the level is 0.4, and after 1.1 s
	// it rests at exactly 0.8 and the state is plain Playing.
	Component->FadeIn(1.0f, 0.8f, 0.0f);
	EXPECT_EQ(Component->GetPlayState(), EAudioComponentPlayState::FadingIn);
	World.AdvanceSeconds(0.5);
	EXPECT_NEAR(Component->GetFadeVolume(), 0.4f, 0.02f);
	World.AdvanceSeconds(0.6);
	EXPECT_FLOAT_EQ(Component->GetFadeVolume(), 0.8f);
	EXPECT_EQ(Component->GetPlayState(), EAudioComponentPlayState::Playing);

	// A fade to a level holds there; a fade to silence ends the sound when it is done.
	Component->FadeOut(0.5f, 0.2f);
	World.AdvanceSeconds(0.6);
	EXPECT_FLOAT_EQ(Component->GetFadeVolume(), 0.2f);
	EXPECT_TRUE(Component->IsPlaying());
	// This fade starts from the held 0.2, so half of its 1 s leaves 0.1. The finish comes only
	// after the other half has passed.
	Component->FadeOut(1.0f, 0.0f);
	World.AdvanceSeconds(0.5);
	EXPECT_EQ(Component->GetPlayState(), EAudioComponentPlayState::FadingOut);
	EXPECT_NEAR(Component->GetFadeVolume(), 0.1f, 0.01f);
	EXPECT_EQ(Listener->NumFinished, 0);
	World.AdvanceSeconds(0.6);
	EXPECT_FALSE(Component->IsPlaying());
	EXPECT_EQ(Listener->NumFinished, 1);
}

TEST_F(FAudioTest, MixesAdjustClassesWhileActive)
{
	USoundClass* Music = OneSecond->SoundClassObject;
	USoundMix* Quiet = LoadAudio<USoundMix>(TEXT("SM_Quiet"));
	USoundMix* Fading = LoadAudio<USoundMix>(TEXT("SM_Fading"));
	UWorld* GameWorld = World.GetWorld();
	// With no mix active the music class is heard at 0.5; the figures below are this value times
	// the factor of the active mix.
	EXPECT_FLOAT_EQ(Device->GetSoundClassVolume(Music), 0.5f);

	// The master adjustment reaches its child class; two pushes need two pops.
	UGameplayStatics::PushSoundMixModifier(GameWorld, Quiet);
	UGameplayStatics::PushSoundMixModifier(GameWorld, Quiet);
	// The mix halves the class: 0.5 * 0.5 = 0.25. The second push only adds to a count; applied as
	// another factor it would give 0.125.
	EXPECT_FLOAT_EQ(Device->GetSoundClassVolume(Music), 0.25f);
	UGameplayStatics::PopSoundMixModifier(GameWorld, Quiet);
	EXPECT_FLOAT_EQ(Device->GetSoundClassVolume(Music), 0.25f);
	UGameplayStatics::PopSoundMixModifier(GameWorld, Quiet);
	EXPECT_FLOAT_EQ(Device->GetSoundClassVolume(Music), 0.5f);
	EXPECT_FALSE(Device->IsSoundMixActive(Quiet));

	// An override fades in over its time, on real time even while paused, and clears back.
	UGameplayStatics::PushSoundMixModifier(GameWorld, Quiet);
	// Sets a volume of 0.1 and a pitch of 1 with a fade of 1 s, and includes child classes.
	UGameplayStatics::SetSoundMixClassOverride(GameWorld, Quiet, Music, 0.1f, 1.0f, 1.0f, true);
	World.SetPaused(true);
	World.AdvanceSeconds(0.5);
	// The factor moves from the mix's 0.5 to the override's 0.1, so halfway it is 0.3 and the
	// class is at 0.15. When the fade is complete, 0.5 * 0.1 gives 0.05.
	EXPECT_NEAR(Device->GetSoundClassVolume(Music), 0.5f * 0.3f, 0.01f);
	World.AdvanceSeconds(0.6);
	EXPECT_FLOAT_EQ(Device->GetSoundClassVolume(Music), 0.05f);
	World.SetPaused(false);
	// A fade time of zero drops the override at once, and the mix's own factor of 0.5 applies
	// again.
	UGameplayStatics::ClearSoundMixClassOverride(GameWorld, Quiet, Music, 0.0f);
	EXPECT_FLOAT_EQ(Device->GetSoundClassVolume(Music), 0.25f);
	UGameplayStatics::ClearSoundMixModifiers(GameWorld);
	EXPECT_TRUE(Device->GetSoundMixModifiers().IsEmpty());

	// A mix with fade times comes and goes gradually; the base mix stays through a clear.
	UGameplayStatics::PushSoundMixModifier(GameWorld, Fading);
	World.AdvanceSeconds(0.5);
	// The mix is still fading in and has reached a factor of 0.6, which puts the class at 0.3.
	EXPECT_NEAR(Device->GetSoundClassVolume(Music), 0.5f * 0.6f, 0.01f);
	UGameplayStatics::PopSoundMixModifier(GameWorld, Fading);
	// A popped mix with a fade-out stays active until the fade is over, so it is gone only after
	// the next 0.6 s.
	EXPECT_TRUE(Device->IsSoundMixActive(Fading));
	World.AdvanceSeconds(0.6);
	EXPECT_FALSE(Device->IsSoundMixActive(Fading));
	UGameplayStatics::SetBaseSoundMix(GameWorld, Quiet);
	UGameplayStatics::ClearSoundMixModifiers(GameWorld);
	EXPECT_EQ(Device->GetBaseSoundMix(), Quiet);
	// The base mix acts on the class just as a pushed one does, so the result is 0.25 again.
	EXPECT_FLOAT_EQ(Device->GetSoundClassVolume(Music), 0.25f);

	// What a component is heard at: its own volume, the sound class with mixes, the primary volume.
	UAudioComponent* Component = MakeComponent(OneSecond);
	Component->SetVolumeMultiplier(0.5f);
	Component->Play();
	FGameplayStaticsMediaHooks::Get().SetTransientPrimaryVolume(GameWorld, 0.5f);
	// The component's 0.5, the class at 0.25 under the base mix and the primary 0.5 multiply to
	// 0.0625.
	EXPECT_FLOAT_EQ(Component->GetCurrentVolume(), 0.5f * 0.25f * 0.5f);
}

TEST_F(FAudioTest, TheStaticsPlayAndRecordTheirSounds)
{
	UWorld* GameWorld = World.GetWorld();
	// The emitter stands away from the origin, so the attached sound's recorded location shows
	// whether the parent's transform was applied.
	AAudioTestEmitter* Emitter = World.Spawn<AAudioTestEmitter>(AAudioTestEmitter::StaticClass(), FTransform(FVector(100.0, 0.0, 0.0)));
	ASSERT_NE(Emitter, nullptr);
	// The device keeps a list of played sounds; emptying it makes the indices below match the
	// calls that follow.
	Device->ClearPlayedSounds();

	UGameplayStatics::PlaySound2D(GameWorld, OneSecond, 0.7f);
	UAudioComponent* Spawned = UGameplayStatics::SpawnSound2D(GameWorld, OneSecond);
	// This call prepares a component without playing it, so six calls leave five records.
	UAudioComponent* Created = UGameplayStatics::CreateSound2D(GameWorld, OneSecond);
	UGameplayStatics::PlaySoundAtLocation(GameWorld, OneSecond, FVector(0.0, 50.0, 0.0), FRotator::ZeroRotator);
	UAudioComponent* Attached = UGameplayStatics::SpawnSoundAttached(OneSecond, Emitter->Root, NAME_None, FVector(0.0, 0.0, 10.0));
	UAudioComponent* AtLocation = UGameplayStatics::SpawnSoundAtLocation(GameWorld, OneSecond, FVector(5.0, 5.0, 5.0));

	ASSERT_NE(Spawned, nullptr);
	ASSERT_NE(Created, nullptr);
	ASSERT_NE(Attached, nullptr);
	ASSERT_NE(AtLocation, nullptr);
	EXPECT_TRUE(Spawned->IsPlaying());
	EXPECT_FALSE(Created->IsPlaying());
	EXPECT_EQ(Attached->GetAttachParent(), Emitter->Root);
	EXPECT_EQ(Attached->GetOwner(), Emitter);

	struct FExpected
	{
		bool b2D;
		bool bUISound;
		bool bFireAndForget;
		FVector Location;
		float Volume;
	};
	// The rows follow the order of the calls, without the created but unplayed sound. The attached
	// row is the emitter's (100, 0, 0) plus the offset (0, 0, 10). The 2D calls count as UI
	// sounds, and only the two Play calls are fire-and-forget.
	const FExpected Expected[] = {
		{true, true, true, FVector::ZeroVector, 0.7f},
		{true, true, false, FVector::ZeroVector, 1.0f},
		{false, false, true, FVector(0.0, 50.0, 0.0), 1.0f},
		{false, false, false, FVector(100.0, 0.0, 10.0), 1.0f},
		{false, false, false, FVector(5.0, 5.0, 5.0), 1.0f},
	};
	const TArray<FAudioPlayedSound>& Played = Device->GetPlayedSounds();
	ASSERT_EQ(Played.Num(), 5);
	for (int32 Index = 0; Index < Played.Num(); ++Index)
	{
		EXPECT_EQ(Played[Index].Sound, OneSecond) << Index;
		EXPECT_EQ(Played[Index].b2D, Expected[Index].b2D) << Index;
		EXPECT_EQ(Played[Index].bUISound, Expected[Index].bUISound) << Index;
		EXPECT_EQ(Played[Index].bFireAndForget, Expected[Index].bFireAndForget) << Index;
		EXPECT_TRUE(Played[Index].Location.Equals(Expected[Index].Location)) << Index;
		EXPECT_FLOAT_EQ(Played[Index].VolumeMultiplier, Expected[Index].Volume) << Index;
	}
	// Index 1 is the spawned 2D sound and index 3 the attached one.
	EXPECT_EQ(Played[1].Component.Get(), Spawned);
	EXPECT_EQ(Played[3].AttachedTo.Get(), Emitter->Root);

	// Fire-and-forget and auto-destroying sounds clean up after themselves.
	EXPECT_EQ(Device->GetNumActiveSounds(), 5);
	// Long enough for the one-second wave to end on each of the five sounds.
	World.AdvanceSeconds(1.1);
	EXPECT_EQ(Device->GetNumActiveSounds(), 0);
	// Either state counts as cleaned up: the component is no longer valid, or its destruction has
	// begun.
	EXPECT_TRUE(!IsValid(Spawned) || Spawned->IsBeingDestroyed());
}

// Two sounds in one group exceed what it allows, so one has to give way: PreventNew refuses the
// second, while StopOldest stops the first to make room.
TEST_F(FAudioTest, ConcurrencyGroupsRefuseOrStopOverTheirLimit)
{
	struct FRuleCase
	{
		const TCHAR* Concurrency;
		bool bFirstPlays;
		bool bSecondPlays;
	};
	const FRuleCase Cases[] = {
		{TEXT("SCon_PreventNew"), true, false},
		{TEXT("SCon_StopOldest"), false, true},
	};
	for (const FRuleCase& Case : Cases)
	{
		USoundConcurrency* Concurrency = LoadAudio<USoundConcurrency>(Case.Concurrency);
		ASSERT_NE(Concurrency, nullptr);
		// The last argument turns auto-destroy off, so the component that loses its place is still
		// there to be asked whether it plays.
		UAudioComponent* First = UGameplayStatics::SpawnSound2D(World.GetWorld(), OneSecond, 1.0f, 1.0f, 0.0f, Concurrency, false, false);
		UAudioComponent* Second = UGameplayStatics::SpawnSound2D(World.GetWorld(), OneSecond, 1.0f, 1.0f, 0.0f, Concurrency, false, false);
		ASSERT_NE(First, nullptr);
		// A refused sound still gives back a component; the refusal shows only in IsPlaying.
		ASSERT_NE(Second, nullptr);
		EXPECT_EQ(First->IsPlaying(), Case.bFirstPlays) << Case.Concurrency;
		EXPECT_EQ(Second->IsPlaying(), Case.bSecondPlays) << Case.Concurrency;
		// Both are stopped, so neither sound plays on into the next case.
		First->Stop();
		Second->Stop();
	}
}
}
