/*
 * Stands in for a drawn overlay by logging the text, evidence and outcome calls it receives, with
 * the world time. Only the percentage is filtered, as it keeps the last quarter it wrote.
 */
#include "Dev/DevCSIOverlay.h"

#include "Engine/Texture2D.h"
#include "Engine/World.h"

DEFINE_LOG_CATEGORY(LogDevCSIOverlay);

double UDevCSIOverlay::Now() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.0;
}

void UDevCSIOverlay::SetTextPercentageValue_Implementation(const FText& Text)
{
	// Every tick brings a percentage; the log keeps one line per quarter.
	const int32 Percent = FCString::Atoi(*Text.ToString());
	// Integer division gives 0 for 0 to 24, 1 from 25 and 4 at 100. Atoi stops at the first
	// character that is not a digit, so a trailing percent sign does no harm.
	const int32 Quarter = Percent / 25;
	// Any change counts, including a fall, so a percentage that starts over is logged again from
	// its first quarter.
	if (Quarter != LastQuarter)
	{
		LastQuarter = Quarter;
		UE_LOG(LogDevCSIOverlay, Display, TEXT("%s shows %s at %.2f s"), *GetName(), *Text.ToString(), Now());
	}
}

void UDevCSIOverlay::SetProgressBar_Implementation(const FText& Text)
{
	UE_LOG(LogDevCSIOverlay, Display, TEXT("%s shows progress %s at %.2f s"), *GetName(), *Text.ToString(), Now());
}

void UDevCSIOverlay::SetEvidenceDataTextAndTexture_Implementation(const FText& Text, UTexture2D* Texture)
{
	UE_LOG(LogDevCSIOverlay, Display, TEXT("%s shows evidence \"%s\" (%s) at %.2f s"), *GetName(), *Text.ToString(),
		Texture ? *Texture->GetName() : TEXT("no image"), Now());
}

void UDevCSIOverlay::ShowOutcome_Implementation()
{
	UE_LOG(LogDevCSIOverlay, Display, TEXT("%s shows the outcome at %.2f s"), *GetName(), Now());
}

void UDevCSIOverlay::HideOutcome_Implementation()
{
	UE_LOG(LogDevCSIOverlay, Display, TEXT("%s hides the outcome at %.2f s"), *GetName(), Now());
}
