/*
 * Runs the playback of one sound as a small state machine built around bIsActiveSound. Play and
 * FadeIn set up the fade and then call StartPlaying, which needs the audio device to admit the
 * component. From then on the device drives AdvancePlayback, which moves the playback time and the
 * fade and ends the sound when either runs out. An end goes through StopPlaying, which fires the
 * finish event at once or leaves it for the device to collect through DeliverPendingFinish.
 * Restarts and unregistering skip StopPlaying, so they end the old sound without that event.
 */
#include "Components/AudioComponent.h"

#include "AudioDevice.h"
#include "Engine/World.h"
#include "Sound/SoundBase.h"
#include "Sound/SoundConcurrency.h"

namespace AudioComponentPrivate
{
// The fade's shape at Alpha (0..1) of the way from its start to its end.
float ApplyFaderCurve(EAudioFaderCurve Curve, float Alpha)
{
	// Callers may pass any progress; the curves are meant for 0 to 1 and return 0 and 1 at its
	// ends.
	Alpha = FMath::Clamp(Alpha, 0.0f, 1.0f);
	switch (Curve)
	{
	// This is log10(1 + 9 * Alpha): halfway through the fade it is already at about 0.74.
	case EAudioFaderCurve::Logarithmic:
		// Perceived loudness: quick rise, slow settle.
		return FMath::Loge(1.0f + 9.0f * Alpha) / FMath::Loge(10.0f);
	case EAudioFaderCurve::SCurve:
		// Flat at both ends: a quarter of the way gives 0.0625 * 2.5, about 0.16.
		return Alpha * Alpha * (3.0f - 2.0f * Alpha);
	case EAudioFaderCurve::Sin:
		return FMath::Sin(Alpha * float(PI) * 0.5f);
	case EAudioFaderCurve::Linear:
	default:
		return Alpha;
	}
}
}

UAudioComponent::UAudioComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Playback advances through the world's audio device, not a tick of its own.
	PrimaryComponentTick.bCanEverTick = false;
	bAutoActivate = true;
}

// ---- Playback ----

void UAudioComponent::Play(float StartTime)
{
	// StartPlaying keeps whatever fade it finds, so the level a former fade left behind has to be
	// reset here.
	FadeKind = EFadeKind::None;
	FadeVolume = 1.0f;
	StartPlaying(StartTime);
}

void UAudioComponent::Stop()
{
	// An idle component is left alone, so a second Stop brings no second finish event.
	if (bIsActiveSound)
	{
		StopPlaying(false);
	}
}

void UAudioComponent::FadeIn(float FadeInDuration, float FadeVolumeLevel, float StartTime, EAudioFaderCurve InFadeCurve)
{
	const float Level = FMath::Max(FadeVolumeLevel, 0.0f);
	if (FadeInDuration > 0.0f)
	{
		// Set up before the start, so that the sound is silent from its first moment.
		BeginFade(EFadeKind::In, FadeInDuration, 0.0f, Level, InFadeCurve);
	}
	else
	{
		FadeKind = EFadeKind::None;
		FadeVolume = Level;
	}
	StartPlaying(StartTime);
}

void UAudioComponent::FadeOut(float FadeOutDuration, float FadeVolumeLevel, EAudioFaderCurve InFadeCurve)
{
	if (!bIsActiveSound)
	{
		return;
	}
	const float Level = FMath::Max(FadeVolumeLevel, 0.0f);
	if (FadeOutDuration > 0.0f)
	{
		// Starts at the present level: interrupting a linear fade-in to 1 at its midpoint fades
		// from 0.5, without a jump.
		BeginFade(EFadeKind::Out, FadeOutDuration, FadeVolume, Level, InFadeCurve);
	}
	else if (Level <= UE_KINDA_SMALL_NUMBER)
	{
		// An instant fade to silence is a plain stop, whose finish waits for the device's update.
		Stop();
	}
	else
	{
		FadeKind = EFadeKind::None;
		FadeVolume = Level;
	}
}

void UAudioComponent::AdjustVolume(float AdjustVolumeDuration, float AdjustVolumeLevel, EAudioFaderCurve InFadeCurve)
{
	if (!bIsActiveSound)
	{
		return;
	}
	const float Level = FMath::Max(AdjustVolumeLevel, 0.0f);
	if (AdjustVolumeDuration > 0.0f)
	{
		// The Adjust kind marks a fade that does not stop the sound, even when it reaches 0.
		BeginFade(EFadeKind::Adjust, AdjustVolumeDuration, FadeVolume, Level, InFadeCurve);
	}
	else
	{
		FadeKind = EFadeKind::None;
		FadeVolume = Level;
	}
}

void UAudioComponent::SetPaused(bool bPause)
{
	// Play and Stop leave this flag alone: a component paused beforehand starts but does not
	// advance until it is unpaused.
	bIsPausedByCode = bPause;
}

bool UAudioComponent::IsPlaying() const
{
	return bIsActiveSound;
}

