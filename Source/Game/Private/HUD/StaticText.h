#pragma once

// UStaticText: a HUD text the game writes and recolours; how it is drawn is the blueprint's.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Math/Color.h"

#include "StaticText.generated.h"

UCLASS(Blueprintable)
class UStaticText : public UUserWidget
{
	GENERATED_BODY()

public:
	UStaticText(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Text")
	void SetText(const FText& InText) { Text = InText; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Text")
	FText GetText() const { return Text; }

	// Recolours the text; the native part keeps the colour for whoever reads it back.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Text")
	void ChangeColor(FLinearColor Color);
	virtual void ChangeColor_Implementation(FLinearColor Color) { CurrentColor = Color; }

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	FText Text;

	UPROPERTY(BlueprintReadOnly, Category = "Text")
	FLinearColor CurrentColor = FLinearColor::White;
};
