#pragma once

// UActionPanelWidget: the row of action buttons a menu window shows, one label per button (an
// empty label: no action).

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "HUD/Menus/UIActionButton.h"
#include "UObject/ObjectPtr.h"

#include "ActionPanelWidget.generated.h"

class UMenuWindowUserWidget;

UCLASS(Blueprintable)
class UActionPanelWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UActionPanelWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actions")
	int32 ButtonsNum = 4;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actions")
	TArray<FText> CurrentActions;

	UPROPERTY(BlueprintReadWrite, Category = "Actions")
	TObjectPtr<UMenuWindowUserWidget> WindowParent;

	// A button of the panel was clicked: the window runs its action.
	UFUNCTION(BlueprintCallable, Category = "Actions")
	void ButtonClicked(EUIActionButton Button);

	UFUNCTION(BlueprintImplementableEvent, Category = "Actions")
	void OnAction(EUIActionButton Button);

	// Relabels a button; a button past the panel's count is ignored.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Actions")
	void SetAction(EUIActionButton Button, const FText& Text);

	UFUNCTION(BlueprintImplementableEvent, Category = "Actions")
	void SetCollapsed(EUIActionButton Button, bool bCollapsed);

protected:
	void NativeConstruct() override;
};
