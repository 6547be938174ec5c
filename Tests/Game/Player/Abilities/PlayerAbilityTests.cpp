// The base player ability on the player of a running world: its activations and failed
// activations reach the ability system's listeners, a failure of its own plays its failure sound
// (only with a weapon in use, through one kept audio component), a held press made within the
// window before the cooldown ends is replayed when it ends, the cooldown-ready sound plays and a
// camera record starts its shake; the cooldown task reports cooldowns beginning and ending.

#include "AbilitiesTestFixture.h"

#include "AudioDevice.h"
#include "Camera/CameraShakeBase.h"
#include "Components/AudioComponent.h"
#include "Player/Abilities/AsyncTaskCooldownChanged.h"
#include "Sound/SoundCue.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/FPPWeaponComponent.h"

namespace AbilitiesTest
{
namespace
{
// Lasts Seconds and grants the tag.
UClass* CooldownClass(float Seconds, FGameplayTag Granted)
{
	return EffectClass([Seconds, Granted](UGameplayEffect& Effect)
	{
		Effect.DurationPolicy = EGameplayEffectDurationType::HasDuration;
		Effect.DurationMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(Seconds));
		if (Granted.IsValid())
		{
			Effect.InheritableOwnedTagsContainer.Added.AddTag(Granted);
		}
	});
}
}

class FPlayerAbilityTest : public FAbilitiesTest
{
protected:
	// How often each sound started on this world's audio device, and from how many components.
	int32 Plays(const USoundBase* Sound) const
	{
		int32 Count = 0;
		for (const FAudioPlayedSound& Played : FAudioDevice::GetForWorld(World->GetWorld())->GetPlayedSounds())
		{
			Count += Played.Sound == Sound ? 1 : 0;
		}
		return Count;
	}

	int32 PlayingComponents(const USoundBase* Sound) const
	{
		TSet<const UAudioComponent*> Components;
		for (const FAudioPlayedSound& Played : FAudioDevice::GetForWorld(World->GetWorld())->GetPlayedSounds())
		{
			if (Played.Sound == Sound)
			{
				Components.Add(Played.Component.Get());
			}
		}
		return Components.Num();
	}

	static USoundCue* NewCue()
	{
		USoundCue* Cue = NewObject<USoundCue>(GetTransientPackage());
		Cue->Duration = 2.f;
		Cue->AddToRoot();
		return Cue;
	}

	void SetNoWeaponMode(bool bOn)
	{
		Player->WeaponComponent->EnableNoWeaponMode(bOn, false, false, false);
		ASSERT_EQ(Player->WeaponComponent->IsNoWeaponModeEnabled(), bOn);
	}
};

// An activation reports (ability, true); a failed one (ability, false), and plays the failure sound
// of that ability only, from its start time on the owner's root, reusing the one component; in
// no-weapon mode the failure is still reported but nothing plays.
TEST_F(FPlayerAbilityTest, ActivationsAndFailuresAreReportedAndOnlyTheFailingAbilitySounds)
{
	USoundCue* FailSound = NewCue();
	USoundCue* OtherFailSound = NewCue();
	UClass* Cooldown = CooldownClass(1.f, Tag(TEXT("AbilitiesTest.Cooldown.Own")));
	UClass* OwnClass = AbilityClass([&](UAbilitiesTestAbility& Ability)
	{
		Ability.CooldownGameplayEffectClass = Cooldown;
		Ability.bCommitAndEnd = true;
		Ability.ActivationFailedSound.SoundToPlay = FailSound;
		Ability.ActivationFailedSound.SoundName = TEXT("head");
		Ability.ActivationFailedSound.Volume = 0.8f;
		Ability.ActivationFailedSound.Pitch = 1.25f;
		Ability.ActivationFailedSound.StartTime = 0.25f;
	});
	UClass* OtherClass = AbilityClass([&](UAbilitiesTestAbility& Ability) { Ability.ActivationFailedSound.SoundToPlay = OtherFailSound; });
	const FGameplayAbilitySpecHandle Own = Give(OwnClass);
	const FGameplayAbilitySpecHandle Other = Give(OtherClass);
	UAbilitiesTestAbility* Ability = Instance(Own);
	ASSERT_TRUE(Ability && Instance(Other));
	const FString Name = OwnClass->GetName();
	Listener->Log.Reset();

	ASSERT_TRUE(Abilities->TryActivateAbility(Own));
	EXPECT_TRUE(Ability->bLastCommit);
	EXPECT_EQ(Listener->Joined(), FString::Printf(TEXT("Activated %s 1"), *Name));
	EXPECT_EQ(Ability->FailedSoundComponent, nullptr);

	Listener->Log.Reset();
	EXPECT_FALSE(Abilities->TryActivateAbility(Own)) << "on cooldown";
	EXPECT_EQ(Listener->Joined(), FString::Printf(TEXT("Activated %s 0"), *Name));
	UAudioComponent* Sound = Ability->FailedSoundComponent;
	ASSERT_NE(Sound, nullptr);
	EXPECT_TRUE(Sound->IsPlaying());
	EXPECT_FLOAT_EQ(Sound->GetPlaybackTime(), 0.25f);
	EXPECT_EQ(Sound->GetAttachParent(), Player->GetRootComponent());
	EXPECT_EQ(Sound->GetAttachSocketName(), FName(TEXT("head")));
	EXPECT_FLOAT_EQ(Sound->VolumeMultiplier, 0.8f);
	EXPECT_FLOAT_EQ(Sound->PitchMultiplier, 1.25f);
	EXPECT_FALSE(Sound->bAutoDestroy);
	EXPECT_EQ(Instance(Other)->FailedSoundComponent, nullptr) << "another ability's failure is not its own";
	EXPECT_EQ(Plays(OtherFailSound), 0);

	const int32 PlaysBefore = Plays(FailSound);
	World->Step(8);
	EXPECT_FALSE(Abilities->TryActivateAbility(Own));
	EXPECT_EQ(Ability->FailedSoundComponent, Sound) << "kept and played again";
	EXPECT_EQ(Plays(FailSound), PlaysBefore + 1);
	EXPECT_EQ(PlayingComponents(FailSound), 1);

	SetNoWeaponMode(true);
	Listener->Log.Reset();
	EXPECT_FALSE(Abilities->TryActivateAbility(Own));
	EXPECT_EQ(Listener->Joined(), FString::Printf(TEXT("Activated %s 0"), *Name));
	EXPECT_EQ(Plays(FailSound), PlaysBefore + 1) << "no weapon in use: no sound";

	FailSound->RemoveFromRoot();
	OtherFailSound->RemoveFromRoot();
}

