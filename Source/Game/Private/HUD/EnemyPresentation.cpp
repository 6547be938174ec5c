/*
 * Introduces an enemy on a panel for a limited time. Present stores the row name, fills the texts
 * from that row, arms a one-shot timer and plays the show animation; when the timer fires, the
 * hide animation plays. The row name passes through overridable accessors, so the loading code
 * reads it by GetRowName and not from the field.
 */
#include "HUD/EnemyPresentation.h"

#include "Animation/WidgetAnimation.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "HUD/EnemyPresentationDataRow.h"
#include "HUD/StaticText.h"
#include "TimerManager.h"

UEnemyPresentation::UEnemyPresentation(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UEnemyPresentation::SetRowName_Implementation(FName NewRowName)
{
	RowName = NewRowName;
}

FName UEnemyPresentation::GetRowName_Implementation() const
{
	return RowName;
}

void UEnemyPresentation::LoadDataFromDataTable_Implementation()
{
	// A table of another row type gives no row.
	const FEnemyPresentationDataRow* Row = EnemyPresentationDataDataTable
		? EnemyPresentationDataDataTable->FindRow<FEnemyPresentationDataRow>(GetRowName(), TEXT("UEnemyPresentation::LoadDataFromDataTable"), false)
		: nullptr;
	if (!Row)
	{
		return;
	}
	// The second pointers lead into the table's own row, so they are used within this call and not
	// kept.
	const TPair<UStaticText*, const FText*> Lines[] = {
		{WB_StaticText_EnemyName.Get(), &Row->EnemyName},
		{WB_StaticText_FirstInformation.Get(), &Row->EnemyFirstInformation},
		{WB_StaticText_SecondInformation.Get(), &Row->EnemySecondInformation},
	};
	for (const TPair<UStaticText*, const FText*>& Line : Lines)
	{
		if (Line.Key)
		{
			Line.Key->SetText(*Line.Value);
		}
	}
}

void UEnemyPresentation::Present(FName InRowName, float HowLongToDisplay)
{
	SetVisibility(ESlateVisibility::Visible);
	SetRowName(InRowName);
	// Has to follow SetRowName, because the lookup asks GetRowName which row to read.
	LoadDataFromDataTable();
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(HideTimerHandle);
		// A time of 0 or less sets no timer, so the panel then gets no hide animation.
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
