#pragma once

// Which font a text uses and at what size. Text is measured with a fixed metric (see
// FSlateFontMeasure), so sizes are deterministic headless.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "SlateFontInfo.generated.h"

class UObject;

USTRUCT(BlueprintType)
struct FFontOutlineSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "OutlineSettings")
	int32 OutlineSize = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "OutlineSettings")
	FLinearColor OutlineColor = FLinearColor::Black;
};

USTRUCT(BlueprintType)
struct FSlateFontInfo
{
	GENERATED_BODY()

	FSlateFontInfo() = default;
	FSlateFontInfo(const UObject* InFontObject, float InSize, FName InTypefaceFontName = NAME_None)
		: FontObject(const_cast<UObject*>(InFontObject)), TypefaceFontName(InTypefaceFontName), Size(InSize)
	{
	}

	bool operator==(const FSlateFontInfo& Other) const
	{
		return FontObject == Other.FontObject && TypefaceFontName == Other.TypefaceFontName && Size == Other.Size
			&& LetterSpacing == Other.LetterSpacing;
	}
	bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }

	// The font asset (a UFont); null uses the default font.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlateStyleRules")
	TObjectPtr<UObject> FontObject = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlateStyleRules")
	TObjectPtr<UObject> FontMaterial = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlateStyleRules")
	FFontOutlineSettings OutlineSettings;

	// "Regular", "Bold", ... of the font's typefaces.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlateStyleRules")
	FName TypefaceFontName;

	// Points.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlateStyleRules")
	float Size = 24.0f;

	// Extra space between letters, in thousandths of the size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SlateStyleRules")
	int32 LetterSpacing = 0;
};
