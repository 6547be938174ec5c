/*
 * Rebuilds the block's styles from its style table and its decorators from their classes whenever
 * the styles are updated, which RebuildWidget does before the base builds the Slate widget. Shadow
 * types recolour each row on the way into the style set. MySetText and SetColor change the text
 * and the default colour without going through that path.
 */
#include "HUD/Texts/MyRichTextBlock.h"

#include "Components/RichTextBlockDecorator.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyHUD.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"

UMyRichTextBlock::UMyRichTextBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMyRichTextBlock::MySetText(const FText& InText)
{
	const UWorld* World = GetWorld();
	// Outside a game world, or where no authoritative game mode exists, as on a network client,
	// the text keeps its case.
	const AMyGameMode* Mode = World && World->IsGameWorld() ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	SetText(Mode && Mode->bAllTextsInUppercase ? InText.ToUpper() : InText);
}

void UMyRichTextBlock::Rebuild()
{
	MyWidget = RebuildWidget();
}

void UMyRichTextBlock::SetColor(FLinearColor NewColor)
{
	DefaultTextStyle.ColorAndOpacity = FSlateColor(NewColor);
	if (MyWidget.IsValid())
	{
		SetDefaultTextStyle(DefaultTextStyle);
	}
}

void UMyRichTextBlock::SetWrapTextAt(float NewWrapTextAt)
{
	MyWrapTextAt = NewWrapTextAt;
}

void UMyRichTextBlock::UpdateStyleDataExplicit()
{
	UpdateStyleData();
}

TSharedRef<SWidget> UMyRichTextBlock::RebuildWidget()
{
	UpdateStyleData();
	WrapTextAt = MyWrapTextAt;
	// The base's own pass finds the style set built and keeps it.
	return Super::RebuildWidget();
}

void UMyRichTextBlock::UpdateStyleData()
{
	RebuildStyleInstance();
	// Emptied first so repeated updates do not pile up decorators.
	InstanceDecorators.Reset();
	for (const TSubclassOf<URichTextBlockDecorator>& DecoratorClass : DecoratorClasses)
	{
		UClass* Class = DecoratorClass.Get();
		// Unset and abstract classes are skipped, since neither can be instantiated.
		if (Class && !Class->HasAnyClassFlags(CLASS_Abstract) && Class->IsChildOf(URichTextBlockDecorator::StaticClass()))
		{
			InstanceDecorators.Add(NewObject<URichTextBlockDecorator>(this, Class));
		}
	}
}

void UMyRichTextBlock::RebuildStyleInstance()
{
	if (!StyleInstance.IsValid())
	{
		StyleInstance = MakeShared<FSlateStyleSet>(FName(TEXT("RichTextStyle")));
	}
	// The loop below casts raw row memory to FRichTextStyleRow, so a table with an unrelated row
	// type must be turned away here.
	if (!TextStyleSet || !TextStyleSet->GetRowStruct() || !TextStyleSet->GetRowStruct()->IsChildOf(FRichTextStyleRow::StaticStruct()))
	{
		return;
	}

	const bool bShadow = RichTextBlockType == ERichTextBlockType::PrimaryShadow || RichTextBlockType == ERichTextBlockType::SecondaryShadow;
	const AMyHUD* HUD = bShadow ? AMyHUD::GetMyHud(this) : nullptr;
	for (const TPair<FName, uint8*>& Entry : TextStyleSet->GetRowMap())
	{
		// A copy, so the recolouring never reaches the table's row.
		FTextBlockStyle Style = reinterpret_cast<const FRichTextStyleRow*>(Entry.Value)->TextStyle;
		if (bShadow)
		{
			// Without a HUD the row's colour stays, but the outline is still removed.
			if (HUD)
			{
				const FLinearColor& Shadow = RichTextBlockType == ERichTextBlockType::PrimaryShadow ? HUD->PrimaryWidgetShadowColor : HUD->SecondaryWidgetShadowColor;
				// The row's own shadow colour stays; only the text takes the HUD's colour.
				Style.ColorAndOpacity = FSlateColor(FLinearColor(Shadow.R, Shadow.G, Shadow.B, 1.f));
			}
			Style.Font.OutlineSettings.OutlineSize = 0;
		}
		if (Entry.Key == FName(TEXT("Default")))
		{
			DefaultTextStyle = Style;
		}
		StyleInstance->Set(Entry.Key, Style);
	}
}
