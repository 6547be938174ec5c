/*
 * Narrows the registered dialogue players in two stages to one line for the HUD. Adding or
 * removing a source rebuilds the candidates by priority; Tick then picks among them by distance
 * and sends the text through the delegate when it differs from the last one sent. Sources are held
 * weakly, so an entry can go stale and is then skipped.
 */
#include "HUD/DialogueTextArbiter.h"

#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/World.h"

void FDialogueTextArbiter::AddSource(UDialoguePlayerComponent* Source)
{
	if (!Source)
	{
		return;
	}
	if (!HasSource(Source))
	{
		Sources.Add(Source);
	}
	// Adding a source that is already registered still reselects, which picks up line priorities
	// changed since the last choice.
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
	// Starting at 0 leaves lines of negative priority out; priorities 1, 3, 3, 2 end with the two
	// 3s as candidates.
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
	// Forgetting the shown text lets Tick send the same words again if they are chosen next.
	ShownText = FDialogueText();
	if (OnCurrentTextChanged.IsBound())
	{
		OnCurrentTextChanged.Execute(FDialogueText());
	}
}

UWorld* FDialogueTextArbiter::GetTickableGameObjectWorld() const
{
	const UObject* OwnerObject = Owner.Get();
	return OwnerObject ? OwnerObject->GetWorld() : nullptr;
}

void FDialogueTextArbiter::Tick(float /*DeltaTime*/)
{
	// 0 also stands for no choice yet, so distances 0, 500, 300 end at 300.
	float Best = 0.f;
	for (const TWeakObjectPtr<UDialoguePlayerComponent>& Entry : Candidates)
	{
		UDialoguePlayerComponent* Candidate = Entry.Get();
		if (!Candidate)
		{
			continue;
		}
		// A candidate at distance 0 does not settle the choice; one without a sound source (-1)
		// beats every positive distance.
		const float Distance = Candidate->GetDistanceToPlayer();
		if (Best == 0.f || Distance < Best)
		{
			Best = Distance;
			ChosenSource = Entry;
		}
	}
	const UDialoguePlayerComponent* Chosen = ChosenSource.Get();
	if (!Chosen)
	{
		Clear();
		return;
	}
	const FDialogueText& Line = Chosen->GetCurrentText();
	if (!Line.Text.EqualTo(ShownText.Text))
	{
		ShownText = Line;
		if (OnCurrentTextChanged.IsBound())
		{
			OnCurrentTextChanged.Execute(ShownText);
		}
	}
}
