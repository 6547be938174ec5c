/*
 * Gives a game world its own audio device, made on first request and destroyed when the world is
 * cleaned up. Gameplay calls arrive through static hooks that look up the device by world, then
 * build a component, place it and play it. The device keeps a start-ordered list of playing
 * components, which the concurrency limits use to choose what gives way. Class volume and pitch
 * are worked out on demand from the class tree, the weighted active mixes and the overrides. A
 * per-frame update delivers queued finishes, moves the mix and override fades on real time, then
 * advances each playing sound.
 */
#include "AudioDevice.h"

#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStaticsMediaHooks.h"
#include "Sound/SoundBase.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundConcurrency.h"
#include "Sound/SoundMix.h"
#include "Templates/UniquePtr.h"

DEFINE_LOG_CATEGORY_STATIC(LogAudio, Log, All);

namespace AudioDevicePrivate
{
// The map is built on the first call, so it can be used whatever order static objects start in.
// Its keys are bare addresses that may outlive their world, which is why lookups also compare the
// device's own World.
TMap<const UWorld*, TUniquePtr<FAudioDevice>>& Devices()
{
	static TMap<const UWorld*, TUniquePtr<FAudioDevice>> Map;
	return Map;
}

// The frame's clocks reach every device once its world has ticked.
void OnWorldPostActorTick(UWorld* World, ELevelTick /*TickType*/, float /*DeltaSeconds*/)
{
	// FindForWorld rather than GetForWorld, so that ticking a world that has played no sound does
	// not create a device for it.
	if (FAudioDevice* Device = FAudioDevice::FindForWorld(World))
	{
		Device->Update(World->GetDeltaSeconds(), World->GetDeltaRealTimeSeconds());
	}
}

void OnWorldCleanup(UWorld* World, bool /*bSessionEnded*/, bool /*bCleanupResources*/)
{
	// Removing the entry destroys the device, so a raw pointer obtained from GetForWorld must not
	// be kept past world cleanup.
	Devices().Remove(World);
}

// Bound on first use rather than at start-up: the world delegates may not be built yet then.
void BindWorldDelegates()
{
	static bool bBound = false;
	if (!bBound)
	{
		bBound = true;
		FWorldDelegates::OnWorldPostActorTick.AddStatic(&OnWorldPostActorTick);
		FWorldDelegates::OnWorldCleanup.AddStatic(&OnWorldCleanup);
	}
}

// A time of zero or less counts as a finished fade, which also avoids dividing by zero. With
// Elapsed 0.5 and Time 2 the result is 0.25; past the end it stays at 1.
float FadeAlpha(float Elapsed, float Time)
{
	return Time > 0.0f ? FMath::Clamp(Elapsed / Time, 0.0f, 1.0f) : 1.0f;
}

// The component's own actor comes before the ConcurrencyOwner set from a request. The result may
// be null, and two ownerless sounds then compare as equal, so they share one per-owner limit.
const AActor* ConcurrencyOwnerOf(const UAudioComponent* Component)
{
	const AActor* Owner = Component->GetOwner();
	return Owner ? Owner : Component->ConcurrencyOwner.Get();
}

// The media module's start-up: the sound side of the gameplay statics.
const bool bHooksInstalled = []()
{
	FAudioDevice::InstallGameplayStaticsHooks();
	return true;
}();
}

// ---- Creation ----

FAudioDevice::FCreateComponentParams::FCreateComponentParams(UWorld* InWorld, AActor* InActor)
	: World(InWorld)
	, Actor(InActor)
{
}

FAudioDevice::FCreateComponentParams::FCreateComponentParams(AActor* InActor)
	: World(InActor ? InActor->GetWorld() : nullptr)
	, Actor(InActor)
{
}

// The flag lets CreateComponent tell a location deliberately set to the origin from one that was
// not given.
void FAudioDevice::FCreateComponentParams::SetLocation(const FVector& InLocation)
{
	Location = InLocation;
	bLocationSet = true;
}

// Looks up without creating. A closed device, or one whose World no longer matches the key, counts
// as not found.
FAudioDevice* FAudioDevice::FindForWorld(const UWorld* World)
{
	if (!World)
	{
		return nullptr;
	}
	TUniquePtr<FAudioDevice>* Found = AudioDevicePrivate::Devices().Find(World);
	if (!Found || (*Found)->bClosed || (*Found)->World.Get() != World)
	{
		return nullptr;
	}
	return Found->Get();
}

