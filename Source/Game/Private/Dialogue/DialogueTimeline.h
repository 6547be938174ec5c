#pragma once

// FDialogueTimeline: one spoken sequence of a dialogue (subtitles, audio and body-animation
// tracks). A new timeline already holds one default text event and one empty track of each kind.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include "DialogueTimeline.generated.h"

class UAnimMontage;
class UAnimSequence;
class USoundBase;

// The slot of a speaker in a conversation.
UENUM(BlueprintType)
namespace EDialogueSpeaker
{
	enum Type : uint8
	{
		VE_Previous = 0,
		VE_Player = 1,
		VE_NPC = 2,
		VE_NPC2 = 3,
		VE_NPC3 = 4,
		VE_NPC4 = 5,
		VE_NPC5 = 6,
		VE_NPC6 = 7,
		VE_NPC7 = 8,
		VE_NPC8 = 9,
		VE_NPC9 = 10,
		VE_NPC10 = 11,
		VE_NotDefined = 12,
		VE_MAX = 13
	};
}

// Which list of a timeline an event is in.
UENUM(BlueprintType)
namespace ETimelineEventType
{
	enum Type : uint8
	{
		VE_None = 0,
		VE_Text = 1,
		VE_Sound = 2,
		VE_Anim = 3,
		VE_AnimHead = 4,
		VE_Event = 5,
		VE_Camera = 6,
		VE_LookAt = 7
	};
}

UENUM(BlueprintType)
enum class EDialogueAudioType : uint8
{
	NotSet = 0,
	FinalSound = 1,
	PlaceholderSound = 2
};

UENUM(BlueprintType)
enum class EDialogueSkipMethod : uint8
{
	Press = 0,
	Hold = 1,
	None = 2
};

// What every timeline event has: its time span and its speaker.
USTRUCT(BlueprintType)
struct FDialogueTimelineEvent
{
	GENERATED_BODY()

	virtual ~FDialogueTimelineEvent() = default;
	virtual ETimelineEventType::Type GetType() const { return ETimelineEventType::VE_None; }

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	float TimeStart = 0.f;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	float TimeEnd = 0.f;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 SpeakerID = -1;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TEnumAsByte<EDialogueSpeaker::Type> Speaker = EDialogueSpeaker::VE_Previous;
};

// One subtitle line.
USTRUCT(BlueprintType)
struct FDialogueTimelineTextEvent : public FDialogueTimelineEvent
{
	GENERATED_BODY()

	ETimelineEventType::Type GetType() const override { return ETimelineEventType::VE_Text; }

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FText Text;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue")
	FName ArticyDFR_Id;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 AdditionalActorID = -1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bSayAsRadioOverride = false;
};

// One voice line.
USTRUCT(BlueprintType)
struct FDialogueTimelineAudioEvent : public FDialogueTimelineEvent
{
	GENERATED_BODY()

	ETimelineEventType::Type GetType() const override { return ETimelineEventType::VE_Sound; }

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<USoundBase> Sound;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FName ArticyDFR_Id;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 AdditionalActorID = 0;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dialogue")
	EDialogueAudioType DialogueAudioType = EDialogueAudioType::NotSet;
};

// One body animation.
USTRUCT(BlueprintType)
struct FDialogueTimelineAnimEvent : public FDialogueTimelineEvent
{
	GENERATED_BODY()

	ETimelineEventType::Type GetType() const override { return ETimelineEventType::VE_Anim; }

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UAnimMontage> Montage;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UAnimSequence> AnimSequence;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bStopAnimOnEventEnd = true;
};

// One head (face) animation.
USTRUCT(BlueprintType)
struct FDialogueTimelineHeadAnimEvent : public FDialogueTimelineEvent
{
	GENERATED_BODY()

	ETimelineEventType::Type GetType() const override { return ETimelineEventType::VE_AnimHead; }

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UAnimMontage> Montage;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FName ArticyDFR_Id;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bStopAnimOnEventEnd = true;
};

// A track of voice lines.
USTRUCT(BlueprintType)
struct FDialogueTimelineAudioEventArray
{
	GENERATED_BODY()

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineAudioEvent> Timeline;
};

// A track of body animations.
USTRUCT(BlueprintType)
struct FDialogueTimelineAnimEventArray
{
	GENERATED_BODY()

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineAnimEvent> Timeline;
};

USTRUCT(BlueprintType)
struct FDialogueTimeline
{
	GENERATED_BODY()

	FDialogueTimeline();

	// The timeline used when a chosen dialogue option has none of its own: built once, shared by
	// the process.
	static const FDialogueTimeline& GetDefaultTimeline();

	// Seconds.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	float Length = 0.f;

	// The sequence's key in its dialogue data.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FName FriendlyName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineTextEvent> TextEvents;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineAudioEventArray> AudioEvents;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineAnimEventArray> AnimEvents;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineHeadAnimEvent> AnimFaceEvents;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	EDialogueSkipMethod DialogueSkipMethod = EDialogueSkipMethod::Press;

	// Set only on a copy handed over when the sequence could not be played; never stored.
	bool bNotFound = false;
};
