// Text sizes with the fixed font metric: the metric itself, the canvas, text blocks (wrapping,
// minimum width, shadow) and rich text blocks (styles, inline images, markup that is not a tag).

#include "Components/RichTextBlock.h"
#include "Components/TextBlock.h"
#include "ControlTestTypes.h"
#include "Engine/Canvas.h"
#include "Engine/DataTable.h"
#include "Engine/Font.h"
#include "Fonts/SlateFontMeasure.h"
#include "Layout/Geometry.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace TextMeasureTestsPrivate
{
FSlateFontInfo FontOfSize(float Size, int32 LetterSpacing = 0)
{
	FSlateFontInfo Font;
	Font.Size = Size;
	Font.LetterSpacing = LetterSpacing;
	return Font;
}

FVector2D DesiredSizeOf(UWidget* Widget)
{
	Widget->ForceLayoutPrepass();
	return Widget->GetDesiredSize();
}
} // namespace TextMeasureTestsPrivate

TEST(FontMetricTest, MeasuresCharactersAndLines)
{
	struct FCase
	{
		const char* Text;
		float Size;
		int32 LetterSpacing;
		FVector2D Expected;
	};
	const FCase Cases[] = {
		{"", 10.0f, 0, FVector2D(0.0, 12.0)},
		{"Hello", 10.0f, 0, FVector2D(30.0, 12.0)},
		{"Hello", 20.0f, 0, FVector2D(60.0, 24.0)},
		{"ab\ncde", 10.0f, 0, FVector2D(18.0, 24.0)},
		{"ab\n", 10.0f, 0, FVector2D(12.0, 24.0)},
		{"abc", 10.0f, 100, FVector2D(21.0, 12.0)},
		// One character each, whatever their UTF-8 length.
		{"\xC3\xA9t\xC3\xA9", 10.0f, 0, FVector2D(18.0, 12.0)},
		{"Łódź\n😀 日本", 10.0f, 0, FVector2D(24.0, 24.0)},
		// A stray byte is a character of its own.
		{"a\xA9" "b", 10.0f, 0, FVector2D(18.0, 12.0)},
	};
	for (const FCase& Case : Cases)
	{
		const FVector2D Size = FSlateFontMeasure::Get()->Measure(FString(Case.Text), TextMeasureTestsPrivate::FontOfSize(Case.Size, Case.LetterSpacing));
		EXPECT_FLOAT_EQ(Size.X, Case.Expected.X) << Case.Text;
		EXPECT_FLOAT_EQ(Size.Y, Case.Expected.Y) << Case.Text;
		EXPECT_EQ(FFontMetric::Measure(FString(Case.Text), Case.Size, Case.LetterSpacing), Size) << Case.Text;
	}
	EXPECT_FLOAT_EQ(FSlateFontMeasure::Get()->GetMaxCharacterHeight(TextMeasureTestsPrivate::FontOfSize(10.0f), 2.0f), 24.0f);
}

