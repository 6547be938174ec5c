#pragma once

// FDialogueAdditionalSpeaker: a speaker of a sequence besides the main one, with the name and
// colour its subtitles show.

#include "CoreMinimal.h"
#include "Dialogue/DialogueTimeline.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueAdditionalSpeaker.generated.h"

class AActor;

USTRUCT(BlueprintType)
struct FDialogueAdditionalSpeaker
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TWeakObjectPtr<AActor> ActorReference;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 AdditionalActorId = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TEnumAsByte<EDialogueSpeaker::Type> SpeakerType = EDialogueSpeaker::VE_NotDefined;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FText SpeakerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FLinearColor SpeakerColor = FLinearColor::White;
};
