#pragma once

// UFont: a font asset as the canvas and the widgets use it. Nothing is rasterised headless, so
// text is measured with one fixed metric (FFontMetric) that the canvas and UMG's font measure
// share: a character advances 0.6 x the font size (plus the letter spacing), a line is 1.2 x the
// size tall, an empty text is 0 wide and one line tall.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "Font.generated.h"

// Where the glyphs of a font come from: a pre-baked texture page or the font faces at run time.
UENUM()
enum class EFontCacheType : uint8
{
	Offline,
	Runtime,
};

// The fixed text metric; sizes are in the units of the font size (points for widget fonts,
// pixels for canvas fonts).
struct ENGINE_API FFontMetric
{
	// How far one character moves the pen. LetterSpacing is in thousandths of the size.
	static float GetCharacterAdvance(float FontSize, int32 LetterSpacing = 0);
	// Height of one line.
	static float GetLineHeight(float FontSize);
	// Number of characters (UTF-8 code points) in a line, line breaks and carriage returns not counted.
	static int32 CountCharacters(const FString& Text);
	// Width of the widest line and the height of all lines ('\n' breaks a line).
	static FVector2D Measure(const FString& Text, float FontSize, int32 LetterSpacing = 0);
	// Width of a single line of text (line breaks count as nothing).
	static float MeasureLineWidth(const FString& Text, float FontSize, int32 LetterSpacing = 0);
};

UCLASS(BlueprintType)
class ENGINE_API UFont : public UObject
{
	GENERATED_BODY()

public:
	UFont(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The size the canvas draws it at: LegacyFontSize x ScalingFactor (never below 0).
	float GetFontSize() const;
	// Width of the widest line of Text at the font's size, rounded up to whole pixels.
	int32 GetStringSize(const FString& Text) const;
	// Height of Text (all its lines), rounded up to whole pixels.
	int32 GetStringHeightSize(const FString& Text) const;

	UPROPERTY(EditAnywhere, Category = "Font")
	EFontCacheType FontCacheType = EFontCacheType::Runtime;

	// Size the canvas draws runtime fonts at.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Font")
	int32 LegacyFontSize = 9;

	// The typeface the canvas draws with.
	UPROPERTY(EditAnywhere, Category = "Font")
	FName LegacyFontName;

	UPROPERTY(EditAnywhere, Category = "Font")
	float ScalingFactor = 1.0f;
};
