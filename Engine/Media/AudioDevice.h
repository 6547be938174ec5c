#pragma once

// FAudioDevice: the audio of one world. It advances every playing audio component once per world
// frame on the right clock, applies sound concurrency, keeps the active sound mixes (the base mix
// and the pushed modifiers, with class overrides) and the transient primary volume, pauses the game
// sounds while the game is paused, and records every sound that started so tests and tools can read
// what was played.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
struct FGameplayStaticsSoundRequest;
class UAudioComponent;
class USceneComponent;
class USoundAttenuation;
class USoundBase;
class USoundClass;
class USoundConcurrency;
class USoundMix;
class UWorld;

// One sound that started playing, as the device saw it.
struct FAudioPlayedSound
{
	USoundBase* Sound = nullptr;
	TWeakObjectPtr<UAudioComponent> Component;
	// World location when it started (zero for 2D sounds).
	FVector Location = FVector::ZeroVector;
	bool b2D = true;
	bool bUISound = false;
	// Seconds into the sound it started at.
	float StartTime = 0.0f;
	float VolumeMultiplier = 1.0f;
	float PitchMultiplier = 1.0f;
	// The world's game time and real time when it started.
	double WorldTimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	TWeakObjectPtr<USceneComponent> AttachedTo;
	FName AttachPointName;
	// Started by a fire-and-forget call (the component is the device's own).
	bool bFireAndForget = false;
};

class FAudioDevice
{
public:
	// What CreateComponent makes: where, for whom, and how it ends.
	struct FCreateComponentParams
	{
		explicit FCreateComponentParams(UWorld* InWorld, AActor* InActor = nullptr);
		explicit FCreateComponentParams(AActor* InActor);

		void SetLocation(const FVector& InLocation);

		UWorld* World = nullptr;
		AActor* Actor = nullptr;
		bool bPlay = false;
		bool bAutoDestroy = true;
		bool bStopWhenOwnerDestroyed = true;
		bool bLocationSet = false;
		FVector Location = FVector::ZeroVector;
		USoundAttenuation* AttenuationSettings = nullptr;
		USoundConcurrency* ConcurrencySettings = nullptr;
	};

	// The device of World, made on first use; null without a world or for a world that plays no
	// audio (not a game world, or being torn down).
	static FAudioDevice* GetForWorld(const UWorld* World);
	// The device World already has, without making one.
	static FAudioDevice* FindForWorld(const UWorld* World);
	// An audio component for Sound: owned by Params.Actor (attached to its root) or, without one,
	// by the world; registered, and playing when Params.bPlay. Null without a sound or a device.
	static UAudioComponent* CreateComponent(USoundBase* Sound, const FCreateComponentParams& Params);
	// Installs the sound and sound-mix members of FGameplayStaticsMediaHooks (done at start-up;
	// again after a test reset the hooks).
	static void InstallGameplayStaticsHooks();

	explicit FAudioDevice(UWorld* InWorld);
	~FAudioDevice();
	FAudioDevice(const FAudioDevice&) = delete;
	FAudioDevice& operator=(const FAudioDevice&) = delete;

	UWorld* GetWorld() const { return World.Get(); }

	// ---- Volume ----

	// On top of every other volume (the camera fade's audio side); clamped to [0, 1].
	void SetTransientPrimaryVolume(float InVolume);
	float GetTransientPrimaryVolume() const { return TransientPrimaryVolume; }

	// ---- Sound mixes ----

	void SetBaseSoundMix(USoundMix* SoundMix);
	USoundMix* GetBaseSoundMix() const { return BaseSoundMix; }
	// Pushes count up: a mix pushed twice needs two pops before it fades out.
	void PushSoundMixModifier(USoundMix* SoundMix);
	void PopSoundMixModifier(USoundMix* SoundMix);
	// Fades out every pushed modifier (the base mix stays).
	void ClearSoundMixModifiers();
	// Overrides (or adds) the adjustment of SoundClass in SoundMix, reached over FadeInTime; it
	// applies whenever the mix is active.
	void SetSoundMixClassOverride(USoundMix* SoundMix, USoundClass* SoundClass, float Volume, float Pitch, float FadeInTime, bool bApplyToChildren);
	// Returns the class to the mix's own adjustment over FadeOutTime.
	void ClearSoundMixClassOverride(USoundMix* SoundMix, USoundClass* SoundClass, float FadeOutTime);
	// The pushed modifiers that still act (including ones fading out), in push order.
	TArray<USoundMix*> GetSoundMixModifiers() const;
	bool IsSoundMixActive(const USoundMix* SoundMix) const;

