/*
 * Adds an audio fade and timed field-of-view changes to the engine's camera manager, and removes
 * motion blur while paused. FadeOutAudio and ModifyFOV only set up a change, except where it is
 * immediate; the per-frame UpdateCamera and DoUpdateCamera then move it on. The field of view is
 * written to the view target's camera components, from which the engine's own update takes its
 * view.
 */
#include "Core/MyPlayerCameraManager.h"

#include "AudioDevice.h"
#include "Camera/CameraComponent.h"
#include "Core/MyGameUserSettings.h"
#include "Kismet/GameplayStatics.h"
#include "GameFramework/PlayerController.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Math/UnrealMathUtility.h"

AMyPlayerCameraManager::AMyPlayerCameraManager()
{
}

void AMyPlayerCameraManager::FadeOutAudio(float ToVolume, float FromVolume, float Duration)
{
	// The fade is kept as attenuation, one minus volume. Fading from volume 1 to 0.2 over 2
	// seconds runs the amount from 0 to 0.8; after 1 second it is 0.4, which ApplyAudioFade turns
	// into volume 0.6.
	AudioFadeFrom = FMath::Clamp(1.f - FromVolume, 0.f, 1.f);
	AudioFadeTo = FMath::Clamp(1.f - ToVolume, 0.f, 1.f);
	AudioFadeDuration = FMath::Max(Duration, 0.f);
	AudioFadeElapsed = 0.f;
	bFadingOutAudio = true;
	// A zero duration jumps to the target here, as UpdateCamera skips it to avoid dividing by
	// zero.
	AudioFadeAmount = AudioFadeDuration > 0.f ? AudioFadeFrom : AudioFadeTo;
}

void AMyPlayerCameraManager::StopFadingOutAudio()
{
	bFadingOutAudio = false;
	AudioFadeAmount = 0.f;
}

void AMyPlayerCameraManager::UpdateCamera(float DeltaTime)
{
	Super::UpdateCamera(DeltaTime);

	// The audio fade holds at its target once reached, until stopped.
	if (bFadingOutAudio && AudioFadeDuration > 0.f && AudioFadeElapsed < AudioFadeDuration)
	{
		AudioFadeElapsed = FMath::Min(AudioFadeElapsed + DeltaTime, AudioFadeDuration);
		AudioFadeAmount = FMath::Lerp(AudioFadeFrom, AudioFadeTo, AudioFadeElapsed / AudioFadeDuration);
	}
}

void AMyPlayerCameraManager::BeginPlay()
{
	Super::BeginPlay();
	CachedUserSettings = GEngine ? Cast<UMyGameUserSettings>(GEngine->GetGameUserSettings()) : nullptr;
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
	// Read after the engine step, so it includes that step's changes and limits.
	LastProcessedViewRotation = OutViewRotation;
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

// ---- Timed field-of-view changes ----

void AMyPlayerCameraManager::ModifyFOV(float TargetFOV, bool bUseCustomInterpolationSpeed, float CustomInterpolationSpeed)
{
	// A blocked request is dropped, not queued; a change already running goes on.
	if (bBlockedFOV)
	{
		return;
	}
	DesiredFOV = TargetFOV;
	FOVCameraComponents.Reset();
	if (const AActor* Target = GetViewTarget())
	{
		TArray<UCameraComponent*> Cameras;
		Target->GetComponents(Cameras);
		for (UCameraComponent* Camera : Cameras)
		{
			FOVCameraComponents.Add(Camera);
		}
	}
	// A custom speed of -1 means no interpolation: the last branch sets the cameras at once.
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
		for (const TWeakObjectPtr<UCameraComponent>& Camera : FOVCameraComponents)
		{
			if (Camera.IsValid())
			{
				Camera->SetFieldOfView(TargetFOV);
			}
		}
	}
}

AMyPlayerCameraManager* AMyPlayerCameraManager::GetMyPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* PC = UGameplayStatics::GetPlayerController(WorldContextObject, PlayerIndex);
	return PC ? Cast<AMyPlayerCameraManager>(PC->PlayerCameraManager) : nullptr;
}

void AMyPlayerCameraManager::DoUpdateCamera(float DeltaTime)
{
	if (bFOVBeingModified)
	{
		// The speed is in degrees per second: from 90 to 60 at speed 60 takes half a second.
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
	// Runs after the cameras are set, so this frame's view already uses the new value.
	Super::DoUpdateCamera(DeltaTime);
}
