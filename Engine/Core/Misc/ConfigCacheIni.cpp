/*
 * Reads ini text into sections of ordered key/value entries, stacks a saved file on a Default
 * file, serves typed reads and writes changes back. InitializeConfigSystem sets GConfig and loads
 * the five global files, each into an FConfigCacheEntry that holds the Default layer (Base) beside
 * the combined result (Merged). Getters go through Find, which can load a plain .ini from disk on
 * demand; setters go through SetValues, which changes Merged and marks it Dirty. Flush then writes
 * the Dirty entries: the difference from Base for layered files, the whole content for plain ones.
 * The entry list is shared by all threads under one recursive mutex, since locked methods call
 * each other.
 */
#include "Misc/ConfigCacheIni.h"

#include "Logging/CoreLogCategories.h"
#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

#include <charconv>

// Null until InitializeConfigSystem runs. It does not own its object, so nothing may delete
// through it.
FConfigCacheIni* GConfig = nullptr;
// This and the four strings below receive the saved layer's path from LoadGlobalIniFile. That is
// the entry's exact Name, so passing one as Filename matches in FindEntry's first pass.
FString GEngineIni;
FString GGameIni;
FString GInputIni;
FString GScalabilityIni;
FString GGameUserSettingsIni;

// One loaded file. Entries are held by unique pointer, so an FConfigCacheEntry* stays valid while
// the list grows, but dies when its entry is removed or a layered file is reloaded.
struct FConfigCacheEntry
{
	/** The name lookups use: the saved layer's path for layered files, the file's full path otherwise. */
	FString Name;
	/** "Engine", "Game", ... for layered files. */
	FString BaseName;
	// Decides three things: whether FindEntry also matches BaseName, whether LoadFile rebuilds
	// both layers, and whether FlushEntry writes a difference or the full text.
	bool bLayered = false;
	/** What reads see. */
	FConfigFile Merged;
	/** Layered files: the Default layer alone; the saved layer holds what Merged changes on top of it. */
	FConfigFile Base;
};

namespace ConfigCacheIniPrivate
{
	// Keys made from outside text are interned as names, which have a length limit.
	constexpr int32 MaxKeyLength = NAME_SIZE - 1;

	// Remembers, for one section during one ProcessInputFileContents call, which keys already had
	// a plain "Key=Value" line. This separates the first such line, which replaces, from repeats,
	// which add.
	struct FLayerSectionState
	{
		FString Name;
		TArray<FName> PlainKeys;
	};

	void ReportBadLine(const FString& FileHint, int32 LineNumber, const TCHAR* Problem, const FString& Line)
	{
		UE_LOG(LogConfig, Warning, TEXT("%s(%d): %s; skipped: %s"), *FileHint, LineNumber, Problem, *Line);
	}

	// '@' and '*' are recognized although ProcessInputFileContents rejects them: that gives them
	// their own warning, and makes KeyNeedsQuotes quote a key that starts with one.
	bool IsArrayOperator(TCHAR Char)
	{
		return Char == TEXT('+') || Char == TEXT('-') || Char == TEXT('.') || Char == TEXT('!') || Char == TEXT('@') || Char == TEXT('*');
	}

	// Text must not be empty, as the first and last characters are indexed; both callers test that
	// first. Spaces at the ends would be trimmed on reading, and a line break would cut the line
	// in two.
	bool HasEdgeSpaceOrLineBreak(const FString& Text)
	{
		if (FChar::IsWhitespace(Text[0]) || FChar::IsWhitespace(Text[Text.Len() - 1]))
		{
			return true;
		}
		int32 Unused = INDEX_NONE;
		return Text.FindChar(TEXT('\n'), Unused) || Text.FindChar(TEXT('\r'), Unused);
	}

	// Only a leading quote matters, because the reader looks for a quoted value at the start of
	// the text: a"b can be written bare, while "a" has to be quoted and escaped.
	bool ValueNeedsQuotes(const FString& Value)
	{
		return !Value.IsEmpty() && (Value[0] == TEXT('"') || HasEdgeSpaceOrLineBreak(Value));
	}

	// A bare key runs up to the first '=' and must not look like an operator, a comment or a section.
	bool KeyNeedsQuotes(const FString& Key)
	{
		if (Key.IsEmpty())
		{
			return false;
		}
		const TCHAR First = Key[0];
		if (IsArrayOperator(First) || First == TEXT('"') || First == TEXT('[') || HasEdgeSpaceOrLineBreak(Key))
		{
			return true;
		}
		int32 Unused = INDEX_NONE;
		return Key.FindChar(TEXT('='), Unused) || Key.FindChar(TEXT(';'), Unused) || Key.FindChar(TEXT('#'), Unused);
	}

	// The quoted form FParse::QuotedString reads back exactly.
	FString Quote(const FString& Text)
	{
		FString Result(TEXT("\""));
		for (const TCHAR Char : Text)
		{
			switch (Char)
			{
				case TEXT('"'): Result.Append(TEXT("\\\"")); break;
				// Doubled so that C:\new, once quoted, does not read back with "\n" as a line
				// break. Bare values are taken literally and keep single backslashes.
				case TEXT('\\'): Result.Append(TEXT("\\\\")); break;
				case TEXT('\n'): Result.Append(TEXT("\\n")); break;
				case TEXT('\r'): Result.Append(TEXT("\\r")); break;
				case TEXT('\t'): Result.Append(TEXT("\\t")); break;
				default: Result.AppendChar(Char); break;
			}
		}
		Result.AppendChar(TEXT('"'));
		return Result;
	}

	// Writes "<Op>Key=Value" so that reading the line back gives exactly Key and Value.
	void AppendLine(FString& Out, const TCHAR* Op, const FString& Key, const FString& Value)
	{
		// The operator stays outside the quotes because SplitKeyLine takes it off first. A key
		// named +Jump is written as "+Jump"=1; bare, it would read back as operator '+' on key
		// Jump.
		Out.Append(Op);
		Out.Append(KeyNeedsQuotes(Key) ? Quote(Key) : Key);
		Out.AppendChar(TEXT('='));
		Out.Append(ValueNeedsQuotes(Value) ? Quote(Value) : Value);
		Out.AppendChar(TEXT('\n'));
	}

	// A key line split into its operator (0 for none), key and value text; Problem says what is wrong.
	struct FKeyLine
	{
		TCHAR Op = 0;
		FString Key;
		// Still in its written form, with quotes and escapes in place; ProcessInputFileContents
		// decodes it and reports an unterminated quote.
		FString ValueText;
		const TCHAR* Problem = nullptr;
	};

