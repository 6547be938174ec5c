#pragma once

// AMyPlayerCameraManager: the camera manager the player controller installs. Adds the audio fade
// that scripts drive (FadeOutAudio / StopFadingOutAudio), which reaches the world's audio device
// through the camera fade's audio step; a paused frame has no motion blur.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"

#include "MyPlayerCameraManager.generated.h"

class UCameraComponent;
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

	// ---- Timed field-of-view changes (the aiming blend drives the view through them) ----
public:
	// Moves the view target's cameras to TargetFOV at the default or the custom speed; a custom
	// speed of exactly -1 sets them at once. Refused while blocked.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void ModifyFOV(float TargetFOV, bool bUseCustomInterpolationSpeed, float CustomInterpolationSpeed);
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetBlockedFOV(bool bInBlockedFOV) { bBlockedFOV = bInBlockedFOV; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Camera")
	float GetDesiredFOV() const { return DesiredFOV; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Camera")
	bool IsFOVBeingModified() const { return bFOVBeingModified; }
	// The camera manager of that player when it is the game's, else null.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Camera", meta = (WorldContext = "WorldContextObject"))
	static AMyPlayerCameraManager* GetMyPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex);

	UPROPERTY(EditDefaultsOnly, Category = "Camera")
	float DefaultFOVInterpolationSpeed = 133.33333f;
	float FOVInterpolationSpeed = 0.f;
	TArray<TWeakObjectPtr<UCameraComponent>> FOVCameraComponents;
	bool bFOVBeingModified = false;
	float DesiredFOV = 80.f;
	bool bBlockedFOV = false;

protected:
	// The running field-of-view change steps after the engine's update.
	void DoUpdateCamera(float DeltaTime) override;
};
