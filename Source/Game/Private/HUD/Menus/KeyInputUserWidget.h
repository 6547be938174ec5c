#pragma once

// UKeyInputUserWidget: shows the key of one input action, as the gamepad icon while a pad is used
// and as the key's name otherwise. Placed in a menu without a displayed action, it registers its
// two keys with every enclosing menu, so pressing them there runs the menu's custom input.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "InputCoreTypes.h"

#include "KeyInputUserWidget.generated.h"

class UImage;
class UStaticText;
class UWidgetSwitcher;

UCLASS(Blueprintable)
class UKeyInputUserWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UKeyInputUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Shows the key for the input device in use.
	UFUNCTION(BlueprintCallable, Category = "Input")
	void Refresh();

	// Only when the action may change.
	UFUNCTION(BlueprintCallable, Category = "Input")
	void SetNewInputAction(FName NewInputAction);

	// Re-reads the keys bound to DisplayedInputAction; called on every such widget after the key
	// mappings change.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Input")
	void RefreshBoundKeys();

	// The layout's parts, answered by the widget blueprint.
	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	UWidgetSwitcher* GetWidgetSwitcher();

	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	UImage* GetImageButton();

	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	UStaticText* GetStaticTextButton();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey InputKeyboard;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey InputGamepad;

	// Registered with the enclosing menus.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FName Action;

	// Whose current bindings are shown; set, the widget registers nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FName DisplayedInputAction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	bool bUseBrackets = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	bool bAllowInputActionChange = false;

protected:
	void NativeConstruct() override;

	// Puts the two keys into the key maps of every enclosing menu.
	void RegisterWithMenus();
};
