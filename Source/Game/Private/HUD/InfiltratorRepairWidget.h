#pragma once

// UInfiltratorRepairWidget: the infiltrator's repair progress; the blueprint's.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "InfiltratorRepairWidget.generated.h"

UCLASS(Blueprintable)
class UInfiltratorRepairWidget : public UUserWidget
{
	GENERATED_BODY()
};
