/*
 * Turns the two checked-in story manifests into arrays of entries for the tests. Both readers load
 * the whole file, pass over blank lines and lines that begin with "#", and parse the rest one line
 * at a time. The first line that does not fit stops the reading with false and a message carrying
 * its number and text, so the entries gathered before it stay in the out array. A file that cannot
 * be read leaves that array untouched.
 */
#include "StoryManifests.h"

#include "Misc/FileHelper.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

namespace StoryManifestsPrivate
{
bool ReadLines(const TCHAR* RelativePath, TArray<FString>& OutLines, FString& OutError)
{
	const FString Path = FString(CS_SOURCE_DIR) + TEXT("/") + RelativePath;
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *Path))
	{
		OutError = FString::Printf(TEXT("%s could not be read"), *Path);
		return false;
	}
	// False keeps the empty lines in the array. Culling them would shift every later index, and
	// Index + 1 would no longer be the line number in the file.
	Text.ParseIntoArrayLines(OutLines, false);
	return true;
}

bool IsContent(const FString& Line)
{
	const FString Trimmed = Line.TrimStartAndEnd();
	return !Trimmed.IsEmpty() && !Trimmed.StartsWith(TEXT("#"));
}
}

int32 FStorySetEntry::Count(const TCHAR* Kind) const
{
	int32 Result = 0;
	for (const FStoryVariableEntry& Variable : Variables)
	{
		Result += Variable.Kind == Kind ? 1 : 0;
	}
	return Result;
}

bool ReadStoryVariableManifest(TArray<FStorySetEntry>& OutSets, FString& OutError)
{
	using namespace StoryManifestsPrivate;
	TArray<FString> Lines;
	if (!ReadLines(TEXT("Source/Game/Private/Story/Variables/StoryVariables.manifest"), Lines, OutError))
	{
		return false;
	}
	OutSets.Reset();
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		if (!IsContent(Lines[Index]))
		{
			continue;
		}
		TArray<FString> Words;
		Lines[Index].ParseIntoArrayWS(Words);
		const bool bSet = Words.Num() == 2 && Words[0] == TEXT("set");
		// The word count is tested first, so Words[0] and Words[2] exist when they are read. Only
		// a flag may carry a third word: "flag A true" passes, "number A true" does not.
		const bool bVariable = (Words.Num() == 2 || (Words.Num() == 3 && Words[2] == TEXT("true") && Words[0] == TEXT("flag")))
			&& (Words[0] == TEXT("flag") || Words[0] == TEXT("number") || Words[0] == TEXT("text"));
		if (bSet)
		{
			// Variables that follow belong to this set until the next "set" line, so a variable
			// line ahead of the first set is an error.
			OutSets.AddDefaulted_GetRef().Namespace = Words[1];
		}
		else if (bVariable && !OutSets.IsEmpty())
		{
			FStoryVariableEntry& Variable = OutSets.Last().Variables.AddDefaulted_GetRef();
			Variable.Kind = Words[0];
			Variable.Name = Words[1];
			Variable.bStartsTrue = Words.Num() == 3;
		}
		else
		{
			OutError = FString::Printf(TEXT("variable manifest line %d is not understood: %s"), Index + 1, *Lines[Index]);
			return false;
		}
	}
	return true;
}

bool ReadStoryScriptManifest(TArray<FStoryScriptEntry>& OutScripts, FString& OutError)
{
	using namespace StoryManifestsPrivate;
	TArray<FString> Lines;
	if (!ReadLines(TEXT("Source/Game/Private/Story/Scripts/StoryScripts.manifest"), Lines, OutError))
	{
		return false;
	}
	OutScripts.Reset();
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		if (!IsContent(Lines[Index]))
		{
			continue;
		}
		// table key origin "text"|- effect...
		const std::string Line(Lines[Index].View());
		std::istringstream Stream(Line);
		std::string Table, Key, Origin;
		Stream >> Table >> Key >> Origin;
		FStoryScriptEntry Entry;
		Entry.Line = Index + 1;
		// Ten characters are "0x" and eight hex digits, so "0x0000001F" is 31. Checking this first
		// means std::stoul below always gets digits that fit 32 bits.
		const bool bHexKey = Key.size() == 10 && Key.rfind("0x", 0) == 0
			&& std::all_of(Key.begin() + 2, Key.end(), [](char Digit) { return std::isxdigit(static_cast<unsigned char>(Digit)) != 0; });
		bool bGood = (Table == "condition" || Table == "instruction") && (Origin == "export" || Origin == "hashed") && bHexKey;
		if (bGood)
		{
			Entry.bCondition = Table == "condition";
			Entry.bExportKey = Origin == "export";
			Entry.Key = uint32(std::stoul(Key.substr(2), nullptr, 16));
			Stream >> std::ws;
			if (Stream.peek() == '"')
			{
				Stream.get();
				std::string Text;
				bool bClosed = false;
				for (int Character = Stream.get(); Character != EOF; Character = Stream.get())
				{
					// A backslash takes the next character as it stands, so \" puts a quote into
					// the text instead of ending it.
					if (Character == '\\')
					{
						Character = Stream.get();
					}
					else if (Character == '"')
					{
						bClosed = true;
						break;
					}
					Text.push_back(char(Character));
				}
				bGood = bClosed;
				Entry.bHasText = true;
				Entry.Text = FString(Text.c_str());
			}
			else
			{
				std::string Dash;
				Stream >> Dash;
				bGood = Dash == "-";
			}
			std::string Effect;
			std::getline(Stream >> std::ws, Effect);
			Entry.Effect = FString(Effect.c_str());
			// The rest of the line is the effect, and a script without one is refused.
			bGood = bGood && !Effect.empty();
		}
		if (!bGood)
		{
			OutError = FString::Printf(TEXT("script manifest line %d is not understood: %s"), Index + 1, *Lines[Index]);
			return false;
		}
		OutScripts.Add(Entry);
	}
	return true;
}
