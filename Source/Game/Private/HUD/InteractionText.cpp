/*
 * Shows the prompt for an interaction candidate. Update stores the candidate, picks the switcher
 * page from its range and correctness, then fills in key, message and progress; progress is read
 * once per call, so the bars move only as Update is called again. Child widgets come from getters
 * a blueprint may override, and each result is checked for null. A scan shares state with the
 * pawn's interaction component: Update sets bScanning and pauses the hold countdown,
 * StartDelayedInteraction releases the countdown after the entry, and OnStoppedScanningInput
 * undoes both.
 */
#include "HUD/InteractionText.h"

#include "Components/Border.h"
#include "Components/ProgressBar.h"
#include "Components/WidgetSwitcher.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "HUD/ImageShadowed.h"
#include "HUD/Menus/KeyInputUserWidget.h"
#include "HUD/StaticText.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

namespace InteractionTextPrivate
{
// The switcher's pages.
constexpr int32 KeyPage = 0;
// These numbers have to match the order of the switcher's children in the layout.
constexpr int32 IconPage = 1;
constexpr int32 ScanningPage = 2;
}

UInteractionText::UInteractionText(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UInteractionText::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	// A layout without a bar of its own still has one to fill and reset.
	if (!ProgressBar)
	{
		ProgressBar = NewObject<UProgressBar>(this, TEXT("ProgressBar"));
	}
}

void UInteractionText::NativeConstruct()
{
	Super::NativeConstruct();
	if (AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this))
	{
		Player->OnStoppedScanningInput.AddUniqueDynamic(this, &UInteractionText::OnStoppedScanningInput);
		if (Player->PawnInteractionComponent)
		{
			// Both events lead to the same handler, which may therefore run twice for one stop;
			// the second run finds bScanning already false and only resets the bar again.
			Player->PawnInteractionComponent->OnScanningStopped.AddUniqueDynamic(this, &UInteractionText::OnStoppedScanningInput);
		}
	}
}

// The owning player's pawn is preferred; the library lookup steps in when that pawn is missing or
// of another class.
UFPPPawnInteractionComponent* UInteractionText::PlayerInteraction() const
{
	const AFPPCharacter* Player = Cast<AFPPCharacter>(GetOwningPlayerPawn());
	if (!Player)
	{
		Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	}
	return Player ? Player->PawnInteractionComponent.Get() : nullptr;
}

// Gives null when the layout has no widget of that name or it is of another type.
template <typename T>
T* UInteractionText::ChildNamed(const TCHAR* Name) const
{
	return Cast<T>(GetWidgetFromName(FName(Name)));
}

UBorder* UInteractionText::GetBorder_Implementation() { return ChildNamed<UBorder>(TEXT("Border")); }
UImageShadowed* UInteractionText::GetCircleImage_Implementation() { return ChildNamed<UImageShadowed>(TEXT("CircleImage")); }
UKeyInputUserWidget* UInteractionText::GetKey_Implementation() { return ChildNamed<UKeyInputUserWidget>(TEXT("Key")); }
UImageShadowed* UInteractionText::GetLineImage_Implementation() { return ChildNamed<UImageShadowed>(TEXT("LineImage")); }
// Returns the member rather than looking up a name, so the bar made in NativeOnInitialized is
// found as well.
UProgressBar* UInteractionText::GetProgressBar_Implementation() { return ProgressBar; }
UWidget* UInteractionText::GetProgressBarContainer_Implementation() { return ChildNamed<UWidget>(TEXT("ProgressBarContainer")); }
UStaticText* UInteractionText::GetStaticTextInteract_Implementation() { return ChildNamed<UStaticText>(TEXT("StaticTextInteract")); }
UWidgetSwitcher* UInteractionText::GetWidgetSwitcher_Implementation() { return ChildNamed<UWidgetSwitcher>(TEXT("WidgetSwitcher")); }

void UInteractionText::GrayOut_Implementation(bool bGrayOut)
{
	bGreyedOut = bGrayOut;
}

