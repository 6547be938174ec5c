#include "HUD/DialogueTextArbiter.h"

#include "Dialogue/DialoguePlayerComponent.h"

void FDialogueTextArbiter::AddSource(UDialoguePlayerComponent* Source)
{
	if (Source && !HasSource(Source))
	{
		Sources.Add(Source);
	}
	Reselect();
}

void FDialogueTextArbiter::RemoveSource(UDialoguePlayerComponent* Source)
{
	const int32 Removed = Sources.RemoveAll([Source](const TWeakObjectPtr<UDialoguePlayerComponent>& Entry) {
		return !Entry.Get() || Entry.Get() == Source;
	});
	if (Removed > 0)
	{
		Reselect();
		Clear();
	}
}

bool FDialogueTextArbiter::HasSource(const UDialoguePlayerComponent* Source) const
{
	return Sources.ContainsByPredicate([Source](const TWeakObjectPtr<UDialoguePlayerComponent>& Entry) { return Entry.Get() == Source; });
}

void FDialogueTextArbiter::Reselect()
{
	Candidates.Reset();
	int32 Highest = 0;
	for (const TWeakObjectPtr<UDialoguePlayerComponent>& Entry : Sources)
	{
		const UDialoguePlayerComponent* Source = Entry.Get();
		if (!Source)
		{
			continue;
		}
		const int32 LinePriority = Source->GetCurrentText().Priority;
		if (LinePriority == Highest)
		{
			Candidates.Add(Entry);
		}
		else if (LinePriority > Highest)
		{
			Candidates.Reset();
			Candidates.Add(Entry);
			Highest = LinePriority;
		}
	}
}

void FDialogueTextArbiter::Clear()
{
	ShownText = FDialogueText();
	if (OnCurrentTextChanged.IsBound())
	{
		OnCurrentTextChanged.Execute(FDialogueText());
	}
}
