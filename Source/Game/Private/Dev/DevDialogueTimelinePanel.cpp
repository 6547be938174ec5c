/*
 * Builds the timeline view from plain widgets and supplies C++ bodies for the functions a
 * blueprint would otherwise implement. NativeOnInitialized registers those bodies and makes sure
 * there is a root, and BuildTracks then fills the root through AddTrack and AddBlocks. Each track
 * keeps its own Intervals and Length, which the registered handlers hand back when the base
 * classes ask for them. A rebuild ends by logging the tracks, found through GetTimelineWidgets.
 */
#include "Dev/DevDialogueTimelinePanel.h"

#include "Blueprint/WidgetTree.h"
#include "Components/VerticalBox.h"
#include "Dev/DevDialogueEditorGameMode.h"
#include "Dialogue/Editor/TimelineBlockWidgetBase.h"

namespace DevDialogueTimelinePanelPrivate
{
	// Finds a parameter by name in the raw Parms block of a call and returns a reference into that
	// block, so writing to "ReturnValue" sets the result. Both lookups are dereferenced at once:
	// the names must match the declared function, and T must match the property's type.
	template<typename T>
	T& Param(UObject* Context, const TCHAR* Function, const TCHAR* Name, void* Parms)
	{
		return *Context->FindFunction(Function)->FindPropertyByName(Name)->ContainerPtrToValuePtr<T>(Parms);
	}

	// Init is a pointer to the block method that takes this event type, which lets one template
	// serve all the event lists. It receives the array's own element, not a copy.
	template<typename TEvent, typename TInit>
	void AddBlocks(UUserWidget* Owner, USingleTimelineWidgetBase* Track, TArray<TEvent>& Events, TInit Init)
	{
		for (TEvent& Event : Events)
		{
			UTimelineBlockWidgetBase* Block = CreateWidget<UTimelineBlockWidgetBase>(Owner, UTimelineBlockWidgetBase::StaticClass());
			(Block->*Init)(Event);
			Track->AddEventBlock(Block);
			// Intervals gets one entry per event in block order, X the start and Y the end: an
			// event from 1.5 to 3 s is stored as (1.5, 3).
			if (UDevDialogueTimelineTrack* DevTrack = Cast<UDevDialogueTimelineTrack>(Track))
			{
				DevTrack->Intervals.Add(FVector2D(Event.TimeStart, Event.TimeEnd));
			}
		}
	}
}

void UDevDialogueTimelinePanel::RegisterHandlers(UClass* PanelClass)
{
	using namespace DevDialogueTimelinePanelPrivate;
	// Done is shared by all panels, so a second panel of the same class returns here. A subclass
	// is a different UClass and gets its own registration.
	static TSet<UClass*> Done;
	if (!PanelClass || Done.Contains(PanelClass))
	{
		return;
	}
	Done.Add(PanelClass);
	PanelClass->SetFunctionHandler(TEXT("GetTimelineWidgets"), [](UObject* Context, void* Parms) {
		TArray<USingleTimelineWidgetBase*> Tracks;
		// Tracks are gathered from the widget tree at each call, so no separate list has to be
		// kept in step with BuildTracks.
		CastChecked<UUserWidget>(Context)->WidgetTree->ForEachWidget([&Tracks](UWidget* Widget) {
			if (USingleTimelineWidgetBase* Track = Cast<USingleTimelineWidgetBase>(Widget))
			{
				Tracks.Add(Track);
			}
		});
		Param<TArray<USingleTimelineWidgetBase*>>(Context, TEXT("GetTimelineWidgets"), TEXT("ReturnValue"), Parms) = Tracks;
	});
	PanelClass->SetFunctionHandler(TEXT("UpdateCameraEventData"), [](UObject* Context, void* Parms) {
		const FDialogueTimelineCameraEvent& Event = Param<FDialogueTimelineCameraEvent>(Context, TEXT("UpdateCameraEventData"), TEXT("NewEventData"), Parms);
		UE_LOG(LogDevDialogueEditor, Display, TEXT("Camera shot %d redrawn: %d cameras, picked %d"), Param<int32>(Context, TEXT("UpdateCameraEventData"), TEXT("EventArrayIndex"), Parms),
			Event.CameraIDToUse.Num(), Event.CameraIDSelected);
	});
	// These handlers go on the track class, not on PanelClass, so each new panel class sets the
	// same three again.
	UClass* TrackClass = UDevDialogueTimelineTrack::StaticClass();
	TrackClass->SetFunctionHandler(TEXT("GetEventsSpaceArray"), [](UObject* Context, void* Parms) {
		Param<TArray<FVector2D>>(Context, TEXT("GetEventsSpaceArray"), TEXT("ReturnValue"), Parms) = CastChecked<UDevDialogueTimelineTrack>(Context)->Intervals;
	});
	TrackClass->SetFunctionHandler(TEXT("GetSubID"), [](UObject* Context, void* Parms) {
		Param<int32>(Context, TEXT("GetSubID"), TEXT("ReturnValue"), Parms) = CastChecked<USingleTimelineWidgetBase>(Context)->GetTimelineID();
	});
	TrackClass->SetFunctionHandler(TEXT("GetTimelineLength"), [](UObject* Context, void* Parms) {
		Param<float>(Context, TEXT("GetTimelineLength"), TEXT("ReturnValue"), Parms) = CastChecked<UDevDialogueTimelineTrack>(Context)->Length;
	});
}

