#pragma once

// Decorators give the tagged runs of a rich text their look: a decorator recognises runs by tag
// and attributes and either restyles their text or replaces them by an inline widget (an image).
// URichTextBlockDecorator is the asset-side class a rich text block lists; each instance makes
// the decorator the block's layout uses.

#include "CoreMinimal.h"
#include "Misc/Optional.h"
#include "Styling/SlateTypes.h"
#include "Templates/SharedPointer.h"
#include "UObject/Object.h"

#include "RichTextBlockDecorator.generated.h"

class URichTextBlock;

// One tagged run of a rich text: <Name attr="value">Content</> or <Name attr="value"/>.
struct FTextRunInfo
{
	FTextRunInfo() = default;
	FTextRunInfo(FString InName, const FText& InContent)
		: Name(MoveTemp(InName)), Content(InContent)
	{
	}

	FString Name;
	FText Content;
	TMap<FString, FString> MetaData;
};

class ITextDecorator
{
public:
	virtual ~ITextDecorator() = default;

	// Whether this decorator handles the run.
	virtual bool Supports(const FTextRunInfo& RunInfo) const = 0;
	// For a run shown as an inline widget: its size, laid out in a line of DefaultTextStyle.
	// Unset for runs shown as text.
	virtual TOptional<FVector2D> GetInlineWidgetSize(const FTextRunInfo& RunInfo, const FTextBlockStyle& DefaultTextStyle) const = 0;
	// For a run shown as text: the style and string it is shown with.
	virtual void CreateDecoratorText(const FTextRunInfo& RunInfo, FTextBlockStyle& InOutTextStyle, FString& InOutString) const = 0;
};

// A decorator made by a URichTextBlockDecorator, knowing its block.
class FRichTextDecorator : public ITextDecorator
{
public:
	explicit FRichTextDecorator(URichTextBlock* InOwner)
		: Owner(InOwner)
	{
	}

	TOptional<FVector2D> GetInlineWidgetSize(const FTextRunInfo& /*RunInfo*/, const FTextBlockStyle& /*DefaultTextStyle*/) const override { return TOptional<FVector2D>(); }
	void CreateDecoratorText(const FTextRunInfo& /*RunInfo*/, FTextBlockStyle& /*InOutTextStyle*/, FString& /*InOutString*/) const override {}

protected:
	URichTextBlock* Owner = nullptr;
};

UCLASS(Abstract, Blueprintable)
class URichTextBlockDecorator : public UObject
{
	GENERATED_BODY()

public:
	URichTextBlockDecorator(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The decorator the block's layout uses (null: this one adds nothing).
	virtual TSharedPtr<ITextDecorator> CreateDecorator(URichTextBlock* InOwner);
};
