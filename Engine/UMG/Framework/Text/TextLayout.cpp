#include "Framework/Text/TextLayout.h"

#include "Containers/StringConv.h"
#include "Engine/Font.h"
#include "Math/UnrealMathUtility.h"

FString ApplyTextTransformPolicy(const FString& InText, ETextTransformPolicy Policy)
{
	switch (Policy)
	{
	case ETextTransformPolicy::ToLower:
		return InText.ToLower();
	case ETextTransformPolicy::ToUpper:
		return InText.ToUpper();
	default:
		return InText;
	}
}

namespace TextLayoutPrivate
{
// One laid-out unit: a character or an inline box.
struct FGlyph
{
	double Width = 0.0;
	double Height = 0.0;
	FString Text;
	bool bSpace = false;
	bool bInline = false;
};

// A run of glyphs that does not break (a word, or one inline box), with the spaces before it.
struct FWord
{
	TArray<FGlyph> LeadingSpaces;
	TArray<FGlyph> Glyphs;
	double SpacesWidth() const
	{
		double Width = 0.0;
		for (const FGlyph& Glyph : LeadingSpaces)
		{
			Width += Glyph.Width;
		}
		return Width;
	}
	double GlyphsWidth() const
	{
		double Width = 0.0;
		for (const FGlyph& Glyph : Glyphs)
		{
			Width += Glyph.Width;
		}
		return Width;
	}
};

// Appends the glyphs of a run to the hard lines (a '\n' starts a new one).
void AppendRunGlyphs(const FTextLayoutRun& Run, float FontScale, TArray<TArray<FGlyph>>& Lines)
{
	if (Run.bInline)
	{
		FGlyph Glyph;
		Glyph.Width = Run.InlineSize.X;
		Glyph.Height = Run.InlineSize.Y;
		Glyph.Text = TEXT("\xEF\xBF\xBC");
		Glyph.bInline = true;
		Lines.Last().Add(Glyph);
		return;
	}
	const float Size = Run.Font.Size * FontScale;
	const double Advance = FFontMetric::GetCharacterAdvance(Size, Run.Font.LetterSpacing);
	const double Height = FFontMetric::GetLineHeight(Size);
	// Walks the bytes, one character (as FString counts them) per glyph.
	const TCHAR* Cursor = *Run.Text;
	const TCHAR* TextEnd = Cursor + Run.Text.NumBytes();
	while (Cursor < TextEnd)
	{
		const TCHAR Ch = *Cursor;
		if (Ch == '\n')
		{
			// The break keeps the run's height for the line it ends.
			FGlyph Marker;
			Marker.Height = Height;
			Lines.Last().Add(Marker);
			Lines.AddDefaulted();
			++Cursor;
			continue;
		}
		if (Ch == '\r')
		{
			++Cursor;
			continue;
		}
		const int32 Size = StringConv::CharacterSize(Cursor, TextEnd);
		FGlyph Glyph;
		Glyph.Width = Advance;
		Glyph.Height = Height;
		Glyph.Text = FString(Size, Cursor);
		Glyph.bSpace = Ch == ' ' || Ch == '\t';
		Lines.Last().Add(Glyph);
		Cursor += Size;
	}
}

// Splits a hard line into words; a word is a run of non-space characters or one inline box.
void SplitWords(const TArray<FGlyph>& Glyphs, TArray<FWord>& OutWords, TArray<FGlyph>& OutTrailingSpaces)
{
	FWord Current;
	for (const FGlyph& Glyph : Glyphs)
	{
		if (Glyph.Text.IsEmpty() && !Glyph.bInline)
		{
			continue;
		}
		if (Glyph.bSpace)
		{
			if (Current.Glyphs.Num() > 0)
			{
				OutWords.Add(MoveTemp(Current));
				Current = FWord();
			}
			Current.LeadingSpaces.Add(Glyph);
			continue;
		}
		if (Glyph.bInline && Current.Glyphs.Num() > 0)
		{
			OutWords.Add(MoveTemp(Current));
			Current = FWord();
		}
		Current.Glyphs.Add(Glyph);
		if (Glyph.bInline)
		{
			OutWords.Add(MoveTemp(Current));
			Current = FWord();
		}
	}
	if (Current.Glyphs.Num() > 0)
	{
		OutWords.Add(MoveTemp(Current));
	}
	else
	{
		OutTrailingSpaces = MoveTemp(Current.LeadingSpaces);
	}
}

struct FLineBuilder
{
	FTextLayoutLine Line;
	double Height = 0.0;
	bool bHasContent = false;

