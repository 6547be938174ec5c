#include "HUD/Menus/MenuWindowUserWidget.h"

UMenuWindowUserWidget::UMenuWindowUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
