#pragma once

// UReticle: the aiming reticle; some moves hide it for a moment.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Engine/TimerHandle.h"

#include "Reticle.generated.h"

UCLASS(Blueprintable)
class UReticle : public UUserWidget
{
	GENERATED_BODY()

public:
	UReticle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Hidden now, shown again after Time seconds.
	UFUNCTION(BlueprintCallable, Category = "Reticle")
	void HideForSomeTime(float Time);

private:
	FTimerHandle ShowAgainTimerHandle;
};
