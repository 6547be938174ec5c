#pragma once

// URichTextBlock: a text with markup. <Style>text</> shows the text in the style of that name
// (a row of TextStyleSet, rows of FRichTextStyleRow; unknown names use DefaultTextStyle), and
// decorators (DecoratorClasses, instanced when the block builds its screen widget) turn tags
// such as <img id="Key"/> into inline widgets. The desired size measures the text with the tags
// removed, each run in its style's font, inline widgets at their size.

#include "CoreMinimal.h"
#include "Components/TextWidgetTypes.h"
#include "Engine/TableRowBase.h"
#include "Styling/SlateStyleSet.h"
#include "Styling/SlateTypes.h"
#include "Templates/SharedPointer.h"
#include "Templates/SubclassOf.h"

#include "RichTextBlock.generated.h"

class ITextDecorator;
class UDataTable;
class URichTextBlockDecorator;

// A row of a rich text style table: the style the row's name stands for.
USTRUCT(BlueprintType)
struct FRichTextStyleRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FTextBlockStyle TextStyle;
};

UCLASS()
class URichTextBlock : public UTextLayoutWidget
{
	GENERATED_BODY()

public:
	URichTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetText(const FText& InText);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const { return Text; }
	// The text as shown: markup removed (inline widgets as U+FFFC), after the transform policy.
	FString GetDisplayString() const;

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetTextStyleSet(UDataTable* NewTextStyleSet);
	UDataTable* GetTextStyleSet() const { return TextStyleSet; }
	// The style of untagged text; the screen widget (if built) shows it at once.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetDefaultTextStyle(const FTextBlockStyle& InDefaultTextStyle);
	const FTextBlockStyle& GetDefaultTextStyle() const { return DefaultTextStyle; }
	// Parts of the default style (the block uses an override of its default style after these).
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetDefaultColorAndOpacity(FSlateColor InColorAndOpacity);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetDefaultFont(FSlateFontInfo InFontInfo);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetDefaultShadowOffset(FVector2D InShadowOffset);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetDefaultShadowColorAndOpacity(FLinearColor InShadowColorAndOpacity);
	// Drops the override; the default style is used again.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void ClearAllDefaultStyleOverrides();
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetMinDesiredWidth(float InMinDesiredWidth) { MinDesiredWidth = InMinDesiredWidth; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetTextTransformPolicy(ETextTransformPolicy InTransformPolicy) { TextTransformPolicy = InTransformPolicy; }
	// The style named in the table (or DefaultTextStyle when there is none of that name).
	const FTextBlockStyle* GetTextStyleByName(FName StyleName) const;
	// The first decorator instance of that class (null: none, or the screen widget is not built yet).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	URichTextBlockDecorator* GetDecoratorByClass(TSubclassOf<URichTextBlockDecorator> DecoratorClass);
	// The style set built from the table (null until built).
	const TSharedPtr<FSlateStyleSet>& GetStyleInstance() const { return StyleInstance; }
	const TArray<TObjectPtr<URichTextBlockDecorator>>& GetInstanceDecorators() const { return InstanceDecorators; }

	void ReleaseSlateResources(bool bReleaseChildren) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	FText Text;

	// Rows of FRichTextStyleRow; the row "Default" is the style of untagged text.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UDataTable> TextStyleSet = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Decoration")
	TArray<TSubclassOf<URichTextBlockDecorator>> DecoratorClasses;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bOverrideDefaultStyle = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FTextBlockStyle DefaultTextStyleOverride;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float MinDesiredWidth = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	ETextTransformPolicy TextTransformPolicy = ETextTransformPolicy::None;

protected:
	// Builds the style set (when there is none) and instances the decorator classes, then the handle.
	TSharedRef<SWidget> RebuildWidget() override;
	FVector2D ComputeDesiredSize() const override;

	// Makes the style set from the table and the decorator instances, unless the style set exists.
	virtual void UpdateStyleData();
	// A new style set "RichTextStyle" holding a style per table row; the row "Default" becomes
	// DefaultTextStyle.
	virtual void RebuildStyleInstance();
	// The decorators of the instances, for laying out the text.
	void CreateDecorators(TArray<TSharedRef<ITextDecorator>>& OutDecorators);
	// The style untagged text uses now: the override when set, else DefaultTextStyle.
	const FTextBlockStyle& GetCurrentDefaultTextStyle() const;
	// Starts the override from the current default style.
	void BeginDefaultStyleOverride();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FTextBlockStyle DefaultTextStyle;

	UPROPERTY(Transient)
	TArray<TObjectPtr<URichTextBlockDecorator>> InstanceDecorators;

	TSharedPtr<FSlateStyleSet> StyleInstance;
};