	// "<Op>Key=Value" with the key bare (up to the first '=') or quoted.
	FKeyLine SplitKeyLine(const FString& Line)
	{
		FKeyLine Result;
		const TCHAR* Cursor = *Line;
		if (IsArrayOperator(*Cursor))
		{
			Result.Op = *Cursor++;
			while (FChar::IsWhitespace(*Cursor))
			{
				++Cursor;
			}
		}
		if (*Cursor == TEXT('"'))
		{
			int32 NumRead = 0;
			if (!FParse::QuotedString(Cursor, Result.Key, &NumRead))
			{
				Result.Problem = TEXT("unterminated quoted key");
				return Result;
			}
			// NumRead counts characters of the source text, which is more than the length of
			// Result.Key once quotes and escapes are gone. Spaces between the closing quote and
			// '=' are accepted.
			const FString Rest = FString(Cursor + NumRead).TrimStart();
			if (!Rest.StartsWith(TEXT("=")))
			{
				Result.Problem = TEXT("a quoted key must be followed by '='");
				return Result;
			}
			Result.ValueText = Rest.RightChop(1).TrimStartAndEnd();
			return Result;
		}
		const FString Body(Cursor);
		int32 EqualsIndex = INDEX_NONE;
		// Splitting at the first '=' leaves later ones in the value: "+Paths=a=b" gives Op '+',
		// Key "Paths" and ValueText "a=b".
		if (!Body.FindChar(TEXT('='), EqualsIndex))
		{
			Result.Problem = TEXT("line has no '='");
			return Result;
		}
		Result.Key = Body.Left(EqualsIndex).TrimStartAndEnd();
		Result.ValueText = Body.RightChop(EqualsIndex + 1).TrimStartAndEnd();
		return Result;
	}

	// std::to_chars without a precision gives the shortest text that converts back to the same
	// number, whatever the locale. The cast to float matters: 0.1f comes out as "0.1", while the
	// same number formatted as a double would need many more digits. No terminator is written, so
	// the length is passed on explicitly.
	FString FormatFloat(double Value, bool bSinglePrecision)
	{
		char Buffer[64];
		const std::to_chars_result Result = bSinglePrecision
			? std::to_chars(Buffer, Buffer + sizeof(Buffer), float(Value))
			: std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return FString(int32(Result.ptr - Buffer), Buffer);
	}

	// Ini files often carry C-style float literals ("0.5f").
	FString StripFloatSuffix(const FString& Text)
	{
		FString Trimmed = Text.TrimStartAndEnd();
		// The character before the suffix must be a digit or a point: "0.5f" becomes "0.5" and
		// "1.f" becomes "1.", while "inf" keeps its last letter.
		if (Trimmed.Len() > 1 && (Trimmed.EndsWith(TEXT("f")) && (FChar::IsDigit(Trimmed[Trimmed.Len() - 2]) || Trimmed[Trimmed.Len() - 2] == TEXT('.'))))
		{
			Trimmed.LeftChopInline(1);
		}
		return Trimmed;
	}

	// FString's == ignores case, so the "True" and "False" that SetBool writes are accepted. Other
	// text, such as "2", returns false and leaves OutValue alone.
	bool ParseBool(const FString& Text, bool& OutValue)
	{
		const FString Trimmed = Text.TrimStartAndEnd();
		if (Trimmed == TEXT("true") || Trimmed == TEXT("yes") || Trimmed == TEXT("on") || Trimmed == TEXT("1"))
		{
			OutValue = true;
			return true;
		}
		if (Trimmed == TEXT("false") || Trimmed == TEXT("no") || Trimmed == TEXT("off") || Trimmed == TEXT("0"))
		{
			OutValue = false;
			return true;
		}
		return false;
	}

	// Keys become names: an empty one or one over the name length limit would be stored (and
	// written out) as "None", so setting it is refused; so is a section the file could not give back.
	bool IsSettableKey(const TCHAR* Section, const TCHAR* Key)
	{
		// A null or empty key is refused without a warning; the two refusals below are logged.
		if (Key == nullptr || *Key == 0)
		{
			return false;
		}
		// The same test guards the section headers read from a file, so a name accepted here is
		// also accepted when the saved file is loaded again.
		if (Section == nullptr || !FConfigFile::IsWritableSectionName(FString(Section)))
		{
			UE_LOG(LogConfig, Warning, TEXT("Cannot set [%s] %s: the section name must be one line of text without spaces at its ends"), Section ? Section : TEXT(""), Key);
			return false;
		}
		if (FCString::Strlen(Key) > MaxKeyLength)
		{
			UE_LOG(LogConfig, Warning, TEXT("Cannot set [%s] %.64s...: the key name is too long"), Section ? Section : TEXT(""), Key);
			return false;
		}
		return true;
	}

	void ReportBadValue(const TCHAR* Section, const TCHAR* Key, const FString& Value, const FString& Where, const TCHAR* Expected)
	{
		UE_LOG(LogConfig, Warning, TEXT("%s: [%s] %s=%s is not %s; the value is ignored"), *Where, Section, Key, *Value, Expected);
	}

	// The typed getters: Parse converts the key's text into Value; text that does not convert is
	// reported and Value keeps what it held.
	template<typename ValueType, typename ParseType>
	bool GetParsed(FConfigCacheIni& Config, const TCHAR* Section, const TCHAR* Key, ValueType& Value, const FString& Filename,
		const TCHAR* Expected, ParseType&& Parse)
	{
		FString Text;
		// An absent key is an ordinary miss and returns false silently, so callers can preset
		// Value with a default. Only text that exists but does not parse is logged, along with
		// where it came from.
		if (!Config.GetString(Section, Key, Text, Filename))
		{
			return false;
		}
		if (!Parse(Text, Value))
		{
			ReportBadValue(Section, Key, Text, Config.GetValueOrigin(Section, Key, Filename), Expected);
			return false;
		}
		return true;
	}

