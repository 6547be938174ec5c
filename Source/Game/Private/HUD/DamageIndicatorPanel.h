#pragma once

// UDamageIndicatorPanel: the panel of the directions damage came from; its arrows are the
// blueprint's. The damage-indicator option keeps it collapsed while off.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "DamageIndicatorPanel.generated.h"

UCLASS(Blueprintable)
class UDamageIndicatorPanel : public UUserWidget
{
	GENERATED_BODY()

public:
	UDamageIndicatorPanel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Applied only while the player shows damage indicators; otherwise the panel collapses.
	void SetVisibility(ESlateVisibility InVisibility) override;
};
