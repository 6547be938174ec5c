/*
 * Holds the editor's copy of one timeline event and links the block to the panel it sits in. Each
 * Init method stores its record through the matching setter, and FinishInit then settles the kind
 * and copies the speaker names from the nearest timeline panel above. GetEventData hands out the
 * address of the record that matches the kind, so callers work on the block's own copy and not on
 * the struct that was passed in.
 */
#include "Dialogue/Editor/TimelineBlockWidgetBase.h"

#include "Blueprint/WidgetTree.h"
#include "Components/PanelWidget.h"
#include "Components/TextBlock.h"
#include "Dialogue/Editor/TimelineWidgetBase.h"

namespace TimelineBlockPrivate
{
	// The next widget up: the parent panel, or from a tree's root to the widget owning the tree.
	UWidget* Up(UWidget* Widget)
	{
		// GetParent is null at the root of a widget tree, so climbing by parents alone would stop
		// at the edge of each user widget. The outer chain bridges that gap, from the root to its
		// tree and on to the owning widget.
		if (UPanelWidget* Parent = Widget->GetParent())
		{
			return Parent;
		}
		UWidgetTree* Tree = Cast<UWidgetTree>(Widget->GetOuter());
		return Tree ? Cast<UWidget>(Tree->GetOuter()) : nullptr;
	}
}

void UTimelineBlockWidgetBase::FinishInit(ETimelineEventType::Type Type)
{
	// A block set up as text and later given InitAudioEventData keeps VE_Text: AudioEvent is
	// filled, but GetEventData still returns TextEvent.
	if (EventType == ETimelineEventType::VE_None)
	{
		EventType = Type;
	}
	bWasInitialized = true;
	UWidget* Current = this;
	// The climb ends at the first panel, at the top of the chain or after 30 steps. The names are
	// copied, so later changes in the panel reach the block only through another init.
	for (int32 Step = 0; Step < 30 && Current; ++Step)
	{
		Current = TimelineBlockPrivate::Up(Current);
		if (const UTimelineWidgetBase* Panel = Cast<UTimelineWidgetBase>(Current))
		{
			SpeakerNames = Panel->GetSpeakerNames();
			return;
		}
	}
}

void UTimelineBlockWidgetBase::InitTextEventData(FDialogueTimelineTextEvent& NewEventData)
{
	SetTextEventData(NewEventData);
	FinishInit(ETimelineEventType::VE_Text);
}

void UTimelineBlockWidgetBase::InitAudioEventData(FDialogueTimelineAudioEvent& NewEventData)
{
	SetAudioEventData(NewEventData);
	FinishInit(ETimelineEventType::VE_Sound);
}

void UTimelineBlockWidgetBase::InitAnimationEventData(FDialogueTimelineAnimEvent& NewEventData)
{
	SetAnimationEventData(NewEventData);
	FinishInit(ETimelineEventType::VE_Anim);
}

void UTimelineBlockWidgetBase::InitFaceAnimationEventData(FDialogueTimelineHeadAnimEvent& NewEventData)
{
	SetFaceAnimationEventData(NewEventData);
	FinishInit(ETimelineEventType::VE_AnimHead);
}

void UTimelineBlockWidgetBase::InitCustomEventData(FDialogueTimelineCustomEvent& NewEventData)
{
	SetCustomEventData(NewEventData);
	FinishInit(ETimelineEventType::VE_Event);
}

void UTimelineBlockWidgetBase::InitCameraEventData(FDialogueTimelineCameraEvent& NewEventData)
{
	SetCameraEventData(NewEventData);
	FinishInit(ETimelineEventType::VE_Camera);
}

void UTimelineBlockWidgetBase::InitLookAtEventData(FDialogueTimelineLookAtEvent& NewEventData)
{
	SetLookAtEventData(NewEventData);
	FinishInit(ETimelineEventType::VE_LookAt);
}

FString UTimelineBlockWidgetBase::NameOf(int32 Id) const
{
	const FString* Name = SpeakerNames.Find(Id);
	return Name ? *Name : FString(TEXT("None"));
}

void UTimelineBlockWidgetBase::SetLookAtEventData(FDialogueTimelineLookAtEvent& NewEventData)
{
	LookAtEvent = NewEventData;
	// The text widget is an optional binding; without it only the record is stored. For a speaker
	// named Mia a stop event reads "Reset Mia look at".
	if (TextBlock_EventTooltip)
	{
		const FString Tooltip = NewEventData.bIsLookAtStopEvent
			? TEXT("Reset ") + NameOf(NewEventData.SpeakerID) + TEXT(" look at")
			: NameOf(NewEventData.SpeakerID) + TEXT(" look at ") + NameOf(NewEventData.SpeakerDialogueIDToLookAt);
		TextBlock_EventTooltip->SetText(FText::FromString(Tooltip));
	}
}

// The pointer refers to a member of this widget and is valid only while the block lives. Callers
// downcast it by GetEventType, so each case must return the record type that belongs to its kind.
FDialogueTimelineEvent* UTimelineBlockWidgetBase::GetEventData()
{
	switch (EventType)
	{
	case ETimelineEventType::VE_Text: return &TextEvent;
	case ETimelineEventType::VE_Sound: return &AudioEvent;
	case ETimelineEventType::VE_Anim: return &AnimEvent;
	case ETimelineEventType::VE_AnimHead: return &HeadAnimEvent;
	case ETimelineEventType::VE_Event: return &CustomEvent;
	case ETimelineEventType::VE_Camera: return &CameraEvent;
	case ETimelineEventType::VE_LookAt: return &LookAtEvent;
	default: return nullptr;
	}
}
