#include "Dialogue/InteractiveDialogueData.h"

AInteractiveDialogueData::AInteractiveDialogueData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AInteractiveDialogueData::AddDialogueParticipant(AActor* Participant)
{
	if (!Participant)
	{
		return;
	}
	for (const TWeakObjectPtr<AActor>& Entry : Participants)
	{
		if (Entry.Get() == Participant)
		{
			return;
		}
	}
	Participants.Add(Participant);
}

TArray<AActor*> AInteractiveDialogueData::GetDialogueParticipants() const
{
	TArray<AActor*> Result;
	for (const TWeakObjectPtr<AActor>& Entry : Participants)
	{
		if (AActor* Participant = Entry.Get())
		{
			Result.Add(Participant);
		}
	}
	return Result;
}

bool AInteractiveDialogueData::ContainsSequence(FName NameOrFriendlyName) const
{
	return FindSequence(NameOrFriendlyName) != nullptr;
}

FDialogueTimeline AInteractiveDialogueData::GetSequenceByName(FName NameOrFriendlyName) const
{
	const FDialogueTimeline* Found = FindSequence(NameOrFriendlyName);
	return Found ? *Found : FDialogueTimeline();
}

const FDialogueTimeline* AInteractiveDialogueData::FindSequence(FName NameOrFriendlyName) const
{
	if (NameOrFriendlyName.IsNone())
	{
		return nullptr;
	}
	for (const FDialogueTimeline& Sequence : Sequences)
	{
		if (Sequence.Name == NameOrFriendlyName)
		{
			return &Sequence;
		}
	}
	for (const FDialogueTimeline& Sequence : Sequences)
	{
		if (Sequence.FriendlyName == NameOrFriendlyName)
		{
			return &Sequence;
		}
	}
	return nullptr;
}
