#include "Serialization/PropertyTag.h"

#include "Containers/Map.h"
#include "Serialization/Archive.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace PropertyTagPrivate
{
// Type names by field class, made once: "FIntProperty" is tagged "IntProperty".
const TMap<const FFieldClass*, FName>& GetTypeNames()
{
	static const TMap<const FFieldClass*, FName> Names = []
	{
		TMap<const FFieldClass*, FName> Result;
		const FFieldClass* Classes[] = {
			FByteProperty::StaticClass(),
			FInt8Property::StaticClass(),
			FInt16Property::StaticClass(),
			FIntProperty::StaticClass(),
			FInt64Property::StaticClass(),
			FUInt16Property::StaticClass(),
			FUInt32Property::StaticClass(),
			FUInt64Property::StaticClass(),
			FFloatProperty::StaticClass(),
			FDoubleProperty::StaticClass(),
			FBoolProperty::StaticClass(),
			FEnumProperty::StaticClass(),
			FNameProperty::StaticClass(),
			FStrProperty::StaticClass(),
			FTextProperty::StaticClass(),
			FStructProperty::StaticClass(),
			FObjectProperty::StaticClass(),
			FClassProperty::StaticClass(),
			FWeakObjectProperty::StaticClass(),
			FSoftObjectProperty::StaticClass(),
			FSoftClassProperty::StaticClass(),
			FInterfaceProperty::StaticClass(),
			FArrayProperty::StaticClass(),
			FMapProperty::StaticClass(),
			FSetProperty::StaticClass(),
			FDelegateProperty::StaticClass(),
			FMulticastDelegateProperty::StaticClass(),
			FMulticastInlineDelegateProperty::StaticClass(),
		};
		for (const FFieldClass* Class : Classes)
		{
			Result.Add(Class, FName(Class->GetNameChars() + 1));
		}
		return Result;
	}();
	return Names;
}

void SaveName(FArchive& Ar, const FName& Name)
{
	FString Text = Name.ToString();
	Ar << Text;
}

// Reads a name that must already be known to mean anything here; bOutIsNoneText tells a written
// "None" apart from a name this program has never seen.
FName LoadName(FArchive& Ar, bool* bOutIsNoneText = nullptr)
{
	FString Text;
	Ar << Text;
	if (bOutIsNoneText)
	{
		*bOutIsNoneText = !Ar.IsError() && Text.Equals(TEXT("None"), ESearchCase::IgnoreCase);
	}
	if (Ar.IsError() || Text.IsEmpty() || Text.NumBytes() >= NAME_SIZE)
	{
		return FName();
	}
	return FName(Text, FNAME_Find);
}

void SerializeName(FArchive& Ar, FName& Name)
{
	if (Ar.IsLoading())
	{
		Name = LoadName(Ar);
	}
	else
	{
		SaveName(Ar, Name);
	}
}
}

FPropertyTag::FPropertyTag(const FProperty* Property, int32 InArrayIndex, const void* Value)
	: Name(Property->GetFName())
	, Type(GetTypeName(Property))
	, ArrayIndex(InArrayIndex)
{
	if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
	{
		StructName = StructProperty->Struct ? StructProperty->Struct->GetFName() : FName();
	}
	else if (CastField<FEnumProperty>(Property) || CastField<FByteProperty>(Property))
	{
		EnumName = GetSubTypeName(Property);
	}
	else if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
	{
		BoolVal = BoolProperty->GetPropertyValue(Value) ? 1 : 0;
	}
	else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		InnerType = GetTypeName(ArrayProperty->Inner);
		InnerSubType = GetSubTypeName(ArrayProperty->Inner);
	}
	else if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
	{
		InnerType = GetTypeName(SetProperty->ElementProp);
		InnerSubType = GetSubTypeName(SetProperty->ElementProp);
	}
	else if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property))
	{
		InnerType = GetTypeName(MapProperty->KeyProp);
		InnerSubType = GetSubTypeName(MapProperty->KeyProp);
		ValueType = GetTypeName(MapProperty->ValueProp);
		ValueSubType = GetSubTypeName(MapProperty->ValueProp);
	}
}

