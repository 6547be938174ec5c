/*
 * Turns img runs into inline image sizes by looking up their id in the decorator's table.
 * CreateDecorator hands out an FRichInlineImage that points weakly back to its
 * URichTextBlockImageDecorator. Both Supports and GetInlineWidgetSize go through the virtual
 * FindImageBrush, so a subclass that overrides it changes which images are recognised as well as
 * how they are measured.
 */
#include "Components/RichTextBlockImageDecorator.h"

#include "Components/RichTextBlock.h"
#include "Fonts/SlateFontMeasure.h"
#include "Math/UnrealMathUtility.h"

DEFINE_LOG_CATEGORY_STATIC(LogRichTextImage, Log, All);

namespace RichTextBlockImageDecoratorPrivate
{
// A width or height attribute: a whole number, or "desired" for the brush's own size.
TOptional<float> ParseSizeAttribute(const FString* Attribute, double DesiredValue)
{
	if (Attribute == nullptr)
	{
		return TOptional<float>();
	}
	if (Attribute->Equals(TEXT("desired"), ESearchCase::IgnoreCase))
	{
		return TOptional<float>(float(DesiredValue));
	}
	if (!Attribute->IsEmpty() && Attribute->IsNumeric())
	{
		// IsNumeric also lets a sign or a decimal point through, and Atoi drops the fraction:
		// "24.9" gives 24.
		return TOptional<float>(float(FCString::Atoi(**Attribute)));
	}
	// Empty or non-numeric text counts as no attribute, so the caller keeps its computed size.
	return TOptional<float>();
}

// <img id="..."/> runs whose id is a row of the decorator's table.
class FRichInlineImage : public FRichTextDecorator
{
public:
	FRichInlineImage(URichTextBlock* InOwner, URichTextBlockImageDecorator* InDecorator)
		: FRichTextDecorator(InOwner), Decorator(InDecorator)
	{
	}

	bool Supports(const FTextRunInfo& RunInfo) const override
	{
		if (RunInfo.Name != TEXT("img") || !Decorator.IsValid())
		{
			return false;
		}
		const FString* Id = RunInfo.MetaData.Find(TEXT("id"));
		// Asks without a warning, because an unknown id here only means that the run is not this
		// decorator's.
		return Id && Decorator->FindImageBrush(FName(**Id), false) != nullptr;
	}

	TOptional<FVector2D> GetInlineWidgetSize(const FTextRunInfo& RunInfo, const FTextBlockStyle& DefaultTextStyle) const override
	{
		const FString* Id = RunInfo.MetaData.Find(TEXT("id"));
		const FSlateBrush* Brush = (Id && Decorator.IsValid()) ? Decorator->FindImageBrush(FName(**Id), true) : nullptr;
		if (!Brush)
		{
			return TOptional<FVector2D>();
		}
		// As tall as the line's font, never taller than the image, and square unless told otherwise.
		const float FontHeight = FSlateFontMeasure::Get()->GetMaxCharacterHeight(DefaultTextStyle.Font, 1.0f);
		float Height = FMath::Min(FontHeight, float(Brush->ImageSize.Y));
		// Width is fixed before the overrides are read, so each attribute changes its own axis
		// only. With a font height of 20 and a 64x32 image the size is 20x20; width "desired"
		// makes it 64x20, and height "50" alone makes it 20x50, past the cap.
		float Width = Height;
		if (const TOptional<float> WidthOverride = ParseSizeAttribute(RunInfo.MetaData.Find(TEXT("width")), Brush->ImageSize.X); WidthOverride.IsSet())
		{
			Width = WidthOverride.GetValue();
		}
		if (const TOptional<float> HeightOverride = ParseSizeAttribute(RunInfo.MetaData.Find(TEXT("height")), Brush->ImageSize.Y); HeightOverride.IsSet())
		{
			Height = HeightOverride.GetValue();
		}
		return TOptional<FVector2D>(FVector2D(Width, Height));
	}

private:
	// Weak because this class is no UObject and its reference would not keep the decorator from
	// garbage collection; check IsValid before each use.
	TWeakObjectPtr<URichTextBlockImageDecorator> Decorator;
};
} // namespace RichTextBlockImageDecoratorPrivate

URichTextBlockImageDecorator::URichTextBlockImageDecorator(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

TSharedPtr<ITextDecorator> URichTextBlockImageDecorator::CreateDecorator(URichTextBlock* InOwner)
{
	return MakeShared<RichTextBlockImageDecoratorPrivate::FRichInlineImage>(InOwner, this);
}

const FSlateBrush* URichTextBlockImageDecorator::FindImageBrush(FName TagOrId, bool bWarnIfMissing)
{
	const FRichImageRow* Row = FindImageRow(TagOrId, bWarnIfMissing);
	// Points into the table's own row, so don't keep it beyond changes to the table.
	return Row ? &Row->Brush : nullptr;
}

FRichImageRow* URichTextBlockImageDecorator::FindImageRow(FName TagOrId, bool bWarnIfMissing)
{
	if (!ImageSet)
	{
		if (bWarnIfMissing)
		{
			UE_LOG(LogRichTextImage, Warning, TEXT("%s has no image table for image %s"), *GetName(), *TagOrId.ToString());
		}
		return nullptr;
	}
	return ImageSet->FindRow<FRichImageRow>(TagOrId, TEXT("RichTextBlockImageDecorator"), bWarnIfMissing);
}
