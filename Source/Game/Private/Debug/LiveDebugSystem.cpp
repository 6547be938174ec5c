/*
 * Puts red warnings on screen for as long as a content error lasts, testing again on every tick.
 * BeginPlay caches the first player's character, and TickComponent checks its capsule before the
 * sounds, because the sound check ends the tick early when there is no audio device. Each check
 * has its own switch, and neither corrects what it finds.
 */
#include "Debug/LiveDebugSystem.h"

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

ULiveDebugSystem::ULiveDebugSystem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void ULiveDebugSystem::BeginPlay()
{
	Super::BeginPlay();
	// Looked up once; the weak pointer reads null after the character is destroyed, and the
	// capsule check is then skipped.
	PlayerCharacter = UGameplayStatics::GetPlayerCharacter(this, 0);
}

void ULiveDebugSystem::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!GEngine)
	{
		return;
	}
	const ACharacter* Character = PlayerCharacter.Get();
	const UCapsuleComponent* Capsule = Character ? Character->GetCapsuleComponent() : nullptr;
	if (bShowPlayerCapsuleRotationWarning && Capsule)
	{
		const FRotator Rotation = Capsule->GetComponentRotation();
		if (Rotation.Pitch != 0.0 || Rotation.Roll != 0.0)
		{
			// Key -1 adds a line instead of replacing one, and a time of 0 keeps it for a single
			// frame, so the warning vanishes once the rotation is back to 0.
			GEngine->AddOnScreenDebugMessage(-1, 0.f, FColor::Red,
				FString::Printf(TEXT("Player's Capsule Pitch and Roll must be 0! (Pitch: %f, Roll: %f)"), Rotation.Pitch, Rotation.Roll));
		}
	}
	const FAudioDevice* Audio = bShowSoundsWithNoAttenuation ? FAudioDevice::FindForWorld(GetWorld()) : nullptr;
	if (!Audio)
	{
		return;
	}
	for (const UAudioComponent* Component : Audio->GetActiveComponents())
	{
		const USoundBase* Sound = Component ? Component->Sound.Get() : nullptr;
		if (!Sound)
		{
			continue;
		}
		// One source of attenuation is enough: an override on the component, its settings asset or
		// the sound's own.
		const bool bHasAttenuation = Component->bOverrideAttenuation || Component->AttenuationSettings || Sound->AttenuationSettings;
		const bool bSpatialised = Component->bAllowSpatialization && !Component->bIsUISound;
		if (bHasAttenuation || !bSpatialised || SoundClasssesWithNoAttenuationByDesign.Contains(Component->GetSoundClass()))
		{
			continue;
		}
		GEngine->AddOnScreenDebugMessage(-1, 0.f, FColor::Red, FString::Printf(TEXT("This sound has no attenuation: %s"), *Sound->GetName()));
	}
}
