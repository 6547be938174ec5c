/*
 * Supplies the native defaults of the overlay's events. Only the leave hint has native behaviour;
 * the other events do nothing until a widget blueprint overrides them, so a scene can raise them
 * on a blueprint that implements just some.
 */
#include "LevelFlow/Investigation/BaseCSIOverlay.h"

#include "Components/HorizontalBox.h"

UBaseCSIOverlay::UBaseCSIOverlay(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBaseCSIOverlay::SetHorizontalBoxLeaveVisibility_Implementation(bool bVisible)
{
	// The binding is optional, so this is null when the widget blueprint has no box of that name.
	// Hidden, unlike Collapsed, keeps the box's space in the layout.
	if (HorizontalBox_Leave)
	{
		HorizontalBox_Leave->SetVisibility(bVisible ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Hidden);
	}
}

// The rest is the widget blueprint's.
void UBaseCSIOverlay::ShowHelperText_Implementation() {}
void UBaseCSIOverlay::HideHelperText_Implementation() {}
void UBaseCSIOverlay::SetTextBasedOnFoundCandidate_Implementation(bool /*bFoundCandidate*/) {}
void UBaseCSIOverlay::ShowAnalysis_Implementation() {}
void UBaseCSIOverlay::HideAnalysis_Implementation() {}
void UBaseCSIOverlay::SetTextPercentageValue_Implementation(const FText& /*Text*/) {}
void UBaseCSIOverlay::UpdatePercent_Implementation() {}
void UBaseCSIOverlay::SetProgressBar_Implementation(const FText& /*Text*/) {}
void UBaseCSIOverlay::SetEvidenceDataTextAndTexture_Implementation(const FText& /*Text*/, UTexture2D* /*Texture*/) {}
void UBaseCSIOverlay::ShowOutcome_Implementation() {}
void UBaseCSIOverlay::HideOutcome_Implementation() {}
void UBaseCSIOverlay::UpdateCompassRotation_Implementation(UCineCameraComponent* /*CineCameraComponent*/) {}
void UBaseCSIOverlay::SetScanTextSaved_Implementation() {}