// Creates the device on first request. Worlds that are not game worlds, or are being torn down,
// get null, so a late sound call cannot add a fresh entry for a dying world.
FAudioDevice* FAudioDevice::GetForWorld(const UWorld* World)
{
	if (!World || !World->IsGameWorld() || World->bIsTearingDown)
	{
		return nullptr;
	}
	TMap<const UWorld*, TUniquePtr<FAudioDevice>>& Map = AudioDevicePrivate::Devices();
	if (TUniquePtr<FAudioDevice>* Found = Map.Find(World))
	{
		// A device left by a world that died at the same address is not this world's.
		if ((*Found)->World.Get() == World)
		{
			// A closed device yields null instead of being replaced, so the world does not gain a
			// second one while the first is going away.
			return (*Found)->bClosed ? nullptr : Found->Get();
		}
		Map.Remove(World);
	}
	AudioDevicePrivate::BindWorldDelegates();
	TUniquePtr<FAudioDevice>& Device = Map.Add(World, MakeUnique<FAudioDevice>(const_cast<UWorld*>(World)));
	// The pointer is to the heap object, not to the map slot, so it stays good when the map later
	// grows and moves its entries.
	return Device.Get();
}

// An explicit World wins over the actor's. Returns null without a sound or when the world can have
// no device; the check through GetForWorld also creates the device if it is not there yet.
UAudioComponent* FAudioDevice::CreateComponent(USoundBase* Sound, const FCreateComponentParams& Params)
{
	UWorld* World = Params.World ? Params.World : (Params.Actor ? Params.Actor->GetWorld() : nullptr);
	if (!Sound || !GetForWorld(World))
	{
		return nullptr;
	}
	// The outer decides what GetOwner returns: with an actor the sound belongs to that actor, with
	// the world it has no owner and concurrency falls back to ConcurrencyOwner.
	UObject* Outer = Params.Actor ? static_cast<UObject*>(Params.Actor) : static_cast<UObject*>(World);
	UAudioComponent* Component = NewObject<UAudioComponent>(Outer);
	// Must be off before registration, otherwise registering could activate the sound before its
	// caller has finished setting it up.
	Component->bAutoActivate = false;
	Component->Sound = Sound;
	Component->bAutoDestroy = Params.bAutoDestroy;
	Component->bStopWhenOwnerDestroyed = Params.bStopWhenOwnerDestroyed;
	if (Params.AttenuationSettings)
	{
		Component->bOverrideAttenuation = true;
		Component->AttenuationSettings = Params.AttenuationSettings;
	}
	if (Params.ConcurrencySettings)
	{
		Component->ConcurrencySet.Add(Params.ConcurrencySettings);
	}
	if (Params.Actor && Params.Actor->GetRootComponent())
	{
		Component->AttachToComponent(Params.Actor->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
	}
	Component->RegisterComponentWithWorld(World);
	if (Params.bLocationSet)
	{
		// Set after attaching, so the location is taken as a world position and the offset from
		// the parent is derived from it.
		Component->SetWorldLocation(Params.Location);
	}
	if (Params.bPlay)
	{
		Component->Play();
	}
	return Component;
}

// Each hook finds the device at the moment of the call and captures nothing, so the hooks can be
// installed before any world exists. Where no device can be had, the call does nothing or returns
// null.
void FAudioDevice::InstallGameplayStaticsHooks()
{
	// Only the sound members: the other media areas install theirs beside these.
	FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	Hooks.PlaySound = [](UWorld* World, const FGameplayStaticsSoundRequest& Request)
	{
		if (FAudioDevice* Device = GetForWorld(World))
		{
			Device->PlaySoundRequest(Request, true, true);
		}
	};
	Hooks.SpawnSound = [](UWorld* World, const FGameplayStaticsSoundRequest& Request, bool bAutoPlay) -> UAudioComponent*
	{
		FAudioDevice* Device = GetForWorld(World);
		return Device ? Device->PlaySoundRequest(Request, false, bAutoPlay) : nullptr;
	};
	Hooks.SetTransientPrimaryVolume = [](UWorld* World, float Volume)
	{
		if (FAudioDevice* Device = GetForWorld(World))
		{
			Device->SetTransientPrimaryVolume(Volume);
		}
	};
	Hooks.PushSoundMixModifier = [](UWorld* World, USoundMix* SoundMix)
	{
		if (FAudioDevice* Device = GetForWorld(World))
		{
			Device->PushSoundMixModifier(SoundMix);
		}
	};
	Hooks.PopSoundMixModifier = [](UWorld* World, USoundMix* SoundMix)
	{
		if (FAudioDevice* Device = GetForWorld(World))
		{
			Device->PopSoundMixModifier(SoundMix);
		}
	};
	Hooks.ClearSoundMixModifiers = [](UWorld* World)
	{
		if (FAudioDevice* Device = GetForWorld(World))
		{
			Device->ClearSoundMixModifiers();
		}
	};
	Hooks.SetBaseSoundMix = [](UWorld* World, USoundMix* SoundMix)
	{
		if (FAudioDevice* Device = GetForWorld(World))
		{
			Device->SetBaseSoundMix(SoundMix);
		}
	};
	Hooks.SetSoundMixClassOverride = [](UWorld* World, USoundMix* SoundMix, USoundClass* SoundClass, float Volume, float Pitch, float FadeInTime, bool bApplyToChildren)
	{
		if (FAudioDevice* Device = GetForWorld(World))
		{
			Device->SetSoundMixClassOverride(SoundMix, SoundClass, Volume, Pitch, FadeInTime, bApplyToChildren);
		}
	};
	Hooks.ClearSoundMixClassOverride = [](UWorld* World, USoundMix* SoundMix, USoundClass* SoundClass, float FadeOutTime)
	{
		if (FAudioDevice* Device = GetForWorld(World))
		{
			Device->ClearSoundMixClassOverride(SoundMix, SoundClass, FadeOutTime);
		}
	};
}

FAudioDevice::FAudioDevice(UWorld* InWorld)
	: World(InWorld)
{
}

FAudioDevice::~FAudioDevice()
{
	// FindForWorld and GetForWorld both turn a closed device down.
	bClosed = true;
}

// ---- Volume ----

void FAudioDevice::SetTransientPrimaryVolume(float InVolume)
{
	// Limited to 0 through 1, so this volume can lower the output but not boost it.
	TransientPrimaryVolume = FMath::Clamp(InVolume, 0.0f, 1.0f);
}

// ---- Sound mixes ----

FAudioDevice::FActiveMix* FAudioDevice::FindActiveMix(const USoundMix* SoundMix, bool bBase)
{
	// A mix can be the base and a pushed modifier at once, with separate entries, so both the mix
	// and the role must match. The pointer goes stale as soon as ActiveMixes gains or loses an
	// entry.
	for (FActiveMix& Active : ActiveMixes)
	{
		if (Active.Mix == SoundMix && Active.bIsBase == bBase)
		{
			return &Active;
		}
	}
	return nullptr;
}

void FAudioDevice::SetBaseSoundMix(USoundMix* SoundMix)
{
	// Null is ignored, so this call cannot clear the base mix; setting the current one again does
	// not restart its fade.
	if (!SoundMix || SoundMix == BaseSoundMix)
	{
		return;
	}
	if (FActiveMix* Old = FindActiveMix(BaseSoundMix, true))
	{
		Old->bReleasing = true;
	}
	BaseSoundMix = SoundMix;
	FActiveMix& Active = ActiveMixes.AddDefaulted_GetRef();
	Active.Mix = SoundMix;
	Active.bIsBase = true;
	Active.DelayRemaining = FMath::Max(SoundMix->InitialDelay, 0.0f);
	// Full strength at once needs both no delay and no fade-in; otherwise UpdateMixes raises the
	// weight from 0.
	Active.Weight = (SoundMix->FadeInTime <= 0.0f && Active.DelayRemaining <= 0.0f) ? 1.0f : 0.0f;
	// A zero step moves no fade, but it drops a released mix that has no fade-out now instead of
	// at the next frame. Active must not be used after this, as entries may have moved.
	UpdateMixes(0.0f);
}

void FAudioDevice::PushSoundMixModifier(USoundMix* SoundMix)
{
	if (!SoundMix)
	{
		return;
	}
	if (FActiveMix* Existing = FindActiveMix(SoundMix, false))
	{
		// Pushes are counted, so two pushes need two pops. A mix that was fading out turns round
		// from its current weight, say 0.4, without a new delay, and its Duration is counted
		// afresh.
		++Existing->PushCount;
		Existing->bReleasing = false;
		Existing->TimeAtFull = 0.0f;
		return;
	}
	FActiveMix& Active = ActiveMixes.AddDefaulted_GetRef();
	Active.Mix = SoundMix;
	Active.PushCount = 1;
	Active.DelayRemaining = FMath::Max(SoundMix->InitialDelay, 0.0f);
	Active.Weight = (SoundMix->FadeInTime <= 0.0f && Active.DelayRemaining <= 0.0f) ? 1.0f : 0.0f;
}

void FAudioDevice::PopSoundMixModifier(USoundMix* SoundMix)
{
	FActiveMix* Existing = FindActiveMix(SoundMix, false);
	// A releasing mix has a count of zero already; ignoring further pops keeps the count from
	// going negative, which would swallow a later push.
	if (!Existing || Existing->bReleasing)
	{
		return;
	}
	if (--Existing->PushCount <= 0)
	{
		Existing->bReleasing = true;
		// With no fade-out time, or while the weight is still 0 in its delay, the mix is removed
		// right here. Existing is then no longer valid.
		UpdateMixes(0.0f);
	}
}

void FAudioDevice::ClearSoundMixModifiers()
{
	for (FActiveMix& Active : ActiveMixes)
	{
		if (!Active.bIsBase)
		{
			// All outstanding pushes are forgotten, so pops that arrive later are ignored. The
			// base mix is left alone.
			Active.PushCount = 0;
			Active.bReleasing = true;
		}
	}
	UpdateMixes(0.0f);
}

// The outputs are reset to neutral values even when nothing matches, and the first matching
// adjuster wins. bOutFound tells a real adjuster of 1 from no adjuster.
void FAudioDevice::GetOwnAdjuster(const USoundMix* SoundMix, const USoundClass* SoundClass, float& OutVolume, float& OutPitch, bool& bOutApplyToChildren, bool& bOutFound)
{
	OutVolume = 1.0f;
	OutPitch = 1.0f;
	bOutApplyToChildren = false;
	bOutFound = false;
	for (const FSoundClassAdjuster& Adjuster : SoundMix->SoundClassEffects)
	{
		if (Adjuster.SoundClassObject == SoundClass)
		{
			OutVolume = Adjuster.VolumeAdjuster;
			OutPitch = Adjuster.PitchAdjuster;
			bOutApplyToChildren = Adjuster.bApplyToChildren;
			bOutFound = true;
			return;
		}
	}
}

// There is at most one entry for each mix and class, because SetSoundMixClassOverride reuses the
// one it finds. The pointer lasts until ClassOverrides changes.
const FAudioDevice::FClassOverride* FAudioDevice::FindOverride(const USoundMix* SoundMix, const USoundClass* SoundClass) const
{
	for (const FClassOverride& Override : ClassOverrides)
	{
		if (Override.Mix == SoundMix && Override.Class == SoundClass)
		{
			return &Override;
		}
	}
	return nullptr;
}

// Going from 1 to 0.5 over 2 seconds, the value after 1 second is 0.75.
float FAudioDevice::FClassOverride::CurrentVolume() const
{
	return FMath::Lerp(FromVolume, ToVolume, AudioDevicePrivate::FadeAlpha(Elapsed, FadeTime));
}

float FAudioDevice::FClassOverride::CurrentPitch() const
{
	return FMath::Lerp(FromPitch, ToPitch, AudioDevicePrivate::FadeAlpha(Elapsed, FadeTime));
}

// Setting an override again redirects the existing entry. It is heard only while its mix is among
// the active ones, since the class volume and pitch go through ActiveMixes.
void FAudioDevice::SetSoundMixClassOverride(USoundMix* SoundMix, USoundClass* SoundClass, float Volume, float Pitch, float FadeInTime, bool bApplyToChildren)
{
	if (!SoundMix || !SoundClass)
	{
		return;
	}
	// The fade starts from what the class hears now in this mix.
	float FromVolume = 1.0f;
	float FromPitch = 1.0f;
	FClassOverride* Override = const_cast<FClassOverride*>(FindOverride(SoundMix, SoundClass));
	if (Override)
	{
		FromVolume = Override->CurrentVolume();
		FromPitch = Override->CurrentPitch();
	}
	else
	{
		// Must run before the new entry is added, or the lookup would find that entry and its
		// defaults.
		if (!GetMixAdjustment(SoundMix, SoundClass, FromVolume, FromPitch))
		{
			// A failed lookup may leave the numbers of an ancestor's adjuster that does not apply
			// to children, so they are put back to neutral.
			FromVolume = 1.0f;
			FromPitch = 1.0f;
		}
		Override = &ClassOverrides.AddDefaulted_GetRef();
		Override->Mix = SoundMix;
		Override->Class = SoundClass;
	}
	Override->bApplyToChildren = bApplyToChildren;
	Override->FromVolume = FromVolume;
	Override->FromPitch = FromPitch;
	Override->ToVolume = Volume;
	Override->ToPitch = Pitch;
	Override->FadeTime = FMath::Max(FadeInTime, 0.0f);
	Override->Elapsed = 0.0f;
	// Cancels a clear in progress; otherwise UpdateMixes would remove the entry at the end of the
	// new fade.
	Override->bClearing = false;
}

void FAudioDevice::ClearSoundMixClassOverride(USoundMix* SoundMix, USoundClass* SoundClass, float FadeOutTime)
{
	FClassOverride* Override = const_cast<FClassOverride*>(FindOverride(SoundMix, SoundClass));
	// A clear already under way keeps its first fade time, whatever a second call asks for.
	if (!Override || Override->bClearing)
	{
		return;
	}
	if (FadeOutTime <= 0.0f)
	{
		ClassOverrides.RemoveAll([SoundMix, SoundClass](const FClassOverride& Entry) { return Entry.Mix == SoundMix && Entry.Class == SoundClass; });
		return;
	}
	// Back to what the mix gives the class without the override (its own or an ancestor's adjuster).
	float OwnVolume = 1.0f;
	float OwnPitch = 1.0f;
	// The override is passed as the one to ignore, or the lookup would return its own value as the
	// target.
	if (!GetMixAdjustment(SoundMix, SoundClass, OwnVolume, OwnPitch, Override))
	{
		OwnVolume = 1.0f;
		OwnPitch = 1.0f;
	}
	// The present values are read before the target, time and Elapsed change, since they depend on
	// all of these. An override at 0.5 over an adjuster of 0.8, cleared over 2 seconds, gives 0.65
	// after 1 second; at the end the entry goes and 0.8 remains without a jump.
	Override->FromVolume = Override->CurrentVolume();
	Override->FromPitch = Override->CurrentPitch();
	Override->ToVolume = OwnVolume;
	Override->ToPitch = OwnPitch;
	Override->FadeTime = FadeOutTime;
	Override->Elapsed = 0.0f;
	Override->bClearing = true;
}

// Includes mixes still waiting in their delay or fading out, and leaves the base out.
TArray<USoundMix*> FAudioDevice::GetSoundMixModifiers() const
{
	TArray<USoundMix*> Mixes;
	for (const FActiveMix& Active : ActiveMixes)
	{
		if (!Active.bIsBase)
		{
			Mixes.Add(Active.Mix);
		}
	}
	return Mixes;
}

bool FAudioDevice::IsSoundMixActive(const USoundMix* SoundMix) const
{
	for (const FActiveMix& Active : ActiveMixes)
	{
		if (Active.Mix == SoundMix)
		{
			return true;
		}
	}
	return false;
}

bool FAudioDevice::GetMixAdjustment(const USoundMix* SoundMix, const USoundClass* SoundClass, float& OutVolume, float& OutPitch, const FClassOverride* Ignored) const
{
	// The nearest adjustment up the class tree wins; an ancestor's only reaches down when it says so.
	const USoundClass* Current = SoundClass;
	// The depth limit ends the walk even if the parent links form a loop. With no entry for the
	// class, 0.5 on its parent and 0.2 on its grandparent, both reaching children, the result is
	// 0.5 and not their product.
	for (int32 Depth = 0; Current && Depth < 64; ++Depth, Current = Current->ParentClass)
	{
		const bool bIsSelf = Current == SoundClass;
		const FClassOverride* Override = FindOverride(SoundMix, Current);
		if (Override && Override != Ignored)
		{
			// An override that does not reach down is passed over, and the same ancestor's
			// adjuster in the mix is still tried below.
			if (bIsSelf || Override->bApplyToChildren)
			{
				OutVolume = Override->CurrentVolume();
				OutPitch = Override->CurrentPitch();
				return true;
			}
		}
		bool bApplyToChildren = false;
		bool bFound = false;
		GetOwnAdjuster(SoundMix, Current, OutVolume, OutPitch, bApplyToChildren, bFound);
		if (bFound && (bIsSelf || bApplyToChildren))
		{
			return true;
		}
	}
	return false;
}

// Class volumes multiply up the tree, then each active mix multiplies in its share. With 0.8 on
// the class and 0.5 on its parent the product is 0.4; a mix giving 0.5 at weight 0.5 contributes
// 0.75, so the result is 0.3.
float FAudioDevice::GetSoundClassVolume(const USoundClass* SoundClass) const
{
	if (!SoundClass)
	{
		return 1.0f;
	}
	float Volume = 1.0f;
	const USoundClass* Current = SoundClass;
	for (int32 Depth = 0; Current && Depth < 64; ++Depth, Current = Current->ParentClass)
	{
		Volume *= Current->Properties.Volume;
	}
	for (const FActiveMix& Active : ActiveMixes)
	{
		float MixVolume = 1.0f;
		float MixPitch = 1.0f;
		if (GetMixAdjustment(Active.Mix, SoundClass, MixVolume, MixPitch))
		{
			Volume *= FMath::Lerp(1.0f, MixVolume, Active.Weight);
		}
	}
	return Volume;
}

float FAudioDevice::GetSoundClassPitch(const USoundClass* SoundClass) const
{
	if (!SoundClass)
	{
		return 1.0f;
	}
	float Pitch = 1.0f;
	const USoundClass* Current = SoundClass;
	for (int32 Depth = 0; Current && Depth < 64; ++Depth, Current = Current->ParentClass)
	{
		Pitch *= Current->Properties.Pitch;
	}
	for (const FActiveMix& Active : ActiveMixes)
	{
		float MixVolume = 1.0f;
		float MixPitch = 1.0f;
		if (GetMixAdjustment(Active.Mix, SoundClass, MixVolume, MixPitch))
		{
			// The weight blends from neutral: a mix pitch of 2 at weight 0.25 multiplies by 1.25,
			// and at weight 0 it changes nothing.
			Pitch *= FMath::Lerp(1.0f, MixPitch, Active.Weight);
		}
	}
	return Pitch;
}

void FAudioDevice::UpdateMixes(float RealDelta)
{
	// Mix strengths move on real time: a paused game still hears its menus' mixes change.
	for (FActiveMix& Active : ActiveMixes)
	{
		const USoundMix* Mix = Active.Mix;
		if (!Mix)
		{
			// An entry whose mix is gone has no fade time to read, so it is marked for the removal
			// below.
			Active.bReleasing = true;
			Active.Weight = 0.0f;
			continue;
		}
		if (Active.bReleasing)
		{
			// The full fade-out time covers a drop from 1 to 0, so a mix released at 0.5 takes
			// half of it. The weight may dip below 0 here, but such an entry is removed before
			// this call ends.
			Active.Weight = Mix->FadeOutTime > 0.0f ? Active.Weight - RealDelta / Mix->FadeOutTime : 0.0f;
			continue;
		}
		if (Active.DelayRemaining > 0.0f)
		{
			Active.DelayRemaining -= RealDelta;
			// The frame that uses up the delay goes straight on to the fade-in with its whole
			// step.
			if (Active.DelayRemaining > 0.0f)
			{
				continue;
			}
		}
		if (Active.Weight < 1.0f)
		{
			Active.Weight = Mix->FadeInTime > 0.0f ? FMath::Min(Active.Weight + RealDelta / Mix->FadeInTime, 1.0f) : 1.0f;
		}
		else
		{
			Active.TimeAtFull += RealDelta;
			// Time at full starts counting on the update after the weight reaches 1. A negative
			// Duration holds the mix until it is popped, and the base mix does not expire.
			if (Mix->Duration >= 0.0f && Active.TimeAtFull >= Mix->Duration && !Active.bIsBase)
			{
				Active.PushCount = 0;
				Active.bReleasing = true;
			}
		}
	}
	// Removal waits until the loop is over, as taking entries out during it would upset the
	// iteration.
	ActiveMixes.RemoveAll([](const FActiveMix& Active)
	{
		const bool bGone = Active.bReleasing && Active.Weight <= 0.0f;
		return bGone;
	});
	if (BaseSoundMix && !IsSoundMixActive(BaseSoundMix))
	{
		// Without this, SetBaseSoundMix would take the mix for the current one and refuse to start
		// it again.
		BaseSoundMix = nullptr;
	}
	for (FClassOverride& Override : ClassOverrides)
	{
		Override.Elapsed += RealDelta;
	}
	// Only entries being cleared are removed; an override that has finished fading in stays, and
	// FadeAlpha holds it at its target.
	ClassOverrides.RemoveAll([](const FClassOverride& Override) { return Override.bClearing && Override.Elapsed >= Override.FadeTime; });
}

// ---- Pause ----

void FAudioDevice::SetGameSoundsPaused(bool bPaused)
{
	bGameSoundsPaused = bPaused;
}

// Either the device's own flag or the world's pause is enough. Update exempts UI sounds.
bool FAudioDevice::AreGameSoundsPaused() const
{
	const UWorld* OwnerWorld = World.Get();
	return bGameSoundsPaused || (OwnerWorld && OwnerWorld->IsPaused());
}

// ---- Playing ----

TArray<UAudioComponent*> FAudioDevice::GetActiveComponents() const
{
	// A separate array of live components, so callers can stop sounds while looping over it
	// without disturbing ActiveComponents.
	TArray<UAudioComponent*> Components;
	for (const TWeakObjectPtr<UAudioComponent>& Component : ActiveComponents)
	{
		if (UAudioComponent* Valid = Component.Get())
		{
			Components.Add(Valid);
		}
	}
	return Components;
}

int32 FAudioDevice::GetNumActiveSounds() const
{
	return GetActiveComponents().Num();
}

// A fire-and-forget sound is played, destroys itself and is not returned. Otherwise the caller
// gets the component, and must play it when bAutoPlay is false.
UAudioComponent* FAudioDevice::PlaySoundRequest(const FGameplayStaticsSoundRequest& Request, bool bFireAndForget, bool bAutoPlay)
{
	UWorld* OwnerWorld = World.Get();
	if (!Request.Sound || !OwnerWorld)
	{
		return nullptr;
	}
	FCreateComponentParams Params(OwnerWorld);
	if (Request.AttachToComponent)
	{
		Params.Actor = Request.AttachToComponent->GetOwner();
	}
	Params.bAutoDestroy = bFireAndForget || Request.bAutoDestroy;
	Params.bStopWhenOwnerDestroyed = Request.AttachToComponent ? Request.bStopWhenAttachedToDestroyed : true;
	Params.AttenuationSettings = Request.AttenuationSettings;
	Params.ConcurrencySettings = Request.ConcurrencySettings;
	UAudioComponent* Component = CreateComponent(Request.Sound, Params);
	if (!Component)
	{
		return nullptr;
	}
	// These are set before Play, because RecordPlayed copies several of them and the concurrency
	// check may need the owner.
	Component->VolumeMultiplier = Request.VolumeMultiplier;
	Component->PitchMultiplier = Request.PitchMultiplier;
	Component->bIsUISound = Request.bIsUISound;
	Component->ConcurrencyOwner = Request.OwningActor;
	// A 2D request skips placement altogether, even when it names a component to attach to.
	if (Request.b2D)
	{
		Component->bAllowSpatialization = false;
	}
	else if (USceneComponent* Parent = Request.AttachToComponent)
	{
		switch (Request.LocationType)
		{
		// Here Location and Rotation are in world space, so they are applied after attaching. The
		// snap cases ignore them, and the relative case reads them as an offset from the parent.
		case EAttachLocation::KeepWorldPosition:
			Component->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform, Request.AttachPointName);
			Component->SetWorldLocationAndRotation(Request.Location, Request.Rotation);
			break;
		case EAttachLocation::SnapToTarget:
			Component->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetNotIncludingScale, Request.AttachPointName);
			break;
		case EAttachLocation::SnapToTargetIncludingScale:
			Component->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetIncludingScale, Request.AttachPointName);
			break;
		case EAttachLocation::KeepRelativeOffset:
		default:
			Component->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, Request.AttachPointName);
			Component->SetRelativeLocationAndRotation(Request.Location, Request.Rotation);
			break;
		}
	}
	else
	{
		Component->SetWorldLocationAndRotation(Request.Location, Request.Rotation);
	}
	if (bFireAndForget || bAutoPlay)
	{
		// Raised just around Play so that a record made during that call is marked, and lowered
		// again so that later sounds are not.
		bStartingFireAndForget = bFireAndForget;
		Component->Play(Request.StartTime);
		bStartingFireAndForget = false;
	}
	return bFireAndForget ? nullptr : Component;
}

