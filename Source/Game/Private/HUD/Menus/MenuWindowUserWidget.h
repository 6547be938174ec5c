#pragma once

// UMenuWindowUserWidget: a modal window over a parent menu, which is disabled while the window is
// up. The gamepad's face buttons, Escape, Backspace and Enter run the window's four actions.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "HUD/Menus/UIActionButton.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"

#include "MenuWindowUserWidget.generated.h"

class UActionPanelWidget;
class UIntranetCardWidget;
class UMenuScreenCardWidget;
class UWindowOuterWidget;

UCLASS(Blueprintable)
class UMenuWindowUserWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UMenuWindowUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The frame to show the window in; none: straight to the viewport.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Window")
	TSubclassOf<UWindowOuterWidget> OuterWindowClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Window")
	bool bOuterWindowTransparentBG = false;

	UPROPERTY(BlueprintReadWrite, Category = "Window", meta = (BindWidgetOptional))
	TObjectPtr<UActionPanelWidget> WindowActionPanel;

	UPROPERTY(BlueprintReadOnly, Category = "Window")
	TObjectPtr<UMenuUserWidget> ParentWidget;

	UPROPERTY(BlueprintReadWrite, Category = "Window")
	TObjectPtr<UIntranetCardWidget> CurrentCard;

	UPROPERTY(BlueprintReadWrite, Category = "Window")
	TObjectPtr<UMenuScreenCardWidget> CurrentMenuScreenCard;

	UPROPERTY(BlueprintReadOnly, Category = "Window")
	TObjectPtr<UWindowOuterWidget> OuterWindow;

	UFUNCTION(BlueprintImplementableEvent, Category = "Window")
	void Action(EUIActionButton Button);

	UFUNCTION(BlueprintCallable, Category = "Window")
	void EnableWindow(bool bEnable);

	// Runs a labelled action of the panel; false when the panel has no action for the button.
	UFUNCTION(BlueprintNativeEvent, Category = "Window")
	bool HandleActionInput(EUIActionButton Button);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Window")
	void HideWindow(bool EnableInputAfterClose);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Window")
	bool IsEnabled() const { return bEnabled; }

	UFUNCTION(BlueprintCallable, Category = "Window")
	void SetAction(EUIActionButton Button, const FText& Text);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Window")
	void ShowWindow(UMenuUserWidget* Parent, int32 InZOrder);

protected:
	void NativeConstruct() override;
	FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;

private:
	bool bEnabled = true;
};
