#pragma once

// UDialogueOptionWidget: one entry of the dialogue window; the blueprint tells whether it may be
// chosen.

#include "CoreMinimal.h"
#include "HUD/Menus/MenuUserWidget.h"

#include "DialogueOptionWidget.generated.h"

UCLASS(Blueprintable)
class UDialogueOptionWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Dialogue")
	int32 GetOptionId() const { return OptionId; }

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetOptionId(int32 Id) { OptionId = Id; }

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Dialogue")
	bool IsOptionAvailable() const;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	int32 OptionId = 0;
};
