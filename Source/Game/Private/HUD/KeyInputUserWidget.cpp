/*
 * Gives RefreshBoundKeys a native default that does nothing, for blueprints to override.
 */
#include "HUD/KeyInputUserWidget.h"

UKeyInputUserWidget::UKeyInputUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UKeyInputUserWidget::RefreshBoundKeys_Implementation()
{
}
