#pragma once

// UBaseCSIOverlay: the window a crime scene shows while it is investigated: a helper text, the
// analysis and outcome panels, the percentage of the clue being scanned, the progress over all
// clues, a compass and the hint for leaving. The crime scene decides what to show; the widget
// blueprint decides how.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuWindowUserWidget.h"

#include "BaseCSIOverlay.generated.h"

class UCineCameraComponent;
class UHorizontalBox;
class UTexture2D;
class UWidgetAnimation;

UCLASS(Blueprintable)
class UBaseCSIOverlay : public UMenuWindowUserWidget
{
	GENERATED_BODY()

public:
	UBaseCSIOverlay(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The hint for leaving.
	UPROPERTY(BlueprintReadOnly, Category = "CSI", meta = (BindWidgetOptional))
	TObjectPtr<UHorizontalBox> HorizontalBox_Leave;

	// Played when the investigation succeeds; the scene closes once it has run.
	UPROPERTY(BlueprintReadOnly, Transient, Category = "CSI", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> InvestigationFinished_Anim;

	// ---- What the scene raises ----

	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void ShowHelperText();
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void HideHelperText();
	// Whether a clue is under the crosshair.
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void SetTextBasedOnFoundCandidate(bool bFoundCandidate);
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void ShowAnalysis();
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void HideAnalysis();
	// The scanned clue's percentage ("{0}%").
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void SetTextPercentageValue(const FText& Text);
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void UpdatePercent();
	// The progress over all clues ("{0}/{1}" or "{0}%").
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void SetProgressBar(const FText& Text);
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void SetEvidenceDataTextAndTexture(const FText& Text, UTexture2D* Texture);
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void ShowOutcome();
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void HideOutcome();
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void UpdateCompassRotation(UCineCameraComponent* CineCameraComponent);
	// Natively shows the hint (hit-test invisible) or hides it.
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void SetHorizontalBoxLeaveVisibility(bool bVisible);
	// For blueprints; the scene does not raise it.
	UFUNCTION(BlueprintNativeEvent, Category = "CSI")
	void SetScanTextSaved();
};
