/*
 * Turns marked-up text into layout runs and measures them. The text is split into lines and each
 * line into plain and tagged runs. A tagged run is resolved by the first decorator that supports
 * it, else by the style with the tag's name, else by the default style. GetDisplayString and
 * ComputeDesiredSize both go through BuildLayoutRuns, so they work from the same runs.
 */
#include "Components/RichTextBlock.h"

#include "Components/RichTextBlockDecorator.h"
#include "Engine/DataTable.h"
#include "Math/UnrealMathUtility.h"
#include "UObject/Class.h"

namespace RichTextBlockPrivate
{
// One parsed piece of a line: plain text, or a tagged run.
struct FParsedRun
{
	// Tells which fields count: Info for a tagged run, PlainText for the rest.
	bool bTagged = false;
	FTextRunInfo Info;
	FString PlainText;
};

// Used for tag names and attribute names alike. A space, '=', '/' or '>' is outside the set and so
// ends a name.
bool IsNameChar(TCHAR Ch)
{
	return (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z') || (Ch >= '0' && Ch <= '9') || Ch == '_' || Ch == '.' || Ch == '-';
}

FString Unescape(const FString& Text)
{
	// The match is case-sensitive, so "&LT;" stays as it is.
	FString Result = Text.Replace(TEXT("&quot;"), TEXT("\""), ESearchCase::CaseSensitive);
	Result = Result.Replace(TEXT("&lt;"), TEXT("<"), ESearchCase::CaseSensitive);
	Result = Result.Replace(TEXT("&gt;"), TEXT(">"), ESearchCase::CaseSensitive);
	// Last, so "&amp;lt;" stays "&lt;".
	return Result.Replace(TEXT("&amp;"), TEXT("&"), ESearchCase::CaseSensitive);
}

// Reads a tag at Line[Start] ('<'): <Name attr="v" ...> or <Name attr="v" .../>. On success
// OutEnd is just past it.
bool ParseTag(const FString& Line, int32 Start, FTextRunInfo& OutInfo, bool& bOutSelfClosing, int32& OutEnd)
{
	int32 Pos = Start + 1;
	const int32 NameStart = Pos;
	while (Pos < Line.Len() && IsNameChar(Line[Pos]))
	{
		++Pos;
	}
	// At least one name character must follow the '<', so "</>" and "< b>" are not tags.
	if (Pos == NameStart)
	{
		return false;
	}
	// OutInfo is filled while reading, so after a false return it may hold part of a tag and must
	// not be used.
	OutInfo.Name = Line.Mid(NameStart, Pos - NameStart);
	OutInfo.MetaData.Reset();
	while (Pos < Line.Len() && Line[Pos] == ' ')
	{
		while (Pos < Line.Len() && Line[Pos] == ' ')
		{
			++Pos;
		}
		const int32 KeyStart = Pos;
		while (Pos < Line.Len() && IsNameChar(Line[Pos]))
		{
			++Pos;
		}
		// Spaces with no name after them end the attribute list, which lets "<b >" and "<img
		// id="x" />" through.
		if (Pos == KeyStart)
		{
			break;
		}
		const FString Key = Line.Mid(KeyStart, Pos - KeyStart);
		// The equals sign and the quote must follow the name directly; id=x or id = "x" makes the
		// whole tag fail.
		if (Pos + 1 >= Line.Len() || Line[Pos] != '=' || Line[Pos + 1] != '"')
		{
			return false;
		}
		Pos += 2;
		const int32 ValueStart = Pos;
		while (Pos < Line.Len() && Line[Pos] != '"')
		{
			++Pos;
		}
		// A value whose closing quote is missing makes the tag fail too.
		if (Pos >= Line.Len())
		{
			return false;
		}
		// Unescaped only after the closing quote is found, so "&quot;" can stand inside a value
		// without ending it.
		OutInfo.MetaData.Add(Key, Unescape(Line.Mid(ValueStart, Pos - ValueStart)));
		++Pos;
	}
	if (Pos < Line.Len() && Line[Pos] == '>')
	{
		bOutSelfClosing = false;
		// For "<b>hi</>" read from 0 this is 3, the index of the 'h'.
		OutEnd = Pos + 1;
		return true;
	}
	if (Pos + 1 < Line.Len() && Line[Pos] == '/' && Line[Pos + 1] == '>')
	{
		bOutSelfClosing = true;
		OutEnd = Pos + 2;
		return true;
	}
	return false;
}

// Splits one line into plain and tagged runs. Tags do not nest; an opening tag without its
// "</>" on the same line is shown as text.
void ParseLine(const FString& Line, TArray<FParsedRun>& OutRuns)
{
	FString Plain;
	// Plain pieces gather in Plain until a tagged run or the end of the line, so text around a
	// failed tag becomes one run. It has to be called before a tagged run is added, or the order
	// would be lost.
	auto FlushPlain = [&Plain, &OutRuns]()
	{
		if (!Plain.IsEmpty())
		{
			FParsedRun Run;
			Run.PlainText = Unescape(Plain);
			OutRuns.Add(MoveTemp(Run));
			Plain.Reset();
		}
	};
	int32 Pos = 0;
	while (Pos < Line.Len())
	{
		if (Line[Pos] == '<')
		{
			FTextRunInfo Info;
			bool bSelfClosing = false;
			int32 TagEnd = 0;
			if (ParseTag(Line, Pos, Info, bSelfClosing, TagEnd))
			{
				int32 RunEnd = TagEnd;
				FString Content;
				bool bComplete = bSelfClosing;
				if (!bSelfClosing)
				{
					// The first closing mark ends the run, so an inner tag stays literal:
					// "<a>x<b>y</>z</>" gives the content "x<b>y", and "z</>" follows as plain
					// text.
					const int32 Close = Line.Find(TEXT("</>"), ESearchCase::CaseSensitive, ESearchDir::FromStart, TagEnd);
					if (Close != INDEX_NONE)
					{
						Content = Line.Mid(TagEnd, Close - TagEnd);
						// Steps over the three characters of "</>": in "<b>hi</>" the mark is at 5
						// and the run ends at 8.
						RunEnd = Close + 3;
						bComplete = true;
					}
				}
				if (bComplete)
				{
					FlushPlain();
					FParsedRun Run;
					Run.bTagged = true;
					Run.Info = MoveTemp(Info);
					// Unescaped after the closing mark was found, so an escaped "&lt;/&gt;" in the
					// content cannot end the run. A self-closing tag gets empty content.
					Run.Info.Content = FText::FromString(Unescape(Content));
					OutRuns.Add(MoveTemp(Run));
					Pos = RunEnd;
					continue;
				}
			}
		}
		// Plain text runs on to the next '<', taken whole.
		const int32 NextTag = Line.Find(TEXT("<"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Pos + 1);
		// The search started one past Pos, so a '<' that opened no tag is taken as text and the
		// loop moves on at every pass.
		const int32 PlainEnd = NextTag == INDEX_NONE ? Line.Len() : NextTag;
		Plain.Append(Line.Mid(Pos, PlainEnd - Pos));
		Pos = PlainEnd;
	}
	FlushPlain();
}
} // namespace RichTextBlockPrivate

URichTextBlock::URichTextBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void URichTextBlock::SetText(const FText& InText)
{
	Text = InText;
}

void URichTextBlock::SetTextStyleSet(UDataTable* NewTextStyleSet)
{
	if (TextStyleSet != NewTextStyleSet)
	{
		TextStyleSet = NewTextStyleSet;
		RebuildStyleInstance();
	}
}

void URichTextBlock::SetDefaultTextStyle(const FTextBlockStyle& InDefaultTextStyle)
{
	DefaultTextStyle = InDefaultTextStyle;
}

void URichTextBlock::BeginDefaultStyleOverride()
{
	if (!bOverrideDefaultStyle)
	{
		// The copy is taken once, at the first override, so each setter changes one property and
		// keeps the others. Later changes to DefaultTextStyle do not reach it while the override
		// is on.
		DefaultTextStyleOverride = DefaultTextStyle;
		bOverrideDefaultStyle = true;
	}
}

void URichTextBlock::SetDefaultColorAndOpacity(FSlateColor InColorAndOpacity)
{
	BeginDefaultStyleOverride();
	DefaultTextStyleOverride.ColorAndOpacity = InColorAndOpacity;
}

void URichTextBlock::SetDefaultFont(FSlateFontInfo InFontInfo)
{
	BeginDefaultStyleOverride();
	DefaultTextStyleOverride.Font = InFontInfo;
}

void URichTextBlock::SetDefaultShadowOffset(FVector2D InShadowOffset)
{
	BeginDefaultStyleOverride();
	DefaultTextStyleOverride.ShadowOffset = InShadowOffset;
}

void URichTextBlock::SetDefaultShadowColorAndOpacity(FLinearColor InShadowColorAndOpacity)
{
	BeginDefaultStyleOverride();
	DefaultTextStyleOverride.ShadowColorAndOpacity = InShadowColorAndOpacity;
}

void URichTextBlock::ClearAllDefaultStyleOverrides()
{
	// The old copy stays but is no longer read; the next override starts again from
	// DefaultTextStyle.
	bOverrideDefaultStyle = false;
}

const FTextBlockStyle& URichTextBlock::GetCurrentDefaultTextStyle() const
{
	return bOverrideDefaultStyle ? DefaultTextStyleOverride : DefaultTextStyle;
}

const FTextBlockStyle* URichTextBlock::GetTextStyleByName(FName StyleName) const
{
	// Once a style set exists it alone answers, and a name it lacks gives null without a look at
	// the table.
	if (StyleInstance.IsValid())
	{
		if (StyleInstance->HasWidgetStyle<FTextBlockStyle>(StyleName))
		{
			return &StyleInstance->GetWidgetStyle<FTextBlockStyle>(StyleName);
		}
		return nullptr;
	}
	// Before the style set is built the table answers directly.
	if (TextStyleSet && TextStyleSet->GetRowStruct() && TextStyleSet->GetRowStruct()->IsChildOf(FRichTextStyleRow::StaticStruct()))
	{
		if (const uint8* Row = TextStyleSet->FindRowUnchecked(StyleName))
		{
			// The cast holds only because the row struct was found to derive from
			// FRichTextStyleRow. The pointer aims into the table's row, so do not keep it across
			// changes to the table.
			return &reinterpret_cast<const FRichTextStyleRow*>(Row)->TextStyle;
		}
	}
	return nullptr;
}

URichTextBlockDecorator* URichTextBlock::GetDecoratorByClass(TSubclassOf<URichTextBlockDecorator> DecoratorClass)
{
	UClass* Class = DecoratorClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	for (URichTextBlockDecorator* Decorator : InstanceDecorators)
	{
		// IsA accepts subclasses as well, and the first match in the array wins.
		if (Decorator && Decorator->IsA(Class))
		{
			return Decorator;
		}
	}
	return nullptr;
}

void URichTextBlock::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
}

TSharedRef<SWidget> URichTextBlock::RebuildWidget()
{
	UpdateStyleData();
	return Super::RebuildWidget();
}

void URichTextBlock::UpdateStyleData()
{
	if (StyleInstance.IsValid())
	{
		return;
	}
	RebuildStyleInstance();
	for (const TSubclassOf<URichTextBlockDecorator>& DecoratorClass : DecoratorClasses)
	{
		UClass* Class = DecoratorClass.Get();
		// An abstract class cannot be instantiated, so it is passed over like a null entry.
		if (Class && !Class->HasAnyClassFlags(CLASS_Abstract) && Class->IsChildOf(URichTextBlockDecorator::StaticClass()))
		{
			InstanceDecorators.Add(NewObject<URichTextBlockDecorator>(this, Class));
		}
	}
}

void URichTextBlock::RebuildStyleInstance()
{
	// A new set replaces the old one, so names from an earlier table do not linger, and pointers
	// got from the old set must not be kept.
	StyleInstance = MakeShared<FSlateStyleSet>(FName(TEXT("RichTextStyle")));
	if (TextStyleSet && TextStyleSet->GetRowStruct() && TextStyleSet->GetRowStruct()->IsChildOf(FRichTextStyleRow::StaticStruct()))
	{
		for (const TPair<FName, uint8*>& Entry : TextStyleSet->GetRowMap())
		{
			const FRichTextStyleRow* Row = reinterpret_cast<const FRichTextStyleRow*>(Entry.Value);
			if (Entry.Key == FName(TEXT("Default")))
			{
				// The row named Default also replaces the block's own default style; an active
				// override still wins in GetCurrentDefaultTextStyle.
				DefaultTextStyle = Row->TextStyle;
			}
			StyleInstance->Set(Entry.Key, Row->TextStyle);
		}
	}
}

void URichTextBlock::CreateDecorators(TArray<TSharedRef<ITextDecorator>>& OutDecorators)
{
	for (URichTextBlockDecorator* Decorator : InstanceDecorators)
	{
		if (Decorator)
		{
			// A decorator that returns null is left out. The order is kept, because
			// BuildLayoutRuns takes the first one that supports a tag.
			if (TSharedPtr<ITextDecorator> Created = Decorator->CreateDecorator(this))
			{
				OutDecorators.Add(Created.ToSharedRef());
			}
		}
	}
}

namespace RichTextBlockPrivate
{
// The runs of the whole text, tags resolved through decorators and styles.
void BuildLayoutRuns(const URichTextBlock& Block, const FString& Source, const FTextBlockStyle& DefaultStyle, const TArray<TSharedRef<ITextDecorator>>& Decorators,
	ETextTransformPolicy TransformPolicy, TArray<FTextLayoutRun>& OutRuns)
{
	TArray<FString> Lines;
	// Dropping "\r" makes "\r\n" one break, and the false keeps empty lines, so "a\n\nb" gives
	// three entries.
	Source.Replace(TEXT("\r"), TEXT(""), ESearchCase::CaseSensitive).ParseIntoArray(Lines, TEXT("\n"), false);
	if (Lines.Num() == 0)
	{
		Lines.Add(FString());
	}
	for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
	{
		if (LineIndex > 0)
		{
			// Breaks are runs of their own between lines, so three lines give two of them, in the
			// default font.
			OutRuns.Add(FTextLayoutRun::MakeText(TEXT("\n"), DefaultStyle.Font));
		}
		TArray<FParsedRun> Parsed;
		ParseLine(Lines[LineIndex], Parsed);
		for (const FParsedRun& Run : Parsed)
		{
			if (!Run.bTagged)
			{
				OutRuns.Add(FTextLayoutRun::MakeText(ApplyTextTransformPolicy(Run.PlainText, TransformPolicy), DefaultStyle.Font));
				continue;
			}
			const ITextDecorator* Supporting = nullptr;
			for (const TSharedRef<ITextDecorator>& Decorator : Decorators)
			{
				if (Decorator->Supports(Run.Info))
				{
					Supporting = &Decorator.Get();
					break;
				}
			}
			if (Supporting)
			{
				const TOptional<FVector2D> InlineSize = Supporting->GetInlineWidgetSize(Run.Info, DefaultStyle);
				// A size means the tag stands for an inline widget: its content text is dropped
				// and only the size enters the layout.
				if (InlineSize.IsSet())
				{
					OutRuns.Add(FTextLayoutRun::MakeInline(InlineSize.GetValue()));
					continue;
				}
				// Style and text are copies, so the decorator can change both without touching the
				// block's default style.
				FTextBlockStyle Style = DefaultStyle;
				FString String = Run.Info.Content.ToString();
				Supporting->CreateDecoratorText(Run.Info, Style, String);
				// The transform comes after the decorator, so it covers text the decorator put in
				// as well.
				OutRuns.Add(FTextLayoutRun::MakeText(ApplyTextTransformPolicy(String, TransformPolicy), Style.Font));
				continue;
			}
			const FTextBlockStyle* NamedStyle = Block.GetTextStyleByName(FName(*Run.Info.Name));
			// A tag name without a style is no error: the content is laid out in the default style
			// and the tag itself is not shown.
			const FTextBlockStyle& Style = NamedStyle ? *NamedStyle : DefaultStyle;
			OutRuns.Add(FTextLayoutRun::MakeText(ApplyTextTransformPolicy(Run.Info.Content.ToString(), TransformPolicy), Style.Font));
		}
	}
}
} // namespace RichTextBlockPrivate

FString URichTextBlock::GetDisplayString() const
{
	TArray<TSharedRef<ITextDecorator>> Decorators;
	// Decorators are made for their block, which is what CreateDecorator takes.
	const_cast<URichTextBlock*>(this)->CreateDecorators(Decorators);
	TArray<FTextLayoutRun> Runs;
	// Uses the current default style, so overrides count here just as they do when measuring.
	RichTextBlockPrivate::BuildLayoutRuns(*this, Text.ToString(), GetCurrentDefaultTextStyle(), Decorators, TextTransformPolicy, Runs);
	FString Result;
	for (const FTextLayoutRun& Run : Runs)
	{
		Result += Run.bInline ? FString(TEXT("\xEF\xBF\xBC")) : Run.Text;
	}
	return Result;
}

FVector2D URichTextBlock::ComputeDesiredSize() const
{
	TArray<TSharedRef<ITextDecorator>> Decorators;
	// Decorators are made for their block, which is what CreateDecorator takes.
	const_cast<URichTextBlock*>(this)->CreateDecorators(Decorators);
	const FTextBlockStyle& DefaultStyle = GetCurrentDefaultTextStyle();
	TArray<FTextLayoutRun> Runs;
	RichTextBlockPrivate::BuildLayoutRuns(*this, Text.ToString(), DefaultStyle, Decorators, TextTransformPolicy, Runs);
	FVector2D Size = ComputeTextLayoutSize(Runs, MakeLayoutSettings(DefaultStyle.Font));
	// Only the width has a lower bound: a text 80 wide with MinDesiredWidth 120 asks for 120, and
	// its height stays as laid out.
	Size.X = FMath::Max(Size.X, double(MinDesiredWidth));
	return Size;
}