bool FAudioDevice::AddActiveComponent(UAudioComponent* Component, float StartTime)
{
	if (!Component)
	{
		return false;
	}
	// Taking out an earlier entry keeps a restarted sound from counting against its own limit and
	// moves it to the end, as the newest.
	RemoveActiveComponent(Component);
	// Each group the sound belongs to may make room or refuse it.
	for (USoundConcurrency* Group : Component->GetConcurrencyGroups())
	{
		const FSoundConcurrencySettings& Settings = Group->Concurrency;
		const AActor* Owner = AudioDevicePrivate::ConcurrencyOwnerOf(Component);
		TArray<UAudioComponent*> Members;
		// The list is gathered anew for each group, since stopping a sound for the previous group
		// may have changed it.
		for (UAudioComponent* Other : GetActiveComponents())
		{
			if (Other->GetConcurrencyGroups().Contains(Group) && (!Settings.bLimitToOwner || AudioDevicePrivate::ConcurrencyOwnerOf(Other) == Owner))
			{
				Members.Add(Other);
			}
		}
		// A MaxCount below 1 acts as 1, so Members holds at least one sound past this point and
		// Members[0] exists. With a limit of 2, a second sound joins freely and a third needs a
		// decision.
		if (Members.Num() < FMath::Max(Settings.MaxCount, 1))
		{
			continue;
		}
		// Starts as the oldest member. The strict comparisons below keep it on ties, and a rule
		// without a case of its own stops it.
		UAudioComponent* GivesWay = Members[0];
		switch (Settings.ResolutionRule.GetValue())
		{
		case EMaxConcurrentResolutionRule::PreventNew:
			return false;
		case EMaxConcurrentResolutionRule::StopLowestPriority:
		case EMaxConcurrentResolutionRule::StopLowestPriorityThenPreventNew:
			for (UAudioComponent* Member : Members)
			{
				if (Member->GetEffectivePriority() < GivesWay->GetEffectivePriority())
				{
					GivesWay = Member;
				}
			}
			// The newcomer must outrank the lowest member: priority 1 against 1 is refused, 2
			// against 1 replaces it. Plain StopLowestPriority admits the newcomer whatever its
			// priority.
			if (Settings.ResolutionRule == EMaxConcurrentResolutionRule::StopLowestPriorityThenPreventNew
				&& Component->GetEffectivePriority() <= GivesWay->GetEffectivePriority())
			{
				return false;
			}
			break;
		case EMaxConcurrentResolutionRule::StopQuietest:
			for (UAudioComponent* Member : Members)
			{
				if (Member->GetCurrentVolume() < GivesWay->GetCurrentVolume())
				{
					GivesWay = Member;
				}
			}
			break;
		default:
			// The oldest: members are in start order.
			break;
		}
		GivesWay->Stop();
	}
	// Reached once every group has agreed, so a refused sound is neither listed nor recorded.
	ActiveComponents.Add(Component);
	RecordPlayed(Component, StartTime);
	return true;
}

