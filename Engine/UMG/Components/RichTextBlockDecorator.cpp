/*
 * Supplies the base decorator class, whose CreateDecorator returns null unless a subclass
 * overrides it.
 */
#include "Components/RichTextBlockDecorator.h"

URichTextBlockDecorator::URichTextBlockDecorator(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

TSharedPtr<ITextDecorator> URichTextBlockDecorator::CreateDecorator(URichTextBlock* /*InOwner*/)
{
	return TSharedPtr<ITextDecorator>();
}
