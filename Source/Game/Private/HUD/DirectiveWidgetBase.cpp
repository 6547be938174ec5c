/*
 * Looks a directive up by number, types out its title and leaves the content to a timer.
 * ShowDirective stores the content and ShowContent uses it, so a new directive replaces one still
 * waiting.
 */
#include "HUD/DirectiveWidgetBase.h"

#include "Animation/WidgetAnimation.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "HUD/DirectiveDataRow.h"
#include "HUD/Texts/LetteredText.h"
#include "TimerManager.h"

UDirectiveWidgetBase::UDirectiveWidgetBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDirectiveWidgetBase::ShowDirective(int32 Index)
{
	if (!DirectivesDataTable)
	{
		return;
	}
	UWorld* World = GetWorld();
	if (World)
	{
		World->GetTimerManager().ClearTimer(DirectiveTimerHandle);
	}
	TArray<FDirectiveDataRow*> Rows;
	DirectivesDataTable->GetAllRows<FDirectiveDataRow>(TEXT("UDirectiveWidgetBase::ShowDirective"), Rows);
	// Index 1 reads row 0; with three rows, 0 and 4 are turned away.
	if (Index < 1 || Index > Rows.Num() || !Rows[Index - 1])
	{
		return;
	}
	const FDirectiveDataRow& Row = *Rows[Index - 1];
	if (LetteredText_Title)
	{
		LetteredText_Title->AnimateText(Row.Title);
	}
	PendingContent = Row.Content;
	if (FMath::Abs(TimeToShowContent) > 0.001f)
	{
		if (World)
		{
			World->GetTimerManager().SetTimer(DirectiveTimerHandle, this, &UDirectiveWidgetBase::ShowContent, TimeToShowContent, false);
		}
	}
	else
	{
		// SetTimer with a rate of zero clears the timer instead of firing it, so no delay needs a
		// direct call.
		ShowContent();
	}
}

void UDirectiveWidgetBase::ShowContent()
{
	if (LetteredText_Content)
	{
		LetteredText_Content->AnimateText(PendingContent);
	}
	if (DirectiveAnim)
	{
		PlayAnimation(DirectiveAnim, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
	}
}