void FAudioDevice::RemoveActiveComponent(UAudioComponent* Component)
{
	// Dead entries go along with the given one, and passing null removes just those. The order of
	// the rest is kept, which the oldest-first choice relies on.
	ActiveComponents.RemoveAll([Component](const TWeakObjectPtr<UAudioComponent>& Entry) { return !Entry.IsValid() || Entry.Get() == Component; });
}

void FAudioDevice::AddPendingFinish(UAudioComponent* Component)
{
	// A component stopped more than once before the next update still gets a single finish.
	PendingFinishes.AddUnique(Component);
}

void FAudioDevice::RecordPlayed(UAudioComponent* Component, float StartTime)
{
	const UWorld* OwnerWorld = World.Get();
	FAudioPlayedSound& Record = PlayedSounds.AddDefaulted_GetRef();
	Record.Sound = Component->Sound;
	Record.Component = Component;
	Record.b2D = !Component->bAllowSpatialization;
	// A 2D sound has no meaningful position, so the record holds zero instead of wherever the
	// component happens to be.
	Record.Location = Record.b2D ? FVector::ZeroVector : Component->GetComponentLocation();
	Record.bUISound = Component->bIsUISound;
	Record.StartTime = StartTime;
	Record.VolumeMultiplier = Component->VolumeMultiplier;
	Record.PitchMultiplier = Component->PitchMultiplier;
	Record.WorldTimeSeconds = OwnerWorld ? OwnerWorld->GetTimeSeconds() : 0.0;
	Record.RealTimeSeconds = OwnerWorld ? OwnerWorld->GetRealTimeSeconds() : 0.0;
	Record.AttachedTo = Component->GetAttachParent();
	Record.AttachPointName = Component->GetAttachSocketName();
	Record.bFireAndForget = bStartingFireAndForget;
}

