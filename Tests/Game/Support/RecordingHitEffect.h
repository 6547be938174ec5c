#pragma once

// Hit effects that record how they were played: the effect pool's gate and the explosions spawn
// them.

#include "CoreMinimal.h"
#include "Interaction/Effects/HitEffect.h"

#include "RecordingHitEffect.generated.h"

// Records each play; the pool places it before it plays.
UCLASS()
class ARecordingHitEffect : public AHitEffect
{
	GENERATED_BODY()

public:
	ARecordingHitEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PlayHitEffect(bool bOutOfViewport) override;

	int32 Plays = 0;
	bool bLastOutOfViewport = false;
	FVector PlayedAt = FVector::ZeroVector;
	FRotator PlayedFacing = FRotator::ZeroRotator;
};

// A hit effect that is not worth showing at all where the gate culls it.
UCLASS()
class ACulledRecordingHitEffect : public ARecordingHitEffect
{
	GENERATED_BODY()

public:
	ACulledRecordingHitEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
