#include "HUD/FPPHudWidget.h"

UFPPHudWidget::UFPPHudWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
