#pragma once

// UDevCSIOverlay: the crime-scene overlay the headless game shows. Nothing is drawn, so it writes
// down what the scene hands it: the progress over the clues, the scanned clue's percentage in
// quarters, the evidence and the outcome panel.

#include "CoreMinimal.h"
#include "LevelFlow/Investigation/BaseCSIOverlay.h"

#include "DevCSIOverlay.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevCSIOverlay, Log, All);

UCLASS(Blueprintable)
class UDevCSIOverlay : public UBaseCSIOverlay
{
	GENERATED_BODY()

public:
	void SetTextPercentageValue_Implementation(const FText& Text) override;
	void SetProgressBar_Implementation(const FText& Text) override;
	void SetEvidenceDataTextAndTexture_Implementation(const FText& Text, UTexture2D* Texture) override;
	void ShowOutcome_Implementation() override;
	void HideOutcome_Implementation() override;

private:
	double Now() const;

	// The last quarter of the percentage written down (-1: none yet).
	int32 LastQuarter = -1;
};
