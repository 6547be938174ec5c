#pragma once

// UIconWidgetComponent: the icon floating over an actor (an alarm, a call for help); it can
// flicker to draw the eye.

#include "CoreMinimal.h"
#include "Components/WidgetComponent.h"
#include "Engine/TimerHandle.h"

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

	// A new blink period (seconds); a running flicker restarts its timer with it.
	UFUNCTION(BlueprintCallable, Category = "Icon")
	void SetFlickeringInterval(float Interval);

	// Shows or hides the icon with its children; hiding also stops the flicker.
	UFUNCTION(BlueprintCallable, Category = "Icon")
	void SetIconVisible(bool bVisible);

	UPROPERTY(BlueprintReadOnly, Category = "Icon")
	bool bFlickering = false;

	// The visibility last asked for.
	UPROPERTY(BlueprintReadOnly, Category = "Icon")
	bool bIconVisible = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	bool bVisibleAtStart = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	FVector2D WidgetDrawSize = FVector2D(25.0, 25.0);

	// Socket of the carrier's mesh the icon sits over.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	FName RelativeSocket;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	FVector OffsetLocation = FVector::ZeroVector;

	// Seconds between two blinks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	float FlickeringInterval = 0.5f;

	FTimerHandle FlickerTimerHandle;

	// World time at which the current flicker began; the widget's animation runs from there.
	UPROPERTY(BlueprintReadOnly, Category = "Icon")
	double FlickeringStartTime = 0.0;

private:
	// One blink: the icon is drawn or not, its asked-for visibility unchanged.
	void Blink();
};