// Works from the outside in: circle and line for any candidate, then the page, then key, message
// and progress for the correct one only. A candidate without a component leaves the widget as it
// last looked.
void UInteractionText::Update(const FInteractionCandidate& CurrentInteractionCandidate, bool bCorrectInteractionCandidate)
{
	using namespace InteractionTextPrivate;
	Candidate = CurrentInteractionCandidate;
	bCorrectCandidate = bCorrectInteractionCandidate;
	UInteractiveComponent* Interactive = Candidate.InteractiveComponent.Get();
	if (!Interactive)
	{
		return;
	}
	const bool bCorrect = bCorrectInteractionCandidate;
	bScanInteraction = Interactive->bUseScanningPrompt;
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const bool bAids = Settings && Settings->GetInteractiveObjectsHelpers();

	UImageShadowed* Circle = GetCircleImage();
	if (Circle)
	{
		Circle->SetVisibility(bAids ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Hidden);
		// The component's own brush wins over the default icon; with neither, the circle keeps the
		// brush it has.
		if (Interactive->InteractionIndicatorBrush.GetResourceObject())
		{
			Circle->SetBrush(Interactive->InteractionIndicatorBrush);
		}
		else if (Interactive->bDefaultIconActive)
		{
			Circle->SetBrush(DefaultIndicatorImageBrush);
		}
	}
	if (UImageShadowed* Line = GetLineImage())
	{
		const FVector2D Size = Interactive->IndicatorLineSize;
		// Both sides must be positive, so a size of 120 by 0 collapses the line.
		if (bAids && Size.X > 0.0 && Size.Y > 0.0 && !Interactive->bDisableInteractionLineExtension)
		{
			Line->SetVisibility(ESlateVisibility::HitTestInvisible);
			Line->SetBrushSize(Size);
		}
		else
		{
			Line->SetVisibility(ESlateVisibility::Collapsed);
		}
	}

	// The switcher decides the page; the rest only concerns the focus.
	UWidgetSwitcher* Switcher = GetWidgetSwitcher();
	// The key page needs activation range, the correct candidate and bShowInputActionToInteract
	// together; every other case shows the icon page. A correct candidate out of range still goes
	// on to the part below.
	if (!Candidate.bIsInActivationRange)
	{
		if (Circle && !Candidate.bIsInDetectionRange && !Interactive->bDefaultIconActive)
		{
			// Beyond detection range as well, the circle's picture is emptied unless the default
			// icon is meant to stay.
			Circle->SetBrushFromTexture(nullptr, false);
		}
		if (Switcher)
		{
			Switcher->SetActiveWidgetIndex(IconPage);
		}
		if (!bCorrect)
		{
			return;
		}
	}
	else if (bCorrect && Interactive->bShowInputActionToInteract)
	{
		if (Switcher)
		{
			Switcher->SetActiveWidgetIndex(KeyPage);
		}
	}
	else
	{
		if (Circle && Interactive->TextureToShowInsteadOfInput)
		{
			Circle->SetBrushFromTexture(Interactive->TextureToShowInsteadOfInput, false);
		}
		if (Switcher)
		{
			Switcher->SetActiveWidgetIndex(IconPage);
		}
		if (!bCorrect)
		{
			return;
		}
	}

	// The blueprint hears of the method only when it differs from the last one shown, not on each
	// Update.
	if (Interactive->InteractionMethod != LastInteractionMethod)
	{
		LastInteractionMethod = Interactive->InteractionMethod;
		OnInteractionMethodChanged(static_cast<uint8>(LastInteractionMethod));
	}
	const EInteractionMethod Method = Interactive->InteractionMethod;
	// Only these methods build up progress over time; for the others the bar's container is hidden
	// and Update ends early.
	const bool bHoldLike = Method == EInteractionMethod::IM_HoldKey || Method == EInteractionMethod::IM_LookAt
		|| Method == EInteractionMethod::IM_LookAtInDetectiveMode;

	if (UBorder* Border = GetBorder())
	{
		Border->SetBrushColor(FLinearColor(1.f, 1.f, 1.f, bAids ? 1.f : InteractionHelperDisableAlpha));
	}
	if (UKeyInputUserWidget* Key = GetKey())
	{
		const UWorld* World = Key->GetWorld();
		// The action name and bound keys are looked up only in a running game, so a designer
		// preview just refreshes the key as it is.
		if (World && World->IsGameWorld())
		{
			Key->DisplayedInputAction = Interactive->GetInputActionName();
			Key->RefreshBoundKeys();
		}
		Key->Refresh();
	}
	if (UStaticText* Message = GetStaticTextInteract())
	{
		Message->SetText(Interactive->InteractionMessage);
	}
	UWidget* Container = GetProgressBarContainer();
	if (Container)
	{
		Container->SetVisibility(!bHoldLike || Interactive->bIsInteracting ? ESlateVisibility::Hidden : ESlateVisibility::Visible);
	}
	if (!bHoldLike)
	{
		return;
	}
	UFPPPawnInteractionComponent* Interaction = PlayerInteraction();
	const float Progress = Interaction ? Interaction->GetStartInteractionProgress() : 0.f;
	UProgressBar* Bar = GetProgressBar();
	if (!bScanInteraction)
	{
		if (Bar)
		{
			Bar->SetPercent(Progress);
		}
		return;
	}
	if (Interaction && Interaction->bAttemptingInteraction)
	{
		if (Switcher)
		{
			Switcher->SetActiveWidgetIndex(ScanningPage);
		}
		// Update keeps coming during a scan; this check makes the animations, the pause and the
		// timer start once per scan.
		if (!bScanning)
		{
			PlayScanningEntryAnimation();
			PlayScanningAnimation();
			bScanning = true;
			Interaction->bHoldCountdownPaused = true;
			// The entry's end lets the countdown run.
			UWorld* World = GetWorld();
			if (World && ScanningEntryTime > 0.f)
			{
				World->GetTimerManager().SetTimer(ScanningEntryTimer, this, &UInteractionText::StartDelayedInteraction, ScanningEntryTime, false);
			}
		}
	}
	// While the entry plays, the bars and the percentage keep their last values.
	if (Interaction && Interaction->bHoldCountdownPaused)
	{
		return;
	}
	if (Bar)
	{
		Bar->SetPercent(Progress);
	}
	if (ProgressBar_Scanning)
	{
		ProgressBar_Scanning->SetPercent(Progress);
	}
	if (WB_StaticText_Percentage)
	{
		FNumberFormattingOptions Options;
		// Rounding towards zero keeps the text from running ahead: 0.996 shows as 99%, and 100%
		// appears only at full progress.
		Options.RoundingMode = ERoundingMode::ToZero;
		Options.MinimumIntegralDigits = 1;
		Options.MinimumFractionalDigits = 0;
		Options.MaximumFractionalDigits = 0;
		Options.UseGrouping = true;
		Options.AlwaysSign = false;
		WB_StaticText_Percentage->SetText(FText::AsPercent(FMath::Max(Progress, 0.f), &Options));
	}
}

void UInteractionText::StartDelayedInteraction()
{
	if (UFPPPawnInteractionComponent* Interaction = PlayerInteraction())
	{
		Interaction->bHoldCountdownPaused = false;
	}
}

void UInteractionText::OnStoppedScanningInput()
{
	// Remembered before the reset, because the bar is emptied on any stop while the timer and the
	// countdown are touched only if a scan was running.
	const bool bWasScanning = bScanning;
	bScanning = false;
	if (UProgressBar* Bar = GetProgressBar())
	{
		Bar->SetPercent(0.f);
	}
	if (!bWasScanning)
	{
		return;
	}
	if (UWorld* World = GetWorld())
	{
		// Otherwise a scan stopped during its entry would still have StartDelayedInteraction
		// called later.
		World->GetTimerManager().ClearTimer(ScanningEntryTimer);
	}
	// A scan that stops gives the countdown back.
	if (UFPPPawnInteractionComponent* Interaction = PlayerInteraction())
	{
		Interaction->bHoldCountdownPaused = false;
	}
}
