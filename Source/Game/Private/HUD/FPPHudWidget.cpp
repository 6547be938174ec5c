#include "HUD/FPPHudWidget.h"

#include "HUD/EnemyPresentation.h"

UFPPHudWidget::UFPPHudWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// ---- Enemy presentation ----

void UFPPHudWidget::ShowEnemyPresentation(FName RowName, float HowLongToDisplay)
{
	if (EnemyPresentation)
	{
		EnemyPresentation->Present(RowName, HowLongToDisplay);
	}
}


void UFPPHudWidget::RefreshAmmoCounters()
{
	OnAmmoAmountChanged();
}
