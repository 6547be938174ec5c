/*
 * Turns the stored text into its displayed form and measures that form for the desired size, using
 * the wrap settings of the base class. The font holds the material too, so the material methods
 * work on Font.
 */
#include "Components/TextBlock.h"

#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"
#include "Math/UnrealMathUtility.h"

UTextBlock::UTextBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UTextBlock::SetText(FText InText)
{
	Text = InText;
}

FString UTextBlock::GetDisplayString() const
{
	return ApplyTextTransformPolicy(Text.ToString(), TextTransformPolicy);
}

void UTextBlock::SetOpacity(float InOpacity)
{
	// Only the alpha is replaced; red, green and blue are kept.
	FLinearColor Color = ColorAndOpacity.GetSpecifiedColor();
	Color.A = InOpacity;
	ColorAndOpacity = FSlateColor(Color);
}

UMaterialInstanceDynamic* UTextBlock::GetDynamicFontMaterial()
{
	UMaterialInterface* Material = Cast<UMaterialInterface>(Font.FontMaterial);
	if (!Material)
	{
		return nullptr;
	}
	// An instance already in place is returned as it is, so repeated calls share one and its
	// parameters are not lost.
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material))
	{
		return Dynamic;
	}
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Material, this);
	Font.FontMaterial = Dynamic;
	return Dynamic;
}

void UTextBlock::SetFontMaterial(UMaterialInterface* InMaterial)
{
	Font.FontMaterial = InMaterial;
}

FVector2D UTextBlock::ComputeDesiredSize() const
{
	TArray<FTextLayoutRun> Runs;
	Runs.Add(FTextLayoutRun::MakeText(GetDisplayString(), Font));
	FVector2D Size = ComputeTextLayoutSize(Runs, MakeLayoutSettings(Font));
	// A shadow that shows widens the text by its offset.
	if (ShadowColorAndOpacity.A > 0.0f)
	{
		// The absolute value is used because a shadow to the left or above needs room too.
		Size.X += FMath::Abs(ShadowOffset.X);
		Size.Y += FMath::Abs(ShadowOffset.Y);
	}
	// Applied after the shadow: text 40 wide with an offset of -3 gives 43, and a minimum of 50
	// makes it 50.
	Size.X = FMath::Max(Size.X, double(MinDesiredWidth));
	return Size;
}
