/*
 * Keeps a name combo box and an id text box in step through the map SpeakerNamesById. The text box
 * is the source GetSpeakerID reads; the combo box follows it, and a pick by the user writes back
 * to it. FillSpeakerNames has to run before ids are set or typed, since an id missing from the map
 * turns both boxes to "Invalid". Only user edits broadcast OnSpeakerIDChanged.
 */
#include "Dialogue/Editor/SpeakerIDFieldBase.h"

#include "Components/ComboBoxString.h"
#include "Components/EditableTextBox.h"
#include "Core/GameConstants.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Engine/DataTable.h"

void USpeakerIDFieldBase::NativeConstruct()
{
	Super::NativeConstruct();
	if (EditableTextBox_ID)
	{
		EditableTextBox_ID->OnTextCommitted.AddUniqueDynamic(this, &USpeakerIDFieldBase::OnSpeakerIDCommited);
	}
	if (ComboBoxString_Speaker)
	{
		ComboBoxString_Speaker->OnSelectionChanged.AddUniqueDynamic(this, &USpeakerIDFieldBase::OnSpeakerSelcted);
	}
}

void USpeakerIDFieldBase::FillSpeakerNames(const UDataTable* Table)
{
	if (!Table)
	{
		return;
	}
	TArray<FArticyCharacterMappingsRow*> Rows;
	Table->GetAllRows<FArticyCharacterMappingsRow>(TEXT("Speaker ID Field Base"), Rows);
	for (const FArticyCharacterMappingsRow* Row : Rows)
	{
		const FString Name = Row->CharacterName.ToString();
		// A repeated id keeps the last row's name.
		SpeakerNamesById.Add(Row->UniqueId, Name);
		if (ComboBoxString_Speaker)
		{
			ComboBoxString_Speaker->AddOption(Name);
		}
	}
}

int32 USpeakerIDFieldBase::GetSpeakerID() const
{
	if (!EditableTextBox_ID)
	{
		return 0;
	}
	const FString Text = EditableTextBox_ID->GetText().ToString();
	// Atoi drops a fraction, so "12.5" reads as 12.
	return Text.IsNumeric() ? FCString::Atoi(*Text) : 0;
}

FString USpeakerIDFieldBase::GetSelectedSpeakerName() const
{
	return ComboBoxString_Speaker ? ComboBoxString_Speaker->GetSelectedOption() : FString();
}

void USpeakerIDFieldBase::ShowInvalid()
{
	if (ComboBoxString_Speaker)
	{
		// SetSelectedOption ignores text that is not among the options, so the entry is added
		// first, and only once.
		if (ComboBoxString_Speaker->FindOptionIndex(GameStrings::Invalid()) == INDEX_NONE)
		{
			ComboBoxString_Speaker->AddOption(GameStrings::Invalid());
		}
		ComboBoxString_Speaker->SetSelectedOption(GameStrings::Invalid());
	}
	if (EditableTextBox_ID)
	{
		EditableTextBox_ID->SetText(FText::FromString(GameStrings::Invalid()));
	}
}

// Raises no change event: the combo box reports a selection made by code as Direct, which
// OnSpeakerSelcted ignores. The name should already be an option for the combo box to follow.
void USpeakerIDFieldBase::SetSpeakerID(int32 Id)
{
	const FString* Name = SpeakerNamesById.Find(Id);
	if (!Name)
	{
		ShowInvalid();
		return;
	}
	if (ComboBoxString_Speaker)
	{
		ComboBoxString_Speaker->SetSelectedOption(*Name);
	}
	if (EditableTextBox_ID)
	{
		EditableTextBox_ID->SetText(FText::FromString(FString::FromInt(Id)));
	}
}

void USpeakerIDFieldBase::OfferSpeakerIDs(const TSet<int32>& Ids)
{
	if (!ComboBoxString_Speaker)
	{
		return;
	}
	// Must be read before ClearOptions, which drops the selection.
	const FString Selected = ComboBoxString_Speaker->GetSelectedOption();
	ComboBoxString_Speaker->ClearOptions();
	for (const int32 Id : Ids)
	{
		if (const FString* Name = SpeakerNamesById.Find(Id))
		{
			ComboBoxString_Speaker->AddOption(*Name);
		}
	}
	if (!Selected.IsEmpty())
	{
		// A selection outside the set, "Invalid" included, is put back as an extra option so that
		// narrowing never changes the choice.
		if (ComboBoxString_Speaker->FindOptionIndex(Selected) == INDEX_NONE)
		{
			ComboBoxString_Speaker->AddOption(Selected);
		}
		ComboBoxString_Speaker->SetSelectedOption(Selected);
	}
}

void USpeakerIDFieldBase::OnSpeakerIDCommited(const FText& Text, ETextCommit::Type /*CommitMethod*/)
{
	const FString String = Text.ToString();
	if (String.IsNumeric() && ComboBoxString_Speaker)
	{
		if (const FString* Name = SpeakerNamesById.Find(FCString::Atoi(*String)))
		{
			if (!Name->IsEmpty())
			{
				// SpeakerNamesById is not narrowed by OfferSpeakerIDs, so a typed id can be known
				// while its name is not on offer.
				if (ComboBoxString_Speaker->FindOptionIndex(*Name) == INDEX_NONE)
				{
					ComboBoxString_Speaker->AddOption(*Name);
				}
				ComboBoxString_Speaker->SetSelectedOption(*Name);
			}
			OnSpeakerIDChanged.Broadcast();
			return;
		}
	}
	ShowInvalid();
}

void USpeakerIDFieldBase::OnSpeakerSelcted(FString SelectedItem, ESelectInfo::Type SelectionType)
{
	// Skipping Direct stops selections made by the other methods from writing the text box and
	// broadcasting a second time.
	if (SelectionType == ESelectInfo::Direct || !EditableTextBox_ID)
	{
		return;
	}
	// Searches names for the id, ignoring case; when two ids share a name, the first one met wins.
	// A pick that matches no name changes nothing.
	for (const TPair<int32, FString>& Entry : SpeakerNamesById)
	{
		if (Entry.Value.Equals(SelectedItem, ESearchCase::IgnoreCase))
		{
			// Written before the broadcast because listeners read the new id through GetSpeakerID.
			EditableTextBox_ID->SetText(FText::FromString(FString::FromInt(Entry.Key)));
			OnSpeakerIDChanged.Broadcast();
			return;
		}
	}
}
