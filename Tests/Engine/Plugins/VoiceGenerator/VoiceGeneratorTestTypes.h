#pragma once

// A table row that stores a voice choice, and a dialogue-like object the voice tool can read.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VoiceGeneratorTextSource.h"
#include "VoiceGeneratorVoiceSelection.h"

#include "VoiceGeneratorTestTypes.generated.h"

USTRUCT()
struct FVoiceTestRow
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FVoiceGeneratorVoiceSelection Speaker;
};

UCLASS()
class UVoiceTestDialogue : public UObject, public IVoiceGeneratorTextSource
{
	GENERATED_BODY()
};
