#pragma once

// UApprovalInfo: the HUD's notice of approval changes and story prompts; the widget blueprint
// shows each text it is given.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "ApprovalInfo.generated.h"

UCLASS(Blueprintable)
class UApprovalInfo : public UUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "HUD")
	void AddInfo(const FText& TextOfInfo);
};
