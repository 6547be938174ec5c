/*
 * Runs the native side of the HUD widget: per-frame hit marker and sway, visibility flags,
 * dialogue callbacks and the list of enemy icons. Subtitles come in through the arbiter's delegate
 * and leave as blueprint events; a chosen option travels back through the one stored delegate.
 * Icons are held by weak pointers, so entries can outlive their components and are checked before
 * use.
 */
#include "HUD/HUDWidget.h"

#include "Components/Image.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/CompassWidget.h"
#include "HUD/CurrentObjectiveInfo.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

UHUDWidget::UHUDWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UHUDWidget::NativeOnInitialized()
{
	DialogueTextArbiter.SetOwner(this);
	// Bound before the parent call, which raises the blueprint's own initialization event, so a
	// line chosen from there already reaches the screen.
	DialogueTextArbiter.OnCurrentTextChanged.BindWeakLambda(this, [this](const FDialogueText& Line) {
		ShowDialogueText(Line.Text, Line.Speaker, Line.Color, Line.bIsPlayer, Line.DisplayTime);
		return true;
	});
	Super::NativeOnInitialized();
}

void UHUDWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	// The hit marker fades at a constant rate; with the crosshair off it never shows.
	if (ImageDamageDealedIndicator)
	{
		const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
		float Opacity = 0.f;
		if (Settings && Settings->GetCrosshairVisible())
		{
			// The image's own alpha is the fade state: from 1.0, a 0.1 s frame leaves 0.5 and the
			// next one 0.
			Opacity = FMath::FInterpConstantTo(ImageDamageDealedIndicator->ColorAndOpacity.A, 0.f, InDeltaTime, HitMarkerFadeSpeed);
			if (Opacity * Opacity < 1e-8f)
			{
				Opacity = 0.f;
			}
		}
		ImageDamageDealedIndicator->SetOpacity(Opacity);
	}
	Super::NativeTick(MyGeometry, InDeltaTime);

	// The objective info and the compass sway with the first-person HUD.
	const AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwningPlayerPawn());
	const UFPPHudWidget* FPPHud = Character ? Character->FPPHUDWidget.Get() : nullptr;
	if (FPPHud && CurrentObjectiveInfo)
	{
		const FVector2D Offset(FPPHud->CurrentFloatingOffset.X, FPPHud->CurrentFloatingOffset.Y);
		CurrentObjectiveInfo->SetRenderTranslation(Offset);
		if (UCompassWidget* Compass = GetCompassWidget())
		{
			Compass->SetRenderTranslation(Offset);
		}
	}
}

void UHUDWidget::RemoveFromParent()
{
	Super::RemoveFromParent();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

void UHUDWidget::ShowHUD_Implementation(bool bShowOverlays, bool bShowHud, bool bShowTexts)
{
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwningPlayerPawn()))
	{
		if (UFPPHudWidget* FPPHud = Character->FPPHUDWidget.Get())
		{
			FPPHud->ShowHUD(bShowOverlays, bShowHud, bShowTexts);
		}
	}
	// Stored even when the pawn has no first-person HUD. A blueprint override has to call the
	// parent version for these flags to change.
	bHudShown = bShowHud;
	bTextsShown = bShowTexts;
	bOverlaysShown = bShowOverlays;
}

void UHUDWidget::ShowOptionsToChoose(const TArray<FDialogueOption>& Options, const FOnDialogueOptionChosen& InDelegate)
{
	// Stored before the event, since the blueprint may choose at once. Both kinds of list share
	// this slot, so a newer list replaces the older callback.
	Delegate = InDelegate;
	ShowOptionsToChoose_Internal(Options);
}

void UHUDWidget::SelectDialogueOption(const TArray<FText>& Options, const FOnDialogueOptionChosen& InDelegate)
{
	Delegate = InDelegate;
	SelectDialogueOption_Internal(Options);
}

void UHUDWidget::ChooseOption(int32 Option)
{
	Delegate.ExecuteIfBound(Option);
}

void UHUDWidget::RegisterEnemyIcon(UObjectOnMapComponent* Component)
{
	EnemyIconComponents.Add(Component);
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (Component && Settings && Settings->bEnemyIconAlwaysVisible)
	{
		Component->ActivateIcon();
	}
}

void UHUDWidget::UnregisterTrackedActor(UObjectOnMapComponent* Component)
{
	// The null test keeps a null argument from matching entries whose component is gone.
	// Duplicates of a live component all go.
	EnemyIconComponents.RemoveAll([Component](const TWeakObjectPtr<UObjectOnMapComponent>& Entry) { return Entry.Get() == Component && Component; });
}

void UHUDWidget::ApplyEnemyIconsAlwaysVisible(bool bValue)
{
	bEnemyIconsAlwaysVisible = bValue;
	for (int32 Index = 0; Index < EnemyIconComponents.Num();)
	{
		UObjectOnMapComponent* Component = EnemyIconComponents[Index].Get();
		if (!Component)
		{
			// The next entry slides into this index, so it must not advance: in [A, gone, B], B is
			// handled at 1.
			EnemyIconComponents.RemoveAt(Index);
			continue;
		}
		if (bValue)
		{
			Component->ActivateIcon();
		}
		else
		{
			Component->DeactivateIcon();
		}
		++Index;
	}
}
