#pragma once

// Reading and writing the text forms of tags and tag containers, shared by both structs.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"

struct FGameplayTag;
struct FGameplayTagContainer;

namespace GameplayTagText
{
// Appends "Text" with '"' and '\' escaped.
void AppendQuoted(FString& Out, const FString& Text);

// Reads (TagName="A.B"), "A.B" or A.B; "", "None" give the invalid tag. A name that is not a
// registered tag is an error. Returns the text after the tag, or null with OutError.
const TCHAR* ReadTag(const TCHAR* Buffer, FGameplayTag& OutTag, FString& OutError);

// Reads (GameplayTags=(tag,tag...)) (an older ParentTags field is skipped), "()" or nothing.
const TCHAR* ReadContainer(const TCHAR* Buffer, FGameplayTagContainer& OutContainer, FString& OutError);

// The struct import hook of both: Value changes and Buffer moves past the text only when the
// whole value reads; otherwise the reason goes to ErrorText.
template<class TValue>
bool ImportTextItem(const TCHAR*& Buffer, TValue& Value, FOutputDevice* ErrorText, const TCHAR* (*Read)(const TCHAR*, TValue&, FString&))
{
	FString Error;
	TValue Imported;
	const TCHAR* End = Read(Buffer, Imported, Error);
	if (!End)
	{
		if (ErrorText)
		{
			ErrorText->Log(*Error);
		}
		return false;
	}
	Value = MoveTemp(Imported);
	Buffer = End;
	return true;
}
}
