#pragma once

// A user widget that writes what its animations tell it into a log, for the animation suite.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "AnimationTestTypes.generated.h"

class UWidgetAnimation;

UCLASS()
class UAnimationTestWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UAnimationTestWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// "Started:<animation>", "Finished:<animation>" from the native events, "Bound:<kind>" from
	// the bound delegates, "Anim:<kind>" from the animation's own events.
	TArray<FString> Log;
	int32 Count(const FString& Entry) const;

	// The bound finished delegate plays this animation again, once.
	UPROPERTY()
	TObjectPtr<UWidgetAnimation> ReplayOnFinish = nullptr;

	UFUNCTION()
	void HandleBoundStarted();
	UFUNCTION()
	void HandleBoundFinished();
	UFUNCTION()
	void HandleAnimationStarted();
	UFUNCTION()
	void HandleAnimationFinished();

protected:
	void OnAnimationStarted_Implementation(const UWidgetAnimation* Animation) override;
	void OnAnimationFinished_Implementation(const UWidgetAnimation* Animation) override;
};
