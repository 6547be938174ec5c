#pragma once

// AMyPlayerCameraManager: the camera manager the player controller installs. Adds the audio fade
// that scripts drive (FadeOutAudio / StopFadingOutAudio), which reaches the world's audio device
// through the camera fade's audio step; a paused frame has no motion blur.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"

#include "MyPlayerCameraManager.generated.h"

class UMyGameUserSettings;

UCLASS()
class AMyPlayerCameraManager : public APlayerCameraManager
{
	GENERATED_BODY()

public:
	AMyPlayerCameraManager();

	// Fades the audio from FromVolume to ToVolume (1 = full volume) over Duration seconds.
	UFUNCTION(BlueprintCallable, Category = "Audio")
	void FadeOutAudio(float ToVolume, float FromVolume, float Duration);

	// Ends a running audio fade and gives the audio its full volume back.
	UFUNCTION(BlueprintCallable, Category = "Audio")
	void StopFadingOutAudio();

	// 0 = full volume, 1 = silent.
	float GetAudioFadeAmount() const { return AudioFadeAmount; }
	bool IsFadingOutAudio() const { return bFadingOutAudio; }

	// The game's user settings, cached at BeginPlay; null when the engine's are not the game's.
	UMyGameUserSettings* GetCachedUserSettings() const { return CachedUserSettings; }
	// The view rotation the last ProcessViewRotation gave.
	const FRotator& GetLastProcessedViewRotation() const { return LastProcessedViewRotation; }

	void UpdateCamera(float DeltaTime) override;
	void ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;
	// The world's audio device plays at 1 - the audio fade amount.
	void ApplyAudioFade() override;

protected:
	void BeginPlay() override;
	// A paused frame is drawn without motion blur.
	void ApplyCameraModifiers(float DeltaTime, FMinimalViewInfo& InOutPOV) override;

private:
	// Owned by the engine, which outlives every world.
	UMyGameUserSettings* CachedUserSettings = nullptr;
	FRotator LastProcessedViewRotation = FRotator::ZeroRotator;
	float AudioFadeAmount = 0.f;
	float AudioFadeFrom = 0.f;
	float AudioFadeTo = 0.f;
	float AudioFadeDuration = 0.f;
	float AudioFadeElapsed = 0.f;
	bool bFadingOutAudio = false;
};
