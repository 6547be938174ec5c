#pragma once

// UWidgetBlueprintLibrary: the widget helpers game code calls statically: creating widgets,
// input modes, focus, finding widgets on screen, key events from analog ones, brushes.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Input/Events.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Styling/SlateBrush.h"
#include "Templates/SubclassOf.h"

#include "WidgetBlueprintLibrary.generated.h"

class APlayerController;
class UInterface;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UTexture2D;
class UUserWidget;
class UWidget;

UCLASS()
class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// A user widget of WidgetType for OwningPlayer (or the world's first player); null on a bad class.
	static UUserWidget* Create(UObject* WorldContextObject, TSubclassOf<UUserWidget> WidgetType, APlayerController* OwningPlayer);

	// ---- Input modes ----

	static void SetInputMode_UIOnlyEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr,
		EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock, bool bFlushInput = false);
	static void SetInputMode_GameAndUIEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr,
		EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock, bool bHideCursorDuringCapture = true, bool bFlushInput = false);
	static void SetInputMode_GameOnly(APlayerController* PlayerController, bool bFlushInput = false);
	// Every user's focus goes back to the game viewport.
	static void SetFocusToGameViewport();

	// ---- Finding widgets ----

	// Every user widget of WidgetClass in the world: those on the viewport and, unless
	// TopLevelOnly, every one inside them (nested user widgets too).
	static void GetAllWidgetsOfClass(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets, TSubclassOf<UUserWidget> WidgetClass,
		bool TopLevelOnly = true);
	// The same for user widgets that implement Interface.
	static void GetAllWidgetsWithInterface(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets, TSubclassOf<UInterface> Interface,
		bool TopLevelOnly);

	// ---- Events ----

	static FKeyEvent GetKeyEventFromAnalogInputEvent(const FAnalogInputEvent& Event) { return Event; }
	static FInputEvent GetInputEventFromKeyEvent(const FKeyEvent& Event) { return Event; }
	// Nothing is dragged headless.
	static bool IsDragDropping() { return false; }
	static void CancelDragDrop() {}

	// ---- Brushes ----

	static FSlateBrush MakeBrushFromTexture(UTexture2D* Texture, int32 Width = 0, int32 Height = 0);
	static FSlateBrush MakeBrushFromMaterial(UMaterialInterface* Material, int32 Width = 32, int32 Height = 32);
	static FSlateBrush MakeBrushFromAsset(UObject* BrushAsset);
	static FSlateBrush NoResourceBrush() { return FSlateBrush(); }
	static UObject* GetBrushResource(const FSlateBrush& Brush) { return Brush.GetResourceObject(); }
	static UTexture2D* GetBrushResourceAsTexture2D(const FSlateBrush& Brush);
	static UMaterialInterface* GetBrushResourceAsMaterial(const FSlateBrush& Brush);
	static void SetBrushResourceToTexture(FSlateBrush& Brush, UTexture2D* Texture);
	static void SetBrushResourceToMaterial(FSlateBrush& Brush, UMaterialInterface* Material);
	// The brush's dynamic material instance, made (and put on the brush) from its material when needed.
	static UMaterialInstanceDynamic* GetDynamicMaterial(FSlateBrush& Brush);
};
