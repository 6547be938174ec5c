#include "HUD/Texts/MyRichTextBlock.h"

#include "Core/Framework/MyHUD.h"
#include "Engine/DataTable.h"

UMyRichTextBlock::UMyRichTextBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMyRichTextBlock::RebuildStyleInstance()
{
	StyleInstance = MakeShared<FSlateStyleSet>(FName(TEXT("RichTextStyle")));
	if (!TextStyleSet || !TextStyleSet->GetRowStruct() || !TextStyleSet->GetRowStruct()->IsChildOf(FRichTextStyleRow::StaticStruct()))
	{
		return;
	}

	const bool bShadow = RichTextBlockType == ERichTextBlockType::PrimaryShadow || RichTextBlockType == ERichTextBlockType::SecondaryShadow;
	const AMyHUD* HUD = bShadow ? AMyHUD::GetMyHud(this) : nullptr;
	for (const TPair<FName, uint8*>& Entry : TextStyleSet->GetRowMap())
	{
		FTextBlockStyle Style = reinterpret_cast<const FRichTextStyleRow*>(Entry.Value)->TextStyle;
		if (bShadow)
		{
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
