/*
 * Picks a volume and a pitch, each fixed or random, and hands them with the sound's other settings
 * to the engine's play call.
 */
#include "Core/Settings/SoundFXSettings.h"

#include "Kismet/GameplayStatics.h"
#include "Sound/SoundAttenuation.h"
#include "Sound/SoundBase.h"
#include "Sound/SoundConcurrency.h"

namespace SoundFXSettingsPrivate
{
float Pick(bool bRandomize, const FVector2D& Range, float Fixed)
{
	// A range of 0.8 to 1.2 with a draw of 0.5 gives 1.0; without randomising, the range is
	// ignored and no random number is drawn.
	return bRandomize ? float(FMath::Lerp(Range.X, Range.Y, double(FMath::FRand()))) : Fixed;
}
}

void FSoundFXSettings::PlayAtLocation(const UObject* WorldContextObject, const FVector& Location, const FRotator& Rotation, const AActor* OwningActor) const
{
	using namespace SoundFXSettingsPrivate;
	const float Volume = Pick(bRandomizeVolumeMultiplier, VolumeMultiplierRange, VolumeMultiplier);
	const float Pitch = Pick(bRandomizePitchMultiplier, PitchMultiplierRange, PitchMultiplier);
	UGameplayStatics::PlaySoundAtLocation(WorldContextObject, Sound, Location, Rotation, Volume, Pitch, StartTime,
		AttenuationSettings, Concurrency, OwningActor);
}
