/*
 * Parses tag text by passing a cursor along: a reader takes a position and returns the one after
 * what it consumed, or null with OutError set, and callers stop at the first null. ReadContainer
 * walks the named fields and hands their lists to ReadTagList, which calls ReadTag for each
 * element; ReadTag resolves the name through the tags manager. AppendQuoted is the writing side,
 * and ReadWord undoes its escapes.
 */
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
	// The terminating zero counts as an end, which keeps the bare-word loop inside the text.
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
	// The word may be empty, as when the cursor is on ',' or ')'. That is no error here; callers
	// decide what an empty word means.
	Out = FString(int32(Cursor - Start), Start);
	return Cursor;
}

const TCHAR* Expect(const TCHAR* Cursor, TCHAR C, FString& OutError)
{
	// Space is skipped on both sides of the character, so "TagName = A.B" reads like
	// "TagName=A.B".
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

const TCHAR* ReadTagList(const TCHAR* Cursor, FGameplayTagContainer& OutTags, FString& OutError);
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
	// No tag is a successful read, so this comes before the lookup, which would report the name as
	// unregistered.
	if (Name.IsEmpty() || Name.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		OutTag = FGameplayTag();
		return Cursor;
	}
	// Only names already made can be tags, so junk text adds nothing to the name table. The manager
	// comes first: its first use registers the configured tags, and with them their names.
	const UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	const FName Found(*Name, FNAME_Find);
	const FGameplayTagNode* Node = Found.IsNone() ? nullptr : Manager.FindTagNode(Found);
	if (!Node)
	{
		OutError = FString::Printf(TEXT("'%s' is not a registered gameplay tag"), *Name);
		return nullptr;
	}
	// Code here can't build a tag from a name, as that constructor is private, so the node's own
	// tag is copied.
	OutTag = Node->Tag;
	return Cursor;
}

// "(tag,tag...)" after "GameplayTags="; nothing before ',' or ')' is an empty list too.
const TCHAR* GameplayTagTextPrivate::ReadTagList(const TCHAR* Cursor, FGameplayTagContainer& OutTags, FString& OutError)
{
	// Stray text is handed back too, as in "GameplayTags=X)"; ReadContainer then rejects it for
	// want of ',' or ')'.
	if (*Cursor != '(')
	{
		return Cursor;
	}
	Cursor = SkipSpace(Cursor + 1);
	// A comma before ')' is accepted. If the text ends early, ReadTag yields an empty name without
	// moving, and the delimiter check below fails, so the loop can't spin.
	while (*Cursor != ')')
	{
		FGameplayTag Tag;
		Cursor = GameplayTagText::ReadTag(Cursor, Tag, OutError);
		if (!Cursor)
		{
			return nullptr;
		}
		// AddTag ignores invalid tags and duplicates, so "(A,,A)" gives just A.
		OutTags.AddTag(Tag);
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
	return SkipSpace(Cursor + 1);
}

const TCHAR* GameplayTagText::ReadContainer(const TCHAR* Buffer, FGameplayTagContainer& OutContainer, FString& OutError)
{
	using namespace GameplayTagTextPrivate;
	FGameplayTagContainer Result;
	const TCHAR* Cursor = SkipSpace(Buffer);
	if (*Cursor != '(')
	{
		// A value left out inside a larger text ends at that text's ',' or ')', which stays unread
		// for the outer reader.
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
			Cursor = ReadTagList(Cursor, Result, OutError);
		}
		else if (Field.Equals(TEXT("ParentTags"), ESearchCase::IgnoreCase))
		{
			// Older text lists the parents too; they come from the tag tree, whatever it says.
			FGameplayTagContainer Ignored;
			// The ignored list is still parsed in full to find its end, so an unregistered name in
			// it fails the read as well.
			Cursor = ReadTagList(Cursor, Ignored, OutError);
		}
		else
		{
			OutError = FString::Printf(TEXT("'%s' is not a field of GameplayTagContainer"), *Field);
			return nullptr;
		}
		// One check covers a failure in either list.
		if (!Cursor)
		{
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
	// Assigned only once the closing ')' is reached, so a failed read leaves OutContainer
	// untouched.
	OutContainer = Result;
	return Cursor + 1;
}
