#pragma once

// UTextLayoutWidget: what text widgets share about laying out their lines: justification,
// wrapping (at a fixed width, or automatically at the width the last layout gave), margin and
// line height.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Framework/Text/TextLayout.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "TextWidgetTypes.generated.h"

UCLASS(Abstract, BlueprintType)
class UTextLayoutWidget : public UWidget
{
	GENERATED_BODY()

public:
	UTextLayoutWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	virtual void SetJustification(ETextJustify::Type InJustification) { Justification = InJustification; }
	ETextJustify::Type GetJustification() const { return Justification; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetAutoWrapText(bool bInAutoWrapText) { AutoWrapText = bInAutoWrapText; }
	bool GetAutoWrapText() const { return AutoWrapText; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetWrapTextAt(float InWrapTextAt) { WrapTextAt = InWrapTextAt; }
	float GetWrapTextAt() const { return WrapTextAt; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetWrappingPolicy(ETextWrappingPolicy InWrappingPolicy) { WrappingPolicy = InWrappingPolicy; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetMargin(const FMargin& InMargin) { Margin = InMargin; }
	const FMargin& GetMargin() const { return Margin; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetLineHeightPercentage(float InLineHeightPercentage) { LineHeightPercentage = InLineHeightPercentage; }

	// The width lines wrap at now: WrapTextAt, or with auto wrap the width of the last layout
	// (the smaller of the two when both are set), less the margin; 0 when lines do not wrap.
	float GetEffectiveWrapWidth() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TEnumAsByte<ETextJustify::Type> Justification = ETextJustify::Left;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Wrapping")
	ETextWrappingPolicy WrappingPolicy = ETextWrappingPolicy::DefaultWrapping;

	// Wrap at the width the widget is given.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Wrapping")
	uint8 AutoWrapText : 1;

	// Wrap at this width; 0 or less: not at a fixed width.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Wrapping")
	float WrapTextAt = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FMargin Margin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float LineHeightPercentage = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool ApplyLineHeightToBottomLine = true;

protected:
	// The layout settings for text in DefaultFont at the current wrap width.
	FTextLayoutSettings MakeLayoutSettings(const FSlateFontInfo& DefaultFont) const;
};
