#pragma once

// UAudioComponent: plays one sound, started, paused, faded and stopped by code. It plays on the
// world's game clock (dilated, held while the game is paused) unless it is a UI sound, which runs
// on real time and keeps playing while paused. When the sound's duration has elapsed, or the
// component is stopped, OnAudioFinished fires (for a stop, on the device's next update).

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "UObject/ScriptDelegates.h"

#include "AudioComponent.generated.h"

class FAudioDevice;
class UAudioComponent;
class USoundAttenuation;
class USoundBase;
class USoundClass;
class USoundConcurrency;
class USoundEffectSourcePresetChain;

UENUM(BlueprintType)
enum class EAudioComponentPlayState : uint8
{
	Playing,
	Stopped,
	Paused,
	FadingIn,
	FadingOut,
};

UENUM(BlueprintType)
enum class EAudioFaderCurve : uint8
{
	Linear,
	Logarithmic,
	SCurve,
	Sin,
};

// A named value handed to the playing sound (cue parameters).
USTRUCT(BlueprintType)
struct FAudioComponentParam
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AudioComponentParam")
	FName ParamName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AudioComponentParam")
	float FloatParam = 0.0f;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAudioFinished);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnAudioFinishedNative, UAudioComponent*);

UCLASS(ClassGroup = (Audio), BlueprintType)
class UAudioComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UAudioComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Playback ----

	// Starts the sound StartTime seconds in (restarts it when playing).
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	virtual void Play(float StartTime = 0.0f);
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	virtual void Stop();
	// Plays from StartTime, rising from silence to FadeVolumeLevel over FadeInDuration.
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void FadeIn(float FadeInDuration, float FadeVolumeLevel = 1.0f, float StartTime = 0.0f, EAudioFaderCurve FadeCurve = EAudioFaderCurve::Linear);
	// Fades to FadeVolumeLevel over FadeOutDuration; a fade to silence stops the sound at its end.
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void FadeOut(float FadeOutDuration, float FadeVolumeLevel, EAudioFaderCurve FadeCurve = EAudioFaderCurve::Linear);
	// Moves the fade volume to AdjustVolumeLevel over AdjustVolumeDuration without stopping.
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void AdjustVolume(float AdjustVolumeDuration, float AdjustVolumeLevel, EAudioFaderCurve FadeCurve = EAudioFaderCurve::Linear);
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetPaused(bool bPause);
	UFUNCTION(BlueprintPure, Category = "Audio|Components|Audio")
	bool IsPlaying() const;
	UFUNCTION(BlueprintPure, Category = "Audio|Components|Audio")
	EAudioComponentPlayState GetPlayState() const;

	// ---- Settings ----

	// Changes the sound; a playing component restarts with the new one.
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetSound(USoundBase* NewSound);
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetVolumeMultiplier(float NewVolumeMultiplier);
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetPitchMultiplier(float NewPitchMultiplier);
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetUISound(bool bInUISound);
	// The effect chain the sound is processed through (none: dry). Kept for whoever mixes the
	// voice; the headless device applies no effects.
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetSourceEffectChain(USoundEffectSourcePresetChain* InSourceEffectChain) { SourceEffectChain = InSourceEffectChain; }
	USoundEffectSourcePresetChain* GetSourceEffectChain() const { return SourceEffectChain; }
	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetFloatParameter(FName InName, float InFloat);
	// The value last set for InName; false when it was never set.
	bool GetFloatParameter(FName InName, float& OutFloat) const;

	// ---- What it plays now ----

	// Seconds into the sound.
	float GetPlaybackTime() const { return PlaybackTime; }
	// The fade's volume now (1 without a fade).
	float GetFadeVolume() const { return FadeVolume; }
	// The volume it is heard at now: multipliers, fade, sound class, mixes and the device's
	// primary volume.
	float GetCurrentVolume() const;
	// The class the sound plays in: the override, else the sound's own.
	USoundClass* GetSoundClass() const;
	// The concurrency groups that limit it: the override, else the sound's.
	TArray<USoundConcurrency*> GetConcurrencyGroups() const;
	// The priority concurrency compares.
	float GetEffectivePriority() const;

	// ---- Component ----

	void Activate(bool bReset = false) override;
	void Deactivate() override;
	void OnUnregister() override;

	// Advances playback by DeltaSeconds of the clock it plays on (called by its audio device).
	void AdvancePlayback(float DeltaSeconds);
	// Delivers a finish that a Stop left for the device's update; false when none was waiting.
	bool DeliverPendingFinish();

	// ---- Properties ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sound")
	TObjectPtr<USoundBase> Sound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	float VolumeMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	float PitchMultiplier = 1.0f;

	// Plays on real time and keeps playing while the game is paused.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	bool bIsUISound = false;

	// Destroyed once its sound has finished.
	UPROPERTY()
	bool bAutoDestroy = false;

	// Stops when the component it is attached to, or its owner, goes away.
	UPROPERTY()
	bool bStopWhenOwnerDestroyed = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	bool bAllowSpatialization = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TObjectPtr<USoundClass> SoundClassOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<USoundEffectSourcePresetChain> SourceEffectChain;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Priority")
	bool bOverridePriority = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Priority")
	float Priority = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attenuation")
	bool bOverrideAttenuation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attenuation")
	TObjectPtr<USoundAttenuation> AttenuationSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Concurrency")
	TSet<USoundConcurrency*> ConcurrencySet;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TArray<FAudioComponentParam> InstanceParameters;

	// Fired when the sound finished playing or was stopped.
	UPROPERTY(BlueprintAssignable)
	FOnAudioFinished OnAudioFinished;

	FOnAudioFinishedNative OnAudioFinishedNative;

	// The owning actor concurrency groups limited to their owner count by (set for owner-less sounds).
	TWeakObjectPtr<const AActor> ConcurrencyOwner;

private:
	enum class EFadeKind : uint8
	{
		None,
		In,
		Out,
		Adjust,
	};

	// Starts playback at StartTime with the fade already set up; false when nothing plays.
	bool StartPlaying(float StartTime);
	// Ends playback; bNotifyNow fires the finish at once, else on the device's next update.
	void StopPlaying(bool bNotifyNow);
	void BroadcastFinished();
	void BeginFade(EFadeKind Kind, float Duration, float FromVolume, float ToVolume, EAudioFaderCurve Curve);
	FAudioDevice* GetAudioDevice() const;

	bool bIsActiveSound = false;
	bool bIsPausedByCode = false;
	bool bFinishPending = false;
	float PlaybackTime = 0.0f;
	float FadeVolume = 1.0f;
	EFadeKind FadeKind = EFadeKind::None;
	EAudioFaderCurve FadeCurve = EAudioFaderCurve::Linear;
	float FadeDuration = 0.0f;
	float FadeElapsed = 0.0f;
	float FadeFrom = 1.0f;
	float FadeTo = 1.0f;
};
