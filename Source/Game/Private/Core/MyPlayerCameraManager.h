#pragma once

// AMyPlayerCameraManager: the camera manager the player controller installs. Adds the audio fade
// that scripts drive (FadeOutAudio / StopFadingOutAudio).

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"

#include "MyPlayerCameraManager.generated.h"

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

	void UpdateCamera(float DeltaTime) override;

private:
	float AudioFadeAmount = 0.f;
	float AudioFadeFrom = 0.f;
	float AudioFadeTo = 0.f;
	float AudioFadeDuration = 0.f;
	float AudioFadeElapsed = 0.f;
	bool bFadingOutAudio = false;
};
