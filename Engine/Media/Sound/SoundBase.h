#pragma once

// USoundBase: anything that can be played: a wave or a cue. It knows how long it plays, which
// sound class it belongs to, how it attenuates and which concurrency groups limit it.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SoundBase.generated.h"

class USoundAttenuation;
class USoundClass;
class USoundConcurrency;

// A sound that loops reports this as its duration.
#define INDEFINITELY_LOOPING_DURATION 10000.0f

UCLASS(Abstract, BlueprintType)
class USoundBase : public UObject
{
	GENERATED_BODY()

public:
	USoundBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Seconds it plays for; INDEFINITELY_LOOPING_DURATION when it loops.
	virtual float GetDuration() const;
	virtual bool IsLooping() const;
	// The sound's own volume and pitch, applied on top of the component's multipliers.
	virtual float GetVolumeMultiplier() const { return 1.0f; }
	virtual float GetPitchMultiplier() const { return 1.0f; }
	USoundClass* GetSoundClass() const { return SoundClassObject; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sound")
	TObjectPtr<USoundClass> SoundClassObject;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Attenuation")
	TObjectPtr<USoundAttenuation> AttenuationSettings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Concurrency")
	TSet<USoundConcurrency*> ConcurrencySet;

	// Higher priorities win when a concurrency group must stop one of its sounds.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Playback")
	float Priority = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sound")
	float Duration = 0.0f;
};