TEST(FontMetricTest, CanvasMeasuresWithTheFontsLegacySize)
{
	UFont* Font = NewObject<UFont>(GetTransientPackage(), UFont::StaticClass());
	EXPECT_EQ(Font->LegacyFontSize, 9);
	Font->LegacyFontSize = 20;
	UCanvas* Canvas = NewObject<UCanvas>(GetTransientPackage(), UCanvas::StaticClass());

	float XL = -1.0f;
	float YL = -1.0f;
	Canvas->TextSize(Font, TEXT("Hello"), XL, YL);
	EXPECT_FLOAT_EQ(XL, 60.0f);
	EXPECT_FLOAT_EQ(YL, 24.0f);
	Canvas->TextSize(Font, TEXT("Hello"), XL, YL, 2.0f, 3.0f);
	EXPECT_FLOAT_EQ(XL, 120.0f);
	EXPECT_FLOAT_EQ(YL, 72.0f);
	double WideXL = 0.0;
	double WideYL = 0.0;
	Canvas->StrLen(Font, TEXT("ab\ncd"), WideXL, WideYL);
	EXPECT_DOUBLE_EQ(WideXL, 24.0);
	EXPECT_DOUBLE_EQ(WideYL, 48.0);
	// Scale 0 (a requested size below the legacy size, divided as whole numbers) measures nothing.
	Canvas->TextSize(Font, TEXT("Hello"), XL, YL, float(12 / Font->LegacyFontSize), float(12 / Font->LegacyFontSize));
	EXPECT_FLOAT_EQ(XL, 0.0f);
	EXPECT_FLOAT_EQ(YL, 0.0f);
	Canvas->TextSize(nullptr, TEXT("Hello"), XL, YL);
	EXPECT_FLOAT_EQ(XL, 0.0f);
	EXPECT_FLOAT_EQ(YL, 0.0f);
	EXPECT_EQ(Font->GetStringSize(TEXT("Hello")), 60);
	EXPECT_EQ(Font->GetStringHeightSize(TEXT("Hello")), 24);
}

TEST(TextBlockTest, DesiredSizeFollowsTextFontWidthAndShadow)
{
	UTextBlock* Text = NewObject<UTextBlock>(GetTransientPackage(), UTextBlock::StaticClass());
	Text->SetFont(TextMeasureTestsPrivate::FontOfSize(10.0f));
	Text->SetText(FText::FromString(TEXT("Hello")));
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(30.0, 12.0));

	Text->SetText(FText::GetEmpty());
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(0.0, 12.0));

	Text->SetText(FText::FromString(TEXT("Hello")));
	Text->SetMinDesiredWidth(50.0f);
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(50.0, 12.0));
	Text->SetMinDesiredWidth(0.0f);

	// The default shadow is transparent and takes no room; a visible one does.
	Text->SetShadowOffset(FVector2D(2.0, -3.0));
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(30.0, 12.0));
	Text->SetShadowColorAndOpacity(FLinearColor::Black);
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(32.0, 15.0));

	Text->SetShadowColorAndOpacity(FLinearColor::Transparent);
	Text->SetMargin(FMargin(1.0f, 2.0f, 3.0f, 4.0f));
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(34.0, 18.0));

	Text->SetMargin(FMargin());
	Text->SetTextTransformPolicy(ETextTransformPolicy::ToUpper);
	EXPECT_EQ(Text->GetDisplayString(), TEXT("HELLO"));
	EXPECT_EQ(Text->GetText().ToString(), TEXT("Hello"));
}

TEST(TextBlockTest, WrapsBetweenWordsAtAFixedOrArrangedWidth)
{
	UTextBlock* Text = NewObject<UTextBlock>(GetTransientPackage(), UTextBlock::StaticClass());
	Text->SetFont(TextMeasureTestsPrivate::FontOfSize(10.0f));
	// Words of 18 wide, spaces of 6.
	Text->SetText(FText::FromString(TEXT("aaa bbb ccc")));
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(66.0, 12.0));

	struct FCase
	{
		float WrapAt;
		FVector2D Expected;
	};
	const FCase Cases[] = {
		{50.0f, FVector2D(42.0, 24.0)},
		{42.0f, FVector2D(42.0, 24.0)},
		{40.0f, FVector2D(18.0, 36.0)},
		// A word wider than the line stays whole.
		{10.0f, FVector2D(18.0, 36.0)},
		{100.0f, FVector2D(66.0, 12.0)},
	};
	for (const FCase& Case : Cases)
	{
		Text->SetWrapTextAt(Case.WrapAt);
		EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), Case.Expected) << Case.WrapAt;
	}

	Text->SetWrappingPolicy(ETextWrappingPolicy::AllowPerCharacterWrapping);
	Text->SetWrapTextAt(10.0f);
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(6.0, 108.0));

	// Auto wrap uses the width the last arrangement gave (none yet: one line).
	Text->SetWrappingPolicy(ETextWrappingPolicy::DefaultWrapping);
	Text->SetWrapTextAt(0.0f);
	Text->SetAutoWrapText(true);
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(66.0, 12.0));
	Text->ArrangeWidget(FGeometry(FVector2D(50.0, 100.0), FVector2D::ZeroVector, 1.0f));
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(42.0, 24.0));
	// With both, the narrower wins.
	Text->SetWrapTextAt(30.0f);
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(18.0, 36.0));

	Text->SetAutoWrapText(false);
	Text->SetWrapTextAt(0.0f);
	Text->SetText(FText::FromString(TEXT("aaa bbb\nc")));
	Text->SetLineHeightPercentage(0.5f);
	EXPECT_EQ(TextMeasureTestsPrivate::DesiredSizeOf(Text), FVector2D(42.0, 12.0));
}

class FRichTextBlockTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Styles = NewObject<UDataTable>(GetTransientPackage(), UDataTable::StaticClass());
		Styles->RowStruct = FRichTextStyleRow::StaticStruct();
		FRichTextStyleRow Default;
		Default.TextStyle.Font = TextMeasureTestsPrivate::FontOfSize(10.0f);
		Default.TextStyle.ColorAndOpacity = FSlateColor(FLinearColor::Red);
		Styles->AddRow(TEXT("Default"), Default);
		FRichTextStyleRow Big;
		Big.TextStyle.Font = TextMeasureTestsPrivate::FontOfSize(20.0f);
		Styles->AddRow(TEXT("Big"), Big);

		Images = NewObject<UDataTable>(GetTransientPackage(), UDataTable::StaticClass());
		Images->RowStruct = FRichImageRow::StaticStruct();
		FRichImageRow Key;
		Key.Brush.ImageSize = FVector2D(32.0, 32.0);
		Images->AddRow(TEXT("Key"), Key);
		UControlTestImageDecorator::StaticClass()->GetDefaultObject<UControlTestImageDecorator>()->ImageSet = Images;

		Block = NewObject<URichTextBlock>(GetTransientPackage(), URichTextBlock::StaticClass());
		Block->TextStyleSet = Styles;
		Block->DecoratorClasses.Add(UControlTestImageDecorator::StaticClass());
		// Building the screen widget makes the style set and the decorators.
		Block->TakeWidget();
	}

	void TearDown() override
	{
		UControlTestImageDecorator::StaticClass()->GetDefaultObject<UControlTestImageDecorator>()->ImageSet = nullptr;
	}

	FVector2D SizeOf(const TCHAR* Text)
	{
		Block->SetText(FText::FromString(Text));
		return TextMeasureTestsPrivate::DesiredSizeOf(Block);
	}

	UDataTable* Styles = nullptr;
	UDataTable* Images = nullptr;
	URichTextBlock* Block = nullptr;
};

TEST_F(FRichTextBlockTest, BuildsStylesAndDecoratorsOnConstruct)
{
	ASSERT_TRUE(Block->GetStyleInstance().IsValid());
	EXPECT_EQ(Block->GetStyleInstance()->GetStyleSetName(), FName(TEXT("RichTextStyle")));
	EXPECT_TRUE(Block->GetStyleInstance()->HasWidgetStyle<FTextBlockStyle>(TEXT("Big")));
	// The row "Default" is the style of untagged text.
	EXPECT_EQ(Block->GetDefaultTextStyle().Font.Size, 10.0f);
	EXPECT_EQ(Block->GetDefaultTextStyle().ColorAndOpacity, FSlateColor(FLinearColor::Red));
	URichTextBlockDecorator* Decorator = Block->GetDecoratorByClass(URichTextBlockImageDecorator::StaticClass());
	ASSERT_NE(Decorator, nullptr);
	EXPECT_EQ(Decorator->GetOuter(), Block);
	EXPECT_EQ(Cast<URichTextBlockImageDecorator>(Decorator)->ImageSet, Images);
	// Rebuilding keeps the decorators it has.
	Block->ReleaseSlateResources(true);
	Block->TakeWidget();
	EXPECT_EQ(Block->GetInstanceDecorators().Num(), 1);
}