void UDevDialogueTimelinePanel::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	RegisterHandlers(GetClass());
	// A root that already exists is kept; the vertical box is made only for a panel without one.
	if (!WidgetTree->RootWidget)
	{
		WidgetTree->RootWidget = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Tracks"));
	}
}

// Relies on the root being a UPanelWidget, which BuildTracks checks first. AddChild comes last, so
// the track enters the tree with its type, id, length and name already set.
UDevDialogueTimelineTrack* UDevDialogueTimelinePanel::AddTrack(ETimelineType Type, int32 Id, float Length)
{
	UDevDialogueTimelineTrack* Track = CreateWidget<UDevDialogueTimelineTrack>(this, UDevDialogueTimelineTrack::StaticClass());
	Track->TimelineType = Type;
	Track->SetTimelineID(Id);
	Track->Length = Length;
	Track->CreateTimelineName();
	Cast<UPanelWidget>(WidgetTree->RootWidget)->AddChild(Track);
	return Track;
}

void UDevDialogueTimelinePanel::BuildTracks(FDialogueTimeline& Timeline)
{
	using namespace DevDialogueTimelinePanelPrivate;
	UPanelWidget* Root = Cast<UPanelWidget>(WidgetTree->RootWidget);
	if (!Root)
	{
		return;
	}
	// Old tracks go before new ones are added, and their Intervals go with them; otherwise a
	// second call would show both timelines.
	Root->ClearChildren();
	const float Length = Timeline.Length;
	AddBlocks(this, AddTrack(ETimelineType::Text, 0, Length), Timeline.TextEvents, &UTimelineBlockWidgetBase::InitTextEventData);
	// Audio and animation hold a list of lists, so each inner list gets its own track with its
	// index as id. Two audio lists and one animation list give eight tracks: those three and the
	// five single ones, which appear even when their list is empty.
	for (int32 Index = 0; Index < Timeline.AudioEvents.Num(); ++Index)
	{
		AddBlocks(this, AddTrack(ETimelineType::Sound, Index, Length), Timeline.AudioEvents[Index].Timeline, &UTimelineBlockWidgetBase::InitAudioEventData);
	}
	for (int32 Index = 0; Index < Timeline.AnimEvents.Num(); ++Index)
	{
		AddBlocks(this, AddTrack(ETimelineType::Animation, Index, Length), Timeline.AnimEvents[Index].Timeline, &UTimelineBlockWidgetBase::InitAnimationEventData);
	}
	AddBlocks(this, AddTrack(ETimelineType::FaceAnim, 0, Length), Timeline.AnimFaceEvents, &UTimelineBlockWidgetBase::InitFaceAnimationEventData);
	AddBlocks(this, AddTrack(ETimelineType::CustomEvent, 0, Length), Timeline.CustomEvents, &UTimelineBlockWidgetBase::InitCustomEventData);
	AddBlocks(this, AddTrack(ETimelineType::Camera, 0, Length), Timeline.CameraEvents, &UTimelineBlockWidgetBase::InitCameraEventData);
	AddBlocks(this, AddTrack(ETimelineType::LookAt, 0, Length), Timeline.LookAtEvents, &UTimelineBlockWidgetBase::InitLookAtEventData);
	for (USingleTimelineWidgetBase* Track : GetTimelineWidgets())
	{
		LogTrack(Cast<UDevDialogueTimelineTrack>(Track));
	}
}

void UDevDialogueTimelinePanel::LogTrack(const UDevDialogueTimelineTrack* Track) const
{
	// The caller passes the result of a Cast, which is null for a track of another class.
	if (!Track)
	{
		return;
	}
	FString Blocks;
	// Blocks without event data add no text here but still count in the total below. An event from
	// 1 to 2.5 s by speaker 3 adds " [1.00-2.50 speaker 3]".
	for (UTimelineBlockWidgetBase* Block : Track->GetEventBlocks())
	{
		const FDialogueTimelineEvent* Event = Block ? Block->GetEventData() : nullptr;
		if (Event)
		{
			Blocks += FString::Printf(TEXT(" [%.2f-%.2f speaker %d]"), Event->TimeStart, Event->TimeEnd, Event->SpeakerID);
		}
	}
	float Space = 0.f;
	int32 NextBlock = 0;
	const_cast<UDevDialogueTimelineTrack*>(Track)->GetEventSpace(0.f, Space, NextBlock);
	UE_LOG(LogDevDialogueEditor, Display, TEXT("Track %s: %d blocks%s; free before block %d: %.2f s"), *Track->GetTimelineName().ToString(), Track->GetEventBlocks().Num(),
		*Blocks, NextBlock, Space);
}
