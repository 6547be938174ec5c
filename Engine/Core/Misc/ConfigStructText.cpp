#include "Misc/ConfigStructText.h"

namespace ConfigStructTextPrivate
{
	// Follows quoted strings (with backslash escapes) and parenthesis depth while walking struct text.
	struct FNestingTracker
	{
		int32 Depth = 0;
		bool bInQuotes = false;

		// Takes in Text[Index]; an escape inside quotes also takes the character after it, moving Index on.
		// True for characters outside quotes that give the text its structure: parentheses and commas.
		bool Step(const FString& Text, int32& Index)
		{
			const TCHAR Char = Text[Index];
			if (bInQuotes)
			{
				if (Char == TEXT('\\') && Index + 1 < Text.Len())
				{
					++Index;
				}
				else if (Char == TEXT('"'))
				{
					bInQuotes = false;
				}
				return false;
			}
			if (Char == TEXT('"'))
			{
				bInQuotes = true;
				return false;
			}
			if (Char == TEXT('('))
			{
				++Depth;
			}
			else if (Char == TEXT(')'))
			{
				--Depth;
			}
			return Char == TEXT('(') || Char == TEXT(')') || Char == TEXT(',');
		}
	};

	// Checks that Text is "(...)" with the closing parenthesis matching the opening one; returns the inner text.
	bool GetInnerText(const FString& Text, FString& OutInner)
	{
		const FString Trimmed = Text.TrimStartAndEnd();
		if (Trimmed.Len() < 2 || Trimmed[0] != TEXT('(') || Trimmed[Trimmed.Len() - 1] != TEXT(')'))
		{
			return false;
		}
		FNestingTracker Tracker;
		for (int32 Index = 0; Index < Trimmed.Len(); ++Index)
		{
			if (Tracker.Step(Trimmed, Index) && Trimmed[Index] == TEXT(')') && Tracker.Depth == 0 && Index != Trimmed.Len() - 1)
			{
				return false;
			}
		}
		if (Tracker.Depth != 0 || Tracker.bInQuotes)
		{
			return false;
		}
		OutInner = Trimmed.Mid(1, Trimmed.Len() - 2);
		return true;
	}

	// Splits at top-level commas (outside quotes and nested parentheses); parts are trimmed, empty ones dropped.
	bool SplitTopLevel(const FString& Inner, TArray<FString>& OutParts)
	{
		TArray<FString> Parts;
		int32 Start = 0;
		const auto AddPart = [&Inner, &Parts, &Start](int32 End)
		{
			FString Part = Inner.Mid(Start, End - Start).TrimStartAndEnd();
			if (!Part.IsEmpty())
			{
				Parts.Add(MoveTemp(Part));
			}
			Start = End + 1;
		};
		FNestingTracker Tracker;
		for (int32 Index = 0; Index < Inner.Len(); ++Index)
		{
			if (!Tracker.Step(Inner, Index))
			{
				continue;
			}
			if (Tracker.Depth < 0)
			{
				return false;
			}
			if (Inner[Index] == TEXT(',') && Tracker.Depth == 0)
			{
				AddPart(Index);
			}
		}
		if (Tracker.Depth != 0 || Tracker.bInQuotes)
		{
			return false;
		}
		AddPart(Inner.Len());
		OutParts = MoveTemp(Parts);
		return true;
	}
}

bool FConfigStructText::SplitFields(const FString& StructText, TArray<FConfigStructField>& OutFields)
{
	FString Inner;
	TArray<FString> Parts;
	if (!ConfigStructTextPrivate::GetInnerText(StructText, Inner) || !ConfigStructTextPrivate::SplitTopLevel(Inner, Parts))
	{
		return false;
	}
	TArray<FConfigStructField> Fields;
	for (const FString& Part : Parts)
	{
		int32 EqualsIndex = INDEX_NONE;
		if (!Part.FindChar(TEXT('='), EqualsIndex))
		{
			return false;
		}
		FConfigStructField Field;
		Field.Name = Part.Left(EqualsIndex).TrimStartAndEnd();
		const FString RawValue = Part.Mid(EqualsIndex + 1).TrimStartAndEnd();
		int32 QuoteIndex = INDEX_NONE;
		if (Field.Name.IsEmpty() || Field.Name.FindChar(TEXT('"'), QuoteIndex) || Field.Name.FindChar(TEXT('('), QuoteIndex))
		{
			return false;
		}
		if (RawValue.StartsWith(TEXT("\"")))
		{
			if (!Unquote(RawValue, Field.Value))
			{
				return false;
			}
			Field.bQuoted = true;
		}
		else
		{
			Field.Value = RawValue;
		}
		Fields.Add(MoveTemp(Field));
	}
	OutFields = MoveTemp(Fields);
	return true;
}

bool FConfigStructText::SplitElements(const FString& ListText, TArray<FString>& OutElements)
{
	FString Inner;
	return ConfigStructTextPrivate::GetInnerText(ListText, Inner) && ConfigStructTextPrivate::SplitTopLevel(Inner, OutElements);
}

bool FConfigStructText::Unquote(const FString& Text, FString& OutValue)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	if (Trimmed.Len() < 2 || Trimmed[0] != TEXT('"'))
	{
		return false;
	}
	// Quotes and escapes are ASCII, so the bytes are walked and other characters copied whole.
	const TCHAR* Bytes = *Trimmed;
	const int32 NumBytes = Trimmed.NumBytes();
	FString Result;
	for (int32 Index = 1; Index < NumBytes; ++Index)
	{
		const TCHAR Char = Bytes[Index];
		if (Char == TEXT('\\') && Index + 1 < NumBytes)
		{
			const TCHAR Next = Bytes[++Index];
			Result.AppendChar(Next == TEXT('n') ? TEXT('\n') : (Next == TEXT('t') ? TEXT('\t') : Next));
			continue;
		}
		if (Char == TEXT('"'))
		{
			if (Index != NumBytes - 1)
			{
				return false;
			}
			OutValue = MoveTemp(Result);
			return true;
		}
		Result.AppendChar(Char);
	}
	return false;
}
