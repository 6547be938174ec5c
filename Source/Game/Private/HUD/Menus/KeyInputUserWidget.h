#pragma once

// UKeyInputUserWidget: a key-binding entry of the controls menus; shows the keys bound to one action.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"

#include "KeyInputUserWidget.generated.h"

UCLASS(Blueprintable)
class UKeyInputUserWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UKeyInputUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Re-reads the shown keys; called on every such widget after the key mappings change.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Input")
	void RefreshBoundKeys();
};
