#include "GameplayTagText.h"

#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"
#include "UObject/NameTypes.h"

namespace GameplayTagTextPrivate
{
const TCHAR* SkipSpace(const TCHAR* Cursor)
{
	while (*Cursor == ' ' || *Cursor == '\t' || *Cursor == '\r' || *Cursor == '\n')
	{
		++Cursor;
	}
	return Cursor;
}

bool EndsBareWord(TCHAR C)
{
	return C == 0 || C == ',' || C == '(' || C == ')' || C == '"' || C == '=' || C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

// A quoted string with \" and \\ escapes, or a bare word.
const TCHAR* ReadWord(const TCHAR* Cursor, FString& Out, FString& OutError)
{
	Out.Reset();
	if (*Cursor == '"')
	{
		++Cursor;
		while (*Cursor && *Cursor != '"')
		{
			if (*Cursor == '\\' && (Cursor[1] == '"' || Cursor[1] == '\\'))
			{
				++Cursor;
			}
			Out.AppendChar(*Cursor++);
		}
		if (*Cursor != '"')
		{
			OutError = TEXT("a quoted tag name is not closed");
			return nullptr;
		}
		return Cursor + 1;
	}
	const TCHAR* Start = Cursor;
	while (!EndsBareWord(*Cursor))
	{
		++Cursor;
	}
	Out = FString(int32(Cursor - Start), Start);
	return Cursor;
}

const TCHAR* Expect(const TCHAR* Cursor, TCHAR C, FString& OutError)
{
	Cursor = SkipSpace(Cursor);
	if (*Cursor != C)
	{
		OutError = FString::Printf(TEXT("expected '%c'"), C);
		return nullptr;
	}
	return SkipSpace(Cursor + 1);
}

// "Name=" with any case; null when the text there is not that field.
const TCHAR* ReadFieldName(const TCHAR* Cursor, FString& OutName, FString& OutError)
{
	Cursor = ReadWord(SkipSpace(Cursor), OutName, OutError);
	return Cursor ? Expect(Cursor, '=', OutError) : nullptr;
}

// Past one value of a field we do not read: a word, a quoted string or a balanced (...).
const TCHAR* SkipValue(const TCHAR* Cursor, FString& OutError)
{
	Cursor = SkipSpace(Cursor);
	if (*Cursor != '(')
	{
		FString Ignored;
		return ReadWord(Cursor, Ignored, OutError);
	}
	int32 Depth = 0;
	bool bInQuotes = false;
	for (; *Cursor; ++Cursor)
	{
		if (bInQuotes)
		{
			if (*Cursor == '\\' && Cursor[1])
			{
				++Cursor;
			}
			else if (*Cursor == '"')
			{
				bInQuotes = false;
			}
		}
		else if (*Cursor == '"')
		{
			bInQuotes = true;
		}
		else if (*Cursor == '(')
		{
			++Depth;
		}
		else if (*Cursor == ')' && --Depth == 0)
		{
			return Cursor + 1;
		}
	}
	OutError = TEXT("unbalanced parentheses");
	return nullptr;
}
}

void GameplayTagText::AppendQuoted(FString& Out, const FString& Text)
{
	Out.AppendChar('"');
	for (const TCHAR C : Text)
	{
		if (C == '"' || C == '\\')
		{
			Out.AppendChar('\\');
		}
		Out.AppendChar(C);
	}
	Out.AppendChar('"');
}

const TCHAR* GameplayTagText::ReadTag(const TCHAR* Buffer, FGameplayTag& OutTag, FString& OutError)
{
	using namespace GameplayTagTextPrivate;
	const TCHAR* Cursor = SkipSpace(Buffer);
	const bool bStruct = *Cursor == '(';
	FString Name;
	if (bStruct)
	{
		FString Field;
		Cursor = ReadFieldName(Cursor + 1, Field, OutError);
		if (!Cursor)
		{
			return nullptr;
		}
		if (!Field.Equals(TEXT("TagName"), ESearchCase::IgnoreCase))
		{
			OutError = FString::Printf(TEXT("'%s' is not a field of GameplayTag"), *Field);
			return nullptr;
		}
	}
	Cursor = ReadWord(Cursor, Name, OutError);
	if (!Cursor)
	{
		return nullptr;
	}
	if (bStruct && !(Cursor = Expect(Cursor, ')', OutError)))
	{
		return nullptr;
	}
	if (Name.IsEmpty() || Name.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		OutTag = FGameplayTag();
		return Cursor;
	}
	// Only names already made can be tags, so junk text adds nothing to the name table.
	const FName Found(*Name, FNAME_Find);
	const FGameplayTagNode* Node = Found.IsNone() ? nullptr : UGameplayTagsManager::Get().FindTagNode(Found);
	if (!Node)
	{
		OutError = FString::Printf(TEXT("'%s' is not a registered gameplay tag"), *Name);
		return nullptr;
	}
	OutTag = Node->Tag;
	return Cursor;
}

const TCHAR* GameplayTagText::ReadContainer(const TCHAR* Buffer, FGameplayTagContainer& OutContainer, FString& OutError)
{
	using namespace GameplayTagTextPrivate;
	FGameplayTagContainer Result;
	const TCHAR* Cursor = SkipSpace(Buffer);
	if (*Cursor != '(')
	{
		if (*Cursor == 0 || *Cursor == ',' || *Cursor == ')')
		{
			OutContainer = Result;
			return Cursor;
		}
		OutError = TEXT("expected '(GameplayTags=(...))'");
		return nullptr;
	}
	Cursor = SkipSpace(Cursor + 1);
	while (*Cursor != ')')
	{
		FString Field;
		Cursor = ReadFieldName(Cursor, Field, OutError);
		if (!Cursor)
		{
			return nullptr;
		}
		if (Field.Equals(TEXT("GameplayTags"), ESearchCase::IgnoreCase))
		{
			// "GameplayTags=" before ',' or ')' is an empty list too.
			if (*Cursor == '(')
			{
				Cursor = SkipSpace(Cursor + 1);
				while (*Cursor != ')')
				{
					FGameplayTag Tag;
					Cursor = ReadTag(Cursor, Tag, OutError);
					if (!Cursor)
					{
						return nullptr;
					}
					Result.AddTag(Tag);
					Cursor = SkipSpace(Cursor);
					if (*Cursor == ',')
					{
						Cursor = SkipSpace(Cursor + 1);
					}
					else if (*Cursor != ')')
					{
						OutError = TEXT("expected ',' or ')' after a tag");
						return nullptr;
					}
				}
				Cursor = SkipSpace(Cursor + 1);
			}
		}
		else if (Field.Equals(TEXT("ParentTags"), ESearchCase::IgnoreCase))
		{
			// Parents come from the tag tree, whatever an older text says they were.
			if (!(Cursor = SkipValue(Cursor, OutError)))
			{
				return nullptr;
			}
			Cursor = SkipSpace(Cursor);
		}
		else
		{
			OutError = FString::Printf(TEXT("'%s' is not a field of GameplayTagContainer"), *Field);
			return nullptr;
		}
		if (*Cursor == ',')
		{
			Cursor = SkipSpace(Cursor + 1);
		}
		else if (*Cursor != ')')
		{
			OutError = TEXT("expected ',' or ')'");
			return nullptr;
		}
	}
	OutContainer = Result;
	return Cursor + 1;
}
