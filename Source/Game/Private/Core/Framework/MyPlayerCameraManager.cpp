/*
 * Drives field-of-view changes, an audio fade and shake scaling on top of the engine's camera
 * manager. Callers only record a request, such as a target, speed or duration; DoUpdateCamera then
 * advances it each frame and writes the result to the cameras or the audio device. The field of
 * view travels in a loop: it is read from the cached view, written to the camera components, and
 * returns to the cache when the view targets update.
 */
#include "Core/Framework/MyPlayerCameraManager.h"

#include "AudioDevice.h"
#include "Camera/CameraComponent.h"
#include "Camera/CameraShakeBase.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Math/UnrealMathUtility.h"

AMyPlayerCameraManager::AMyPlayerCameraManager()
{
	// Cutscene and scene cameras get the game's modifiers too.
	bAlwaysApplyModifiers = true;
}

void AMyPlayerCameraManager::BeginPlay()
{
	Super::BeginPlay();
	CachedUserSettings = GEngine ? Cast<UMyGameUserSettings>(GEngine->GetGameUserSettings()) : nullptr;
}

AMyPlayerCameraManager* AMyPlayerCameraManager::GetMyPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = UGameplayStatics::GetPlayerController(WorldContextObject, PlayerIndex);
	return Controller ? Cast<AMyPlayerCameraManager>(Controller->PlayerCameraManager) : nullptr;
}

// ---- Field of view ----

void AMyPlayerCameraManager::ModifyFOV(float TargetFOV, bool bUseCustomInterpolationSpeed, float CustomInterpolationSpeed)
{
	if (bBlockedFOV)
	{
		return;
	}
	DesiredFOV = TargetFOV;

	// The list is a snapshot of the view target's cameras at this call. A later change of view
	// target does not refresh it, and the weak pointers let cameras vanish during the change.
	FOVCameraComponents.Reset();
	if (AActor* Target = GetViewTarget())
	{
		TArray<UCameraComponent*> Cameras;
		Target->GetComponents<UCameraComponent>(Cameras);
		for (UCameraComponent* Camera : Cameras)
		{
			FOVCameraComponents.Add(Camera);
		}
	}

	if (!bUseCustomInterpolationSpeed)
	{
		FOVInterpolationSpeed = DefaultFOVInterpolationSpeed;
		bFOVBeingModified = true;
	}
	else if (CustomInterpolationSpeed != -1.f)
	{
		FOVInterpolationSpeed = CustomInterpolationSpeed;
		bFOVBeingModified = true;
	}
	else
	{
		// -1 asks for the change at once; a change already running keeps running.
		for (const TWeakObjectPtr<UCameraComponent>& Camera : FOVCameraComponents)
		{
			if (Camera.IsValid())
			{
				Camera->SetFieldOfView(TargetFOV);
			}
		}
	}
}

void AMyPlayerCameraManager::SetBlockedFOV(bool bInBlockedFOV)
{
	// Only new ModifyFOV calls are refused; a change already running still reaches its target.
	bBlockedFOV = bInBlockedFOV;
}

// ---- Per-frame update ----

void AMyPlayerCameraManager::DoUpdateCamera(float DeltaTime)
{
	// Super is not called, so the steps listed here make up the whole camera frame.
	UpdateColorScaleInterpolation();
	// The screen fade leaves the audio to the audio fade below.
	UpdateScreenFade(DeltaTime);

	// Runs every frame until stopped, also once its time is up, so the volume holds.
	if (bFadeAudio)
	{
		AudioFadeTimeRemaining = FMath::Max(AudioFadeTimeRemaining - DeltaTime, 0.f);
		if (AudioFadeDuration > 0.f)
		{
			// For a fade from 0 to 1 over 2 s, after 0.5 s there are 1.5 s left: 0 + (1 - 0.75) *
			// 1 = 0.25, which plays at volume 0.75.
			AudioFadeAmount = float(AudioFadeStart + (1.0 - AudioFadeTimeRemaining / AudioFadeDuration) * (AudioFadeEnd - AudioFadeStart));
		}
		ApplyAudioFade();
	}

	if (bFOVBeingModified)
	{
		// Moves at constant speed without overshooting. At 133.33 degrees per second, going from
		// 80 to 60 takes about 0.15 s; a speed of 0 never arrives and leaves the flag set.
		float NewFOV = FMath::FInterpConstantTo(GetFOVAngle(), DesiredFOV, DeltaTime, FOVInterpolationSpeed);
		if (FMath::Abs(NewFOV - DesiredFOV) <= 1e-8f)
		{
			bFOVBeingModified = false;
			NewFOV = DesiredFOV;
		}
		for (const TWeakObjectPtr<UCameraComponent>& Camera : FOVCameraComponents)
		{
			if (Camera.IsValid())
			{
				Camera->SetFieldOfView(NewFOV);
			}
		}
	}

	// Must follow the field-of-view step, so that the view built here already has this frame's
	// value and the next frame continues from it.
	FillCameraCache(UpdateViewTargets(DeltaTime));
}

void AMyPlayerCameraManager::ApplyCameraModifiers(float DeltaTime, FMinimalViewInfo& InOutPOV)
{
	// Only this frame's view loses the blur, so unpausing brings it back by itself.
	const UWorld* World = GetWorld();
	if (World && World->IsPaused())
	{
		InOutPOV.PostProcessSettings.MotionBlurAmount = 0.f;
		InOutPOV.PostProcessSettings.MotionBlurPerObjectSize = 0.f;
	}
	Super::ApplyCameraModifiers(DeltaTime, InOutPOV);
}

void AMyPlayerCameraManager::ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	Super::ProcessViewRotation(DeltaTime, OutViewRotation, OutDeltaRot);
	// Stored after Super so that it includes what the camera modifiers and view limits did to the
	// rotation.
	LastProcessedViewRotation = OutViewRotation;
}

// ---- Audio fade ----

void AMyPlayerCameraManager::FadeOutAudio(float ToVolume, float FromVolume, float Duration)
{
	AudioFadeStart = ToVolume;
	AudioFadeEnd = FromVolume;
	bFadeAudio = true;
	AudioFadeTimeRemaining = Duration;
	AudioFadeDuration = Duration;
}

void AMyPlayerCameraManager::StopFadingOutAudio()
{
	// Cleared first, or the next frame's update would apply the fade volume again.
	bFadeAudio = false;
	AudioFadeAmount = float(AudioFadeEnd);
	StopAudioFade();
}

void AMyPlayerCameraManager::ApplyAudioFade()
{
	if (!GEngine)
	{
		return;
	}
	if (FAudioDevice* Device = FAudioDevice::FindForWorld(GetWorld()))
	{
		Device->SetTransientPrimaryVolume(1.f - AudioFadeAmount);
	}
}

// ---- Camera shakes ----

UCameraShakeBase* AMyPlayerCameraManager::StartCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, float Scale, ECameraShakePlaySpace PlaySpace, FRotator UserPlaySpaceRot)
{
	float Multiplier = 1.f;
	if (CachedUserSettings && CachedUserSettings->GetLessCameraShake())
	{
		// Matches the exact class, so a subclass of a listed shake gets the default. With a
		// default of 0.1, a shake started at scale 2 plays at 0.2.
		const float* Specific = SpecificShakeReductionMultiplier.Find(ShakeClass);
		Multiplier = Specific ? *Specific : DefaultShakeReductionMultiplier;
	}
	return Super::StartCameraShake(ShakeClass, Scale * Multiplier, PlaySpace, UserPlaySpaceRot);
}
