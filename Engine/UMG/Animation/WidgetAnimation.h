#pragma once

// UWidgetAnimation: a named animation of a widget blueprint. Headless it animates no property;
// what the game reads back is its time range, its players' times and its started and finished
// events, which fire on the widget's tick as the animation would play.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"

#include "WidgetAnimation.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnWidgetAnimationPlaybackStatusChanged);

UCLASS(BlueprintType)
class UWidgetAnimation : public UObject
{
	GENERATED_BODY()

public:
	UWidgetAnimation(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The playback range in seconds; an end before the start is taken as the start.
	void SetRange(float InStartTime, float InEndTime);

	UFUNCTION(BlueprintPure, Category = "Animation")
	float GetStartTime() const { return StartTime; }
	UFUNCTION(BlueprintPure, Category = "Animation")
	float GetEndTime() const { return EndTime; }
	float GetLength() const { return EndTime - StartTime; }

	// The label designers gave it; its object name when they gave none.
	FString GetDisplayLabel() const;
	void SetDisplayLabel(const FString& InDisplayLabel) { DisplayLabel = InDisplayLabel; }

	// The same bindings as UUserWidget::BindToAnimationStarted / Finished, from the animation's side.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void BindToAnimationStarted(UUserWidget* Widget, FWidgetAnimationDynamicEvent Delegate);
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void UnbindFromAnimationStarted(UUserWidget* Widget, FWidgetAnimationDynamicEvent Delegate);
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void UnbindAllFromAnimationStarted(UUserWidget* Widget);
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void BindToAnimationFinished(UUserWidget* Widget, FWidgetAnimationDynamicEvent Delegate);
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void UnbindFromAnimationFinished(UUserWidget* Widget, FWidgetAnimationDynamicEvent Delegate);
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void UnbindAllFromAnimationFinished(UUserWidget* Widget);

	// Raised for any widget playing this animation.
	UPROPERTY(BlueprintAssignable, Category = "Animation")
	FOnWidgetAnimationPlaybackStatusChanged OnAnimationStarted;

	UPROPERTY(BlueprintAssignable, Category = "Animation")
	FOnWidgetAnimationPlaybackStatusChanged OnAnimationFinished;

protected:
	UPROPERTY()
	FString DisplayLabel;

	UPROPERTY()
	float StartTime = 0.0f;

	UPROPERTY()
	float EndTime = 0.0f;
};
