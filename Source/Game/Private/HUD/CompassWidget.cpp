/*
 * Records the shown flag; a blueprint override must call its parent to keep it current.
 */
#include "HUD/CompassWidget.h"

UCompassWidget::UCompassWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCompassWidget::ShowAreaOfInvestigationUI_Implementation(bool bShow)
{
	bShowingAreaOfInvestigation = bShow;
}
