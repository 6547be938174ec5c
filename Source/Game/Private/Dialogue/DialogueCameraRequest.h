#pragma once

// FDialogueCameraRequest: a shot the dialogue player asks a staged scene for.

#include "CoreMinimal.h"
#include "Dialogue/DialogueTimeline.h"

#include "DialogueCameraRequest.generated.h"

USTRUCT(BlueprintType)
struct FDialogueCameraRequest
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	TEnumAsByte<EDialogueSpeaker::Type> Speaker = EDialogueSpeaker::VE_Previous;

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	int32 SpeakerID = -1;

	// The shot's index within the sequence.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	int32 SpeakerDialogueID = -1;

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	int32 CameraIDSelected = -1;

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	TSet<int32> CameraIDToUse;

	// The scene picks among the speaker's cameras.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	bool bAutomatic = false;
};
