#pragma once

// UTextBlock: a static text. Its desired size is the text measured with the fixed font metric
// (wrapped when it auto wraps or wraps at a width), at least MinDesiredWidth wide, grown by a
// visible shadow's offset.

#include "CoreMinimal.h"
#include "Components/TextWidgetTypes.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"

#include "TextBlock.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;

UCLASS()
class UTextBlock : public UTextLayoutWidget
{
	GENERATED_BODY()

public:
	UTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetText(FText InText);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const { return Text; }
	// The text as shown: after the transform policy.
	FString GetDisplayString() const;

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColorAndOpacity(FSlateColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	const FSlateColor& GetColorAndOpacity() const { return ColorAndOpacity; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetOpacity(float InOpacity);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetFont(FSlateFontInfo InFontInfo) { Font = InFontInfo; }
	const FSlateFontInfo& GetFont() const { return Font; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetShadowOffset(FVector2D InShadowOffset) { ShadowOffset = InShadowOffset; }
	FVector2D GetShadowOffset() const { return ShadowOffset; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetShadowColorAndOpacity(FLinearColor InShadowColorAndOpacity) { ShadowColorAndOpacity = InShadowColorAndOpacity; }
	FLinearColor GetShadowColorAndOpacity() const { return ShadowColorAndOpacity; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetMinDesiredWidth(float InMinDesiredWidth) { MinDesiredWidth = InMinDesiredWidth; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetTextTransformPolicy(ETextTransformPolicy InTransformPolicy) { TextTransformPolicy = InTransformPolicy; }
	ETextTransformPolicy GetTextTransformPolicy() const { return TextTransformPolicy; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetStrikeBrush(FSlateBrush InStrikeBrush) { StrikeBrush = InStrikeBrush; }
	// A dynamic instance of the font's material, made on first call and kept as the font material;
	// null when the font has no material.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	UMaterialInstanceDynamic* GetDynamicFontMaterial();
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetFontMaterial(UMaterialInterface* InMaterial);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateColor ColorAndOpacity = FSlateColor(FLinearColor::White);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateFontInfo Font;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush StrikeBrush;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FVector2D ShadowOffset = FVector2D(1.0, 1.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor ShadowColorAndOpacity = FLinearColor::Transparent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float MinDesiredWidth = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	ETextTransformPolicy TextTransformPolicy = ETextTransformPolicy::None;

	// Keeps the text from being updated by bindings every frame (no effect headless).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Performance")
	bool bSimpleTextMode = false;

protected:
	FVector2D ComputeDesiredSize() const override;
};
