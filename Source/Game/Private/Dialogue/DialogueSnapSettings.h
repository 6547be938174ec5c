#pragma once

// FDialogueSnapSettings: whether a speaker is put on its scene place when a staged dialogue
// starts, and put back when it ends.

#include "CoreMinimal.h"

#include "DialogueSnapSettings.generated.h"

UENUM(BlueprintType)
enum class EDialogueSpeakerSnapStyle : uint8
{
	SnapSpeaker = 0,
	DontSnapSpeaker = 1
};

USTRUCT(BlueprintType)
struct FDialogueSnapSettings
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue")
	EDialogueSpeakerSnapStyle DialogStartStyle = EDialogueSpeakerSnapStyle::SnapSpeaker;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue")
	EDialogueSpeakerSnapStyle DialogEndStyle = EDialogueSpeakerSnapStyle::DontSnapSpeaker;
};
