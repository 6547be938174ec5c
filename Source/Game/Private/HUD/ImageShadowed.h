/*
 * Gives C++ a fixed set of calls for changing the picture while the blueprint supplies every body;
 * an event the blueprint leaves out does nothing, and GetImage then returns null.
 */
#pragma once

// UImageShadowed: an image with a shadow copy; the blueprint draws both.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Styling/SlateBrush.h"

#include "ImageShadowed.generated.h"

class UImage;
class UTexture2D;

UCLASS(Blueprintable)
class UImageShadowed : public UUserWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "Image")
	UImage* GetImage();

	UFUNCTION(BlueprintImplementableEvent, Category = "Image")
	void SetBrush(const FSlateBrush& Brush);

	UFUNCTION(BlueprintImplementableEvent, Category = "Image")
	void SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize);

	UFUNCTION(BlueprintImplementableEvent, Category = "Image")
	void SetBrushSize(FVector2D Size);
};
