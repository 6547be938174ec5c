#pragma once

// UProgressBar: a bar filled to Percent (0..1) in the fill colour, or a marquee that sweeps
// while the amount is unknown.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateTypes.h"

#include "ProgressBar.generated.h"

// Which way the fill grows.
UENUM(BlueprintType)
namespace EProgressBarFillType
{
	enum Type : int
	{
		LeftToRight,
		RightToLeft,
		FillFromCenter,
		FillFromCenterHorizontal,
		FillFromCenterVertical,
		TopToBottom,
		BottomToTop,
	};
}

// Whether the fill image is cut (masked) or squeezed (scaled) to the percent.
UENUM(BlueprintType)
namespace EProgressBarFillStyle
{
	enum Type : int
	{
		Mask,
		Scale,
	};
}

UCLASS()
class UProgressBar : public UWidget
{
	GENERATED_BODY()

public:
	UProgressBar(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetPercent(float InPercent) { Percent = InPercent; }
	UFUNCTION(BlueprintCallable, Category = "Progress")
	float GetPercent() const { return Percent; }
	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetFillColorAndOpacity(FLinearColor InColor) { FillColorAndOpacity = InColor; }
	FLinearColor GetFillColorAndOpacity() const { return FillColorAndOpacity; }
	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetIsMarquee(bool InbIsMarquee) { bIsMarquee = InbIsMarquee; }
	bool UseMarquee() const { return bIsMarquee; }
	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetBarFillType(EProgressBarFillType::Type InBarFillType) { BarFillType = InBarFillType; }
	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetWidgetStyle(const FProgressBarStyle& InStyle) { WidgetStyle = InStyle; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FProgressBarStyle WidgetStyle;

	// How full the bar is, 0..1 (shown clamped; kept as given).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progress")
	float Percent = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progress")
	TEnumAsByte<EProgressBarFillType::Type> BarFillType = EProgressBarFillType::LeftToRight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progress")
	TEnumAsByte<EProgressBarFillStyle::Type> BarFillStyle = EProgressBarFillStyle::Mask;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progress")
	bool bIsMarquee = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progress")
	FVector2D BorderPadding = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor FillColorAndOpacity = FLinearColor::White;

protected:
	// The larger of the background and fill images, plus the border padding.
	FVector2D ComputeDesiredSize() const override;
};
