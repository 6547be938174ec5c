#pragma once

// UCompassWidget: the HUD's compass.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "CompassWidget.generated.h"

UCLASS(Blueprintable)
class UCompassWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UCompassWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Shows or hides the area-of-investigation elements (the blueprint draws them).
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Compass")
	void ShowAreaOfInvestigationUI(bool bShow);

	bool IsShowingAreaOfInvestigation() const { return bShowingAreaOfInvestigation; }

private:
	bool bShowingAreaOfInvestigation = false;
};