// The press is made Lead seconds before the 1 s cooldown ends and is held (or released half-way);
// only a press held from within the window is replayed (a window of -1 stands for exactly the time
// left when the press comes). The ready sound plays whenever a weapon is in use.
TEST_F(FPlayerAbilityTest, AHeldPressWithinTheWindowIsReplayedWhenTheCooldownEnds)
{
	const struct
	{
		const TCHAR* Name;
		float Window;
		float Lead;
		bool bReleaseBeforeTheEnd;
		bool bNoWeapon;
		int32 Activations;
		bool bReadySound;
	} Cases[] = {
		{TEXT("held from 0.3 s before the end"), 0.5f, 0.3f, false, false, 2, true},
		{TEXT("released before the end"), 0.5f, 0.3f, true, false, 1, true},
		{TEXT("pressed exactly the window before"), -1.f, 0.5f, false, false, 1, true},
		{TEXT("pressed before the window"), 0.5f, 0.75f, false, false, 1, true},
		{TEXT("without a window"), 0.f, 0.3f, false, false, 1, true},
		{TEXT("in no-weapon mode"), 0.5f, 0.3f, false, true, 1, false},
	};
	USoundCue* Ready = NewCue();
	for (const auto& Case : Cases)
	{
		SetNoWeaponMode(false);
		UClass* Cooldown = CooldownClass(1.f, Tag(TEXT("AbilitiesTest.Cooldown.Dash")));
		const FGameplayAbilitySpecHandle Handle = Give(AbilityClass([&](UAbilitiesTestAbility& Ability)
		{
			Ability.CooldownGameplayEffectClass = Cooldown;
			Ability.bCommitAndEnd = true;
			Ability.PressTimeWindow = FMath::Max(Case.Window, 0.f);
			Ability.CooldownReadySound.SoundToPlay = Ready;
			Ability.CooldownReadySound.StartTime = 0.5f;
		}), UMyAbilitySystemComponent::DashInputId);
		UAbilitiesTestAbility* Ability = Instance(Handle);
		ASSERT_NE(Ability, nullptr) << Case.Name;
		EXPECT_EQ(Ability->AbilityInputId, 0) << Case.Name;
		const int32 ReadyBefore = Plays(Ready);

		Abilities->DashInputPressed();
		Abilities->DashInputReleased();
		ASSERT_EQ(Ability->Activations, 1) << Case.Name;
		World->AdvanceSeconds(1.0 - Case.Lead);
		if (Case.Window < 0.f)
		{
			// The window is the time from the press to the end: what is left of the cooldown, and
			// the frame its timer waits for (a timer fires once its time is passed).
			Ability->PressTimeWindow = Ability->GetCooldownTimeRemaining() + float(World->GetFrameSeconds());
			ASSERT_GT(Ability->PressTimeWindow, 0.f);
		}
		Abilities->DashInputPressed();
		EXPECT_TRUE(Ability->bInputHeld) << Case.Name;
		EXPECT_EQ(Ability->Activations, 1) << Case.Name << ": still on cooldown";
		if (Case.bReleaseBeforeTheEnd)
		{
			World->AdvanceSeconds(Case.Lead / 2.f);
			Abilities->DashInputReleased();
			EXPECT_FALSE(Ability->bInputHeld) << Case.Name;
		}
		if (Case.bNoWeapon)
		{
			SetNoWeaponMode(true);
		}
		World->AdvanceSeconds(Case.Lead + 2.0 / 64.0);
		EXPECT_EQ(Ability->Activations, Case.Activations) << Case.Name;
		EXPECT_EQ(Plays(Ready) > ReadyBefore, Case.bReadySound) << Case.Name;
		if (Case.bReadySound)
		{
			ASSERT_NE(Ability->CooldownReadySoundComponent, nullptr) << Case.Name;
			EXPECT_EQ(Ability->CooldownReadySoundComponent->Sound, Ready) << Case.Name;
		}
		Abilities->DashInputReleased();
		Abilities->ClearAbility(Handle);
		World->AdvanceSeconds(1.0);
	}
	Ready->RemoveFromRoot();
}

