/*
 * Ties an attribute's text form, its saved class and name, and its reflected property together.
 * Text goes through FromText to a class and then a property, and SetUProperty records all three
 * fields at once. Reads, writes, comparison and hashing go through GetUProperty, which restores a
 * missing pointer from the saved fields. Writes also call the owning set's change hooks around the
 * store.
 */
#include "GameplayAttribute.h"

#include "AttributeSet.h"
#include "GameplayAttributeData.h"
#include "Misc/OutputDevice.h"
#include "Templates/TypeHash.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace GameplayAttributePrivate
{
// Accepts FGameplayAttributeData, structs derived from it and plain floats. CastField passes null
// through, so a failed property lookup can be handed in directly and yields false.
bool IsAttributeProperty(const FProperty* Property)
{
	if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
	{
		return StructProperty->Struct && StructProperty->Struct->IsChildOf(FGameplayAttributeData::StaticStruct());
	}
	return CastField<FFloatProperty>(Property) != nullptr;
}

// A leading slash marks a full path, which is looked up in memory before anything is loaded. Other
// text is treated as a bare class name and loads nothing.
UClass* FindSetClass(const FString& ClassText)
{
	if (ClassText.IsEmpty())
	{
		return nullptr;
	}
	UClass* Class = nullptr;
	if (ClassText.StartsWith(TEXT("/")))
	{
		Class = FindObject<UClass>(nullptr, *ClassText);
		if (!Class)
		{
			Class = LoadClass<UObject>(nullptr, *ClassText, nullptr, LOAD_NoWarn);
		}
	}
	else
	{
		Class = FindFirstObject<UClass>(*ClassText);
		if (!Class)
		{
			Class = FindNativeClassByCppName(ClassText);
		}
	}
	return Class;
}
}

FGameplayAttribute::FGameplayAttribute(FProperty* NewProperty)
{
	SetUProperty(NewProperty);
}

void FGameplayAttribute::SetUProperty(FProperty* NewProperty)
{
	if (NewProperty && GameplayAttributePrivate::IsAttributeProperty(NewProperty))
	{
		Attribute = NewProperty;
		AttributeName = NewProperty->GetName();
		// This is the class that declares the property, not the one it was looked up on, so an
		// inherited attribute reached through a child class equals the parent's.
		AttributeOwner = NewProperty->GetOwnerClass();
	}
	else
	{
		Attribute = nullptr;
		AttributeName.Reset();
		AttributeOwner = nullptr;
	}
}

FProperty* FGameplayAttribute::GetUProperty() const
{
	// After a load only the name and owner are set. The result is cached in the mutable pointer; a
	// failed lookup is not, so it is tried again on the next call.
	if (!Attribute && AttributeOwner && !AttributeName.IsEmpty())
	{
		FProperty* Found = AttributeOwner->FindPropertyByName(FName(*AttributeName));
		if (GameplayAttributePrivate::IsAttributeProperty(Found))
		{
			Attribute = Found;
		}
	}
	return Attribute;
}

FString FGameplayAttribute::GetName() const
{
	const FProperty* Property = GetUProperty();
	return Property ? Property->GetName() : FString();
}

UClass* FGameplayAttribute::GetAttributeSetClass() const
{
	const FProperty* Property = GetUProperty();
	return Property ? Property->GetOwnerClass() : nullptr;
}

bool FGameplayAttribute::IsGameplayAttributeDataProperty() const
{
	return CastField<FStructProperty>(GetUProperty()) != nullptr;
}

const FGameplayAttributeData* FGameplayAttribute::GetGameplayAttributeData(const UAttributeSet* Src) const
{
	const FStructProperty* Property = CastField<FStructProperty>(GetUProperty());
	// IsA guards the offset arithmetic below: the property's offset only means something inside
	// its declaring class or a child of it.
	if (!Src || !Property || !Src->IsA(Property->GetOwnerClass()))
	{
		return nullptr;
	}
	return Property->ContainerPtrToValuePtr<FGameplayAttributeData>(Src);
}

FGameplayAttributeData* FGameplayAttribute::GetGameplayAttributeData(UAttributeSet* Src) const
{
	return const_cast<FGameplayAttributeData*>(GetGameplayAttributeData(static_cast<const UAttributeSet*>(Src)));
}

float FGameplayAttribute::GetNumericValue(const UAttributeSet* Src) const
{
	const FProperty* Property = GetUProperty();
	if (!Src || !Property || !Src->IsA(Property->GetOwnerClass()))
	{
		return 0.f;
	}
	// Null here can only mean a plain float, since the set and its class were checked above.
	if (const FGameplayAttributeData* Data = GetGameplayAttributeData(Src))
	{
		return Data->GetCurrentValue();
	}
	return *Property->ContainerPtrToValuePtr<float>(Src);
}

float FGameplayAttribute::GetNumericValueChecked(const UAttributeSet* Src) const
{
	// Covers a null set and an invalid attribute only; a set of another class still reads as 0.
	check(Src && IsValid());
	return GetNumericValue(Src);
}

