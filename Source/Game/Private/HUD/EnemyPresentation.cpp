#include "HUD/EnemyPresentation.h"

#include "Engine/World.h"
#include "TimerManager.h"

UEnemyPresentation::UEnemyPresentation(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UEnemyPresentation::Present(FName InRowName, float HowLongToDisplay)
{
	SetVisibility(ESlateVisibility::Visible);
	SetRowName(InRowName);
	LoadDataFromDataTable();
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(HideTimerHandle);
		Timers.SetTimer(HideTimerHandle, this, &UEnemyPresentation::HideAfterDisplay, HowLongToDisplay, false);
	}
	PlayAnimation(Show_anim, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
}

void UEnemyPresentation::HideAfterDisplay()
{
	if (Hide_anim)
	{
		PlayAnimation(Hide_anim, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
	}
}
