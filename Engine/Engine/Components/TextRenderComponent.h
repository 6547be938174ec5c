#pragma once

// UTextRenderComponent: a line of text shown in the world (labels, hints). Headless there is no
// glyph to draw; the text, its colour, size and alignment are kept for the code that sets them.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Internationalization/Text.h"

#include "TextRenderComponent.generated.h"

UENUM(BlueprintType)
enum EHorizTextAligment : int
{
	EHTA_Left UMETA(DisplayName = "Left"),
	EHTA_Center UMETA(DisplayName = "Center"),
	EHTA_Right UMETA(DisplayName = "Right"),
};

UENUM(BlueprintType)
enum EVerticalTextAligment : int
{
	EVRTA_TextTop UMETA(DisplayName = "Text Top"),
	EVRTA_TextCenter UMETA(DisplayName = "Text Center"),
	EVRTA_TextBottom UMETA(DisplayName = "Text Bottom"),
	EVRTA_QuadTop UMETA(DisplayName = "Quad Top"),
};

UCLASS(Blueprintable)
class UTextRenderComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UTextRenderComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetText(const FText& Value) { Text = Value; }
	void SetTextRenderColor(FColor Value) { TextRenderColor = Value; }

	// Height of a letter in world units.
	void SetWorldSize(float Value) { WorldSize = Value; }
	void SetXScale(float Value) { XScale = Value; }
	void SetYScale(float Value) { YScale = Value; }
	void SetHorizontalAlignment(EHorizTextAligment Value) { HorizontalAlignment = Value; }
	void SetVerticalAlignment(EVerticalTextAligment Value) { VerticalAlignment = Value; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	FColor TextRenderColor = FColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	float WorldSize = 26.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	float XScale = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	float YScale = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	TEnumAsByte<EHorizTextAligment> HorizontalAlignment = EHTA_Left;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Text")
	TEnumAsByte<EVerticalTextAligment> VerticalAlignment = EVRTA_TextBottom;
};
