#pragma once

// USoundEffectSourcePresetChain: an ordered chain of source effects (a radio filter, say) a sound
// plays through. Only its state is kept: the headless audio device mixes nothing.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "SoundEffectSourcePresetChain.generated.h"

USTRUCT(BlueprintType)
struct FSourceEffectChainEntry
{
	GENERATED_BODY()

	// The effect preset's asset name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	FName Preset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bBypass = false;
};

UCLASS(BlueprintType)
class USoundEffectSourcePresetChain : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TArray<FSourceEffectChainEntry> Chain;

	// The effects keep ringing after the sound ends.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bPlayEffectChainTails = true;
};
