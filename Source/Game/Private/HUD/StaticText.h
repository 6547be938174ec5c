#pragma once

// UStaticText: a HUD text in a normal or a no-wrap text block, each with a shadow copy; how it is
// drawn is the blueprint's.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Fonts/SlateFontInfo.h"
#include "Math/Color.h"

#include "StaticText.generated.h"

class UTextBlock;

UCLASS(Blueprintable)
class UStaticText : public UUserWidget
{
	GENERATED_BODY()

public:
	UStaticText(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Writes the text (upper case when the game mode asks for it) to the no-wrap pair of blocks
	// when the widget does not wrap, else to the normal pair.
	UFUNCTION(BlueprintCallable, Category = "Text")
	void SetText(const FText& InText);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Text")
	FText GetText() const { return Text; }

	// Recolours the text; the native part keeps the colour for whoever reads it back.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Text")
	void ChangeColor(FLinearColor Color);
	virtual void ChangeColor_Implementation(FLinearColor Color) { CurrentColor = Color; }

	UFUNCTION(BlueprintImplementableEvent, BlueprintPure, Category = "Text")
	int32 GetFontSize() const;

	// By default the widget wraps.
	UFUNCTION(BlueprintNativeEvent, Category = "Text")
	bool GetNoAutoWrap();

	// The four blocks; by default the tree's widgets of the same names.
	UFUNCTION(BlueprintNativeEvent, Category = "Text")
	UTextBlock* GetTextBlock();
	UFUNCTION(BlueprintNativeEvent, Category = "Text")
	UTextBlock* GetTextBlockShadow();
	UFUNCTION(BlueprintNativeEvent, Category = "Text")
	UTextBlock* GetTextBlockNoWrap();
	UFUNCTION(BlueprintNativeEvent, Category = "Text")
	UTextBlock* GetTextBlockNoWrapShadow();

	UFUNCTION(BlueprintImplementableEvent, Category = "Text")
	void StartHiding();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Text")
	FSlateFontInfo FontOverride;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	FText Text;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	FLinearColor CurrentColor = FLinearColor::White;

private:
	UTextBlock* FindBlock(const TCHAR* Name) const;
};
