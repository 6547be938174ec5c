#pragma once

// UDialogueVoice: who speaks a line of dialogue; the dialogue reads the speaker's voice asset.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "DialogueVoice.generated.h"

UCLASS(BlueprintType)
class UDialogueVoice : public UObject
{
	GENERATED_BODY()

public:
	UDialogueVoice(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
