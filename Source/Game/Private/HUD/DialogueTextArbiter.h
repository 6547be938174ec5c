#pragma once

// FDialogueTextArbiter: chooses which dialogue player's line the HUD shows when several speak at
// once: the registered players whose line has the highest priority are the candidates.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Dialogue/DialogueText.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UDialoguePlayerComponent;

DECLARE_DELEGATE_RetVal_OneParam(bool, FOnDialogueArbiterTextChanged, const FDialogueText&);

class FDialogueTextArbiter
{
public:
	// Registers the player (once) and chooses again.
	void AddSource(UDialoguePlayerComponent* Source);
	// Drops the player and every stale one; when anything went, chooses again and takes the line down.
	void RemoveSource(UDialoguePlayerComponent* Source);

	bool HasSource(const UDialoguePlayerComponent* Source) const;
	const TArray<TWeakObjectPtr<UDialoguePlayerComponent>>& GetSources() const { return Sources; }
	const TArray<TWeakObjectPtr<UDialoguePlayerComponent>>& GetCandidates() const { return Candidates; }
	const FDialogueText& GetShownText() const { return ShownText; }

	FOnDialogueArbiterTextChanged OnCurrentTextChanged;

private:
	void Reselect();
	void Clear();

	TArray<TWeakObjectPtr<UDialoguePlayerComponent>> Sources;
	TArray<TWeakObjectPtr<UDialoguePlayerComponent>> Candidates;
	TWeakObjectPtr<UDialoguePlayerComponent> ChosenSource;
	FDialogueText ShownText;
};
