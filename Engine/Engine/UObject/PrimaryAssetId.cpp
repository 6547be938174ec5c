/*
 * Converts primary asset ids to and from their "Type:Name" text. Import cuts one token from the
 * buffer, runs it through the parsing constructor and commits only an acceptable result; export
 * appends what ToString gives.
 */
#include "UObject/PrimaryAssetId.h"

#include "Misc/OutputDevice.h"

FPrimaryAssetId::FPrimaryAssetId(const FString& TypeAndName)
{
	FString TypeString;
	FString NameString;
	// Split cuts at the first colon, so "Map:A:B" gives type "Map" and name "A:B". If either side
	// is empty, both fields keep their defaults.
	if (TypeAndName.Split(TEXT(":"), &TypeString, &NameString) && !TypeString.IsEmpty() && !NameString.IsEmpty())
	{
		PrimaryAssetType = FPrimaryAssetType(FName(*TypeString));
		PrimaryAssetName = FName(*NameString);
	}
}

FString FPrimaryAssetId::ToString() const
{
	return IsValid() ? PrimaryAssetType.ToString() + TEXT(":") + PrimaryAssetName.ToString() : FString();
}

bool FPrimaryAssetId::ExportTextItem(FString& ValueStr, const FPrimaryAssetId& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue;
	(void)Parent;
	(void)PortFlags;
	(void)ExportRootScope;
	ValueStr += ToString();
	return true;
}

bool FPrimaryAssetId::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	(void)PortFlags;
	(void)Parent;
	// "Type:Name" up to the next separator of an enclosing struct or list.
	const TCHAR* End = Buffer;
	bool bQuoted = *End == '"';
	if (bQuoted)
	{
		++End;
	}
	const TCHAR* Start = End;
	while (*End && (bQuoted ? *End != '"' : (*End != ',' && *End != ')' && *End != ' ')))
	{
		++End;
	}
	const FString Text(int32(End - Start), Start);
	const FPrimaryAssetId Parsed(Text);
	// Empty text and "None" are accepted and reset the id; on any other failure neither the id nor
	// Buffer has changed.
	if (!Parsed.IsValid() && !Text.IsEmpty() && !Text.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		if (ErrorText)
		{
			ErrorText->Logf(TEXT("'%s' is not a primary asset id (Type:Name)"), *Text);
		}
		return false;
	}
	*this = Parsed;
	Buffer = bQuoted && *End == '"' ? End + 1 : End;
	return true;
}
