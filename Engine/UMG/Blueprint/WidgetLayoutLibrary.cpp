/*
 * Converts between viewport pixels and the scaled units widgets are laid out in, and gives typed
 * access to a widget's slot. Size, scale and geometry come from UGameViewportSubsystem, while the
 * mouse position comes from the engine's viewport client. Positions in widget units are pixel
 * positions divided by the viewport scale, so values from the two spaces must not be mixed. The
 * slot helpers are checked casts that return null on a mismatch.
 */
#include "Blueprint/WidgetLayoutLibrary.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Components/BorderSlot.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/GridSlot.h"
#include "Components/HorizontalBoxSlot.h"
#include "Components/OverlaySlot.h"
#include "Components/ScaleBoxSlot.h"
#include "Components/ScrollBoxSlot.h"
#include "Components/SizeBoxSlot.h"
#include "Components/UniformGridSlot.h"
#include "Components/VerticalBoxSlot.h"
#include "Components/Widget.h"
#include "Components/WidgetSwitcherSlot.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

// The scale is derived anew from the current viewport size on each call, so it follows a resize.
float UWidgetLayoutLibrary::GetViewportScale(const UObject* /*WorldContextObject*/)
{
	return UGameViewportSubsystem::GetViewportScale(UGameViewportSubsystem::GetGameViewportSize());
}

// The size is in pixels; divide by GetViewportScale to compare it with widget positions.
FVector2D UWidgetLayoutLibrary::GetViewportSize(UObject* /*WorldContextObject*/)
{
	return UGameViewportSubsystem::GetGameViewportSize();
}

FGeometry UWidgetLayoutLibrary::GetViewportWidgetGeometry(UObject* /*WorldContextObject*/)
{
	return UGameViewportSubsystem::MakeViewportGeometry(UGameViewportSubsystem::GetGameViewportSize());
}

FGeometry UWidgetLayoutLibrary::GetPlayerScreenWidgetGeometry(APlayerController* /*PlayerController*/)
{
	// One local player: its part of the screen is the whole viewport.
	return UGameViewportSubsystem::MakeViewportGeometry(UGameViewportSubsystem::GetGameViewportSize());
}

FVector2D UWidgetLayoutLibrary::GetMousePositionOnViewport(UObject* WorldContextObject)
{
	// At a scale of 2, a mouse at pixel (800, 600) is at (400, 300) in widget units.
	return GetMousePositionOnPlatform() / double(GetViewportScale(WorldContextObject));
}

FVector2D UWidgetLayoutLibrary::GetMousePositionOnPlatform()
{
	// The centre of the viewport stands in when there is no viewport client: (960, 540) for 1920
	// by 1080. GetMousePosition writes into the same variable.
	FVector2D Position = UGameViewportSubsystem::GetGameViewportSize() * 0.5;
	if (GEngine && GEngine->GameViewport)
	{
		GEngine->GameViewport->GetMousePosition(Position);
	}
	return Position;
}

bool UWidgetLayoutLibrary::GetMousePositionScaledByDPI(APlayerController* Player, float& LocationX, float& LocationY)
{
	// The viewport is checked here as well, so the centre used by GetMousePositionOnPlatform when
	// there is none is not passed off as a mouse position. On false, LocationX and LocationY are
	// left untouched.
	if (Player == nullptr || Player->GetLocalPlayer() == nullptr || GEngine == nullptr || GEngine->GameViewport == nullptr)
	{
		return false;
	}
	const FVector2D Position = GetMousePositionOnPlatform() / double(GetViewportScale(Player));
	LocationX = float(Position.X);
	LocationY = float(Position.Y);
	return true;
}

bool UWidgetLayoutLibrary::ProjectWorldLocationToWidgetPosition(APlayerController* PlayerController, FVector WorldLocation, FVector2D& ScreenPosition,
	bool bPlayerViewportRelative)
{
	FVector2D PixelPosition;
	if (PlayerController == nullptr || !UGameplayStatics::ProjectWorldToScreen(PlayerController, WorldLocation, PixelPosition, bPlayerViewportRelative))
	{
		// Zero is also a valid position, the top left corner, so callers have to test the return
		// value and not the position.
		ScreenPosition = FVector2D::ZeroVector;
		return false;
	}
	ScreenPosition = PixelPosition / double(GetViewportScale(PlayerController));
	return true;
}

void UWidgetLayoutLibrary::RemoveAllWidgets(UObject* /*WorldContextObject*/)
{
	UGameViewportSubsystem::Get()->RemoveAllWidgets();
}

// The slot belongs to the panel that holds Widget, so the result depends on the parent's type and
// not on the widget's. Null comes back for a null widget, for one that sits in no panel and for
// one in another kind of panel. The other slot helpers follow the same pattern.
UBorderSlot* UWidgetLayoutLibrary::SlotAsBorderSlot(UWidget* Widget)
{
	return Widget ? Cast<UBorderSlot>(Widget->Slot) : nullptr;
}

UCanvasPanelSlot* UWidgetLayoutLibrary::SlotAsCanvasSlot(UWidget* Widget)
{
	return Widget ? Cast<UCanvasPanelSlot>(Widget->Slot) : nullptr;
}

UGridSlot* UWidgetLayoutLibrary::SlotAsGridSlot(UWidget* Widget)
{
	return Widget ? Cast<UGridSlot>(Widget->Slot) : nullptr;
}

UHorizontalBoxSlot* UWidgetLayoutLibrary::SlotAsHorizontalBoxSlot(UWidget* Widget)
{
	return Widget ? Cast<UHorizontalBoxSlot>(Widget->Slot) : nullptr;
}

UOverlaySlot* UWidgetLayoutLibrary::SlotAsOverlaySlot(UWidget* Widget)
{
	return Widget ? Cast<UOverlaySlot>(Widget->Slot) : nullptr;
}

UUniformGridSlot* UWidgetLayoutLibrary::SlotAsUniformGridSlot(UWidget* Widget)
{
	return Widget ? Cast<UUniformGridSlot>(Widget->Slot) : nullptr;
}

UVerticalBoxSlot* UWidgetLayoutLibrary::SlotAsVerticalBoxSlot(UWidget* Widget)
{
	return Widget ? Cast<UVerticalBoxSlot>(Widget->Slot) : nullptr;
}

UScrollBoxSlot* UWidgetLayoutLibrary::SlotAsScrollBoxSlot(UWidget* Widget)
{
	return Widget ? Cast<UScrollBoxSlot>(Widget->Slot) : nullptr;
}

USizeBoxSlot* UWidgetLayoutLibrary::SlotAsSizeBoxSlot(UWidget* Widget)
{
	return Widget ? Cast<USizeBoxSlot>(Widget->Slot) : nullptr;
}

UScaleBoxSlot* UWidgetLayoutLibrary::SlotAsScaleBoxSlot(UWidget* Widget)
{
	return Widget ? Cast<UScaleBoxSlot>(Widget->Slot) : nullptr;
}

// This finds the slot of a page inside a switcher; passing the switcher itself looks at the slot
// the switcher occupies in its own parent.
UWidgetSwitcherSlot* UWidgetLayoutLibrary::SlotAsWidgetSwitcherSlot(UWidget* Widget)
{
	return Widget ? Cast<UWidgetSwitcherSlot>(Widget->Slot) : nullptr;
}