	// Order and letter case both count: {a, b} differs from {b, a}, and "true" from "True", so
	// either change is treated as one worth storing.
	bool SameValues(const TArray<FString>& A, const TArray<FString>& B)
	{
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Num(); ++Index)
		{
			if (!A[Index].Equals(B[Index], ESearchCase::CaseSensitive))
			{
				return false;
			}
		}
		return true;
	}

	// The saved layer: lines that turn Base into Merged when read over it.
	FString BuildSavedLayerText(const FConfigFile& Base, const FConfigFile& Merged)
	{
		FString Text;
		TArray<FString> SectionNames;
		Merged.GetSectionNames(SectionNames);
		TArray<FString> BaseSectionNames;
		Base.GetSectionNames(BaseSectionNames);
		// Sections that exist only in Base must be visited too: each of their keys needs a "!"
		// line, or the Default values would return on the next load.
		for (const FString& Name : BaseSectionNames)
		{
			if (Merged.FindSection(Name) == nullptr)
			{
				SectionNames.Add(Name);
			}
		}

		for (const FString& SectionName : SectionNames)
		{
			const FConfigSection* MergedSection = Merged.FindSection(SectionName);
			const FConfigSection* BaseSection = Base.FindSection(SectionName);
			FString Lines;
			TArray<FName> Done;
			if (MergedSection != nullptr)
			{
				for (const FConfigSectionEntry& Entry : *MergedSection)
				{
					// A key with several values has several entries; its first one handles them
					// all through MultiFind, and the rest are skipped here.
					if (Done.Contains(Entry.Key))
					{
						continue;
					}
					Done.Add(Entry.Key);
					TArray<FString> MergedValues;
					TArray<FString> BaseValues;
					MergedSection->MultiFind(Entry.Key, MergedValues);
					if (BaseSection != nullptr)
					{
						BaseSection->MultiFind(Entry.Key, BaseValues);
					}
					// Unchanged keys are left out, so a later edit of the Default file still
					// reaches them. With Base Paths=a,b and Merged Paths=a,c, the lines Paths=a
					// and Paths=c are written; on reading, the first replaces both a and b and the
					// second adds c.
					if (SameValues(MergedValues, BaseValues))
					{
						continue;
					}
					// The first plain line replaces the Default values, the following ones add to it.
					const FString KeyText = Entry.Key.ToString();
					for (const FString& Value : MergedValues)
					{
						AppendLine(Lines, TEXT(""), KeyText, Value);
					}
				}
			}
			if (BaseSection != nullptr)
			{
				for (const FConfigSectionEntry& Entry : *BaseSection)
				{
					// Done already holds every key that has a value in Merged, so the keys that
					// pass this test have values in Base alone.
					if (Done.Contains(Entry.Key))
					{
						continue;
					}
					Done.Add(Entry.Key);
					if (MergedSection == nullptr || !MergedSection->Contains(Entry.Key))
					{
						// The reader ignores the value of a '!' line, but the '=' has to be there,
						// since SplitKeyLine rejects a line without one.
						AppendLine(Lines, TEXT("!"), Entry.Key.ToString(), FString(TEXT("ClearArray")));
					}
				}
			}
			if (MergedSection != nullptr)
			{
				// Emptied on purpose where the base has nothing: still written, or a default comes back.
				for (const FName Key : MergedSection->GetClearedKeys())
				{
					// A key that Base itself marks as cleared needs no line: Merged starts as a
					// copy of Base on loading and so gets the mark from there.
					if (!Done.Contains(Key) && (BaseSection == nullptr || !BaseSection->IsCleared(Key)))
					{
						Done.Add(Key);
						AppendLine(Lines, TEXT("!"), Key.ToString(), FString(TEXT("ClearArray")));
					}
				}
			}
			// A section without keys yields no lines, so one that Base does not have is written as
			// a bare header; otherwise it would be gone after a reload.
			const bool bNewEmptySection = MergedSection != nullptr && MergedSection->Num() == 0 && BaseSection == nullptr;
			if (!Lines.IsEmpty() || bNewEmptySection)
			{
				if (!Text.IsEmpty())
				{
					Text.AppendChar(TEXT('\n'));
				}
				Text.Append(FString::Printf(TEXT("[%s]\n"), *SectionName));
				Text.Append(Lines);
			}
		}
		return Text;
	}
}

// ---------------------------------------------------------------------------------------------
// FConfigValue

FString FConfigValue::GetOrigin() const
{
	// Uses the same file(line) form as the warnings from ReportBadLine. The result is empty for a
	// value without a source file, which GetValueOrigin tests for before falling back to the
	// entry's name.
	return SourceFile.IsEmpty() ? FString() : FString::Printf(TEXT("%s(%d)"), *SourceFile, SourceLine);
}

// ---------------------------------------------------------------------------------------------
// FConfigSection

const FConfigValue* FConfigSection::Find(FName Key) const
{
	for (const FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

FConfigValue* FConfigSection::Find(FName Key)
{
	for (FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

// Appends in stored order without emptying OutValues, as the overload below also does; a caller
// that reuses an array must reset it first, as FConfigFile::GetArray does.
void FConfigSection::MultiFind(FName Key, TArray<FConfigValue>& OutValues) const
{
	for (const FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			OutValues.Add(Entry.Value);
		}
	}
}

void FConfigSection::MultiFind(FName Key, TArray<FString>& OutValues) const
{
	for (const FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			OutValues.Add(Entry.Value.GetValue());
		}
	}
}

void FConfigSection::Add(FName Key, const FConfigValue& Value)
{
	// A key that has a value again is no longer cleared. Dropping the mark here keeps ClearedKeys
	// limited to keys without entries, which the writers rely on: otherwise they would put a "!"
	// line next to the key's values.
	ClearedKeys.Remove(Key);
	Entries.Add(FConfigSectionEntry{ Key, Value });
}

bool FConfigSection::AddUnique(FName Key, const FConfigValue& Value)
{
	for (const FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key == Key && Entry.Value == Value)
		{
			return false;
		}
	}
	Add(Key, Value);
	return true;
}

// Overwrites the key's first entry in place and deletes its others, so the key keeps its position:
// setting A to 9 in [A=1, B=2, A=3] leaves [A=9, B=2]. An absent key goes through Add, which also
// drops a cleared mark.
void FConfigSection::Set(FName Key, const FConfigValue& Value)
{
	int32 Kept = INDEX_NONE;
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		if (Entries[Index].Key != Key)
		{
			continue;
		}
		if (Kept == INDEX_NONE)
		{
			Kept = Index;
			Entries[Index].Value = Value;
		}
		else
		{
			// The next entry slides into the freed slot, so the index steps back to have it
			// examined as well.
			Entries.RemoveAt(Index--);
		}
	}
	if (Kept == INDEX_NONE)
	{
		Add(Key, Value);
	}
}

