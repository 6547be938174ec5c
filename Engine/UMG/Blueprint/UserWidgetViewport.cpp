#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetLayoutLibrary.h"
#include "Components/PanelWidget.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"

// The viewport side of UUserWidget: showing it on the game viewport and where it sits there.

DEFINE_LOG_CATEGORY_STATIC(LogUserWidgetViewport, Log, All);

namespace UserWidgetViewportPrivate
{
FGameViewportWidgetSlot MakeSlot(int32 ZOrder)
{
	FGameViewportWidgetSlot Slot;
	Slot.ZOrder = ZOrder;
	return Slot;
}
} // namespace UserWidgetViewportPrivate

void UUserWidget::AddToViewport(int32 ZOrder)
{
	if (bInViewport)
	{
		UE_LOG(LogUserWidgetViewport, Warning, TEXT("%s is already on the viewport"), *GetName());
		return;
	}
	if (GetParent() != nullptr)
	{
		UE_LOG(LogUserWidgetViewport, Warning, TEXT("%s already has a parent widget and cannot go on the viewport"), *GetName());
		return;
	}
	UGameViewportSubsystem::Get()->AddWidget(this, UserWidgetViewportPrivate::MakeSlot(ZOrder));
}

bool UUserWidget::AddToPlayerScreen(int32 ZOrder)
{
	ULocalPlayer* Player = GetOwningLocalPlayer();
	if (Player == nullptr)
	{
		UE_LOG(LogUserWidgetViewport, Warning, TEXT("AddToPlayerScreen: %s has no local owning player"), *GetName());
		return false;
	}
	if (bInViewport || GetParent() != nullptr)
	{
		UE_LOG(LogUserWidgetViewport, Warning, TEXT("%s is already shown or has a parent widget"), *GetName());
		return false;
	}
	return UGameViewportSubsystem::Get()->AddWidgetForPlayer(this, Player, UserWidgetViewportPrivate::MakeSlot(ZOrder));
}

void UUserWidget::RemoveFromParent()
{
	if (bInViewport)
	{
		UGameViewportSubsystem::Get()->RemoveWidget(this);
		return;
	}
	Super::RemoveFromParent();
}

bool UUserWidget::IsInViewport() const
{
	return bInViewport;
}

void UUserWidget::SetInViewport(bool bInInViewport, int32 ZOrder)
{
	bInViewport = bInInViewport;
	ViewportZOrder = ZOrder;
}

void UUserWidget::SetPositionInViewport(FVector2D Position, bool bRemoveDPIScale)
{
	// Positions come in pixels unless told otherwise; layout works in slate units.
	if (bRemoveDPIScale)
	{
		const float Scale = UWidgetLayoutLibrary::GetViewportScale(this);
		Position /= double(Scale);
	}
	ViewportLayout.Offsets.Left = float(Position.X);
	ViewportLayout.Offsets.Top = float(Position.Y);
	ViewportLayout.Anchors = FAnchors(0.f, 0.f);
}

void UUserWidget::SetDesiredSizeInViewport(FVector2D Size)
{
	ViewportLayout.Offsets.Right = float(Size.X);
	ViewportLayout.Offsets.Bottom = float(Size.Y);
	ViewportLayout.Anchors = FAnchors(0.f, 0.f);
	ViewportLayout.bExplicitSize = true;
	ViewportLayout.bAutoSize = false;
}

void UUserWidget::SetAnchorsInViewport(FAnchors Anchors)
{
	ViewportLayout.Anchors = Anchors;
}

void UUserWidget::SetAlignmentInViewport(FVector2D Alignment)
{
	ViewportLayout.Alignment = Alignment;
}