	// The class's volume and pitch now: its own times its parents', times every active mix's
	// adjustment of it (a null class is 1).
	float GetSoundClassVolume(const USoundClass* SoundClass) const;
	float GetSoundClassPitch(const USoundClass* SoundClass) const;

	// ---- Pause ----

	// Holds every non-UI sound (on top of the world's own pause).
	void SetGameSoundsPaused(bool bPaused);
	// True while game sounds are held: the world is paused or SetGameSoundsPaused(true).
	bool AreGameSoundsPaused() const;

	// ---- Playing ----

	// Every sound that started in this world, oldest first.
	const TArray<FAudioPlayedSound>& GetPlayedSounds() const { return PlayedSounds; }
	void ClearPlayedSounds() { PlayedSounds.Reset(); }
	TArray<UAudioComponent*> GetActiveComponents() const;
	int32 GetNumActiveSounds() const;

	// Plays a sound request of the gameplay statics; fire-and-forget ones get a component of the device's own.
	UAudioComponent* PlaySoundRequest(const FGameplayStaticsSoundRequest& Request, bool bFireAndForget, bool bAutoPlay);

	// ---- Used by UAudioComponent ----

	// Admits Component under its concurrency groups (stopping whoever gives way); false when it
	// may not start.
	bool AddActiveComponent(UAudioComponent* Component, float StartTime);
	void RemoveActiveComponent(UAudioComponent* Component);
	// A stopped component whose finish is delivered on the next update.
	void AddPendingFinish(UAudioComponent* Component);

	// One frame: mixes fade on real time, game sounds advance by GameDelta unless held, UI
	// sounds by RealDelta; pending finishes are delivered first.
	void Update(float GameDelta, float RealDelta);

private:
	struct FActiveMix
	{
		USoundMix* Mix = nullptr;
		int32 PushCount = 0;
		bool bIsBase = false;
		// 0..1 strength; rises over FadeInTime, falls over FadeOutTime once released.
		float Weight = 0.0f;
		float DelayRemaining = 0.0f;
		float TimeAtFull = 0.0f;
		bool bReleasing = false;
	};
	struct FClassOverride
	{
		USoundMix* Mix = nullptr;
		USoundClass* Class = nullptr;
		bool bApplyToChildren = true;
		float FromVolume = 1.0f;
		float FromPitch = 1.0f;
		float ToVolume = 1.0f;
		float ToPitch = 1.0f;
		float FadeTime = 0.0f;
		float Elapsed = 0.0f;
		bool bClearing = false;
		float CurrentVolume() const;
		float CurrentPitch() const;
	};

	FActiveMix* FindActiveMix(const USoundMix* SoundMix, bool bBase);
	const FClassOverride* FindOverride(const USoundMix* SoundMix, const USoundClass* SoundClass) const;
	// The adjustment SoundMix makes to SoundClass with its overrides, or false when it makes none.
	// Ignored leaves one override out (what the class returns to when it is cleared).
	bool GetMixAdjustment(const USoundMix* SoundMix, const USoundClass* SoundClass, float& OutVolume, float& OutPitch, const FClassOverride* Ignored = nullptr) const;
	// The mix's own adjuster value for a class (1 when it has none).
	static void GetOwnAdjuster(const USoundMix* SoundMix, const USoundClass* SoundClass, float& OutVolume, float& OutPitch, bool& bOutApplyToChildren, bool& bOutFound);
	void UpdateMixes(float RealDelta);
	void RecordPlayed(UAudioComponent* Component, float StartTime);

	TWeakObjectPtr<UWorld> World;
	bool bClosed = false;
	float TransientPrimaryVolume = 1.0f;
	bool bGameSoundsPaused = false;
	USoundMix* BaseSoundMix = nullptr;
	TArray<FActiveMix> ActiveMixes;
	TArray<FClassOverride> ClassOverrides;
	TArray<TWeakObjectPtr<UAudioComponent>> ActiveComponents;
	TArray<TWeakObjectPtr<UAudioComponent>> PendingFinishes;
	TArray<FAudioPlayedSound> PlayedSounds;
	// Set by PlaySoundRequest for the record of the component it starts.
	bool bStartingFireAndForget = false;

public:
	// One factor on the pitch of every sound of the world (bullet time lowers it), applied at once.
	void SetGlobalPitchModulation(float PitchModulation) { GlobalPitchModulation = PitchModulation; }
	float GetGlobalPitchModulation() const { return GlobalPitchModulation; }

private:
	float GlobalPitchModulation = 1.0f;
};
