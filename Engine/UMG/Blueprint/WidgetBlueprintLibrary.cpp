/*
 * Static helpers for game code that create user widgets, switch a player's input mode, search live
 * user widgets and build or edit Slate brushes. The class keeps no state of its own: each call
 * works on the objects passed in or on engine-wide ones such as the Slate application. Both widget
 * searches run through GatherUserWidgets, which filters by world and viewport and leaves the class
 * or interface test to a callback. The brush helpers work through the brush's resource object, and
 * the typed getters return null when that resource is of another class.
 */
#include "Blueprint/WidgetBlueprintLibrary.h"

#include "Blueprint/UserWidget.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"
#include "UObject/UObjectIterator.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidgetBlueprintLibrary, Log, All);

namespace WidgetBlueprintLibraryPrivate
{
// Every live user widget of the world that passes Accept: on the viewport only, or any.
void GatherUserWidgets(UObject* WorldContextObject, bool bTopLevelOnly, const TFunctionRef<bool(UUserWidget*)>& Accept,
	TArray<UUserWidget*>& OutWidgets)
{
	// Cleared before the world is looked up, so a failed lookup yields an empty list and not the
	// caller's earlier results.
	OutWidgets.Reset();
	UWorld* World = WorldContextObject ? UGameplayStatics::GetWorldFromContextObject(WorldContextObject) : nullptr;
	if (World == nullptr)
	{
		return;
	}
	// This walks all live objects of the type, not the widget hierarchy, so the order of the
	// results says nothing about layout or layering.
	for (TObjectIterator<UUserWidget> It; It; ++It)
	{
		UUserWidget* Widget = *It;
		// Class defaults and archetypes are UUserWidget objects as well, but they are templates
		// and not widgets in use. The world comparison keeps out widgets that belong to another
		// world.
		if (!IsValid(Widget) || Widget->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject) || Widget->GetWorld() != World)
		{
			continue;
		}
		if (bTopLevelOnly && !Widget->IsInViewport())
		{
			continue;
		}
		if (Accept(Widget))
		{
			OutWidgets.Add(Widget);
		}
	}
}
} // namespace WidgetBlueprintLibraryPrivate

UUserWidget* UWidgetBlueprintLibrary::Create(UObject* WorldContextObject, TSubclassOf<UUserWidget> WidgetType, APlayerController* OwningPlayer)
{
	// A given player takes precedence, and WorldContextObject is then not consulted at all.
	if (OwningPlayer)
	{
		return CreateWidget<UUserWidget>(OwningPlayer, WidgetType.Get());
	}
	UWorld* World = WorldContextObject ? UGameplayStatics::GetWorldFromContextObject(WorldContextObject) : nullptr;
	return World ? CreateWidget<UUserWidget>(World, WidgetType.Get()) : nullptr;
}

void UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(APlayerController* PlayerController, UWidget* InWidgetToFocus, EMouseLockMode InMouseLockMode,
	bool bFlushInput)
{
	if (PlayerController == nullptr)
	{
		UE_LOG(LogWidgetBlueprintLibrary, Warning, TEXT("SetInputMode_UIOnlyEx needs a player controller"));
		return;
	}
	FInputModeUIOnly InputMode;
	InputMode.SetLockMouseToViewportBehavior(InMouseLockMode);
	// Without a widget the mode keeps its own default focus setting.
	if (InWidgetToFocus)
	{
		InputMode.SetWidgetToFocus(InWidgetToFocus);
	}
	// Flushing releases the keys the player is still holding. It is done before the switch, since
	// a key released while the UI has the input might not reach the game and would seem to stay
	// pressed.
	if (bFlushInput)
	{
		PlayerController->FlushPressedKeys();
	}
	PlayerController->SetInputMode(InputMode);
}

// Differs from the UI-only variant in the mode it applies and in the choice of hiding the cursor
// while the mouse is captured.
void UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(APlayerController* PlayerController, UWidget* InWidgetToFocus, EMouseLockMode InMouseLockMode,
	bool bHideCursorDuringCapture, bool bFlushInput)
{
	if (PlayerController == nullptr)
	{
		UE_LOG(LogWidgetBlueprintLibrary, Warning, TEXT("SetInputMode_GameAndUIEx needs a player controller"));
		return;
	}
	FInputModeGameAndUI InputMode;
	InputMode.SetLockMouseToViewportBehavior(InMouseLockMode);
	InputMode.SetHideCursorDuringCapture(bHideCursorDuringCapture);
	if (InWidgetToFocus)
	{
		InputMode.SetWidgetToFocus(InWidgetToFocus);
	}
	if (bFlushInput)
	{
		PlayerController->FlushPressedKeys();
	}
	PlayerController->SetInputMode(InputMode);
}

// Takes neither a focus widget nor a lock mode; the game-only mode is applied with its defaults.
void UWidgetBlueprintLibrary::SetInputMode_GameOnly(APlayerController* PlayerController, bool bFlushInput)
{
	if (PlayerController == nullptr)
	{
		UE_LOG(LogWidgetBlueprintLibrary, Warning, TEXT("SetInputMode_GameOnly needs a player controller"));
		return;
	}
	if (bFlushInput)
	{
		PlayerController->FlushPressedKeys();
	}
	PlayerController->SetInputMode(FInputModeGameOnly());
}

