/*
 * Looks up text blocks by name in the widget tree and writes a text to one pair of them. The
 * lookups are native defaults that a blueprint can override, so SetText calls them through their
 * event wrappers. The stored text is the one written, after any change to upper case.
 */
#include "HUD/StaticText.h"

#include "Blueprint/WidgetTree.h"
#include "Components/TextBlock.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "HUD/Texts/LetteredText.h"

UStaticText::UStaticText(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UTextBlock* UStaticText::FindBlock(const TCHAR* Name) const
{
	return WidgetTree ? WidgetTree->FindWidget<UTextBlock>(Name) : nullptr;
}

bool UStaticText::GetNoAutoWrap_Implementation()
{
	return false;
}

UTextBlock* UStaticText::GetTextBlock_Implementation()
{
	return FindBlock(TEXT("TextBlock"));
}

UTextBlock* UStaticText::GetTextBlockShadow_Implementation()
{
	return FindBlock(TEXT("TextBlockShadow"));
}

UTextBlock* UStaticText::GetTextBlockNoWrap_Implementation()
{
	return FindBlock(TEXT("TextBlockNoWrap"));
}

UTextBlock* UStaticText::GetTextBlockNoWrapShadow_Implementation()
{
	return FindBlock(TEXT("TextBlockNoWrapShadow"));
}

void UStaticText::SetText(const FText& InText)
{
	const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this);
	Text = GameMode && GameMode->bAllTextsInUppercase ? FText::FromString(ULetteredText::ToUpperInternational(InText)) : InText;
	const bool bNoWrap = GetNoAutoWrap();
	// Only the chosen pair is written; the other keeps what it had, and a missing block is
	// skipped.
	for (UTextBlock* Block : {bNoWrap ? GetTextBlockNoWrap() : GetTextBlock(), bNoWrap ? GetTextBlockNoWrapShadow() : GetTextBlockShadow()})
	{
		if (Block)
		{
			Block->SetText(Text);
		}
	}
}
