#pragma once

// FDialogueAdditionalSpeaker: a speaker of a sequence besides the main one, with the name and
// colour its subtitles show.

#include "CoreMinimal.h"
#include "Dialogue/DialogueTimeline.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueAdditionalSpeaker.generated.h"

class AActor;
class UTexture2D;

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

	// Filled by the dialogue player for radio lines.
	FText Rank;
	TSoftObjectPtr<UTexture2D> RadioImage;
};
