#pragma once

// UCurrentObjectiveInfo: the HUD panel of the tracked objective; what it shows comes with the map UI.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "CurrentObjectiveInfo.generated.h"

UCLASS(Blueprintable)
class UCurrentObjectiveInfo : public UUserWidget
{
	GENERATED_BODY()
};
