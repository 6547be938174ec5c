#pragma once

// UWindowOuterWidget: the frame a menu window can be shown in.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "UObject/ObjectPtr.h"

#include "WindowOuterWidget.generated.h"

class UPanelWidget;
class UWidgetAnimation;

UCLASS(Blueprintable)
class UWindowOuterWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadWrite, Category = "Window", meta = (BindWidgetAnimOptional))
	TObjectPtr<UWidgetAnimation> ShowAnim;

	// Receives the window.
	UPROPERTY(BlueprintReadWrite, Category = "Window", meta = (BindWidgetOptional))
	TObjectPtr<UPanelWidget> Panel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Window")
	bool bOuterWindowTransparentBG = false;
};
