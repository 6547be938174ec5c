#pragma once

// FDialogueSequencePlayback: the sequence the dialogue player is playing and how it was asked to
// play it.

#include "CoreMinimal.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Dialogue/DialogueTimeline.h"
#include "Dialogue/SoundEffectSourcePresetChainType.h"
#include "Math/Color.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueSequencePlayback.generated.h"

class AActor;
class UAudioComponent;

UENUM(BlueprintType)
enum class EDialogueSequencePlayKind : uint8
{
	Spoken = 0,
	Radio = 1,
	// Subtitles only.
	CustomText = 2
};

USTRUCT(BlueprintType)
struct FDialogueSequencePlayback
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	FDialogueTimeline Timeline;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	EDialogueSequencePlayKind Kind = EDialogueSequencePlayKind::Spoken;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	FText SpeakerName;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TWeakObjectPtr<AActor> SpeakerActor;

	// Seconds into the timeline the playback starts at.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float StartTime = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float PlayRate = 1.f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	FLinearColor SpeakerColor = FLinearColor::White;

	// Where the voice plays from; none plays it on the listener.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TWeakObjectPtr<UAudioComponent> SoundSource;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	ESoundEffectSourcePresetChainType EffectChain = ESoundEffectSourcePresetChainType::SEC_None;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	int32 Priority = 0;

	// Cleared for sequences the player must hear out.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bCanSkip = true;

	// Counts playbacks of one player, so a waiting node knows whether its own sequence is over.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	int32 PlaybackId = 0;
};