void FConfigSection::Clear(FName Key)
{
	// Has to come before the mark is set, because Remove also deletes the mark.
	Remove(Key);
	ClearedKeys.AddUnique(Key);
}

// Forgets the key entirely, while Clear remembers that it was emptied. The result counts deleted
// entries; a dropped cleared mark is not included.
int32 FConfigSection::Remove(FName Key)
{
	ClearedKeys.Remove(Key);
	return Entries.RemoveAll([Key](const FConfigSectionEntry& Entry) { return Entry.Key == Key; });
}

// Deletes every entry with exactly this value, matching case. When the last one goes, the key is
// simply absent and is not marked as cleared.
int32 FConfigSection::RemoveValue(FName Key, const FString& Value)
{
	return Entries.RemoveAll([Key, &Value](const FConfigSectionEntry& Entry)
		{
			return Entry.Key == Key && Entry.Value.GetValue().Equals(Value, ESearchCase::CaseSensitive);
		});
}

// Entries are compared by position, so the same keys in a different order make two sections
// unequal.
bool FConfigSection::operator==(const FConfigSection& Other) const
{
	if (Entries.Num() != Other.Entries.Num() || ClearedKeys != Other.ClearedKeys)
	{
		return false;
	}
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		if (Entries[Index].Key != Other.Entries[Index].Key || Entries[Index].Value != Other.Entries[Index].Value)
		{
			return false;
		}
	}
	return true;
}

// ---------------------------------------------------------------------------------------------
// FConfigFile

FConfigSection* FConfigFile::FindSection(const FString& SectionName)
{
	for (FConfigFileSection& Section : Sections)
	{
		if (Section.Key == SectionName)
		{
			return &Section.Value;
		}
	}
	return nullptr;
}

const FConfigSection* FConfigFile::FindSection(const FString& SectionName) const
{
	for (const FConfigFileSection& Section : Sections)
	{
		if (Section.Key == SectionName)
		{
			return &Section.Value;
		}
	}
	return nullptr;
}

// The reference points into Sections; adding another section can move the storage and leave it
// dangling.
FConfigSection& FConfigFile::FindOrAddSection(const FString& SectionName)
{
	if (FConfigSection* Existing = FindSection(SectionName))
	{
		return *Existing;
	}
	Sections.Add(FConfigFileSection{ SectionName, FConfigSection() });
	return Sections.Last().Value;
}

bool FConfigFile::RemoveSection(const FString& SectionName)
{
	return Sections.RemoveAll([&SectionName](const FConfigFileSection& Section) { return Section.Key == SectionName; }) > 0;
}

void FConfigFile::GetSectionNames(TArray<FString>& OutSectionNames) const
{
	for (const FConfigFileSection& Section : Sections)
	{
		OutSectionNames.Add(Section.Key);
	}
}

// Gives the first value of a key that has several. Value keeps its contents when the section or
// key is absent, which lets the typed getters leave a caller's default in place.
bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
	const FConfigSection* Found = FindSection(FString(Section));
	const FConfigValue* Entry = Found != nullptr ? Found->Find(FName(Key)) : nullptr;
	if (Entry == nullptr)
	{
		return false;
	}
	Value = Entry->GetValue();
	return true;
}

int32 FConfigFile::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Values) const
{
	Values.Reset();
	if (const FConfigSection* Found = FindSection(FString(Section)))
	{
		Found->MultiFind(FName(Key), Values);
	}
	return Values.Num();
}

void FConfigFile::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value)
{
	if (!ConfigCacheIniPrivate::IsSettableKey(Section, Key))
	{
		return;
	}
	FConfigSection& Found = FindOrAddSection(FString(Section));
	const FString NewValue(Value != nullptr ? Value : TEXT(""));
	TArray<FString> Existing;
	Found.MultiFind(FName(Key), Existing);
	// Only a single identical value counts as unchanged. A key with several values is reduced to
	// one even if its first already matches, and a change in letter case is stored.
	if (Existing.Num() == 1 && Existing[0].Equals(NewValue, ESearchCase::CaseSensitive))
	{
		return;
	}
	Found.Set(FName(Key), NewValue);
	Dirty = true;
}

// Tells whether a header with this name reads back unchanged. Spaces at the ends would be trimmed,
// and a line break would split the header. A ']' inside is fine, because the reader strips only
// the outermost brackets.
bool FConfigFile::IsWritableSectionName(const FString& SectionName)
{
	if (SectionName.IsEmpty() || FChar::IsWhitespace(SectionName[0]) || FChar::IsWhitespace(SectionName[SectionName.Len() - 1]))
	{
		return false;
	}
	for (const TCHAR Char : SectionName)
	{
		// The cast keeps bytes of 0x80 and above from comparing as negative where TCHAR is a
		// signed char, so UTF-8 names are not taken for control characters.
		if (uint8(Char) < 0x20 || Char == 0x7F)
		{
			return false;
		}
	}
	return true;
}

bool FConfigFile::Read(const FString& Filename)
{
	FString Contents;
	// The text is loaded before anything is emptied, so a failed read leaves the previous content
	// intact. Malformed lines do not fail the read; they are logged and skipped.
	if (!FFileHelper::LoadFileToString(Contents, *Filename))
	{
		return false;
	}
	Empty();
	ProcessInputFileContents(Contents, Filename);
	Name = Filename;
	Dirty = false;
	return true;
}

