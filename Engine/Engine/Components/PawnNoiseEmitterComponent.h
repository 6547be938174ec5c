#pragma once

// UPawnNoiseEmitterComponent: remembers the last noise a pawn made itself (local) and the last one
// made for it by something else (remote), so pawn sensing can hear them on its next pass.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PawnNoiseEmitterComponent.generated.h"

UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent))
class UPawnNoiseEmitterComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPawnNoiseEmitterComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A noise of NoiseMaker: local when the maker is the owner or something it owns, else remote.
	// It replaces the kept noise of its kind when at least as loud, or when that one is older than
	// NoiseLifetime. Silent noises and a missing maker are ignored.
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void MakeNoise(AActor* NoiseMaker, float Loudness, const FVector& NoiseLocation);

	float GetLastNoiseVolume(bool bSourceWithinNoiseEmitter) const { return bSourceWithinNoiseEmitter ? LastLocalNoiseVolume : LastRemoteNoiseVolume; }
	// World time of the last kept noise of that kind (0 before any).
	float GetLastNoiseTime(bool bSourceWithinNoiseEmitter) const { return bSourceWithinNoiseEmitter ? LastLocalNoiseTime : LastRemoteNoiseTime; }

	// Where the last remote noise was made.
	FVector LastRemoteNoisePosition = FVector::ZeroVector;

	// How long a kept noise holds off quieter ones (seconds).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Noise Settings")
	float NoiseLifetime = 1.f;

protected:
	float LastLocalNoiseVolume = 0.f;
	float LastLocalNoiseTime = 0.f;
	float LastRemoteNoiseVolume = 0.f;
	float LastRemoteNoiseTime = 0.f;
};
