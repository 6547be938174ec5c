#pragma once

// UImage: shows a brush. Its desired size is the brush's image size, or the desired-size override
// its screen widget was given.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Misc/Optional.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"

#include "Image.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;
class UTexture2D;

UCLASS()
class UImage : public UWidget
{
	GENERATED_BODY()

public:
	UImage(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrush(const FSlateBrush& InBrush) { Brush = InBrush; }
	const FSlateBrush& GetBrush() const { return Brush; }
	// The texture becomes the brush resource (null clears it); with bMatchSize the brush takes
	// the texture's size.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize = false);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushFromMaterial(UMaterialInterface* Material);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushResourceObject(UObject* ResourceObject) { Brush.SetResourceObject(ResourceObject); }
	// A dynamic instance of the brush's material, made on first call and kept as the resource;
	// null when the brush holds no material.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	UMaterialInstanceDynamic* GetDynamicMaterial();
	// The brush's image size.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushSize(FVector2D DesiredSize) { Brush.ImageSize = DesiredSize; }
	// Overrides the desired size of the built screen widget (nothing before it is built; gone
	// when it is released).
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetDesiredSizeOverride(FVector2D DesiredSize);
	const TOptional<FVector2D>& GetDesiredSizeOverride() const { return DesiredSizeOverride; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetOpacity(float InOpacity) { ColorAndOpacity.A = InOpacity; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushTintColor(FSlateColor TintColor) { Brush.TintColor = TintColor; }

	void ReleaseSlateResources(bool bReleaseChildren) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush Brush;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor ColorAndOpacity = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bFlipForRightToLeftFlowDirection = false;

protected:
	FVector2D ComputeDesiredSize() const override;

	TOptional<FVector2D> DesiredSizeOverride;
};
