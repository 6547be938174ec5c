#pragma once

// FVoiceGeneratorVoiceSelection: which generated voice speaks for a character. Voices are generated
// offline by the voice-generator tool; the game only stores the choice in its tables.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "VoiceGeneratorVoiceSelection.generated.h"

USTRUCT(BlueprintType)
struct FVoiceGeneratorVoiceSelection
{
	GENERATED_BODY()

	// The tool's id of the voice; empty: none chosen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VoiceGenerator")
	FString VoiceId;

	// The voice's display name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VoiceGenerator")
	FString VoiceName;

	bool IsSet() const { return !VoiceId.IsEmpty(); }

	bool operator==(const FVoiceGeneratorVoiceSelection& Other) const { return VoiceId == Other.VoiceId && VoiceName == Other.VoiceName; }
};