// Applies one layer on top of what the file already holds, so callers run it in layer order,
// Default first. If Default gives Paths=a and Paths=b, and the saved text has Paths=c and
// +Paths=d, the result is c, d. Returns the number of skipped lines and leaves Dirty alone.
int32 FConfigFile::ProcessInputFileContents(const FString& Contents, const FString& FileHint)
{
	using namespace ConfigCacheIniPrivate;

	TArray<FLayerSectionState> LayerSections;
	int32 CurrentSection = INDEX_NONE;
	int32 CurrentLayerSection = INDEX_NONE;
	// Set after a bad header: the keys below it still count as bad lines but are not logged one by
	// one, as the header's warning already covers them.
	bool bSkippingBadSection = false;
	int32 BadLines = 0;

	TArray<FString> Lines;
	// Empty lines are kept so that LineIndex + 1 is the real line number in warnings and value
	// origins.
	Contents.ParseIntoArray(Lines, TEXT("\n"), false);
	for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
	{
		const int32 LineNumber = LineIndex + 1;
		// Trimming also takes off the '\r' that files with Windows line ends leave behind.
		const FString Line = Lines[LineIndex].TrimStartAndEnd();
		// Comments are recognized only at the start of a line: Key=1 ; note stores "1 ; note" as
		// the value.
		if (Line.IsEmpty() || Line[0] == TEXT(';') || Line[0] == TEXT('#'))
		{
			continue;
		}

		if (Line[0] == TEXT('['))
		{
			const FString SectionName = Line.EndsWith(TEXT("]")) ? Line.Mid(1, Line.Len() - 2).TrimStartAndEnd() : FString();
			if (SectionName.IsEmpty())
			{
				ReportBadLine(FileHint, LineNumber, Line.EndsWith(TEXT("]")) ? TEXT("empty section name (keys up to the next section are skipped too)")
					: TEXT("unterminated section header (keys up to the next section are skipped too)"), Line);
				++BadLines;
				// Without this reset, the keys under the bad header would land in the section
				// before it.
				CurrentSection = INDEX_NONE;
				bSkippingBadSection = true;
				continue;
			}
			if (!IsWritableSectionName(SectionName))
			{
				ReportBadLine(FileHint, LineNumber, TEXT("section name holds a control character (keys up to the next section are skipped too)"), Line);
				++BadLines;
				CurrentSection = INDEX_NONE;
				bSkippingBadSection = true;
				continue;
			}
			bSkippingBadSection = false;
			FindOrAddSection(SectionName);
			// An index is kept instead of the reference from FindOrAddSection, since later
			// sections can make the array reallocate.
			CurrentSection = Sections.IndexOfByPredicate([&SectionName](const FConfigFileSection& Section) { return Section.Key == SectionName; });
			// A section opened twice in one text goes on with its earlier key list, so K=1 under
			// the first header and K=2 under the second are both kept as values.
			CurrentLayerSection = LayerSections.IndexOfByPredicate([&SectionName](const FLayerSectionState& State) { return State.Name == SectionName; });
			if (CurrentLayerSection == INDEX_NONE)
			{
				CurrentLayerSection = LayerSections.Add(FLayerSectionState{ SectionName, TArray<FName>() });
			}
			continue;
		}

		if (CurrentSection == INDEX_NONE)
		{
			if (!bSkippingBadSection)
			{
				ReportBadLine(FileHint, LineNumber, TEXT("key outside any section"), Line);
			}
			++BadLines;
			continue;
		}

		FKeyLine KeyLine = SplitKeyLine(Line);
		if (KeyLine.Problem != nullptr)
		{
			ReportBadLine(FileHint, LineNumber, KeyLine.Problem, Line);
			++BadLines;
			continue;
		}
		const TCHAR Op = KeyLine.Op;
		const FString& KeyText = KeyLine.Key;
		if (Op == TEXT('@') || Op == TEXT('*'))
		{
			ReportBadLine(FileHint, LineNumber, TEXT("struct-array key operators ('@', '*') are not supported"), Line);
			++BadLines;
			continue;
		}
		if (KeyText.IsEmpty())
		{
			ReportBadLine(FileHint, LineNumber, TEXT("missing key name"), Line);
			++BadLines;
			continue;
		}
		// Measured as the name table measures it.
		if (FCString::Strlen(*KeyText) > MaxKeyLength)
		{
			ReportBadLine(FileHint, LineNumber, TEXT("key name too long"), Line);
			++BadLines;
			continue;
		}

		FString Value;
		if (KeyLine.ValueText.StartsWith(TEXT("\"")))
		{
			if (!FParse::QuotedString(*KeyLine.ValueText, Value))
			{
				ReportBadLine(FileHint, LineNumber, TEXT("unterminated quoted value"), Line);
				++BadLines;
				continue;
			}
		}
		else
		{
			// Only ValueText is moved out; KeyText still refers to KeyLine.Key.
			Value = MoveTemp(KeyLine.ValueText);
		}

		const FName Key(*KeyText);
		const FConfigValue Read(Value, FileHint, LineNumber);
		FConfigSection& Section = Sections[CurrentSection].Value;
		// With Paths=a stored, +Paths=a changes nothing, .Paths=a stores a second copy, -Paths=a
		// deletes all copies, and !Paths empties the key whatever its value text says.
		switch (Op)
		{
			case TEXT('+'):
				Section.AddUnique(Key, Read);
				break;
			case TEXT('.'):
				Section.Add(Key, Read);
				break;
			case TEXT('-'):
				Section.RemoveValue(Key, Value);
				break;
			case TEXT('!'):
				Section.Clear(Key);
				break;
			default:
			{
				// The first plain line of this layer replaces what earlier layers set; repeats add values.
				TArray<FName>& PlainKeys = LayerSections[CurrentLayerSection].PlainKeys;
				// Only plain lines are recorded here, so after +K=1 the first K=2 of the same
				// layer still replaces the 1.
				if (PlainKeys.Contains(Key))
				{
					Section.Add(Key, Read);
				}
				else
				{
					PlainKeys.Add(Key);
					Section.Set(Key, Read);
				}
				break;
			}
		}
	}
	return BadLines;
}

// Writes the complete content, for files without a Default layer. A key with several values
// becomes repeated plain lines; read into an empty file, the first sets the key and the others
// add, so order and duplicates survive.
FString FConfigFile::ToIniText() const
{
	FString Text;
	for (const FConfigFileSection& Section : Sections)
	{
		if (!Text.IsEmpty())
		{
			Text.AppendChar(TEXT('\n'));
		}
		Text.Append(FString::Printf(TEXT("[%s]\n"), *Section.Key));
		for (const FConfigSectionEntry& Entry : Section.Value)
		{
			ConfigCacheIniPrivate::AppendLine(Text, TEXT(""), Entry.Key.ToString(), Entry.Value.GetValue());
		}
		for (const FName Key : Section.Value.GetClearedKeys())
		{
			ConfigCacheIniPrivate::AppendLine(Text, TEXT("!"), Key.ToString(), FString(TEXT("ClearArray")));
		}
	}
	return Text;
}

bool FConfigFile::Write(const FString& Filename) const
{
	return FFileHelper::SaveStringToFile(ToIniText(), *Filename);
}

// ---------------------------------------------------------------------------------------------
// FConfigCacheIni

FConfigCacheIni::FConfigCacheIni() = default;

// Defined here because destroying the entries' unique pointers needs the full FConfigCacheEntry
// type, which this source file defines. Changes that were not flushed are lost.
FConfigCacheIni::~FConfigCacheIni() = default;

