#pragma once

// UBase3DScreenIcon: the blueprint base of the icons shown over things in the world. Its blueprint
// says which image shows the icon.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "Base3DScreenIcon.generated.h"

class UImage;

UCLASS(Blueprintable)
class UBase3DScreenIcon : public UUserWidget
{
	GENERATED_BODY()

public:
	UBase3DScreenIcon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The image that shows the icon; none natively.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Icon")
	UImage* GetIcon();
};
