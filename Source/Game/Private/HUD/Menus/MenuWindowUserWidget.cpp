/*
 * Shows and hides a modal window and maps its keys to four labelled actions. ShowWindow disables a
 * parent window, puts this one into a frame or straight into the viewport, and takes the focus;
 * HideWindow undoes these steps and gives the focus back to the parent. In between,
 * NativeOnKeyDown translates keys to buttons and HandleActionInput runs those that carry a label
 * in the action panel.
 */
#include "HUD/Menus/MenuWindowUserWidget.h"

#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Components/PanelWidget.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Menus/ActionPanelWidget.h"
#include "HUD/Menus/WindowOuterWidget.h"
#include "Input/Events.h"
#include "Input/Reply.h"

UMenuWindowUserWidget::UMenuWindowUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMenuWindowUserWidget::NativeConstruct()
{
	Super::NativeConstruct();
	if (WindowActionPanel)
	{
		WindowActionPanel->WindowParent = this;
	}
}

void UMenuWindowUserWidget::EnableWindow(bool bEnable)
{
	bEnabled = bEnable;
	// HitTestInvisible keeps a disabled window drawn while the mouse passes through it; keys are
	// stopped separately by bEnabled in NativeOnKeyDown.
	SetVisibility(bEnable ? ESlateVisibility::Visible : ESlateVisibility::HitTestInvisible);
}

bool UMenuWindowUserWidget::HandleActionInput_Implementation(EUIActionButton Button)
{
	const int32 Index = static_cast<int32>(Button);
	// The button's enum value is its index into CurrentActions. An empty label means no action,
	// and false lets the key go on to the base handler.
	if (!WindowActionPanel || Index >= WindowActionPanel->CurrentActions.Num() || WindowActionPanel->CurrentActions[Index].IsEmpty())
	{
		return false;
	}
	Action(Button);
	WindowActionPanel->OnAction(Button);
	return true;
}

void UMenuWindowUserWidget::SetAction(EUIActionButton Button, const FText& Text)
{
	if (WindowActionPanel)
	{
		WindowActionPanel->SetAction(Button, Text);
	}
}

FReply UMenuWindowUserWidget::NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	// Ignoring repeats makes a held button run its action once. A held navigation direction still
	// repeats, because the tick times it from the first press.
	if (!bEnabled || InKeyEvent.IsRepeat())
	{
		return FReply::Unhandled();
	}
	const FName Key = InKeyEvent.GetKey().GetFName();
	TOptional<EUIActionButton> Button;
	if (Key == TEXT("Gamepad_FaceButton_Right") || Key == TEXT("Escape") || Key == TEXT("BackSpace"))
	{
		Button = EUIActionButton::Right;
	}
	else if (Key == TEXT("Gamepad_FaceButton_Bottom") || Key == TEXT("Enter"))
	{
		Button = EUIActionButton::Bottom;
	}
	else if (Key == TEXT("Gamepad_FaceButton_Left"))
	{
		Button = EUIActionButton::Left;
	}
	else if (Key == TEXT("Gamepad_FaceButton_Top"))
	{
		Button = EUIActionButton::Top;
	}
	if (Button.IsSet() && HandleActionInput(Button.GetValue()))
	{
		return FReply::Handled();
	}
	return Super::NativeOnKeyDown(InGeometry, InKeyEvent);
}

void UMenuWindowUserWidget::ShowWindow_Implementation(UMenuUserWidget* Parent, int32 InZOrder)
{
	// No widgets are created or focused while the world is being torn down.
	if (UGlobalFunctionLibrary::IsWorldTearingDown(this))
	{
		return;
	}
	if (Parent)
	{
		// Remembered so that HideWindow can return the focus.
		ParentWidget = Parent;
		if (UMenuWindowUserWidget* ParentWindow = Cast<UMenuWindowUserWidget>(Parent))
		{
			ParentWindow->EnableWindow(false);
		}
	}
	if (OuterWindowClass)
	{
		OuterWindow = CreateWidget<UWindowOuterWidget>(GetOwningPlayer(), OuterWindowClass.Get());
	}
	if (OuterWindow)
	{
		// Set before AddToViewport, which constructs the frame, so the frame can already read it
		// then.
		OuterWindow->bOuterWindowTransparentBG = bOuterWindowTransparentBG;
		OuterWindow->AddToViewport(InZOrder);
		if (OuterWindow->Panel)
		{
			OuterWindow->Panel->AddChild(this);
		}
		// Also makes a window usable again that was disabled earlier.
		EnableWindow(true);
		OuterWindow->PlayAnimation(OuterWindow->ShowAnim, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
	}
	else
	{
		AddToViewport(InZOrder);
	}
	// Comes last because a widget must be on screen before it can take the focus.
	SetUserFocus(GetOwningPlayer());
}

void UMenuWindowUserWidget::HideWindow_Implementation(bool EnableInputAfterClose)
{
	RemoveFromParent();
	if (OuterWindow)
	{
		OuterWindow->RemoveFromParent();
		// Dropped so that the next ShowWindow builds a new frame from the class.
		OuterWindow = nullptr;
	}
	if (ParentWidget)
	{
		if (UMenuWindowUserWidget* ParentWindow = Cast<UMenuWindowUserWidget>(ParentWidget.Get()))
		{
			// Enabled before it gets the focus, since a disabled window ignores keys.
			ParentWindow->EnableWindow(true);
		}
		ParentWidget->SetUserFocus(GetOwningPlayer());
		// Cleared so that a second HideWindow does not pull the focus back to the old parent.
		ParentWidget = nullptr;
	}
	if (EnableInputAfterClose && !UGlobalFunctionLibrary::IsWorldTearingDown(this))
	{
		APlayerController* Player = GetOwningPlayer();
		if (APawn* Pawn = Player ? Player->GetPawn() : nullptr)
		{
			Pawn->EnableInput(Player);
		}
	}
}