void FConfigCacheIni::InitializeConfigSystem()
{
	static FConfigCacheIni Instance;
	if (GConfig == nullptr)
	{
		GConfig = &Instance;
	}
	// A repeated call starts over from disk: unsaved changes are dropped, and pointers obtained
	// earlier from Find no longer point to live files.
	GConfig->Empty();
	LoadGlobalIniFile(GEngineIni, TEXT("Engine"));
	LoadGlobalIniFile(GGameIni, TEXT("Game"));
	LoadGlobalIniFile(GInputIni, TEXT("Input"));
	LoadGlobalIniFile(GGameUserSettingsIni, TEXT("GameUserSettings"));
	LoadGlobalIniFile(GScalabilityIni, TEXT("Scalability"));
}

namespace ConfigCacheIniPrivate
{
	// "Engine" gives DefaultEngine.ini in the project's config directory. No separator is
	// inserted, so the directory string has to end with one.
	FString DefaultLayerPath(const FString& Base)
	{
		return FPaths::ProjectConfigDir() + TEXT("Default") + Base + TEXT(".ini");
	}

	FString SavedLayerPath(const FString& Base)
	{
		return FPaths::GeneratedConfigDir() + FConfigCacheIni::GetIniPlatformName() + TEXT("/") + Base + TEXT(".ini");
	}
}

// Succeeds even if neither layer exists on disk: the entry is then empty, reads miss, and a later
// Flush of changed values writes the saved file.
bool FConfigCacheIni::LoadGlobalIniFile(FString& OutFinalIniFilename, const TCHAR* BaseIniName)
{
	if (GConfig == nullptr || BaseIniName == nullptr || *BaseIniName == 0)
	{
		return false;
	}
	const FString Base(BaseIniName);
	const FString SavedPath = ConfigCacheIniPrivate::SavedLayerPath(Base);
	GConfig->LoadLayered(Base, ConfigCacheIniPrivate::DefaultLayerPath(Base), SavedPath);
	OutFinalIniFilename = SavedPath;
	return true;
}

// Reads both layers from disk into the caller's object without using GConfig or its lock, so
// changes not yet flushed do not show up. True means at least one layer was read.
bool FConfigCacheIni::ReadGlobalIniLayers(const TCHAR* BaseIniName, FConfigFile& OutMerged)
{
	OutMerged.Empty();
	if (BaseIniName == nullptr || *BaseIniName == 0)
	{
		return false;
	}
	const FString Base(BaseIniName);
	bool bRead = false;
	// The list order is the layer order: the saved file comes second, so that its lines override
	// the defaults.
	for (const FString& Path : {ConfigCacheIniPrivate::DefaultLayerPath(Base), ConfigCacheIniPrivate::SavedLayerPath(Base)})
	{
		FString Contents;
		if (FPaths::FileExists(Path) && FFileHelper::LoadFileToString(Contents, *Path))
		{
			OutMerged.ProcessInputFileContents(Contents, Path);
			bRead = true;
		}
	}
	OutMerged.Name = ConfigCacheIniPrivate::SavedLayerPath(Base);
	OutMerged.Dirty = false;
	return bRead;
}

// Builds a fresh entry and drops the old one of the same name, along with its unsaved changes and
// any pointers into it.
FConfigCacheEntry* FConfigCacheIni::LoadLayered(const FString& BaseIniName, const FString& DefaultPath, const FString& SavedPath)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	Entries.RemoveAll([&SavedPath](const TUniquePtr<FConfigCacheEntry>& Entry) { return Entry->Name.Equals(SavedPath, ESearchCase::CaseSensitive); });

	TUniquePtr<FConfigCacheEntry> Entry = MakeUnique<FConfigCacheEntry>();
	Entry->Name = SavedPath;
	Entry->BaseName = BaseIniName;
	Entry->bLayered = true;
	FString Contents;
	if (FPaths::FileExists(DefaultPath) && FFileHelper::LoadFileToString(Contents, *DefaultPath))
	{
		Entry->Base.ProcessInputFileContents(Contents, DefaultPath);
	}
	// Copied before the saved layer is applied: Base must stay pure Default content, because
	// BuildSavedLayerText compares against it.
	Entry->Merged = Entry->Base;
	if (FPaths::FileExists(SavedPath) && FFileHelper::LoadFileToString(Contents, *SavedPath))
	{
		Entry->Merged.ProcessInputFileContents(Contents, SavedPath);
	}
	Entry->Merged.Name = SavedPath;
	Entry->Merged.Dirty = false;
	FConfigCacheEntry* Result = Entry.Get();
	Entries.Add(MoveTemp(Entry));
	return Result;
}

// Tries the exact name, then the short name of a layered file ("engine" finds "Engine"), then the
// full path, which is how plain files are stored. An exact name therefore wins over a short one.
// Callers hold Mutex.
FConfigCacheEntry* FConfigCacheIni::FindEntry(const FString& Filename)
{
	if (Filename.IsEmpty())
	{
		return nullptr;
	}
	for (const TUniquePtr<FConfigCacheEntry>& Entry : Entries)
	{
		if (Entry->Name.Equals(Filename, ESearchCase::CaseSensitive))
		{
			return Entry.Get();
		}
	}
	for (const TUniquePtr<FConfigCacheEntry>& Entry : Entries)
	{
		if (Entry->bLayered && Entry->BaseName.Equals(Filename, ESearchCase::IgnoreCase))
		{
			return Entry.Get();
		}
	}
	const FString FullPath = FPaths::ConvertRelativePathToFull(Filename);
	for (const TUniquePtr<FConfigCacheEntry>& Entry : Entries)
	{
		if (Entry->Name.Equals(FullPath, ESearchCase::CaseSensitive))
		{
			return Entry.Get();
		}
	}
	return nullptr;
}

// Returns the merged content, loading an existing .ini from disk on first use. The lock ends with
// the call, so the pointer is good only until the entry is removed or, for a layered file,
// reloaded.
FConfigFile* FConfigCacheIni::Find(const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	if (FConfigCacheEntry* Entry = FindEntry(Filename))
	{
		return &Entry->Merged;
	}
	if (Filename.EndsWith(TEXT(".ini")) && FPaths::FileExists(Filename) && LoadFile(Filename))
	{
		if (FConfigCacheEntry* Entry = FindEntry(Filename))
		{
			return &Entry->Merged;
		}
	}
	return nullptr;
}

