/*
 * Builds one panel per speaker slot, deals the dialogue's ids out to them, and later reads the
 * panels back as an id-to-slot map. SpeakerTypeToReferencePanel links the two steps, so edits made
 * in the panels show up in the collected result.
 */
#include "Dialogue/Editor/PreviewSettingsWidgetBase.h"

#include "Animation/AnimInstance.h"
#include "Components/VerticalBox.h"
#include "Dialogue/Editor/AssetSelectionWidget.h"
#include "Dialogue/Editor/NpcPreviewReferencePanel.h"
#include "Dialogue/Editor/SpeakerIDFieldBase.h"

void UPreviewSettingsWidgetBase::BuildReferencePanels(const UDataTable* SpeakersTable, const TSet<int32>& Ids)
{
	UClass* PanelClass = RefActorPanelClass.Get();
	// Returning before the clear leaves earlier panels in place when the setup is incomplete.
	if (!PanelClass || !PanelClass->IsChildOf(UNpcPreviewReferencePanel::StaticClass()) || !VerticalBox_PreviewRefSettings)
	{
		return;
	}
	VerticalBox_PreviewRefSettings->ClearChildren();
	SpeakerTypeToReferencePanel.Reset();
	for (int32 Slot = EDialogueSpeaker::VE_Player; Slot <= EDialogueSpeaker::VE_NotDefined; ++Slot)
	{
		UNpcPreviewReferencePanel* Panel = CreateWidget<UNpcPreviewReferencePanel>(this, PanelClass);
		if (Panel)
		{
			VerticalBox_PreviewRefSettings->AddChild(Panel);
			Panel->InitPanel(EDialogueSpeaker::Type(Slot), -1, SpeakersTable, Ids);
		}
		// A failed panel is still entered as null, so the map's size stays equal to the number of
		// slots; the loop below uses that size as its bound.
		SpeakerTypeToReferencePanel.Add(EDialogueSpeaker::Type(Slot), Panel);
	}

	int32 Counter = EDialogueSpeaker::VE_Player;
	// Ids are dealt in the set's iteration order, and 0 uses up no slot: with 0, 1, 7 the first
	// slot gets 1 and the next gets 7.
	for (const int32 Id : Ids)
	{
		// The last slot never takes an id.
		if (Id == 0 || Counter >= SpeakerTypeToReferencePanel.Num())
		{
			continue;
		}
		UNpcPreviewReferencePanel* Panel = SpeakerTypeToReferencePanel.FindRef(EDialogueSpeaker::Type(Counter));
		if (!Panel)
		{
			continue;
		}
		if (Panel->WB_SpeakerIDField)
		{
			Panel->WB_SpeakerIDField->SetSpeakerID(Id);
		}
		Panel->ShowSelectedSpeaker();
		const bool bPlayer = Id == 1;
		if (bPlayer && Panel->WB_SpeakerIDField)
		{
			// Id 1 is the player, whose field is hidden from editing but still holds the id for
			// CollectPreviewAssignment.
			Panel->WB_SpeakerIDField->SetVisibility(ESlateVisibility::Collapsed);
		}
		UClass* AnimClass = bPlayer ? DefaultPlayerAnimInstance.Get() : DefaultNPCAnimInstance.Get();
		if (Panel->WB_AnimAssetSelector)
		{
			const bool bAnimClass = AnimClass && AnimClass->IsChildOf(UAnimInstance::StaticClass());
			Panel->WB_AnimAssetSelector->SetValue(bAnimClass ? FName(*AnimClass->GetPathName()) : NAME_None);
		}
		++Counter;
	}
}

TMap<int32, TEnumAsByte<EDialogueSpeaker::Type>> UPreviewSettingsWidgetBase::CollectPreviewAssignment() const
{
	TMap<int32, TEnumAsByte<EDialogueSpeaker::Type>> Assignment;
	for (const auto& Entry : SpeakerTypeToReferencePanel)
	{
		// Add replaces the value of an existing key, so slots with equal ids leave one entry, for
		// the slot visited last. A field showing "Invalid" reads as 0; a slot without a panel or
		// field gives -1.
		Assignment.Add(Entry.Value ? Entry.Value->GetSpeakerID() : -1, Entry.Key);
	}
	return Assignment;
}
