/*
 * Shows one speaker slot and keeps its name text in step with the speaker field. InitPanel loads
 * the field and binds the events; later edits come back through OnReferenceUpdated, while the
 * settings button folds the box.
 */
#include "Dialogue/Editor/NpcPreviewReferencePanel.h"

#include "Components/Button.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Dialogue/Editor/SpeakerIDFieldBase.h"
#include "UObject/Class.h"

void UNpcPreviewReferencePanel::InitPanel(EDialogueSpeaker::Type Slot, int32 Id, const UDataTable* SpeakersTable, const TSet<int32>& Ids)
{
	if (TextBlock_NPCType)
	{
		TextBlock_NPCType->SetText(FText::FromString(StaticEnum<EDialogueSpeaker::Type>()->GetNameStringByValue(int64(Slot))));
	}
	if (WB_SpeakerIDField)
	{
		// Names must be loaded before the id is set, because SetSpeakerID looks the id up among
		// them. Narrowing comes last, as it keeps the selection just made.
		WB_SpeakerIDField->FillSpeakerNames(SpeakersTable);
		WB_SpeakerIDField->SetSpeakerID(Id);
		WB_SpeakerIDField->OfferSpeakerIDs(Ids);
		WB_SpeakerIDField->OnSpeakerIDChanged.AddUniqueDynamic(this, &UNpcPreviewReferencePanel::OnReferenceUpdated);
	}
	// Called directly because SetSpeakerID raises no change event.
	ShowSelectedSpeaker();
	if (Button_SpeakerRefSettings)
	{
		Button_SpeakerRefSettings->OnPressed.AddUniqueDynamic(this, &UNpcPreviewReferencePanel::OnSettingsTogglePressed);
	}
}

int32 UNpcPreviewReferencePanel::GetSpeakerID() const
{
	return WB_SpeakerIDField ? WB_SpeakerIDField->GetSpeakerID() : -1;
}

void UNpcPreviewReferencePanel::ShowSelectedSpeaker()
{
	if (TextBlock_SelectedSpeaker && WB_SpeakerIDField)
	{
		TextBlock_SelectedSpeaker->SetText(FText::FromString(WB_SpeakerIDField->GetSelectedSpeakerName()));
	}
}

void UNpcPreviewReferencePanel::OnReferenceUpdated()
{
	ShowSelectedSpeaker();
}

void UNpcPreviewReferencePanel::OnSettingsTogglePressed()
{
	if (VerticalBox_SettingsBox)
	{
		// Only Collapsed opens the box; any other state, Hidden included, becomes Collapsed.
		VerticalBox_SettingsBox->SetVisibility(VerticalBox_SettingsBox->GetVisibility() == ESlateVisibility::Collapsed ? ESlateVisibility::Visible : ESlateVisibility::Collapsed);
	}
}