FConfigCacheEntry* FConfigCacheIni::FindOrCreateEntry(const FString& Filename)
{
	if (Filename.IsEmpty())
	{
		return nullptr;
	}
	if (FindEntry(Filename) == nullptr)
	{
		// Called for its side effect of loading the file. Without it, an existing file would get
		// an empty entry, and the next Flush would overwrite its other keys.
		Find(Filename);
	}
	if (FConfigCacheEntry* Entry = FindEntry(Filename))
	{
		return Entry;
	}
	// The new entry exists in memory only; SetValues marks it Dirty, and Flush creates the file.
	TUniquePtr<FConfigCacheEntry> Entry = MakeUnique<FConfigCacheEntry>();
	Entry->Name = FPaths::ConvertRelativePathToFull(Filename);
	Entry->Merged.Name = Entry->Name;
	FConfigCacheEntry* Result = Entry.Get();
	Entries.Add(MoveTemp(Entry));
	return Result;
}

bool FConfigCacheIni::LoadFile(const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	FConfigCacheEntry* Existing = FindEntry(Filename);
	if (Existing != nullptr && Existing->bLayered)
	{
		// Both strings are copied because LoadLayered destroys the entry they come from while
		// still using its arguments.
		const FString BaseName = Existing->BaseName;
		const FString SavedPath = Existing->Name;
		LoadLayered(BaseName, FPaths::ProjectConfigDir() + TEXT("Default") + BaseName + TEXT(".ini"), SavedPath);
		return true;
	}
	const FString FullPath = FPaths::ConvertRelativePathToFull(Filename);
	// Read into a local object first, so a failed read leaves an already cached version untouched.
	FConfigFile Loaded;
	if (!Loaded.Read(FullPath))
	{
		return false;
	}
	if (Existing == nullptr)
	{
		TUniquePtr<FConfigCacheEntry> Entry = MakeUnique<FConfigCacheEntry>();
		Entry->Name = FullPath;
		Existing = Entry.Get();
		Entries.Add(MoveTemp(Entry));
	}
	Existing->Merged = MoveTemp(Loaded);
	Existing->Merged.Name = FullPath;
	Existing->Merged.Dirty = false;
	return true;
}

// Drops the entry without writing it, unsaved changes included; the file on disk is not touched.
bool FConfigCacheIni::Remove(const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	FConfigCacheEntry* Entry = FindEntry(Filename);
	if (Entry == nullptr)
	{
		return false;
	}
	Entries.RemoveAll([Entry](const TUniquePtr<FConfigCacheEntry>& Candidate) { return Candidate.Get() == Entry; });
	return true;
}

TArray<FString> FConfigCacheIni::GetFilenames() const
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	TArray<FString> Names;
	for (const TUniquePtr<FConfigCacheEntry>& Entry : Entries)
	{
		Names.Add(Entry->Name);
	}
	return Names;
}

void FConfigCacheIni::Empty()
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	Entries.Reset();
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
{
	// Held until the value is copied out, so another thread cannot remove the entry in between.
	// Find locks the same mutex again, which its recursive type allows.
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const FConfigFile* File = Find(Filename);
	return File != nullptr && File->GetString(Section, Key, Value);
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename)
{
	return ConfigCacheIniPrivate::GetParsed(*this, Section, Key, Value, Filename, TEXT("a whole number"),
		[](const FString& Text, int32& Out) { return LexTryParseString(Out, *Text); });
}

bool FConfigCacheIni::GetInt64(const TCHAR* Section, const TCHAR* Key, int64& Value, const FString& Filename)
{
	return ConfigCacheIniPrivate::GetParsed(*this, Section, Key, Value, Filename, TEXT("a whole number"),
		[](const FString& Text, int64& Out) { return LexTryParseString(Out, *Text); });
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename)
{
	// The suffix is stripped before parsing, so "0.5f" reads as 0.5.
	return ConfigCacheIniPrivate::GetParsed(*this, Section, Key, Value, Filename, TEXT("a number"),
		[](const FString& Text, float& Out) { return LexTryParseString(Out, *ConfigCacheIniPrivate::StripFloatSuffix(Text)); });
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename)
{
	return ConfigCacheIniPrivate::GetParsed(*this, Section, Key, Value, Filename, TEXT("a number"),
		[](const FString& Text, double& Out) { return LexTryParseString(Out, *ConfigCacheIniPrivate::StripFloatSuffix(Text)); });
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename)
{
	return ConfigCacheIniPrivate::GetParsed(*this, Section, Key, Value, Filename, TEXT("True or False"), &ConfigCacheIniPrivate::ParseBool);
}

// OutValues is replaced in every case. A result of 0 can mean an absent key or one emptied on
// purpose; IsArrayCleared tells the two apart.
int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const FConfigFile* File = Find(Filename);
	if (File == nullptr)
	{
		OutValues.Reset();
		return 0;
	}
	return File->GetArray(Section, Key, OutValues);
}

bool FConfigCacheIni::IsArrayCleared(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const FConfigFile* File = Find(Filename);
	const FConfigSection* Found = File != nullptr ? File->FindSection(FString(Section)) : nullptr;
	return Found != nullptr && Found->IsCleared(FName(Key));
}

// Gives plain Key=Value strings without the quoting that AppendLine applies, so they are not meant
// to be written back as ini lines. An existing but empty section returns true with no lines.
bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename)
{
	TArray<FConfigSectionEntry> Entries;
	const bool bFound = GetSectionEntries(Section, Entries, Filename);
	Result.Reset();
	for (const FConfigSectionEntry& Entry : Entries)
	{
		Result.Add(Entry.Key.ToString() + TEXT("=") + Entry.Value.GetValue());
	}
	return bFound;
}

bool FConfigCacheIni::GetSectionEntries(const TCHAR* Section, TArray<FConfigSectionEntry>& Result, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	Result.Reset();
	const FConfigFile* File = Find(Filename);
	const FConfigSection* Found = File != nullptr ? File->FindSection(FString(Section)) : nullptr;
	if (Found == nullptr)
	{
		return false;
	}
	// Entries are copied so that the caller can go on using them after the lock is released.
	for (const FConfigSectionEntry& Entry : *Found)
	{
		Result.Add(Entry);
	}
	return true;
}

