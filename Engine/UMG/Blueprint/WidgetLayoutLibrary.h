#pragma once

// UWidgetLayoutLibrary: viewport size and DPI scale, the cursor in viewport units, projecting
// world positions to widget positions, removing every viewport widget, and slot casts.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Layout/Geometry.h"

#include "WidgetLayoutLibrary.generated.h"

class APlayerController;
class UBorderSlot;
class UCanvasPanelSlot;
class UGridSlot;
class UHorizontalBoxSlot;
class UOverlaySlot;
class UScaleBoxSlot;
class UScrollBoxSlot;
class USizeBoxSlot;
class UUniformGridSlot;
class UVerticalBoxSlot;
class UWidget;
class UWidgetSwitcherSlot;

UCLASS()
class UWidgetLayoutLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// The DPI scale of the game viewport (shortest side / 1080).
	static float GetViewportScale(const UObject* WorldContextObject);
	// The game viewport's size in pixels.
	static FVector2D GetViewportSize(UObject* WorldContextObject);
	// The geometry viewport widgets are laid out in.
	static FGeometry GetViewportWidgetGeometry(UObject* WorldContextObject);
	static FGeometry GetPlayerScreenWidgetGeometry(APlayerController* PlayerController);
	// The cursor in viewport slate units (pixels / scale).
	static FVector2D GetMousePositionOnViewport(UObject* WorldContextObject);
	// The cursor in pixels.
	static FVector2D GetMousePositionOnPlatform();
	// The cursor in pixels divided by the DPI scale; false without a local player's viewport.
	static bool GetMousePositionScaledByDPI(APlayerController* Player, float& LocationX, float& LocationY);
	// A world position as a position for a viewport widget (slate units); false when behind the view.
	static bool ProjectWorldLocationToWidgetPosition(APlayerController* PlayerController, FVector WorldLocation, FVector2D& ScreenPosition,
		bool bPlayerViewportRelative);
	// Takes every widget off the viewport.
	static void RemoveAllWidgets(UObject* WorldContextObject);

	static UBorderSlot* SlotAsBorderSlot(UWidget* Widget);
	static UCanvasPanelSlot* SlotAsCanvasSlot(UWidget* Widget);
	static UGridSlot* SlotAsGridSlot(UWidget* Widget);
	static UHorizontalBoxSlot* SlotAsHorizontalBoxSlot(UWidget* Widget);
	static UOverlaySlot* SlotAsOverlaySlot(UWidget* Widget);
	static UUniformGridSlot* SlotAsUniformGridSlot(UWidget* Widget);
	static UVerticalBoxSlot* SlotAsVerticalBoxSlot(UWidget* Widget);
	static UScrollBoxSlot* SlotAsScrollBoxSlot(UWidget* Widget);
	static USizeBoxSlot* SlotAsSizeBoxSlot(UWidget* Widget);
	static UScaleBoxSlot* SlotAsScaleBoxSlot(UWidget* Widget);
	static UWidgetSwitcherSlot* SlotAsWidgetSwitcherSlot(UWidget* Widget);
};
