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
