#pragma once

// UIconWidgetComponent: the icon floating over an actor (an alarm, a call for help); it can
// flicker to draw the eye.

#include "CoreMinimal.h"
#include "Components/WidgetComponent.h"

#include "IconWidgetComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "HUD", meta = (BlueprintSpawnableComponent))
class UIconWidgetComponent : public UWidgetComponent
{
	GENERATED_BODY()

public:
	UIconWidgetComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starting (again) restarts the flicker from its first frame.
	UFUNCTION(BlueprintCallable, Category = "Icon")
	void SetFlickering(bool bNewFlickering);

	UPROPERTY(BlueprintReadOnly, Category = "Icon")
	bool bFlickering = false;

	// World time at which the current flicker began; the widget's animation runs from there.
	UPROPERTY(BlueprintReadOnly, Category = "Icon")
	double FlickeringStartTime = 0.0;
};
