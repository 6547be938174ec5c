#pragma once

// UUIFunctionLibrary: the interface's own shortcuts for gameplay code and scripts, and what the
// options screen asks of a graphics option: may this value be offered here, and does it need a
// restart.

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Core/Settings/GameOption.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"

#include "UIFunctionLibrary.generated.h"

class AUIManager;
class UBase3DScreenIcon;
class UQuickInfo;
class UTexture2D;
class UUserWidget;

// Which of the values passed with an option counts.
UENUM(BlueprintType)
enum class EValueType : uint8
{
	Bool = 0,
	Int = 1,
	Float = 2,
	String = 3,
};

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

	// The first-person HUD's directive panel shows directive DirectiveID (1-based).
	UFUNCTION(BlueprintCallable, Category = "UI", meta = (WorldContext = "WorldContextObject"))
	static void ShowDirective(const UObject* WorldContextObject, int32 DirectiveID);

	UFUNCTION(BlueprintCallable, Category = "UI", meta = (WorldContext = "WorldContextObject"))
	static void ShowEnemyPresentation(const UObject* WorldContextObject, FName RowName, float HowLongToDisplay);

	// Tells player 0's HUD whether the intranet shows its map.
	UFUNCTION(BlueprintCallable, Category = "UI", meta = (WorldContext = "WorldContextObject"))
	static void SetDisplayIntranetMap(const UObject* WorldContextObject, bool bDisplayMap);

	// ---- What the vendors' plugins support on this machine ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool IsGameDLSSSupported();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool IsGameDLSSGSupported();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool IsGameReflexSupported();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool IsGameXeSSSupported();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool IsGameXeLLSupported();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool IsGameXeFGSupported();

	// Whether Value may be offered for GameOption on this machine.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool IsGameOptionAvailableWithCurrentValue(EGameOption GameOption, int32 Value);

	// Whether the new value takes effect only after a restart: it differs from the value the game
	// started with, and for the upscalers and frame generation the renderer was not started ready
	// for it.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool ShouldRestartGameForGivenGameOptionValue(EGameOption GameOption, EValueType ValueType, int32 IntValue, bool bBoolValue, float FloatValue);

	// The options after whose change the screen offers a restart.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "UI|Options")
	static bool ShouldShowRestartGamePromptAfterModifyingGameOption(EGameOption GameOption);
};
