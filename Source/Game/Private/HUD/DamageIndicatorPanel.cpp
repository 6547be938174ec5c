/*
 * Filters each visibility request through the user's option, read afresh on every call; missing
 * settings collapse the panel just as a switched-off option does.
 */
#include "HUD/DamageIndicatorPanel.h"

#include "Core/Settings/MyGameUserSettings.h"

UDamageIndicatorPanel::UDamageIndicatorPanel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDamageIndicatorPanel::SetVisibility(ESlateVisibility InVisibility)
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	Super::SetVisibility(Settings && Settings->GetDamageIndicatorVisible() ? InVisibility : ESlateVisibility::Collapsed);
}
