/*
 * Connects the row's button to its click handler and lets the owner set the tick.
 */
#include "Dialogue/Editor/ActiveCameraSettingsWidgetBase.h"

#include "Components/Button.h"
#include "Components/CheckBox.h"

void UActiveCameraSettingsWidgetBase::NativeConstruct()
{
	Super::NativeConstruct();
	if (UButton* Button = GetCameraButton())
	{
		// NativeConstruct can run again for the same widget; AddUnique keeps a single binding.
		Button->OnClicked.AddUniqueDynamic(this, &UActiveCameraSettingsWidgetBase::OnCameraButtonClicked);
	}
}

void UActiveCameraSettingsWidgetBase::SetActiveCheckBox(bool bActive)
{
	if (UCheckBox* Box = GetIsActiveCheckBox())
	{
		Box->SetIsChecked(bActive);
	}
}