	void Add(const FGlyph& Glyph)
	{
		Line.Text += Glyph.Text;
		Line.Size.X += Glyph.Width;
		Height = FMath::Max(Height, Glyph.Height);
		bHasContent = true;
	}
};
} // namespace TextLayoutPrivate

FTextLayoutRun FTextLayoutRun::MakeText(const FString& InText, const FSlateFontInfo& InFont)
{
	FTextLayoutRun Run;
	Run.Text = InText;
	Run.Font = InFont;
	return Run;
}

FTextLayoutRun FTextLayoutRun::MakeInline(const FVector2D& InSize)
{
	FTextLayoutRun Run;
	Run.InlineSize = InSize;
	Run.bInline = true;
	return Run;
}

FVector2D ComputeTextLayoutSize(const TArray<FTextLayoutRun>& Runs, const FTextLayoutSettings& Settings, TArray<FTextLayoutLine>* OutLines)
{
	using namespace TextLayoutPrivate;

	TArray<TArray<FGlyph>> HardLines;
	HardLines.AddDefaulted();
	for (const FTextLayoutRun& Run : Runs)
	{
		AppendRunGlyphs(Run, Settings.FontScale, HardLines);
	}

	const double DefaultHeight = FFontMetric::GetLineHeight(Settings.DefaultFont.Size * Settings.FontScale);
	const bool bWrap = Settings.WrapWidth > 0.0f;
	// Widths are sums of floats; a hair of tolerance keeps exact fits on one line.
	const double WrapLimit = double(Settings.WrapWidth) + 0.001;
	TArray<FTextLayoutLine> Lines;
	auto FinishLine = [&Lines, DefaultHeight](FLineBuilder& Builder)
	{
		Builder.Line.Size.Y = Builder.Height > 0.0 ? Builder.Height : DefaultHeight;
		Lines.Add(Builder.Line);
		Builder = FLineBuilder();
	};

	for (const TArray<FGlyph>& HardLine : HardLines)
	{
		FLineBuilder Builder;
		// A break marker gives an empty line its run's height.
		for (const FGlyph& Glyph : HardLine)
		{
			Builder.Height = FMath::Max(Builder.Height, Glyph.Height);
		}
		if (!bWrap)
		{
			for (const FGlyph& Glyph : HardLine)
			{
				Builder.Add(Glyph);
			}
			FinishLine(Builder);
			continue;
		}
		TArray<FWord> Words;
		TArray<FGlyph> TrailingSpaces;
		SplitWords(HardLine, Words, TrailingSpaces);
		Builder.Height = 0.0;
		for (const FWord& Word : Words)
		{
			const double WordWidth = Word.GlyphsWidth();
			if (Builder.bHasContent && Builder.Line.Size.X + Word.SpacesWidth() + WordWidth > WrapLimit)
			{
				// The spaces at a wrap belong to neither line.
				FinishLine(Builder);
			}
			else
			{
				for (const FGlyph& Space : Word.LeadingSpaces)
				{
					Builder.Add(Space);
				}
			}
			for (const FGlyph& Glyph : Word.Glyphs)
			{
				const bool bBreakInside = Settings.WrappingPolicy == ETextWrappingPolicy::AllowPerCharacterWrapping && Builder.bHasContent
					&& Builder.Line.Size.X + Glyph.Width > WrapLimit;
				if (bBreakInside)
				{
					FinishLine(Builder);
				}
				Builder.Add(Glyph);
			}
		}
		for (const FGlyph& Space : TrailingSpaces)
		{
			Builder.Add(Space);
		}
		if (!Builder.bHasContent)
		{
			for (const FGlyph& Glyph : HardLine)
			{
				Builder.Height = FMath::Max(Builder.Height, Glyph.Height);
			}
		}
		FinishLine(Builder);
	}

	FVector2D Size = FVector2D::ZeroVector;
	for (FTextLayoutLine& Line : Lines)
	{
		Line.Size.Y *= double(Settings.LineHeightPercentage);
		Size.X = FMath::Max(Size.X, Line.Size.X);
		Size.Y += Line.Size.Y;
	}
	Size += Settings.Margin.GetDesiredSize();
	if (OutLines)
	{
		*OutLines = MoveTemp(Lines);
	}
	return Size;
}
