/*
 * Drives a text reveal with one-shot timers: Prepare or AnimateText stores the text and resets,
 * Animate arms the letter timer, and each RevealStep writes a longer prefix and arms the next.
 * Past the end, the reveal passes to the follow-up widget if there is one, or else turns into
 * blinking. The two bCan flags gate the steps, so a step that fires after a reset does nothing. A
 * separate flag records whether this widget holds the typing sound, and thus who must stop it.
 */
#include "HUD/Texts/LetteredText.h"

#include "Blueprint/WidgetTree.h"
#include "Components/TextBlock.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "TimerManager.h"

namespace LetteredTextPrivate
{
FTimerManager* GameInstanceTimers(const UObject* Context)
{
	UMyGameInstance* GameInstance = UGlobalFunctionLibrary::GetMyGameInstance(Context);
	return GameInstance ? &GameInstance->GetSecondTimerManager() : nullptr;
}
} // namespace LetteredTextPrivate

ULetteredText::ULetteredText(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UTextBlock* ULetteredText::GetTextBlock_Implementation()
{
	return WidgetTree ? WidgetTree->FindWidget<UTextBlock>(TEXT("TextBlock")) : nullptr;
}

UTextBlock* ULetteredText::GetTextBlockShadow_Implementation()
{
	return WidgetTree ? WidgetTree->FindWidget<UTextBlock>(TEXT("TextBlockShadow")) : nullptr;
}

FString ULetteredText::ToUpperInternational(const FText& InText)
{
	return InText.ToUpper().ToString();
}

FString ULetteredText::Prepared(const FText& InText) const
{
	const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this);
	return GameMode && GameMode->bAllTextsInUppercase ? ToUpperInternational(InText) : InText.ToString();
}

void ULetteredText::Write(const FString& Value)
{
	ShownText = Value;
	const FText Shown = FText::FromString(Value);
	if (UTextBlock* Block = GetTextBlock())
	{
		Block->SetText(Shown);
	}
	if (UTextBlock* Shadow = GetTextBlockShadow())
	{
		Shadow->SetText(Shown);
	}
}

void ULetteredText::Prepare(const FText& PreparedText, ULetteredText* OptionalNextWidget)
{
	Text = Prepared(PreparedText);
	// The reset comes before the new link is set, so it clears the previous chain and not the
	// widget passed in.
	Reset(false);
	NextWidget = OptionalNextWidget;
	if (NextWidget)
	{
		NextWidget->NumberOfBlinks = NumberOfBlinks;
		NextWidget->bShowPromptPersistant = bShowPromptPersistant;
		NextWidget->bPlayIfPaused = bPlayIfPaused;
		// Only the first widget of a chain starts the sound.
		NextWidget->bShouldPlaySound = false;
	}
}

void ULetteredText::AnimateText(const FText& AnimatedText)
{
	Text = Prepared(AnimatedText);
	Reset(false);
	NextWidget = nullptr;
	Animate();
}

void ULetteredText::StartSound()
{
	if (!bShouldPlaySound)
	{
		return;
	}
	if (AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this))
	{
		GameMode->PlayLetteringSound(bPlayIfPaused);
		bSoundPlayed = true;
	}
}

void ULetteredText::ArmLetterTimer()
{
	if (FTimerManager* Timers = LetteredTextPrivate::GameInstanceTimers(this))
	{
		// Setting a timer on a handle already in use replaces it, so at most one reveal step is
		// pending per widget.
		Timers->SetTimer(LetterTimerHandle, FTimerDelegate::CreateUObject(this, &ULetteredText::RevealStep), LetterTime, false);
	}
}

void ULetteredText::Animate()
{
	bPromptCurrentVisible = true;
	bCanWriteLetter = true;
	StartSound();
	ArmLetterTimer();
}

void ULetteredText::RevealStep()
{
	if (!bCanWriteLetter)
	{
		return;
	}
	// With the text ABC and CharNumOnce 2, the first step shows AB and the second moves the count
	// to 4, past the length 3, which ends the reveal; the end branch then writes the whole text.
	CurrentLetter += CharNumOnce;
	if (CurrentLetter <= Text.Len())
	{
		Write(Text.Left(CurrentLetter) + (bShowingPrompt ? FString() : Prompt));
		ArmLetterTimer();
		return;
	}
	if (NextWidget)
	{
		// The sound's reference goes on with the reveal.
		NextWidget->bSoundPlayed = bSoundPlayed;
		// Cleared here so that a later ResetSound on this widget does not stop a sound its
		// follower now holds.
		bSoundPlayed = false;
		NextWidget->bPromptCurrentVisible = true;
		NextWidget->bCanWriteLetter = true;
		NextWidget->StartSound();
		NextWidget->ArmLetterTimer();
		Write(Text + EmptySign);
	}
	else
	{
		StartBlinking();
	}
	OnFinished.Broadcast();
}

void ULetteredText::StartBlinking()
{
	// CurrentLetter can exceed the length here; Left then returns the full text.
	const FString Revealed = Text.Left(CurrentLetter);
	Write(Revealed + EmptySign);
	// Three blinks give 5 toggles: after Animate has set the prompt visible, they run off, on,
	// off, on, off, so blinking ends on EmptySign. Zero blinks give -1, and only a persistent
	// prompt blinks then.
	BlinksLeft = 2 * NumberOfBlinks - 1;
	ResetSound();
	if (BlinksLeft > 0 || bShowPromptPersistant)
	{
		bCanBlink = true;
		BlinkStep();
		return;
	}
	Write(Revealed + EmptySign);
}

void ULetteredText::BlinkStep()
{
	if (!bCanBlink)
	{
		return;
	}
	bPromptCurrentVisible = !bPromptCurrentVisible;
	Write(Text.Left(CurrentLetter) + (bPromptCurrentVisible ? Prompt : EmptySign));
	--BlinksLeft;
	if (BlinksLeft > 0 || bShowPromptPersistant)
	{
		if (FTimerManager* Timers = LetteredTextPrivate::GameInstanceTimers(this))
		{
			Timers->SetTimer(BlinkTimerHandle, FTimerDelegate::CreateUObject(this, &ULetteredText::BlinkStep), BlinkTime, false);
		}
	}
}

void ULetteredText::Reset(bool bKeepStructure)
{
	bCanBlink = false;
	bCanWriteLetter = false;
	Write(FString());
	CurrentLetter = 0;
	if (NextWidget)
	{
		NextWidget->Reset(bKeepStructure);
		if (bKeepStructure)
		{
			NextWidget = nullptr;
		}
	}
	ResetSound();
	if (FTimerManager* Timers = LetteredTextPrivate::GameInstanceTimers(this))
	{
		Timers->ClearTimer(LetterTimerHandle);
		Timers->ClearTimer(BlinkTimerHandle);
	}
	LetterTimerHandle.Invalidate();
	BlinkTimerHandle.Invalidate();
}

void ULetteredText::ResetSound()
{
	if (!bSoundPlayed)
	{
		return;
	}
	if (AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this))
	{
		GameMode->StopLetteringSound(bPlayIfPaused, false);
	}
	bSoundPlayed = false;
}

void ULetteredText::SetVisibility(ESlateVisibility InVisibility)
{
	Super::SetVisibility(InVisibility);
	if (InVisibility == ESlateVisibility::Collapsed || InVisibility == ESlateVisibility::Hidden)
	{
		// Hiding counts as finished for listeners even if no reveal was running; the timers are
		// not stopped here.
		OnFinished.Broadcast();
	}
}
