/*
 * Implements a field's owner lookup, path names and metadata. Owner queries climb through outer
 * fields until they reach a struct. Metadata lives in a map created by the first write, so the
 * readers take a null map to mean that no key is set.
 */
#include "UObject/Field.h"

#include "UObject/Class.h"

#include <cstdlib>

namespace FieldPrivate
{
// GetMetaData returns a reference, so a missing key needs a string that outlives the call.
const FString EmptyMetaValue;
}

FFieldClass* FField::StaticClass()
{
	// Written out by hand because FField has no Super, which IMPLEMENT_FIELD relies on.
	static FFieldClass Class(TEXT("FField"), CASTCLASS_FField, CASTCLASS_FField, nullptr);
	return &Class;
}

FField::FField(UStruct* InOwnerStruct, FField* InOwnerField, FName InName)
	: NamePrivate(InName)
	, OwnerStruct(InOwnerStruct)
	, OwnerField(InOwnerField)
{
}

FField::~FField()
{
	delete MetaDataMap;
}

UStruct* FField::GetOwnerStruct() const
{
	return OwnerStruct ? OwnerStruct : (OwnerField ? OwnerField->GetOwnerStruct() : nullptr);
}

UClass* FField::GetOwnerClass() const
{
	// Starts at the owning struct itself, then follows outers, so a field of a function finds the
	// class around that function.
	for (UObject* Object = GetOwnerStruct(); Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UClass::StaticClass()))
		{
			return static_cast<UClass*>(Object);
		}
	}
	return nullptr;
}

FString FField::GetPathName() const
{
	FString Owner;
	if (OwnerField)
	{
		Owner = OwnerField->GetPathName();
	}
	else if (OwnerStruct)
	{
		Owner = OwnerStruct->GetPathName();
	}
	// An outer field comes first in the path, so an inner property reads "Struct:Outer:Inner".
	// Without an owner the bare name is returned.
	return Owner.IsEmpty() ? GetName() : Owner + TEXT(":") + GetName();
}

FString FField::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

bool FField::HasMetaData(const TCHAR* Key) const
{
	return HasMetaData(FName(Key));
}

bool FField::HasMetaData(const FName& Key) const
{
	return MetaDataMap && MetaDataMap->Contains(Key);
}

const FString& FField::GetMetaData(const TCHAR* Key) const
{
	return GetMetaData(FName(Key));
}

const FString& FField::GetMetaData(const FName& Key) const
{
	const FString* Value = FindMetaData(Key);
	return Value ? *Value : FieldPrivate::EmptyMetaValue;
}

const FString* FField::FindMetaData(const FName& Key) const
{
	return MetaDataMap ? MetaDataMap->Find(Key) : nullptr;
}

bool FField::GetBoolMetaData(const TCHAR* Key) const
{
	// Only "true" in some letter case counts; "1", "yes" and a missing key give false.
	return GetMetaData(Key).Equals(TEXT("true"), ESearchCase::IgnoreCase);
}

int32 FField::GetIntMetaData(const TCHAR* Key) const
{
	return int32(std::strtol(*GetMetaData(Key), nullptr, 10));
}

float FField::GetFloatMetaData(const TCHAR* Key) const
{
	return std::strtof(*GetMetaData(Key), nullptr);
}

void FField::SetMetaData(const TCHAR* Key, const TCHAR* Value)
{
	SetMetaData(FName(Key), FString(Value));
}

void FField::SetMetaData(const FName& Key, const FString& Value)
{
	if (!MetaDataMap)
	{
		MetaDataMap = new TMap<FName, FString>();
	}
	MetaDataMap->Add(Key, Value);
}

void FField::RemoveMetaData(const TCHAR* Key)
{
	if (MetaDataMap)
	{
		MetaDataMap->Remove(FName(Key));
	}
}

FText FField::GetDisplayNameText() const
{
	const FString* DisplayName = FindMetaData(FName(TEXT("DisplayName")));
	// A DisplayName that is set but empty is still used; the name is the fallback for a missing
	// key only.
	return FText::FromString(DisplayName ? *DisplayName : GetName());
}

FText FField::GetToolTipText() const
{
	return FText::FromString(GetMetaData(TEXT("ToolTip")));
}
