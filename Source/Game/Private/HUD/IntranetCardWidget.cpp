#include "HUD/IntranetCardWidget.h"

UIntranetCardWidget::UIntranetCardWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
