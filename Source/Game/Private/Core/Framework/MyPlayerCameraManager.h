#pragma once

// AMyPlayerCameraManager: the camera manager the player controller installs. On top of the
// engine's camera it runs timed field-of-view changes on the view target's cameras (aiming,
// throwing), an audio fade of its own that scripts drive independently of the screen fade, a
// reduction of camera shakes for players who ask for less, and no motion blur while paused. The
// game's camera modifiers live in it; they keep the engine's default priority, so the last added
// runs first.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "Containers/Map.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MyPlayerCameraManager.generated.h"

class UCameraComponent;
class UCameraShakeBase;
class UMyGameUserSettings;

UCLASS()
class AMyPlayerCameraManager : public APlayerCameraManager
{
	GENERATED_BODY()

public:
	AMyPlayerCameraManager();

	// Scale of a shake while the player wants less camera shake and its class has no entry below.
	UPROPERTY(EditDefaultsOnly, Category = "Camera Shakes")
	float DefaultShakeReductionMultiplier = 0.1f;

	// Per shake class, the scale used instead of the default one.
	UPROPERTY(EditDefaultsOnly, Category = "Camera Shakes")
	TMap<TSubclassOf<UCameraShakeBase>, float> SpecificShakeReductionMultiplier;

	// Degrees per second of a field-of-view change started without a speed of its own.
	UPROPERTY(EditDefaultsOnly, Category = "FOV")
	float DefaultFOVInterpolationSpeed = 133.33333f;

	// Moves the view target's cameras to TargetFOV at the default or the custom speed; a custom
	// speed of exactly -1 sets them at once. Ignored while the FOV is blocked.
	UFUNCTION(BlueprintCallable, Category = "FOV")
	void ModifyFOV(float TargetFOV, bool bUseCustomInterpolationSpeed, float CustomInterpolationSpeed);

	UFUNCTION(BlueprintCallable, Category = "FOV")
	void SetBlockedFOV(bool bInBlockedFOV);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "FOV")
	float GetDesiredFOV() const { return DesiredFOV; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "FOV")
	bool IsFOVBeingModified() const { return bFOVBeingModified; }

	// Changes only the speed of the running FOV change (the aiming blend turning round on its way).
	void SetFOVInterpolationSpeed(float Speed) { FOVInterpolationSpeed = Speed; }

	// The screen fade's current amount.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Camera Fades")
	float GetFadeAmount() const { return FadeAmount; }

	// The fade amount (0 full volume, 1 silence) runs from ToVolume to FromVolume over Duration
	// seconds and holds there until stopped; the names come from the scripts that call it.
	UFUNCTION(BlueprintCallable, Category = "Audio")
	void FadeOutAudio(float ToVolume, float FromVolume, float Duration);

	// Ends the audio fade: the amount jumps to the fade's end and the audio plays at full volume.
	UFUNCTION(BlueprintCallable, Category = "Audio")
	void StopFadingOutAudio();

	// The camera manager of that player when it is the game's, else null.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Camera", meta = (WorldContext = "WorldContextObject"))
	static AMyPlayerCameraManager* GetMyPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex);

	// 0 = full volume, 1 = silent.
	float GetAudioFadeAmount() const { return AudioFadeAmount; }
	bool IsFadingOutAudio() const { return bFadeAudio; }
	bool IsFOVBlocked() const { return bBlockedFOV; }

	// The game's user settings, cached at BeginPlay; null when the engine's are not the game's.
	UMyGameUserSettings* GetCachedUserSettings() const { return CachedUserSettings; }
	// The view rotation the last ProcessViewRotation gave.
	const FRotator& GetLastProcessedViewRotation() const { return LastProcessedViewRotation; }

protected:
	void BeginPlay() override;
	// A paused frame is drawn without motion blur.
	void ApplyCameraModifiers(float DeltaTime, FMinimalViewInfo& InOutPOV) override;
	// The engine's frame with the audio fade kept apart from the screen fade, and the FOV change.
	void DoUpdateCamera(float DeltaTime) override;

public:
	// The world's audio device plays at 1 - the audio fade amount.
	void ApplyAudioFade() override;
	void ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;
	// Scaled down while the player wants less camera shake.
	UCameraShakeBase* StartCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, float Scale = 1.0f, ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal, FRotator UserPlaySpaceRot = FRotator::ZeroRotator) override;

private:
	// Degrees per second of the running FOV change.
	float FOVInterpolationSpeed = 0.f;
	// The view target's cameras as the last ModifyFOV found them.
	TArray<TWeakObjectPtr<UCameraComponent>> FOVCameraComponents;
	// Owned by the engine, which outlives every world.
	UMyGameUserSettings* CachedUserSettings = nullptr;
	double AudioFadeStart = 0.0;
	double AudioFadeEnd = 0.0;
	float AudioFadeTimeRemaining = 0.f;
	// 0 = full volume, 1 = silent.
	float AudioFadeAmount = 0.f;
	float AudioFadeDuration = 0.f;
	bool bFOVBeingModified = false;
	float DesiredFOV = 80.f;
	bool bBlockedFOV = false;

	FRotator LastProcessedViewRotation = FRotator::ZeroRotator;
};
