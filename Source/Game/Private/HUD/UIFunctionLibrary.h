#pragma once

// UUIFunctionLibrary: the interface's own shortcuts for gameplay code and scripts.

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"

#include "UIFunctionLibrary.generated.h"

class AUIManager;
class UBase3DScreenIcon;
class UQuickInfo;
class UTexture2D;
class UUserWidget;

UCLASS()
class UUIFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// The UI manager of the context's world: none without a context, a world, a game mode of the
	// game's class or a UI manager spawned by it.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI", meta = (WorldContext = "WorldContextObject"))
	static AUIManager* GetUIManager(const UObject* WorldContextObject);

	// Gives the icon's image the texture (none leaves it without one), then shows or hides the
	// icon. Nothing without an icon.
	UFUNCTION(BlueprintCallable, Category = "UI")
	static void ChangeIconVisibility(UBase3DScreenIcon* IconWidget, ESlateVisibility SlateVisibility, UTexture2D* TextureToApply);

	// A quick message of class Widget made in the context's world, which places and hides itself;
	// none (and nothing shown) for a class that is not a quick message. Message is not passed on.
	UFUNCTION(BlueprintCallable, Category = "UI", meta = (WorldContext = "WorldContextObject"))
	static UQuickInfo* ShowMessageOnScreen(const UObject* WorldContextObject, TSubclassOf<UUserWidget> Widget, FName Message, FText LocalizedMessage,
		bool bAutomaticallyHide);

	// The same with an image.
	UFUNCTION(BlueprintCallable, Category = "UI", meta = (WorldContext = "WorldContextObject"))
	static UQuickInfo* ShowQuickInfoMessageAndTextureOnScreen(const UObject* WorldContextObject, TSubclassOf<UUserWidget> Widget, FName Message,
		UTexture2D* Texture, FText LocalizedMessage, bool bAutomaticallyHide);
};