EAudioComponentPlayState UAudioComponent::GetPlayState() const
{
	if (!bIsActiveSound)
	{
		return EAudioComponentPlayState::Stopped;
	}
	if (bIsPausedByCode)
	{
		return EAudioComponentPlayState::Paused;
	}
	switch (FadeKind)
	{
	case EFadeKind::In:
		return EAudioComponentPlayState::FadingIn;
	case EFadeKind::Out:
		return EAudioComponentPlayState::FadingOut;
	case EFadeKind::Adjust:
		// An adjustment is reported by its direction; equal levels count as fading in.
		return FadeTo >= FadeFrom ? EAudioComponentPlayState::FadingIn : EAudioComponentPlayState::FadingOut;
	case EFadeKind::None:
	default:
		return EAudioComponentPlayState::Playing;
	}
}

// ---- Settings ----

void UAudioComponent::SetSound(USoundBase* NewSound)
{
	// A restart, not an end: keep an auto-destroying component alive across it.
	const bool bPlay = IsPlaying();
	const bool bWasAutoDestroy = bAutoDestroy;
	bAutoDestroy = false;
	Stop();
	bAutoDestroy = bWasAutoDestroy;
	Sound = NewSound;
	if (bPlay)
	{
		// Starts the new sound from its beginning without a fade, and drops the finish that Stop
		// left pending, so the swap is not reported as an end.
		Play();
	}
}

void UAudioComponent::SetVolumeMultiplier(float NewVolumeMultiplier)
{
	VolumeMultiplier = FMath::Max(NewVolumeMultiplier, 0.0f);
}

void UAudioComponent::SetPitchMultiplier(float NewPitchMultiplier)
{
	PitchMultiplier = NewPitchMultiplier;
}

void UAudioComponent::SetUISound(bool bInUISound)
{
	bIsUISound = bInUISound;
}

void UAudioComponent::SetFloatParameter(FName InName, float InFloat)
{
	// An unnamed parameter is ignored.
	if (InName.IsNone())
	{
		return;
	}
	for (FAudioComponentParam& Param : InstanceParameters)
	{
		if (Param.ParamName == InName)
		{
			Param.FloatParam = InFloat;
			return;
		}
	}
	// Reached only when the name is new, so setting a value again does not add a duplicate.
	FAudioComponentParam& Param = InstanceParameters.AddDefaulted_GetRef();
	Param.ParamName = InName;
	Param.FloatParam = InFloat;
}

bool UAudioComponent::GetFloatParameter(FName InName, float& OutFloat) const
{
	for (const FAudioComponentParam& Param : InstanceParameters)
	{
		if (Param.ParamName == InName)
		{
			OutFloat = Param.FloatParam;
			return true;
		}
	}
	// OutFloat keeps the caller's value here.
	return false;
}

// ---- What it plays now ----

float UAudioComponent::GetCurrentVolume() const
{
	if (!bIsActiveSound || !Sound)
	{
		return 0.0f;
	}
	// The factors multiply: a multiplier of 0.5 at fade level 0.5 gives 0.25 for a sound of volume
	// 1, before class and primary volume.
	float Volume = VolumeMultiplier * FadeVolume * Sound->GetVolumeMultiplier();
	if (const FAudioDevice* Device = GetAudioDevice())
	{
		Volume *= Device->GetSoundClassVolume(GetSoundClass()) * Device->GetTransientPrimaryVolume();
	}
	return Volume;
}

USoundClass* UAudioComponent::GetSoundClass() const
{
	if (SoundClassOverride)
	{
		return SoundClassOverride;
	}
	return Sound ? Sound->GetSoundClass() : nullptr;
}

TArray<USoundConcurrency*> UAudioComponent::GetConcurrencyGroups() const
{
	TArray<USoundConcurrency*> Groups;
	// A set on the component replaces the sound's set and is not merged with it, even if it holds
	// only null entries.
	const TSet<USoundConcurrency*>* Source = ConcurrencySet.Num() > 0 ? &ConcurrencySet : (Sound ? &Sound->ConcurrencySet : nullptr);
	if (Source)
	{
		for (USoundConcurrency* Group : *Source)
		{
			if (Group)
			{
				Groups.Add(Group);
			}
		}
	}
	return Groups;
}

float UAudioComponent::GetEffectivePriority() const
{
	if (bOverridePriority)
	{
		return Priority;
	}
	return Sound ? Sound->Priority : Priority;
}

// ---- Component ----

void UAudioComponent::Activate(bool bReset)
{
	// With bReset a playing sound starts over; otherwise an active component is left as it is.
	if (bReset || ShouldActivate())
	{
		Play();
		// Play can be refused, so the event fires only if the component really became active.
		if (IsActive())
		{
			OnComponentActivated.Broadcast(this, bReset);
		}
	}
}

void UAudioComponent::Deactivate()
{
	if (!ShouldActivate())
	{
		Stop();
		if (!IsActive())
		{
			OnComponentDeactivated.Broadcast(this);
		}
	}
}