void FAudioDevice::Update(float GameDelta, float RealDelta)
{
	// Finishes of stopped sounds first: they belong to last frame's calls.
	TArray<TWeakObjectPtr<UAudioComponent>> Finishing = MoveTemp(PendingFinishes);
	PendingFinishes.Reset();
	for (const TWeakObjectPtr<UAudioComponent>& Component : Finishing)
	{
		if (UAudioComponent* Valid = Component.Get())
		{
			Valid->DeliverPendingFinish();
		}
	}

	UpdateMixes(RealDelta);

	const bool bHoldGameSounds = AreGameSoundsPaused();
	for (UAudioComponent* Component : GetActiveComponents())
	{
		// A handler earlier in this loop may have stopped or destroyed it.
		if (!IsValid(Component) || !Component->IsPlaying())
		{
			continue;
		}
		if (Component->bStopWhenOwnerDestroyed)
		{
			const USceneComponent* Parent = Component->GetAttachParent();
			// Applies to attached sounds; one without a parent plays on.
			if (Parent && (!IsValid(Parent) || Parent->IsBeingDestroyed()))
			{
				Component->Stop();
				continue;
			}
		}
		// UI sounds run on real time, so pause and slow motion do not touch them. At half speed a
		// 0.016 second frame advances a UI sound by 0.016 and a game sound by 0.008, or by 0 while
		// paused.
		const float Delta = Component->bIsUISound ? RealDelta : (bHoldGameSounds ? 0.0f : GameDelta);
		Component->AdvancePlayback(Delta);
	}
	// Null matches no live component, so this just clears entries whose component has been
	// destroyed.
	RemoveActiveComponent(nullptr);
}
