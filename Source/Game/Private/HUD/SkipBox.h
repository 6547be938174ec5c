#pragma once

// USkipBox: the prompt that lets the player skip a scene.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "SkipBox.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSkipBoxSkip);

UCLASS(Blueprintable)
class USkipBox : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "HUD")
	FOnSkipBoxSkip OnSkip;
};