void UAudioComponent::OnUnregister()
{
	// The sound cannot outlive the component that plays it: it ends without a finish event.
	if (bIsActiveSound)
	{
		// Cleared directly and not through StopPlaying, which would fire or queue the finish
		// event.
		bIsActiveSound = false;
		SetActiveFlag(false);
		if (FAudioDevice* Device = GetAudioDevice())
		{
			Device->RemoveActiveComponent(this);
		}
	}
	// Also drops a finish left by an earlier Stop.
	bFinishPending = false;
	Super::OnUnregister();
}

void UAudioComponent::AdvancePlayback(float DeltaSeconds)
{
	// A paused sound holds its fade as well as its position.
	if (!bIsActiveSound || bIsPausedByCode || DeltaSeconds <= 0.0f)
	{
		return;
	}
	PlaybackTime += DeltaSeconds;
	if (FadeKind != EFadeKind::None)
	{
		FadeElapsed += DeltaSeconds;
		// A fade without a length counts as complete.
		const float Alpha = FadeDuration > 0.0f ? FMath::Min(FadeElapsed / FadeDuration, 1.0f) : 1.0f;
		FadeVolume = FMath::Lerp(FadeFrom, FadeTo, AudioComponentPrivate::ApplyFaderCurve(FadeCurve, Alpha));
		if (Alpha >= 1.0f)
		{
			// Must be read before FadeKind is cleared below. Only a fade-out to silence ends the
			// sound.
			const bool bFadedToSilence = FadeKind == EFadeKind::Out && FadeTo <= UE_KINDA_SMALL_NUMBER;
			FadeKind = EFadeKind::None;
			// Lands exactly on the target, free of rounding in the curve.
			FadeVolume = FadeTo;
			if (bFadedToSilence)
			{
				StopPlaying(true);
				// The finish handlers may have restarted or destroyed the component, so the
				// duration check must not run on what they left.
				return;
			}
		}
	}
	// Time counts from the start of the sound: one of 2 seconds started at 1.5 ends after half a
	// second. Looping sounds do not end here.
	if (Sound && !Sound->IsLooping() && PlaybackTime >= Sound->GetDuration())
	{
		StopPlaying(true);
	}
}

bool UAudioComponent::DeliverPendingFinish()
{
	if (!bFinishPending)
	{
		return false;
	}
	// Cleared before the handlers run, so that one which plays and stops again can leave a new
	// finish.
	bFinishPending = false;
	BroadcastFinished();
	return true;
}

// ---- Internals ----

bool UAudioComponent::StartPlaying(float StartTime)
{
	FAudioDevice* Device = GetAudioDevice();
	if (bIsActiveSound)
	{
		// A restart: the old sound ends quietly.
		bIsActiveSound = false;
		if (Device)
		{
			Device->RemoveActiveComponent(this);
		}
	}
	// A Stop followed by a start before the device's update thus reports no end for the old sound.
	bFinishPending = false;
	if (!Sound || !Device || !IsRegistered() || IsBeingDestroyed())
	{
		return false;
	}
	// A negative start time means the beginning.
	PlaybackTime = FMath::Max(StartTime, 0.0f);
	if (!Device->AddActiveComponent(this, PlaybackTime))
	{
		// Refused by its concurrency group: it never started.
		FadeKind = EFadeKind::None;
		// No finish event will follow a refusal, so the clean-up that normally comes after it has
		// to happen here.
		if (bAutoDestroy)
		{
			DestroyComponent();
		}
		return false;
	}
	// Set only after admission, so the component does not count as playing while the device
	// decides.
	bIsActiveSound = true;
	SetActiveFlag(true);
	return true;
}

void UAudioComponent::StopPlaying(bool bNotifyNow)
{
	// The state is cleared before any handler runs, so a handler sees a stopped component and can
	// start it again.
	bIsActiveSound = false;
	FadeKind = EFadeKind::None;
	SetActiveFlag(false);
	FAudioDevice* Device = GetAudioDevice();
	if (Device)
	{
		Device->RemoveActiveComponent(this);
	}
	// Without a device no update would come to deliver the finish, so it fires now.
	if (bNotifyNow || !Device)
	{
		BroadcastFinished();
	}
	else
	{
		bFinishPending = true;
		Device->AddPendingFinish(this);
	}
}

void UAudioComponent::BroadcastFinished()
{
	OnAudioFinished.Broadcast();
	OnAudioFinishedNative.Broadcast(this);
	// A handler may have started it again.
	if (bAutoDestroy && !bIsActiveSound && IsValid(this) && !IsBeingDestroyed())
	{
		DestroyComponent();
	}
}

void UAudioComponent::BeginFade(EFadeKind Kind, float Duration, float FromVolume, float ToVolume, EAudioFaderCurve Curve)
{
	FadeKind = Kind;
	FadeDuration = Duration;
	FadeElapsed = 0.0f;
	FadeFrom = FromVolume;
	FadeTo = ToVolume;
	FadeCurve = Curve;
	// Applies the starting level at once, without waiting for the first advance.
	FadeVolume = FromVolume;
}

FAudioDevice* UAudioComponent::GetAudioDevice() const
{
	// Looked up on each call and not stored, so no pointer is left behind when the world's device
	// goes away.
	return FAudioDevice::GetForWorld(GetWorld());
}
