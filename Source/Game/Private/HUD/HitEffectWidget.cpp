#include "HUD/HitEffectWidget.h"

UHitEffectWidget::UHitEffectWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
