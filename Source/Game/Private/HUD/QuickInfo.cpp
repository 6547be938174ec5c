/*
 * Supplies empty native bodies for the message events, so a blueprint that overrides none of them
 * shows nothing yet still accepts the calls.
 */
#include "HUD/QuickInfo.h"

UQuickInfo::UQuickInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UQuickInfo::ShowMessage_Implementation(FName /*Message*/, const FText& /*LocalizedMessage*/, UWidget* /*Parent*/, bool /*bAutomaticallyHide*/)
{
}

void UQuickInfo::ShowMessageAndTexture_Implementation(FName /*Message*/, const FText& /*LocalizedMessage*/, UTexture2D* /*Texture*/, UWidget* /*Parent*/,
	bool /*bAutomaticallyHide*/)
{
}

void UQuickInfo::ManuallyHideWidget_Implementation()
{
}
