#pragma once

// UDialogueWindow: the menu that lists the player's dialogue options. Up and down move the
// selection over the options that may be chosen.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"

#include "DialogueWindow.generated.h"

class UVerticalBox;

UCLASS(Blueprintable)
class UDialogueWindow : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Dialogue")
	int32 GetCurrentlySelectedOptionId() const { return CurrentlySelectedOptionId; }

	bool HandleNavigationInput_Implementation(EUINavigation Direction) override;

protected:
	// The box whose children are the option widgets.
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue")
	UVerticalBox* GetOptionsVerticalBox();

	UFUNCTION(BlueprintNativeEvent, Category = "Dialogue")
	void SelectOptionInternal(int32 Id);

	// The index of the selected option widget in the options box.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 CurrentlySelectedOptionId = 0;
};
