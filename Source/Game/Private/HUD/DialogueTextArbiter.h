#pragma once

// FDialogueTextArbiter: chooses which dialogue player's line the HUD shows when several speak at
// once: the registered players whose line has the highest priority are the candidates, and each
// frame the nearest of them is shown. It ticks only while it has sources.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Dialogue/DialogueText.h"
#include "Tickable.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UDialoguePlayerComponent;

DECLARE_DELEGATE_RetVal_OneParam(bool, FOnDialogueArbiterTextChanged, const FDialogueText&);

class FDialogueTextArbiter : public FTickableGameObject
{
public:
	// The HUD widget it belongs to: it ticks with that widget's world.
	void SetOwner(UObject* InOwner) { Owner = InOwner; }

	// Registers the player (once) and chooses again.
	void AddSource(UDialoguePlayerComponent* Source);
	// Drops the player and every stale one; when anything went, chooses again and takes the line down.
	void RemoveSource(UDialoguePlayerComponent* Source);

	bool HasSource(const UDialoguePlayerComponent* Source) const;
	const TArray<TWeakObjectPtr<UDialoguePlayerComponent>>& GetSources() const { return Sources; }
	const TArray<TWeakObjectPtr<UDialoguePlayerComponent>>& GetCandidates() const { return Candidates; }
	const FDialogueText& GetShownText() const { return ShownText; }

	const UDialoguePlayerComponent* GetChosenSource() const { return ChosenSource.Get(); }

	FOnDialogueArbiterTextChanged OnCurrentTextChanged;

	// The nearest candidate's line reaches the HUD when its text changed.
	void Tick(float DeltaTime) override;
	bool IsTickable() const override { return Sources.Num() > 0; }
	bool IsTickableInEditor() const override { return false; }
	UWorld* GetTickableGameObjectWorld() const override;

private:
	void Reselect();
	void Clear();

	TWeakObjectPtr<UObject> Owner;

	TArray<TWeakObjectPtr<UDialoguePlayerComponent>> Sources;
	TArray<TWeakObjectPtr<UDialoguePlayerComponent>> Candidates;
	TWeakObjectPtr<UDialoguePlayerComponent> ChosenSource;
	FDialogueText ShownText;
};
