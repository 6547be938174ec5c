#pragma once

// FDialogueTimeline: one spoken sequence of a dialogue: subtitles, voice and body-animation
// tracks, head animations, custom events, camera shots and look-at events, each event a record
// that plays itself on the dialogue player. A new timeline already holds one default text event
// and one empty track of each kind.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueTimeline.generated.h"

class UALSAnimationPreset;
class UAnimMontage;
class UAnimSequence;
class UDialoguePlayerComponent;
class UHeadAnimInstance;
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

	virtual ETimelineEventType::Type GetType() const { return ETimelineEventType::VE_None; }
	// Plays the event's start (bStart) or end on Player; LineID is the track index of voice and
	// body-animation events, TimeOffset the seconds of the event already gone.
	virtual void Execute(UDialoguePlayerComponent* /*Player*/, bool /*bStart*/, int32 /*LineID*/, float /*TimeOffset*/) {}
	virtual ~FDialogueTimelineEvent() = default;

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
	void Execute(UDialoguePlayerComponent* Player, bool bStart, int32 LineID, float TimeOffset) override;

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
	void Execute(UDialoguePlayerComponent* Player, bool bStart, int32 LineID, float TimeOffset) override;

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
	void Execute(UDialoguePlayerComponent* Player, bool bStart, int32 LineID, float TimeOffset) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UAnimMontage> Montage;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UAnimSequence> AnimSequence;

	// With AnimSequence: the layered play's body-part preset on a character.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TSubclassOf<UALSAnimationPreset> AnimationPresetClass;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bStopAnimOnEventEnd = true;
};

// One head (face) animation.
USTRUCT(BlueprintType)
struct FDialogueTimelineHeadAnimEvent : public FDialogueTimelineEvent
{
	GENERATED_BODY()

	ETimelineEventType::Type GetType() const override { return ETimelineEventType::VE_AnimHead; }
	void Execute(UDialoguePlayerComponent* Player, bool bStart, int32 LineID, float TimeOffset) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UAnimMontage> Montage;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FName ArticyDFR_Id;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bStopAnimOnEventEnd = true;

	// The head's anim instance while the montage plays, so its end can let it blink again.
	TWeakObjectPtr<UHeadAnimInstance> HeadAnimInstance;
};

// A named moment the dialogue player announces (OnEventFired).
USTRUCT(BlueprintType)
struct FDialogueTimelineCustomEvent : public FDialogueTimelineEvent
{
	GENERATED_BODY()

	ETimelineEventType::Type GetType() const override { return ETimelineEventType::VE_Event; }
	void Execute(UDialoguePlayerComponent* Player, bool bStart, int32 LineID, float TimeOffset) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FName EventName;
};

// One camera shot; the staged scene picks the camera.
USTRUCT(BlueprintType)
struct FDialogueTimelineCameraEvent : public FDialogueTimelineEvent
{
	GENERATED_BODY()

	ETimelineEventType::Type GetType() const override { return ETimelineEventType::VE_Camera; }
	void Execute(UDialoguePlayerComponent* Player, bool bStart, int32 LineID, float TimeOffset) override;

	// The shot's index within its sequence (a generated shot carries its line's index).
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 SpeakerDialogueID = -1;

	// The scene camera chosen for an edited shot; -1 for none.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 CameraIDSelected = -1;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TSet<int32> CameraIDToUse;

	// An edited shot uses its own cameras; otherwise the scene picks among the speaker's.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bIsManuallyEdited = true;
};

// Points (or stops) a speaker's dialogue look-at.
USTRUCT(BlueprintType)
struct FDialogueTimelineLookAtEvent : public FDialogueTimelineEvent
{
	GENERATED_BODY()

	ETimelineEventType::Type GetType() const override { return ETimelineEventType::VE_LookAt; }
	void Execute(UDialoguePlayerComponent* Player, bool bStart, int32 LineID, float TimeOffset) override;

	// The character id of the look target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 SpeakerDialogueIDToLookAt = -1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bIsLookAtStopEvent = false;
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

// One start or end of an event on the sequence's time axis.
USTRUCT(BlueprintType)
struct FDialogueTimelineMoment
{
	GENERATED_BODY()

	UPROPERTY()
	TEnumAsByte<ETimelineEventType::Type> Type = ETimelineEventType::VE_None;

	// The track of voice and body-animation events; 0 for the others.
	UPROPERTY()
	int32 LineID = 0;

	UPROPERTY()
	float Time = 0.f;

	// The event's index in its list or track.
	UPROPERTY()
	int32 ID = 0;

	UPROPERTY()
	bool bIsEnd = false;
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

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineCustomEvent> CustomEvents;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineCameraEvent> CameraEvents;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimelineLookAtEvent> LookAtEvents;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	EDialogueSkipMethod DialogueSkipMethod = EDialogueSkipMethod::Press;

	// The starts and ends of the events in time order; the dialogue player rebuilds them on its copy.
	UPROPERTY()
	TArray<FDialogueTimelineMoment> Moments;

	// Every event: text, voice track by track, body animation track by track, head, custom,
	// camera, look-at.
	TArray<FDialogueTimelineEvent*> GetAllEvents();

	// Set only on a copy handed over when the sequence could not be played; never stored.
	bool bNotFound = false;
};