FName FPropertyTag::GetTypeName(const FProperty* Property)
{
	if (!Property)
	{
		return FName();
	}
	const FName* Found = PropertyTagPrivate::GetTypeNames().Find(Property->GetClass());
	return Found ? *Found : FName(Property->GetClass()->GetNameChars() + 1);
}

FName FPropertyTag::GetSubTypeName(const FProperty* Property)
{
	if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
	{
		return StructProperty->Struct ? StructProperty->Struct->GetFName() : FName();
	}
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		return EnumProperty->GetEnum() ? EnumProperty->GetEnum()->GetFName() : FName();
	}
	if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property))
	{
		return ByteProperty->Enum ? ByteProperty->Enum->GetFName() : FName();
	}
	return FName();
}

bool FPropertyTag::MatchesProperty(const FProperty* Property) const
{
	if (!Property || Type.IsNone() || Type != GetTypeName(Property))
	{
		return false;
	}
	if (Type == NAME_StructProperty)
	{
		return StructName == GetSubTypeName(Property);
	}
	if (Type == NAME_ByteProperty || Type == NAME_EnumProperty)
	{
		return EnumName == GetSubTypeName(Property);
	}
	if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		return InnerType == GetTypeName(ArrayProperty->Inner) && InnerSubType == GetSubTypeName(ArrayProperty->Inner);
	}
	if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
	{
		return InnerType == GetTypeName(SetProperty->ElementProp) && InnerSubType == GetSubTypeName(SetProperty->ElementProp);
	}
	if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property))
	{
		return InnerType == GetTypeName(MapProperty->KeyProp) && InnerSubType == GetSubTypeName(MapProperty->KeyProp) &&
			ValueType == GetTypeName(MapProperty->ValueProp) && ValueSubType == GetSubTypeName(MapProperty->ValueProp);
	}
	return true;
}

FArchive& operator<<(FArchive& Ar, FPropertyTag& Tag)
{
	using PropertyTagPrivate::SerializeName;
	if (Ar.IsLoading())
	{
		Tag = FPropertyTag();
		bool bIsNoneText = false;
		Tag.Name = PropertyTagPrivate::LoadName(Ar, &bIsNoneText);
		if (Ar.IsError() || bIsNoneText)
		{
			Tag.bEndOfList = bIsNoneText;
			return Ar;
		}
	}
	else
	{
		PropertyTagPrivate::SaveName(Ar, Tag.Name);
		if (Tag.Name.IsNone())
		{
			return Ar;
		}
	}

	SerializeName(Ar, Tag.Type);
	Tag.SizeOffset = Ar.IsSaving() ? Ar.Tell() : INDEX_NONE;
	Ar << Tag.Size;
	Ar << Tag.ArrayIndex;
	if (Tag.Type == NAME_StructProperty)
	{
		SerializeName(Ar, Tag.StructName);
	}
	else if (Tag.Type == NAME_ByteProperty || Tag.Type == NAME_EnumProperty)
	{
		SerializeName(Ar, Tag.EnumName);
	}
	else if (Tag.Type == NAME_BoolProperty)
	{
		Ar << Tag.BoolVal;
	}
	else if (Tag.Type == NAME_ArrayProperty || Tag.Type == NAME_SetProperty)
	{
		SerializeName(Ar, Tag.InnerType);
		SerializeName(Ar, Tag.InnerSubType);
	}
	else if (Tag.Type == NAME_MapProperty)
	{
		SerializeName(Ar, Tag.InnerType);
		SerializeName(Ar, Tag.InnerSubType);
		SerializeName(Ar, Tag.ValueType);
		SerializeName(Ar, Tag.ValueSubType);
	}
	return Ar;
}