// Names the file and line of the value at ValueIndex, falling back to the entry's name when that
// value has no origin or does not exist, and to Filename when nothing is cached. It uses
// FindEntry, not Find, so asking does not load a file.
FString FConfigCacheIni::GetValueOrigin(const TCHAR* Section, const TCHAR* Key, const FString& Filename, int32 ValueIndex)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const FConfigCacheEntry* Entry = FindEntry(Filename);
	if (Entry == nullptr)
	{
		return Filename;
	}
	if (const FConfigSection* Found = Entry->Merged.FindSection(FString(Section)))
	{
		TArray<FConfigValue> Values;
		Found->MultiFind(FName(Key), Values);
		if (Values.IsValidIndex(ValueIndex) && !Values[ValueIndex].GetOrigin().IsEmpty())
		{
			return Values[ValueIndex].GetOrigin();
		}
	}
	return Entry->Name;
}

bool FConfigCacheIni::GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	OutSectionNames.Reset();
	const FConfigFile* File = Find(Filename);
	if (File == nullptr)
	{
		return false;
	}
	File->GetSectionNames(OutSectionNames);
	return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const FConfigFile* File = Find(Filename);
	return File != nullptr && File->FindSection(FString(Section)) != nullptr;
}

// The path shared by all the setters. bArray separates an array, which may be emptied on purpose,
// from a single value.
void FConfigCacheIni::SetValues(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, bool bArray, const FString& Filename)
{
	if (Section == nullptr || !ConfigCacheIniPrivate::IsSettableKey(Section, Key))
	{
		return;
	}
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	FConfigCacheEntry* Entry = FindOrCreateEntry(Filename);
	if (Entry == nullptr)
	{
		UE_LOG(LogConfig, Warning, TEXT("Cannot set [%s] %s: no ini file name given"), Section, Key);
		return;
	}
	FConfigSection& Found = Entry->Merged.FindOrAddSection(FString(Section));
	const FName KeyName(Key);
	TArray<FString> Existing;
	Found.MultiFind(KeyName, Existing);
	// An emptied array is kept as cleared, so the next read does not fall back to a default.
	const bool bClearing = bArray && Values.IsEmpty();
	// Unchanged values leave Dirty alone and so avoid a needless write. Emptying an absent key
	// needs the second test: both lists are empty and compare equal, yet the cleared mark still
	// has to be stored the first time.
	if (ConfigCacheIniPrivate::SameValues(Existing, Values) && (!bClearing || Found.IsCleared(KeyName)))
	{
		return;
	}
	if (bClearing)
	{
		Found.Clear(KeyName);
	}
	else if (!bArray && Values.Num() == 1)
	{
		Found.Set(KeyName, Values[0]);
	}
	else
	{
		// Array values are added anew at the end of the section in the given order, whereas the
		// single-value branch above keeps the key's position.
		Found.Remove(KeyName);
		for (const FString& Value : Values)
		{
			Found.Add(KeyName, Value);
		}
	}
	Entry->Merged.Dirty = true;
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	SetValues(Section, Key, TArray<FString>{ FString(Value != nullptr ? Value : TEXT("")) }, false, Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
	SetString(Section, Key, *FString::Printf(TEXT("%d"), Value), Filename);
}

void FConfigCacheIni::SetInt64(const TCHAR* Section, const TCHAR* Key, int64 Value, const FString& Filename)
{
	// The cast matches %lld on platforms where int64 is a plain long.
	SetString(Section, Key, *FString::Printf(TEXT("%lld"), static_cast<long long>(Value)), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
	// Single precision keeps the text short and exact: 0.1f is stored as 0.1.
	SetString(Section, Key, *ConfigCacheIniPrivate::FormatFloat(Value, true), Filename);
}

void FConfigCacheIni::SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename)
{
	SetString(Section, Key, *ConfigCacheIniPrivate::FormatFloat(Value, false), Filename);
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
	SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

// Passing no values marks the key as cleared, which is different from RemoveKey: the mark is
// written out even if Base has no such key.
void FConfigCacheIni::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename)
{
	SetValues(Section, Key, Values, true, Filename);
}

// For a layered file the removal outlasts a reload if Base has the key, because the next Flush
// writes a "!" line for it.
bool FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	FConfigFile* File = Find(Filename);
	FConfigSection* Found = File != nullptr ? File->FindSection(FString(Section)) : nullptr;
	if (Found == nullptr || Found->Remove(FName(Key)) == 0)
	{
		return false;
	}
	File->Dirty = true;
	return true;
}

// The section itself stays, and the result is true even if it was already empty. In a layered
// file, Flush then writes a "!" line for each key that has values in Base.
bool FConfigCacheIni::EmptySection(const TCHAR* Section, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	FConfigFile* File = Find(Filename);
	FConfigSection* Found = File != nullptr ? File->FindSection(FString(Section)) : nullptr;
	if (Found == nullptr)
	{
		return false;
	}
	if (Found->Num() > 0)
	{
		Found->Empty();
		File->Dirty = true;
	}
	return true;
}

// Callers hold Mutex. Dirty is reset only after a successful write, so a failed one is tried again
// at the next Flush.
bool FConfigCacheIni::FlushEntry(FConfigCacheEntry& Entry)
{
	if (!Entry.Merged.Dirty)
	{
		return true;
	}
	const FString Text = Entry.bLayered ? ConfigCacheIniPrivate::BuildSavedLayerText(Entry.Base, Entry.Merged) : Entry.Merged.ToIniText();
	if (!FFileHelper::SaveStringToFile(Text, *Entry.Name))
	{
		UE_LOG(LogConfig, Warning, TEXT("Could not write %s; the changes stay in memory"), *Entry.Name);
		return false;
	}
	Entry.Merged.Dirty = false;
	return true;
}

void FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	if (!Filename.IsEmpty())
	{
		FConfigCacheEntry* Entry = FindEntry(Filename);
		// The order of the tests matters: the entry is dropped only once its changes are on disk,
		// or had none to write.
		if (Entry != nullptr && FlushEntry(*Entry) && bRemoveFromCache)
		{
			Entries.RemoveAll([Entry](const TUniquePtr<FConfigCacheEntry>& Candidate) { return Candidate.Get() == Entry; });
		}
		return;
	}
	for (const TUniquePtr<FConfigCacheEntry>& Entry : Entries)
	{
		FlushEntry(*Entry);
	}
	if (bRemoveFromCache)
	{
		// Entries that could not be written are still Dirty and stay cached, so their changes are
		// not lost.
		Entries.RemoveAll([](const TUniquePtr<FConfigCacheEntry>& Entry) { return !Entry->Merged.Dirty; });
	}
}
