#pragma once

// UBaseEvidenceData: the widget that shows a clue's evidence in the world, beside the clue. Its
// blueprint fills in the text and the image.

#include "CoreMinimal.h"
#include "HUD/Base3DScreenIcon.h"
#include "Styling/SlateBrush.h"

#include "BaseEvidenceData.generated.h"

class UTexture2D;

UCLASS(Blueprintable)
class UBaseEvidenceData : public UBase3DScreenIcon
{
	GENERATED_BODY()

public:
	UBaseEvidenceData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintNativeEvent, Category = "Evidence")
	void SetEvidenceDetailsText(const FText& Text);

	UFUNCTION(BlueprintNativeEvent, Category = "Evidence")
	void SetEvidenceImage(UTexture2D* Texture);

	// For blueprints; the evidence component does not use it.
	UFUNCTION(BlueprintNativeEvent, Category = "Evidence")
	void SetEvidenceBrush(const FSlateBrush& Brush);
};
