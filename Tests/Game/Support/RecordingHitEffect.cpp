/*
 * Plays the base effect first and then records the count, the viewport flag and the actor's
 * transform, so the record shows the state after that play.
 */
#include "RecordingHitEffect.h"

ARecordingHitEffect::ARecordingHitEffect(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ARecordingHitEffect::PlayHitEffect(bool bOutOfViewport)
{
	Super::PlayHitEffect(bOutOfViewport);
	++Plays;
	bLastOutOfViewport = bOutOfViewport;
	PlayedAt = GetActorLocation();
	PlayedFacing = GetActorRotation();
}

ACulledRecordingHitEffect::ACulledRecordingHitEffect(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	OptimizationConfig.bCanBeFullyOptimized = true;
}
