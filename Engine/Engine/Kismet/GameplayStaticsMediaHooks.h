#pragma once

// The sound and particle calls of UGameplayStatics (and the camera fade's audio volume) arrive
// here. The media module installs the functions when it starts; until then (or when one is
// unset) the calls play nothing and return null.

#include "CoreMinimal.h"
#include "Particles/WorldPSCPool.h"

class AActor;
class UAudioComponent;
class UInitialActiveSoundParams;
class UParticleSystem;
class UParticleSystemComponent;
class USceneComponent;
class USoundAttenuation;
class USoundBase;
class USoundClass;
class USoundConcurrency;
class USoundMix;
class UWorld;

// Where an attached sound or emitter goes relative to its parent.
namespace EAttachLocation
{
	enum Type
	{
		// Location/Rotation are relative to the attach point.
		KeepRelativeOffset,
		// Location/Rotation are in world space; the offset from the attach point is kept.
		KeepWorldPosition,
		// Snapped to the attach point (Location/Rotation ignored).
		SnapToTarget,
		SnapToTargetIncludingScale,
	};
}

// One request to play a sound, as the statics received it.
struct FGameplayStaticsSoundRequest
{
	USoundBase* Sound = nullptr;
	// No location: played without position (UI, music).
	bool b2D = false;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	// Attached sounds follow this component (socket AttachPointName).
	USceneComponent* AttachToComponent = nullptr;
	FName AttachPointName;
	EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset;
	bool bStopWhenAttachedToDestroyed = false;
	float VolumeMultiplier = 1.0f;
	float PitchMultiplier = 1.0f;
	float StartTime = 0.0f;
	USoundAttenuation* AttenuationSettings = nullptr;
	USoundConcurrency* ConcurrencySettings = nullptr;
	const AActor* OwningActor = nullptr;
	const UInitialActiveSoundParams* InitialParams = nullptr;
	// Keeps playing while the game is paused.
	bool bIsUISound = false;
	bool bPersistAcrossLevelTransition = false;
	// The component is destroyed when the sound finishes.
	bool bAutoDestroy = true;
};

// One request to spawn a particle system.
struct FGameplayStaticsEmitterRequest
{
	UParticleSystem* EmitterTemplate = nullptr;
	// World transform, or the offset from the attach point for an attached emitter.
	FTransform Transform = FTransform::Identity;
	USceneComponent* AttachToComponent = nullptr;
	FName AttachPointName;
	EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset;
	bool bAutoDestroy = true;
	EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None;
	bool bAutoActivate = true;
};

struct FGameplayStaticsMediaHooks
{
	// A fire-and-forget sound (no component handed back).
	TFunction<void(UWorld* World, const FGameplayStaticsSoundRequest& Request)> PlaySound;
	// A sound with an audio component the caller can control. bAutoPlay false: created stopped.
	TFunction<UAudioComponent*(UWorld* World, const FGameplayStaticsSoundRequest& Request, bool bAutoPlay)> SpawnSound;
	TFunction<UParticleSystemComponent*(UWorld* World, const FGameplayStaticsEmitterRequest& Request)> SpawnEmitter;
	// Volume of the world's audio device on top of every other volume (the camera fade's audio side).
	TFunction<void(UWorld* World, float Volume)> SetTransientPrimaryVolume;
	// The sound-mix calls of UGameplayStatics, on the world's audio device.
	TFunction<void(UWorld* World, USoundMix* SoundMix)> PushSoundMixModifier;
	TFunction<void(UWorld* World, USoundMix* SoundMix)> PopSoundMixModifier;
	TFunction<void(UWorld* World)> ClearSoundMixModifiers;
	TFunction<void(UWorld* World, USoundMix* SoundMix)> SetBaseSoundMix;
	TFunction<void(UWorld* World, USoundMix* SoundMix, USoundClass* SoundClass, float Volume, float Pitch, float FadeInTime, bool bApplyToChildren)> SetSoundMixClassOverride;
	TFunction<void(UWorld* World, USoundMix* SoundMix, USoundClass* SoundClass, float FadeOutTime)> ClearSoundMixClassOverride;

	static FGameplayStaticsMediaHooks& Get();
	// Removes every hook (module shut-down, tests).
	static void Reset();
};