TEST_F(FRichTextBlockTest, MeasuresTextWithTagsRemovedAndImagesInline)
{
	struct FCase
	{
		const TCHAR* Text;
		FVector2D Expected;
	};
	const FCase Cases[] = {
		{TEXT("Hello"), FVector2D(30.0, 12.0)},
		// Styled runs in their style's font; the line is as tall as its tallest run.
		{TEXT("a <Big>bc</>"), FVector2D(12.0 + 24.0, 24.0)},
		// An unknown style uses the default one.
		{TEXT("<Nope>ab</>"), FVector2D(12.0, 12.0)},
		// An image is as tall as the font (never taller than the brush) and square.
		{TEXT("Press <img id=\"Key\"/> to <Big>jump</>"), FVector2D(36.0 + 12.0 + 24.0 + 48.0, 24.0)},
		{TEXT("<img id=\"Key\" width=\"desired\"/>"), FVector2D(32.0, 12.0)},
		{TEXT("<img id=\"Key\" width=\"20\" height=\"16\"/>"), FVector2D(20.0, 16.0)},
		// An image that is not in the table shows nothing.
		{TEXT("<img id=\"Nope\"/>x"), FVector2D(6.0, 12.0)},
		// Not tags: shown as written.
		{TEXT("<Big>ab"), FVector2D(42.0, 12.0)},
		{TEXT("1 < 2"), FVector2D(30.0, 12.0)},
		{TEXT("&lt;b&gt;"), FVector2D(18.0, 12.0)},
		{TEXT("<Big>a</>\nbb"), FVector2D(12.0, 36.0)},
		// Plain and styled text of multi-byte characters, one glyph each.
		{TEXT("Zażółć <Big>ąę</>"), FVector2D(42.0 + 24.0, 24.0)},
	};
	for (const FCase& Case : Cases)
	{
		const FVector2D Size = SizeOf(Case.Text);
		EXPECT_FLOAT_EQ(Size.X, Case.Expected.X) << Case.Text;
		EXPECT_FLOAT_EQ(Size.Y, Case.Expected.Y) << Case.Text;
	}
	Block->SetText(FText::FromString(TEXT("a <Big>b</> &amp; <Nope/>c")));
	EXPECT_EQ(Block->GetDisplayString(), TEXT("a b & c"));
	Block->SetText(FText::FromString(TEXT("Łódź <Big>żółw</> &amp; 😀 < 2")));
	EXPECT_TRUE(Block->GetDisplayString().Equals(TEXT("Łódź żółw & 😀 < 2"), ESearchCase::CaseSensitive));
}

TEST_F(FRichTextBlockTest, WrapsAcrossRunsAndFollowsTheDefaultStyle)
{
	Block->SetWrapTextAt(40.0f);
	// "aaa " + image (12) fits in 36; "bb" goes to the next line.
	EXPECT_EQ(SizeOf(TEXT("aaa <img id=\"Key\"/> bb")), FVector2D(36.0, 24.0));
	Block->SetWrapTextAt(0.0f);

	Block->SetDefaultFont(TextMeasureTestsPrivate::FontOfSize(20.0f));
	EXPECT_EQ(SizeOf(TEXT("ab")), FVector2D(24.0, 24.0));
	Block->ClearAllDefaultStyleOverrides();
	EXPECT_EQ(SizeOf(TEXT("ab")), FVector2D(12.0, 12.0));
	FTextBlockStyle Small;
	Small.Font = TextMeasureTestsPrivate::FontOfSize(5.0f);
	Block->SetDefaultTextStyle(Small);
	EXPECT_EQ(SizeOf(TEXT("ab")), FVector2D(6.0, 6.0));
}
