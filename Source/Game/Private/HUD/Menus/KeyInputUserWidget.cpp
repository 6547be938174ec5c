#include "HUD/Menus/KeyInputUserWidget.h"

UKeyInputUserWidget::UKeyInputUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UKeyInputUserWidget::RefreshBoundKeys_Implementation()
{
}
