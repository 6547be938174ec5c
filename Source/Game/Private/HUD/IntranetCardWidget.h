#pragma once

// UIntranetCardWidget: one card of the intranet menus; the HUD names the cards that start inactive.

#include "CoreMinimal.h"
#include "HUD/MenuUserWidget.h"

#include "IntranetCardWidget.generated.h"

UCLASS(Blueprintable)
class UIntranetCardWidget : public UMenuUserWidget
{
	GENERATED_BODY()

public:
	UIntranetCardWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
