/*
 * Sorts each noise into a local or a remote record and lets it replace the kept one if it is loud
 * or late enough. The two records do not affect each other.
 */
#include "Components/PawnNoiseEmitterComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

UPawnNoiseEmitterComponent::UPawnNoiseEmitterComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPawnNoiseEmitterComponent::MakeNoise(AActor* NoiseMaker, float Loudness, const FVector& NoiseLocation)
{
	const UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (NoiseMaker == nullptr || Loudness <= 0.f || World == nullptr)
	{
		return;
	}
	const float Now = float(World->GetTimeSeconds());
	const bool bLocal = Owner != nullptr && (NoiseMaker == Owner || NoiseMaker->IsOwnedBy(Owner));
	if (bLocal)
	{
		// With a lifetime of 1, after a noise of 1.0 at time 10 a noise of 0.5 is dropped at 10.8
		// but kept at 11.2.
		if (Loudness >= LastLocalNoiseVolume || Now - LastLocalNoiseTime > NoiseLifetime)
		{
			LastLocalNoiseVolume = Loudness;
			LastLocalNoiseTime = Now;
		}
		return;
	}
	if (Loudness >= LastRemoteNoiseVolume || Now - LastRemoteNoiseTime > NoiseLifetime)
	{
		LastRemoteNoiseVolume = Loudness;
		LastRemoteNoiseTime = Now;
		LastRemoteNoisePosition = NoiseLocation;
	}
}
