#include "HUD/HUDWidget.h"

#include "Core/Settings/MyGameUserSettings.h"
#include "HUD/Markers/ObjectOnMapComponent.h"

UHUDWidget::UHUDWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UHUDWidget::ShowHUD_Implementation(bool bShowOverlays, bool bShowHud, bool bShowTexts)
{
	bShowingOverlays = bShowOverlays;
	bShowingHud = bShowHud;
	bShowingTexts = bShowTexts;
}

void UHUDWidget::RegisterEnemyIcon(UObjectOnMapComponent* Component)
{
	EnemyIconComponents.Add(Component);
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (Component && Settings && Settings->bEnemyIconAlwaysVisible)
	{
		Component->ActivateIcon();
	}
}

void UHUDWidget::ApplyEnemyIconsAlwaysVisible(bool bValue)
{
	bEnemyIconsAlwaysVisible = bValue;
	for (int32 Index = 0; Index < EnemyIconComponents.Num();)
	{
		UObjectOnMapComponent* Component = EnemyIconComponents[Index].Get();
		if (!Component)
		{
			EnemyIconComponents.RemoveAt(Index);
			continue;
		}
		if (bValue)
		{
			Component->ActivateIcon();
		}
		else
		{
			Component->DeactivateIcon();
		}
		++Index;
	}
}
