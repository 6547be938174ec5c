#pragma once

// UMyRichTextBlock: the game's rich text, for texts carrying the style and image tags the UI
// manager writes. Its wrap width is its own (taken when the screen widget is built), shadow
// blocks draw their text in one of the HUD's shadow colours and without font outline, so a copy
// behind the real text reads as its shadow, and the game can force all texts to upper case.

#include "CoreMinimal.h"
#include "Components/RichTextBlock.h"

#include "MyRichTextBlock.generated.h"

UENUM(BlueprintType)
enum class ERichTextBlockType : uint8
{
	OriginalText = 0,
	PrimaryShadow = 1,
	SecondaryShadow = 2
};

UCLASS()
class UMyRichTextBlock : public URichTextBlock
{
	GENERATED_BODY()

public:
	UMyRichTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets the text, upper-cased in a game world whose game mode asks for it.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void MySetText(const FText& InText);

	// Builds the screen widget again (styles, decorators and the wrap width included).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void Rebuild();

	// The colour of untagged text; a built block shows it at once.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColor(FLinearColor NewColor);

	// Taken at the next rebuild.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetWrapTextAt(float NewWrapTextAt);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void UpdateStyleDataExplicit();

	// 0: no fixed wrap width.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Wrapping")
	float MyWrapTextAt = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Wrapping")
	bool MyAutoWrapText = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bIsShadow = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	ERichTextBlockType RichTextBlockType = ERichTextBlockType::OriginalText;

protected:
	TSharedRef<SWidget> RebuildWidget() override;

	// The rows' styles (recoloured for a shadow block) and fresh decorator instances, every time.
	void UpdateStyleData() override;

	// Fills the style set from the table's rows; later HUD colour changes reach the block at its
	// next style update.
	void RebuildStyleInstance() override;
};
