#pragma once

// USoundMix: adjustments to sound classes (volume, pitch) that apply while the mix is active on
// an audio device (the base mix, or pushed as a modifier), faded in and out over its fade times.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SoundMix.generated.h"

class USoundClass;

USTRUCT(BlueprintType)
struct FSoundClassAdjuster
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SoundClassAdjuster")
	TObjectPtr<USoundClass> SoundClassObject;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SoundClassAdjuster")
	float VolumeAdjuster = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SoundClassAdjuster")
	float PitchAdjuster = 1.0f;

	// The adjustment also reaches the class's descendants.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SoundClassAdjuster")
	bool bApplyToChildren = false;
};

// Equaliser bands of a mix (kept for whoever reads them; nothing is filtered headless).
USTRUCT(BlueprintType)
struct FAudioEQEffect
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float FrequencyCenter0 = 600.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float Gain0 = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float Bandwidth0 = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float FrequencyCenter1 = 1000.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float Gain1 = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float Bandwidth1 = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float FrequencyCenter2 = 2000.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float Gain2 = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float Bandwidth2 = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float FrequencyCenter3 = 10000.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float Gain3 = 1.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EQ")
	float Bandwidth3 = 1.0f;
};

UCLASS(BlueprintType)
class USoundMix : public UObject
{
	GENERATED_BODY()

public:
	USoundMix(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SoundClasses")
	TArray<FSoundClassAdjuster> SoundClassEffects;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "EQ")
	bool bApplyEQ = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "EQ")
	float EQPriority = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "EQ")
	FAudioEQEffect EQSettings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SoundMix")
	float InitialDelay = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SoundMix")
	float FadeInTime = 0.2f;

	// Seconds the mix stays at full strength before it fades out by itself; negative: until popped.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SoundMix")
	float Duration = -1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SoundMix")
	float FadeOutTime = 0.2f;
};