void UWidgetBlueprintLibrary::SetFocusToGameViewport()
{
	FSlateApplication::Get().SetAllUserFocusToGameViewport();
}

void UWidgetBlueprintLibrary::GetAllWidgetsOfClass(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets,
	TSubclassOf<UUserWidget> WidgetClass, bool TopLevelOnly)
{
	UClass* Class = WidgetClass.Get();
	if (Class == nullptr)
	{
		// The list is emptied on this early exit too, so callers never see results from a previous
		// search.
		FoundWidgets.Reset();
		return;
	}
	WidgetBlueprintLibraryPrivate::GatherUserWidgets(WorldContextObject, TopLevelOnly, [Class](UUserWidget* Widget)
	{
		// IsA also accepts subclasses, so searching for a base class finds the widgets of
		// blueprints derived from it.
		return Widget->IsA(Class);
	}, FoundWidgets);
}

void UWidgetBlueprintLibrary::GetAllWidgetsWithInterface(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets,
	TSubclassOf<UInterface> Interface, bool TopLevelOnly)
{
	UClass* InterfaceClass = Interface.Get();
	if (InterfaceClass == nullptr)
	{
		FoundWidgets.Reset();
		return;
	}
	WidgetBlueprintLibraryPrivate::GatherUserWidgets(WorldContextObject, TopLevelOnly, [InterfaceClass](UUserWidget* Widget)
	{
		// Interfaces are not part of the superclass chain that IsA follows, so the widget's class
		// is asked instead.
		return Widget->GetClass()->ImplementsInterface(InterfaceClass);
	}, FoundWidgets);
}

// Each side falls back to the texture on its own, without keeping the proportions: a 512 by 256
// texture with Width 64 and Height 0 gives 64 by 256. Negative values count as zero. A null
// texture returns a default brush, whatever size was asked for.
FSlateBrush UWidgetBlueprintLibrary::MakeBrushFromTexture(UTexture2D* Texture, int32 Width, int32 Height)
{
	FSlateBrush Brush;
	if (Texture == nullptr)
	{
		return Brush;
	}
	Brush.SetResourceObject(Texture);
	// Zero takes the texture's own size.
	Brush.ImageSize = FVector2D(Width > 0 ? Width : Texture->GetSizeX(), Height > 0 ? Height : Texture->GetSizeY());
	return Brush;
}

FSlateBrush UWidgetBlueprintLibrary::MakeBrushFromMaterial(UMaterialInterface* Material, int32 Width, int32 Height)
{
	FSlateBrush Brush;
	if (Material == nullptr)
	{
		return Brush;
	}
	Brush.SetResourceObject(Material);
	// A material has no pixel size to fall back on, so the values are used as given, and a zero
	// here really means zero.
	Brush.ImageSize = FVector2D(Width, Height);
	return Brush;
}

// The asset's type is not checked and no size is set, so the brush keeps its default ImageSize.
FSlateBrush UWidgetBlueprintLibrary::MakeBrushFromAsset(UObject* BrushAsset)
{
	FSlateBrush Brush;
	Brush.SetResourceObject(BrushAsset);
	return Brush;
}

UTexture2D* UWidgetBlueprintLibrary::GetBrushResourceAsTexture2D(const FSlateBrush& Brush)
{
	return Cast<UTexture2D>(Brush.GetResourceObject());
}

UMaterialInterface* UWidgetBlueprintLibrary::GetBrushResourceAsMaterial(const FSlateBrush& Brush)
{
	return Cast<UMaterialInterface>(Brush.GetResourceObject());
}

// Just the resource is assigned here; a caller who wants the new texture's dimensions sets
// ImageSize as well.
void UWidgetBlueprintLibrary::SetBrushResourceToTexture(FSlateBrush& Brush, UTexture2D* Texture)
{
	Brush.SetResourceObject(Texture);
}

void UWidgetBlueprintLibrary::SetBrushResourceToMaterial(FSlateBrush& Brush, UMaterialInterface* Material)
{
	Brush.SetResourceObject(Material);
}

// The brush is changed in place, so pass the brush that is really drawn; with a copy, the new
// instance would end up on the copy alone.
UMaterialInstanceDynamic* UWidgetBlueprintLibrary::GetDynamicMaterial(FSlateBrush& Brush)
{
	UObject* Resource = Brush.GetResourceObject();
	// This test comes first because a dynamic instance is a UMaterialInterface too and would
	// otherwise be wrapped in a new instance on each call. This way repeated calls return the same
	// object and keep its parameters.
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Resource))
	{
		return Dynamic;
	}
	UMaterialInterface* Material = Cast<UMaterialInterface>(Resource);
	if (Material == nullptr)
	{
		return nullptr;
	}
	// The transient package as outer marks the instance as a runtime object that is not saved with
	// any asset.
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Material, GetTransientPackageAsObject());
	Brush.SetResourceObject(Dynamic);
	return Dynamic;
}
