/*
 * Turns the state of three speaker fields and a reset check box into one look-at record and
 * broadcasts it. Construction captions the fields and binds their change events; each bound change
 * then rebuilds the record from the widgets, so no copy of it is kept. The check box decides both
 * which fields show and which one supplies the speaker.
 */
#include "Dialogue/Editor/LookAtConfigPanelWidgetBase.h"

#include "Components/CheckBox.h"
#include "Dialogue/Editor/SpeakerIDFieldBase.h"

void ULookAtConfigPanelWidgetBase::NativeConstruct()
{
	// The base construct step is left out on purpose: the panel only wires its fields.
	const TPair<USpeakerIDFieldBase*, const FString*> Fields[] = {
		{LookAtResetWidget, &ResetCaption}, {LookAtFromWidget, &LookFromCaption}, {LookAtToWidget, &LookAtCaption}};
	for (const TPair<USpeakerIDFieldBase*, const FString*>& Field : Fields)
	{
		if (Field.Key)
		{
			Field.Key->SetLabel(FText::FromString(*Field.Value));
			// AddUniqueDynamic keeps a single binding if the widget is constructed again, so one
			// edit raises one broadcast.
			Field.Key->OnSpeakerIDChanged.AddUniqueDynamic(this, &ULookAtConfigPanelWidgetBase::OnFieldDataChanged);
		}
	}
	if (CheckBox_IsResetEvent)
	{
		CheckBox_IsResetEvent->OnCheckStateChanged.AddUniqueDynamic(this, &ULookAtConfigPanelWidgetBase::OnResetCheckBoxChanged);
		// Brings visibility in line with the check box's initial state, since no change event has
		// fired yet.
		ApplyResetMode(CheckBox_IsResetEvent->IsChecked());
	}
}

void ULookAtConfigPanelWidgetBase::ApplyResetMode(bool bReset)
{
	const ESlateVisibility ResetVisibility = bReset ? ESlateVisibility::Visible : ESlateVisibility::Collapsed;
	const ESlateVisibility PairVisibility = bReset ? ESlateVisibility::Collapsed : ESlateVisibility::Visible;
	if (LookAtResetWidget)
	{
		LookAtResetWidget->SetVisibility(ResetVisibility);
	}
	if (LookAtFromWidget)
	{
		LookAtFromWidget->SetVisibility(PairVisibility);
	}
	if (LookAtToWidget)
	{
		LookAtToWidget->SetVisibility(PairVisibility);
	}
}

// Unchecked with from 3 and to 5 gives SpeakerID 3, SpeakerDialogueIDToLookAt 5 and a false stop
// flag. Checked, SpeakerID comes from the reset field instead. A missing field counts as 0.
FDialogueTimelineLookAtEvent ULookAtConfigPanelWidgetBase::MakeLookAtEvent() const
{
	const bool bReset = CheckBox_IsResetEvent && CheckBox_IsResetEvent->IsChecked();
	const USpeakerIDFieldBase* Source = bReset ? LookAtResetWidget.Get() : LookAtFromWidget.Get();
	FDialogueTimelineLookAtEvent Event;
	Event.TimeStart = 0.f;
	Event.TimeEnd = 0.f;
	Event.SpeakerID = Source ? Source->GetSpeakerID() : 0;
	Event.Speaker = EDialogueSpeaker::VE_Previous;
	Event.SpeakerDialogueIDToLookAt = LookAtToWidget ? LookAtToWidget->GetSpeakerID() : 0;
	Event.bIsLookAtStopEvent = bReset;
	return Event;
}

void ULookAtConfigPanelWidgetBase::OnFieldDataChanged()
{
	OnLookAtConfigChanged.Broadcast(MakeLookAtEvent());
}

void ULookAtConfigPanelWidgetBase::OnPersistentCheckBoxChanged(bool /*bNewChecked*/)
{
	OnLookAtConfigChanged.Broadcast(MakeLookAtEvent());
}

void ULookAtConfigPanelWidgetBase::OnResetCheckBoxChanged(bool bNewChecked)
{
	ApplyResetMode(bNewChecked);
	OnLookAtConfigChanged.Broadcast(MakeLookAtEvent());
}
