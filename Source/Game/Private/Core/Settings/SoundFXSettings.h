#pragma once

// FSoundFXSettings: a sound played at a point, with a fixed or random volume and pitch.

#include "CoreMinimal.h"
#include "Math/Vector2D.h"

#include "SoundFXSettings.generated.h"

class AActor;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;
class UObject;

USTRUCT(BlueprintType)
struct FSoundFXSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TObjectPtr<USoundBase> Sound = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	bool bRandomizeVolumeMultiplier = false;

	// Min, max.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FVector2D VolumeMultiplierRange = FVector2D(0.0, 1.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	float VolumeMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	bool bRandomizePitchMultiplier = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	FVector2D PitchMultiplierRange = FVector2D(0.0, 1.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	float PitchMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	float StartTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TObjectPtr<USoundAttenuation> AttenuationSettings = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TObjectPtr<USoundConcurrency> Concurrency = nullptr;

	// Plays at the point: the volume, then the pitch, each drawn with FMath::FRand when randomised.
	void PlayAtLocation(const UObject* WorldContextObject, const FVector& Location, const FRotator& Rotation, const AActor* OwningActor) const;
};
