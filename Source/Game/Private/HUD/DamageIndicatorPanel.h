#pragma once

// UDamageIndicatorPanel: the panel of the directions damage came from; the blueprint's.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "DamageIndicatorPanel.generated.h"

UCLASS(Blueprintable)
class UDamageIndicatorPanel : public UUserWidget
{
	GENERATED_BODY()
};