// Nothing is made without a component or tags. An applied effect with a watched tag reports the
// longest time remaining of the effects owning its first granted tag (0 and 0 when it grants none);
// a watched tag whose count drops to 0 reports -1 and -1; after EndTask nothing is reported.
TEST_F(FPlayerAbilityTest, TheCooldownTaskReportsCooldownsBeginningAndEnding)
{
	const FGameplayTag DashTag = Tag(TEXT("AbilitiesTest.Cooldown.Dash"));
	const FGameplayTag ShieldTag = Tag(TEXT("AbilitiesTest.Cooldown.Shield"));
	FGameplayTagContainer Watched;
	Watched.AddTag(DashTag);
	Watched.AddTag(ShieldTag);
	EXPECT_EQ(UAsyncTaskCooldownChanged::ListenForCooldownChange(nullptr, Watched), nullptr);
	EXPECT_EQ(UAsyncTaskCooldownChanged::ListenForCooldownChange(Abilities, FGameplayTagContainer()), nullptr);

	UAsyncTaskCooldownChanged* Task = UAsyncTaskCooldownChanged::ListenForCooldownChange(Abilities, Watched);
	ASSERT_NE(Task, nullptr);
	EXPECT_NE(Task->GetRegisteredGameInstance(), nullptr) << "kept alive until it ends";
	Listener->ListenToCooldowns(Task);
	Listener->Log.Reset();

	Apply(CooldownClass(2.f, DashTag));
	EXPECT_EQ(Listener->Joined(), TEXT("Begin AbilitiesTest.Cooldown.Dash 2.0 2.0"));
	World->AdvanceSeconds(0.5);
	Listener->Log.Reset();
	Apply(CooldownClass(1.f, DashTag));
	UClass* Marker = EffectClass([ShieldTag](UGameplayEffect& Effect)
	{
		Effect.DurationPolicy = EGameplayEffectDurationType::HasDuration;
		Effect.DurationMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(1.f));
		Effect.InheritableGameplayEffectTags.Added.AddTag(ShieldTag);
	});
	Apply(Marker);
	Apply(CooldownClass(1.f, Tag(TEXT("AbilitiesTest.Cooldown.Unwatched"))));
	EXPECT_EQ(Listener->Joined(), TEXT("Begin AbilitiesTest.Cooldown.Dash 1.5 2.0 | Begin AbilitiesTest.Cooldown.Shield 0.0 0.0"));

	Listener->Log.Reset();
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Listener->Log.IsEmpty()) << "one dash cooldown is still on: " << *Listener->Joined();
	World->AdvanceSeconds(0.5 + 2.0 / 64.0);
	EXPECT_EQ(Listener->Joined(), TEXT("End AbilitiesTest.Cooldown.Dash -1.0 -1.0"));

	Listener->Log.Reset();
	Task->EndTask();
	EXPECT_EQ(Task->GetRegisteredGameInstance(), nullptr);
	EXPECT_FALSE(IsValid(Task));
	Apply(CooldownClass(1.f, DashTag));
	World->AdvanceSeconds(1.1);
	EXPECT_TRUE(Listener->Log.IsEmpty()) << *Listener->Joined();
}
}

namespace AbilitiesTest
{
// A camera record starts its shake on the first player's camera with its scale, in camera space;
// a record without a shake starts nothing.
TEST_F(FPlayerAbilityTest, ACameraRecordStartsItsShakeOnThePlayersCamera)
{
	UAbilitiesTestAbility* Ability = Instance(Give(AbilityClass()));
	ASSERT_NE(Ability, nullptr);
	FCameraInfo Info;
	EXPECT_EQ(Ability->StartCameraInfo(Info), nullptr);
	Info.Shake = UCameraShakeBase::StaticClass();
	Info.Scale = 0.5f;
	UCameraShakeBase* Shake = Ability->StartCameraInfo(Info);
	ASSERT_NE(Shake, nullptr);
	EXPECT_EQ(Shake->GetCameraManager(), World->GetPlayerController()->PlayerCameraManager.Get());
	EXPECT_FLOAT_EQ(Shake->ShakeScale, 0.5f);
	EXPECT_EQ(Shake->GetPlaySpace(), ECameraShakePlaySpace::CameraLocal);
	EXPECT_EQ(Shake->GetUserPlaySpaceRotation(), FRotator::ZeroRotator);
}
}
