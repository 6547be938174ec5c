#include "Core/MyPlayerCameraManager.h"

#include "Math/UnrealMathUtility.h"

AMyPlayerCameraManager::AMyPlayerCameraManager()
{
}

void AMyPlayerCameraManager::FadeOutAudio(float ToVolume, float FromVolume, float Duration)
{
	AudioFadeFrom = FMath::Clamp(1.f - FromVolume, 0.f, 1.f);
	AudioFadeTo = FMath::Clamp(1.f - ToVolume, 0.f, 1.f);
	AudioFadeDuration = FMath::Max(Duration, 0.f);
	AudioFadeElapsed = 0.f;
	bFadingOutAudio = true;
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
