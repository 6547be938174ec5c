/*
 * Shows how many shader pipelines remain to be precompiled and broadcasts OnPSOLoadingFinished
 * when that work is done. If enough remain at initialisation, a timer refreshes the text until the
 * completion delegate ends it; otherwise the broadcast happens at once.
 */
#include "HUD/Menus/PSOMenuUserWidget.h"

#include "Components/TextBlock.h"
#include "ShaderPipelineCache.h"
#include "Engine/World.h"
#include "TimerManager.h"

UPSOMenuUserWidget::UPSOMenuUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPSOMenuUserWidget::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	if (FShaderPipelineCache::IsPrecompiling() && FShaderPipelineCache::NumPrecompilesRemaining() > NumberOfPSOShadersToIgnore)
	{
		FShaderPipelineCache::GetPrecompilationCompleteDelegate().AddUObject(this, &UPSOMenuUserWidget::OnPrecompilationComplete);
		// Shown right away, as the looping timer first fires after a full period.
		UpdateProgressText();
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().SetTimer(ProgressTimerHandle, this, &UPSOMenuUserWidget::UpdateProgressText, ProgressUpdatePeriod, true);
		}
	}
	else
	{
		OnPSOLoadingFinished.Broadcast();
	}
}

void UPSOMenuUserWidget::OnPrecompilationComplete(uint32 /*Count*/, double /*Seconds*/)
{
	// The completion delegate can fire again for a later batch; the flag keeps the finish event to
	// one broadcast from here.
	if (bPSOLoadingFinished)
	{
		return;
	}
	bPSOLoadingFinished = true;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ProgressTimerHandle);
	}
	ProgressTimerHandle.Invalidate();
	OnPSOLoadingFinished.Broadcast();
}

void UPSOMenuUserWidget::UpdateProgressText()
{
	if (ProgressText)
	{
		ProgressText->SetText(FText::AsNumber(int32(FShaderPipelineCache::NumPrecompilesRemaining())));
	}
}