void FGameplayAttribute::SetNumericValueChecked(float& NewValue, UAttributeSet* Dest) const
{
	const FProperty* Property = GetUProperty();
	check(Dest && Property && Dest->IsA(Property->GetOwnerClass()));
	// Read before the store, because PostAttributeChange needs the value being replaced.
	const float OldValue = GetNumericValue(Dest);
	// NewValue is a reference, so the hook's adjustment is what gets stored, what
	// PostAttributeChange receives and what the caller sees afterwards.
	Dest->PreAttributeChange(*this, NewValue);
	if (FGameplayAttributeData* Data = GetGameplayAttributeData(Dest))
	{
		Data->SetCurrentValue(NewValue);
	}
	else
	{
		*Property->ContainerPtrToValuePtr<float>(Dest) = NewValue;
	}
	Dest->PostAttributeChange(*this, OldValue, NewValue);
}

FString FGameplayAttribute::ToText() const
{
	const FProperty* Property = GetUProperty();
	const UClass* Owner = Property ? Property->GetOwnerClass() : nullptr;
	return Owner ? FString::Printf(TEXT("%s.%s"), *Owner->GetPathName(), *Property->GetName()) : FString(TEXT("None"));
}

bool FGameplayAttribute::FromText(const FString& Text, FGameplayAttribute& OutAttribute, FString* OutError)
{
	// Cleared first, so each failing return leaves no attribute behind. Empty text and "None"
	// succeed with that same cleared value.
	OutAttribute = FGameplayAttribute();
	const FString Trimmed = Text.TrimStartAndEnd();
	if (Trimmed.IsEmpty() || Trimmed.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return true;
	}
	// The property comes after the last separator; a class path has dots of its own.
	int32 Separator = INDEX_NONE;
	int32 Colon = INDEX_NONE;
	Trimmed.FindLastChar('.', Separator);
	Trimmed.FindLastChar(':', Colon);
	// In "/Script/Game.AttributeSetBase.Health" the last dot is at index 29, giving class
	// "/Script/Game.AttributeSetBase" and property "Health". A colon is accepted in its place.
	Separator = FMath::Max(Separator, Colon);
	// Rejects text with no separator (-1), with nothing before it (0) or with nothing after it.
	if (Separator <= 0 || Separator == Trimmed.Len() - 1)
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("'%s' is not an attribute (expected Class.Property)"), *Trimmed);
		}
		return false;
	}
	const FString ClassText = Trimmed.Left(Separator);
	const FString PropertyText = Trimmed.Mid(Separator + 1);
	UClass* Class = GameplayAttributePrivate::FindSetClass(ClassText);
	if (!Class || !Class->IsChildOf(UAttributeSet::StaticClass()))
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("no attribute set class '%s'"), *ClassText);
		}
		return false;
	}
	FProperty* Property = Class->FindPropertyByName(FName(*PropertyText));
	if (!GameplayAttributePrivate::IsAttributeProperty(Property))
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("%s has no attribute '%s'"), *Class->GetName(), *PropertyText);
		}
		return false;
	}
	OutAttribute.SetUProperty(Property);
	return true;
}

bool FGameplayAttribute::ExportTextItem(FString& ValueStr, const FGameplayAttribute& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue;
	(void)Parent;
	(void)PortFlags;
	(void)ExportRootScope;
	ValueStr += ToText();
	return true;
}

bool FGameplayAttribute::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	(void)PortFlags;
	(void)Parent;
	// Parsing advances a copy, so a failed import leaves both the caller's Buffer and this
	// attribute unchanged.
	const TCHAR* Cursor = Buffer;
	FString Text;
	if (*Cursor == '"')
	{
		++Cursor;
		while (*Cursor && *Cursor != '"')
		{
			Text.AppendChar(*Cursor++);
		}
		if (*Cursor != '"')
		{
			if (ErrorText)
			{
				ErrorText->Log(TEXT("unterminated quoted attribute"));
			}
			return false;
		}
		// Steps over the closing quote so that the caller resumes after the whole quoted value.
		++Cursor;
	}
	else
	{
		// Inside a struct or a container the value ends at the next separator.
		while (*Cursor && *Cursor != ',' && *Cursor != ')' && *Cursor != ' ' && *Cursor != '\t')
		{
			Text.AppendChar(*Cursor++);
		}
	}
	FGameplayAttribute Parsed;
	FString Error;
	if (!FromText(Text, Parsed, &Error))
	{
		if (ErrorText)
		{
			ErrorText->Log(*Error);
		}
		return false;
	}
	*this = Parsed;
	// Left on the terminator of an unquoted value, so the enclosing parser still sees its comma or
	// bracket.
	Buffer = Cursor;
	return true;
}

uint32 GetTypeHash(const FGameplayAttribute& Attribute)
{
	// Hashes the same resolved pointer that operator== compares, so an attribute restored from its
	// name matches one built from the property. Attributes that resolve to nothing share one hash.
	// The value depends on an address and holds only within this run.
	return PointerHash(Attribute.GetUProperty());
}
