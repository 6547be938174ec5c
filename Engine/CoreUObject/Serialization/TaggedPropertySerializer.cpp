#include "Serialization/TaggedPropertySerializer.h"

#include "Containers/Map.h"
#include "Logging/LogMacros.h"
#include "Serialization/Archive.h"
#include "Serialization/ArchiveMath.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "Serialization/PropertyTag.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace TaggedPropertySerializerPrivate
{
// Far deeper than any real type nests; a stream that claims more is hostile.
constexpr int32 MaxNestingDepth = 128;

enum class EValueKind : uint8
{
	Unsupported,
	Bool,
	Numeric,
	ByteEnum,
	Enum,
	Name,
	Str,
	Text,
	NativeStruct,
	TaggedStruct,
	Object,
	Class,
	Interface,
	Weak,
	Soft,
	Array,
	Set,
	Map,
};

// Ok: the value loaded. Corrupt: the value does not fit its tag (the list steps over it and goes
// on). Failed: the archive's error flag is set and loading stops.
enum class ELoadResult : uint8
{
	Ok,
	Corrupt,
	Failed,
};

using FNativeStructSerializer = void (*)(FArchive& Ar, void* Value);

template<typename T>
void SerializeNativeStruct(FArchive& Ar, void* Value)
{
	Ar << *static_cast<T*>(Value);
}

void SerializeSoftObjectPath(FArchive& Ar, void* Value)
{
	FSoftObjectPath& Path = *static_cast<FSoftObjectPath*>(Value);
	FString Text = Ar.IsLoading() ? FString() : Path.ToString();
	Ar << Text;
	if (Ar.IsLoading() && !Ar.IsError())
	{
		Path.SetPath(Text);
	}
}

// The core value types keep their archive operators: fixed layouts that never gain fields, and
// some (transform, times, soft paths) have no reflected fields to tag.
FNativeStructSerializer FindNativeStructSerializer(const UScriptStruct* Struct)
{
	static const TMap<const UScriptStruct*, FNativeStructSerializer> Serializers = []
	{
		TMap<const UScriptStruct*, FNativeStructSerializer> Result;
		Result.Add(TBaseStructure<FVector>::Get(), &SerializeNativeStruct<FVector>);
		Result.Add(TBaseStructure<FVector2D>::Get(), &SerializeNativeStruct<FVector2D>);
		Result.Add(TBaseStructure<FVector4>::Get(), &SerializeNativeStruct<FVector4>);
		Result.Add(TBaseStructure<FRotator>::Get(), &SerializeNativeStruct<FRotator>);
		Result.Add(TBaseStructure<FQuat>::Get(), &SerializeNativeStruct<FQuat>);
		Result.Add(TBaseStructure<FTransform>::Get(), &SerializeNativeStruct<FTransform>);
		Result.Add(TBaseStructure<FLinearColor>::Get(), &SerializeNativeStruct<FLinearColor>);
		Result.Add(TBaseStructure<FColor>::Get(), &SerializeNativeStruct<FColor>);
		Result.Add(TBaseStructure<FIntPoint>::Get(), &SerializeNativeStruct<FIntPoint>);
		Result.Add(TBaseStructure<FIntVector>::Get(), &SerializeNativeStruct<FIntVector>);
		Result.Add(TBaseStructure<FBox>::Get(), &SerializeNativeStruct<FBox>);
		Result.Add(TBaseStructure<FGuid>::Get(), &SerializeNativeStruct<FGuid>);
		Result.Add(TBaseStructure<FDateTime>::Get(), &SerializeNativeStruct<FDateTime>);
		Result.Add(TBaseStructure<FTimespan>::Get(), &SerializeNativeStruct<FTimespan>);
		Result.Add(TBaseStructure<FSoftObjectPath>::Get(), &SerializeSoftObjectPath);
		Result.Add(TBaseStructure<FSoftClassPath>::Get(), &SerializeSoftObjectPath);
		return Result;
	}();
	const FNativeStructSerializer* Found = Serializers.Find(Struct);
	return Found ? *Found : nullptr;
}

EValueKind Classify(const FProperty* Property)
{
	const uint64 CastFlags = Property->GetClass()->GetCastFlags();
	if (CastFlags & CASTCLASS_FBoolProperty)
	{
		return EValueKind::Bool;
	}
	if (CastFlags & CASTCLASS_FByteProperty)
	{
		return static_cast<const FByteProperty*>(Property)->Enum ? EValueKind::ByteEnum : EValueKind::Numeric;
	}
	if (CastFlags & CASTCLASS_FEnumProperty)
	{
		const FEnumProperty* EnumProperty = static_cast<const FEnumProperty*>(Property);
		return EnumProperty->GetEnum() && EnumProperty->GetUnderlyingProperty() ? EValueKind::Enum : EValueKind::Unsupported;
	}
	if (CastFlags & CASTCLASS_FNumericProperty)
	{
		return EValueKind::Numeric;
	}
	if (CastFlags & CASTCLASS_FNameProperty)
	{
		return EValueKind::Name;
	}
	if (CastFlags & CASTCLASS_FStrProperty)
	{
		return EValueKind::Str;
	}
	if (CastFlags & CASTCLASS_FTextProperty)
	{
		return EValueKind::Text;
	}
	if (CastFlags & CASTCLASS_FStructProperty)
	{
		const UScriptStruct* Struct = static_cast<const FStructProperty*>(Property)->Struct;
		if (!Struct)
		{
			return EValueKind::Unsupported;
		}
		return FindNativeStructSerializer(Struct) ? EValueKind::NativeStruct : EValueKind::TaggedStruct;
	}
	if (CastFlags & CASTCLASS_FClassProperty)
	{
		return EValueKind::Class;
	}
	if (CastFlags & CASTCLASS_FObjectProperty)
	{
		return EValueKind::Object;
	}
	if (CastFlags & CASTCLASS_FWeakObjectProperty)
	{
		return EValueKind::Weak;
	}
	if (CastFlags & CASTCLASS_FSoftObjectProperty)
	{
		return EValueKind::Soft;
	}
	if (CastFlags & CASTCLASS_FInterfaceProperty)
	{
		return EValueKind::Interface;
	}
	if (CastFlags & CASTCLASS_FArrayProperty)
	{
		const FProperty* Inner = static_cast<const FArrayProperty*>(Property)->Inner;
		return Inner && Classify(Inner) != EValueKind::Unsupported ? EValueKind::Array : EValueKind::Unsupported;
	}
	if (CastFlags & CASTCLASS_FSetProperty)
	{
		const FProperty* Element = static_cast<const FSetProperty*>(Property)->ElementProp;
		return Element && Classify(Element) != EValueKind::Unsupported ? EValueKind::Set : EValueKind::Unsupported;
	}
	if (CastFlags & CASTCLASS_FMapProperty)
	{
		const FMapProperty* MapProperty = static_cast<const FMapProperty*>(Property);
		const bool bSupported = MapProperty->KeyProp && MapProperty->ValueProp && Classify(MapProperty->KeyProp) != EValueKind::Unsupported &&
			Classify(MapProperty->ValueProp) != EValueKind::Unsupported;
		return bSupported ? EValueKind::Map : EValueKind::Unsupported;
	}
	// Delegates: bindings to live objects and functions mean nothing in another run.
	return EValueKind::Unsupported;
}

bool ShouldSerializeProperty(const FProperty* Property, const FArchive& Ar)
{
	if (Property->HasAnyPropertyFlags(CPF_Transient | CPF_SkipSerialization))
	{
		return false;
	}
	if (Ar.IsSaveGame() && !Property->HasAnyPropertyFlags(CPF_SaveGame))
	{
		return false;
	}
	return Classify(Property) != EValueKind::Unsupported;
}

// Fewest stream bytes one element can take, so loaded counts are bounded by the bytes left.
int64 MinSerializedSize(const FProperty* Property)
{
	switch (Classify(Property))
	{
	case EValueKind::Bool:
		return 1;
	case EValueKind::Numeric:
		return std::max(Property->GetElementSize(), 1);
	case EValueKind::NativeStruct:
		return 1;
	case EValueKind::Text:
		// Flags, storage kind and at least one string count.
		return 9;
	case EValueKind::TaggedStruct:
		// At least the "None" that ends the list.
		return 9;
	default:
		// Names, strings, paths and counts all start with an int32.
		return 4;
	}
}

// Room for one value of a property, constructed and destroyed with it.
class FScratchValue
{
public:
	explicit FScratchValue(const FProperty* InProperty)
		: Property(InProperty)
		, Alignment(size_t(std::max(InProperty->GetMinAlignment(), 1)))
	{
		const size_t Size = size_t(std::max(Property->GetElementSize(), 1));
		if (Size <= sizeof(Inline) && Alignment <= alignof(std::max_align_t))
		{
			Memory = Inline;
		}
		else
		{
			Memory = ::operator new(Size, std::align_val_t(Alignment));
			bOnHeap = true;
		}
		Property->InitializeSingleValue(Memory);
	}

	~FScratchValue()
	{
		Property->DestroySingleValue(Memory);
		if (bOnHeap)
		{
			::operator delete(Memory, std::align_val_t(Alignment));
		}
	}

	FScratchValue(const FScratchValue&) = delete;
	FScratchValue& operator=(const FScratchValue&) = delete;

	void* Get() const { return Memory; }
	void Reset() { Property->ClearValue(Memory); }

private:
	const FProperty* Property;
	size_t Alignment;
	void* Memory = nullptr;
	bool bOnHeap = false;
	alignas(std::max_align_t) uint8 Inline[128];
};

// ---- Saving ----

struct FSaveContext
{
	FArchive& Ar;
	// Sizes are filled in after each value; an archive that cannot seek gets each value buffered first.
	bool bCanSeek;
};

void SaveList(FSaveContext& Context, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults);

void SaveObjectPath(FArchive& Ar, const UObject* Object)
{
	FString Path = IsValid(Object) ? Object->GetPathName() : FString(TEXT("None"));
	Ar << Path;
}

void SaveEnumName(FArchive& Ar, const UEnum* Enum, int64 Value)
{
	FName EntryName = Enum->GetNameByValue(Value);
	Ar << EntryName;
}

// Writes one value of Property at Value; Default (when not null) is the value it is a delta against.
void SaveValue(FSaveContext& Context, const FProperty* Property, const void* Value, const void* Default)
{
	FArchive& Ar = Context.Ar;
	switch (Classify(Property))
	{
	case EValueKind::Bool:
	{
		uint8 bValue = static_cast<const FBoolProperty*>(Property)->GetPropertyValue(Value) ? 1 : 0;
		Ar << bValue;
		break;
	}
	case EValueKind::Numeric:
		Ar.Serialize(const_cast<void*>(Value), Property->GetElementSize());
		break;
	case EValueKind::ByteEnum:
		SaveEnumName(Ar, static_cast<const FByteProperty*>(Property)->Enum, *static_cast<const uint8*>(Value));
		break;
	case EValueKind::Enum:
	{
		const FEnumProperty* EnumProperty = static_cast<const FEnumProperty*>(Property);
		SaveEnumName(Ar, EnumProperty->GetEnum(), EnumProperty->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value));
		break;
	}
	case EValueKind::Name:
	{
		FName Name = *static_cast<const FName*>(Value);
		Ar << Name;
		break;
	}
	case EValueKind::Str:
		Ar << *static_cast<FString*>(const_cast<void*>(Value));
		break;
	case EValueKind::Text:
		Ar << *static_cast<FText*>(const_cast<void*>(Value));
		break;
	case EValueKind::NativeStruct:
		FindNativeStructSerializer(static_cast<const FStructProperty*>(Property)->Struct)(Ar, const_cast<void*>(Value));
		break;
	case EValueKind::TaggedStruct:
	{
		const UScriptStruct* Struct = static_cast<const FStructProperty*>(Property)->Struct;
		SaveList(Context, Struct, Value, Default ? Struct : nullptr, Default);
		break;
	}
	case EValueKind::Object:
	case EValueKind::Class:
	case EValueKind::Weak:
		SaveObjectPath(Ar, static_cast<const FObjectPropertyBase*>(Property)->GetObjectPropertyValue(Value));
		break;
	case EValueKind::Interface:
		SaveObjectPath(Ar, static_cast<const FInterfaceProperty*>(Property)->GetObjectValue(Value));
		break;
	case EValueKind::Soft:
	{
		FString Path = static_cast<const FSoftObjectPtr*>(Value)->ToString();
		Ar << Path;
		break;
	}
	case EValueKind::Array:
	{
		const FArrayProperty* ArrayProperty = static_cast<const FArrayProperty*>(Property);
		FScriptArrayHelper Helper(ArrayProperty, Value);
		int32 Count = Helper.Num();
		Ar << Count;
		if (Count > 0 && Classify(ArrayProperty->Inner) == EValueKind::Numeric)
		{
			Ar.Serialize(Helper.GetRawPtr(0), int64(Count) * ArrayProperty->Inner->GetElementSize());
			break;
		}
		for (int32 Index = 0; Index < Count && !Ar.IsError(); ++Index)
		{
			SaveValue(Context, ArrayProperty->Inner, Helper.GetRawPtr(Index), nullptr);
		}
		break;
	}
	case EValueKind::Set:
	{
		const FSetProperty* SetProperty = static_cast<const FSetProperty*>(Property);
		FScriptSetHelper Helper(SetProperty, Value);
		int32 Count = Helper.Num();
		Ar << Count;
		Helper.ForEachElement([&](uint8* Element)
		{
			SaveValue(Context, SetProperty->ElementProp, Element, nullptr);
			return !Ar.IsError();
		});
		break;
	}
	case EValueKind::Map:
	{
		const FMapProperty* MapProperty = static_cast<const FMapProperty*>(Property);
		FScriptMapHelper Helper(MapProperty, Value);
		int32 Count = Helper.Num();
		Ar << Count;
		Helper.ForEachPair([&](uint8* Key, uint8* PairValue)
		{
			SaveValue(Context, MapProperty->KeyProp, Key, nullptr);
			SaveValue(Context, MapProperty->ValueProp, PairValue, nullptr);
			return !Ar.IsError();
		});
		break;
	}
	case EValueKind::Unsupported:
		break;
	}
}

bool StoreValueSize(FArchive& Ar, const FProperty* Property, int64 Size, int32& OutSize)
{
	if (Size < 0 || Size > std::numeric_limits<int32>::max())
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: value of %s takes %lld bytes, more than a tag can hold"), *Ar.GetArchiveName(),
			*Property->GetName(), static_cast<long long>(Size));
		Ar.SetError();
		return false;
	}
	OutSize = int32(Size);
	return true;
}

// One tag and its value; the tag's size is written once the value's length is known.
void SaveTaggedValue(FSaveContext& Context, const FProperty* Property, int32 ArrayIndex, const void* Value, const void* Default)
{
	FArchive& Ar = Context.Ar;
	FPropertyTag Tag(Property, ArrayIndex, Value);
	if (Classify(Property) == EValueKind::Bool)
	{
		Ar << Tag;
		return;
	}
	if (!Context.bCanSeek)
	{
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		Writer.SetIsSaveGame(Ar.IsSaveGame());
		Writer.SetIsPersistent(Ar.IsPersistent());
		FSaveContext BufferContext{Writer, true};
		SaveValue(BufferContext, Property, Value, Default);
		if (Writer.IsError())
		{
			Ar.SetError();
			return;
		}
		if (StoreValueSize(Ar, Property, Bytes.Num(), Tag.Size))
		{
			Ar << Tag;
			Ar.Serialize(Bytes.GetData(), Bytes.Num());
		}
		return;
	}
	Ar << Tag;
	const int64 ValueStart = Ar.Tell();
	SaveValue(Context, Property, Value, Default);
	const int64 ValueEnd = Ar.Tell();
	int32 Size = 0;
	if (Ar.IsError() || !StoreValueSize(Ar, Property, ValueEnd - ValueStart, Size))
	{
		return;
	}
	Ar.Seek(Tag.SizeOffset);
	Ar << Size;
	Ar.Seek(ValueEnd);
}

// Whether a value would be saved the same as its default, so a delta save can leave it out. Structs
// are compared field by field here, and the core value types by their bytes: some of them (the
// transform) have neither reflected fields nor operator== for the property's own compare to use.
bool IsSameAsDefault(const FProperty* Property, const void* Value, const void* Default, const FArchive& Ar)
{
	switch (Classify(Property))
	{
	case EValueKind::NativeStruct:
	{
		const FNativeStructSerializer Serializer = FindNativeStructSerializer(static_cast<const FStructProperty*>(Property)->Struct);
		TArray<uint8> ValueBytes;
		TArray<uint8> DefaultBytes;
		FMemoryWriter ValueWriter(ValueBytes);
		FMemoryWriter DefaultWriter(DefaultBytes);
		Serializer(ValueWriter, const_cast<void*>(Value));
		Serializer(DefaultWriter, const_cast<void*>(Default));
		return ValueBytes == DefaultBytes;
	}
	case EValueKind::TaggedStruct:
		for (TFieldIterator<FProperty> It(static_cast<const FStructProperty*>(Property)->Struct); It; ++It)
		{
			if (!ShouldSerializeProperty(*It, Ar))
			{
				continue;
			}
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				if (!IsSameAsDefault(*It, It->ContainerPtrToValuePtr<void>(Value, Index), It->ContainerPtrToValuePtr<void>(Default, Index), Ar))
				{
					return false;
				}
			}
		}
		return true;
	default:
		return Property->Identical(Value, Default);
	}
}

void SaveList(FSaveContext& Context, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults)
{
	FArchive& Ar = Context.Ar;
	for (TFieldIterator<FProperty> It(Struct); It && !Ar.IsError(); ++It)
	{
		const FProperty* Property = *It;
		if (!ShouldSerializeProperty(Property, Ar))
		{
			continue;
		}
		const bool bDelta = Defaults && Property->IsInContainer(DefaultsStruct);
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			const void* Value = Property->ContainerPtrToValuePtr<void>(Data, Index);
			const void* Default = bDelta ? Property->ContainerPtrToValuePtr<void>(Defaults, Index) : nullptr;
			if (Default && IsSameAsDefault(Property, Value, Default, Ar))
			{
				continue;
			}
			SaveTaggedValue(Context, Property, Index, Value, Default);
		}
	}
	FName EndOfList;
	Ar << EndOfList;
}

// ---- Loading ----

struct FLoadContext
{
	FArchive& Ar;
	// Where the data ends: no tag may claim bytes beyond it.
	int64 StreamEnd;
	bool bLoadIfFindFails;
	int32 Depth = 0;
};

ELoadResult LoadList(FLoadContext& Context, const UStruct* Struct, void* Data, int64 Limit);

// Whether a count read from the stream can be met: one that cannot fit in the rest of the data (or
// in memory) fails the archive; one that fits the data but not its value's tag makes the value corrupt.
ELoadResult CheckCount(FLoadContext& Context, int32 Count, int64 MinBytes, int64 MemoryBytesPerElement, int64 Limit, const TCHAR* What)
{
	FArchive& Ar = Context.Ar;
	if (!Ar.IsLoadCountSafe(Count, MinBytes, MemoryBytesPerElement, What))
	{
		return ELoadResult::Failed;
	}
	const int64 BytesLeft = Limit - Ar.Tell();
	return int64(Count) <= BytesLeft / MinBytes ? ELoadResult::Ok : ELoadResult::Corrupt;
}

// A saved path's object among live objects (loaded when the archive asks for that), of Class.
// bOutResolved is false when a path was given but no fitting object was found.
UObject* ResolveObjectPath(const FLoadContext& Context, const FString& Path, UClass* Class, bool& bOutResolved)
{
	bOutResolved = true;
	if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return nullptr;
	}
	UObject* Object = StaticFindObject(Class, nullptr, *Path);
	if (!Object && Context.bLoadIfFindFails)
	{
		Object = StaticLoadObject(Class, nullptr, *Path, nullptr, LOAD_NoWarn | LOAD_Quiet);
	}
	bOutResolved = Object != nullptr;
	return Object;
}

void LogUnresolvedReference(FArchive& Ar, const FProperty* Property, const FString& Path, const UClass* Class)
{
	UE_LOG(LogSerialization, Warning, TEXT("%s: %s refers to %s, which is not a loaded %s; it is set to None"), *Ar.GetArchiveName(),
		*Property->GetName(), *Path, Class ? *Class->GetName() : TEXT("object"));
}

// Reads an entry name into OutValue; bOutKnown is false (and OutValue untouched) for a name the enum lacks.
bool LoadEnumValue(FArchive& Ar, const FProperty* Property, const UEnum* Enum, int64& OutValue, bool& bOutKnown)
{
	FString EntryName;
	Ar << EntryName;
	bOutKnown = false;
	if (Ar.IsError())
	{
		return false;
	}
	const int32 Index = EntryName.IsEmpty() ? INDEX_NONE : Enum->GetIndexByNameString(EntryName);
	if (Index == INDEX_NONE)
	{
		if (!EntryName.IsEmpty() && !EntryName.Equals(TEXT("None"), ESearchCase::IgnoreCase))
		{
			UE_LOG(LogSerialization, Warning, TEXT("%s: '%s' is not an entry of %s; %s keeps its value"), *Ar.GetArchiveName(), *EntryName,
				*Enum->GetName(), *Property->GetName());
		}
		return true;
	}
	OutValue = Enum->GetValueByIndex(Index);
	bOutKnown = true;
	return true;
}

ELoadResult LoadValue(FLoadContext& Context, const FProperty* Property, void* Value, int64 Limit, bool bExactEnd);

ELoadResult LoadArray(FLoadContext& Context, const FArrayProperty* ArrayProperty, void* Value, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	const FProperty* Inner = ArrayProperty->Inner;
	int32 Count = 0;
	Ar << Count;
	if (Ar.IsError())
	{
		return ELoadResult::Failed;
	}
	const ELoadResult CountResult = CheckCount(Context, Count, MinSerializedSize(Inner), Inner->GetElementSize(), Limit, TEXT("array"));
	if (CountResult != ELoadResult::Ok)
	{
		return CountResult;
	}
	FScriptArrayHelper Helper(ArrayProperty, Value);
	Helper.EmptyValues();
	Helper.Resize(Count);
	if (Count > 0 && Classify(Inner) == EValueKind::Numeric)
	{
		Ar.Serialize(Helper.GetRawPtr(0), int64(Count) * Inner->GetElementSize());
		return Ar.IsError() ? ELoadResult::Failed : ELoadResult::Ok;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const ELoadResult Result = LoadValue(Context, Inner, Helper.GetRawPtr(Index), Limit, false);
		if (Result != ELoadResult::Ok)
		{
			return Result;
		}
	}
	return ELoadResult::Ok;
}

ELoadResult LoadSet(FLoadContext& Context, const FSetProperty* SetProperty, void* Value, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	const FProperty* ElementProperty = SetProperty->ElementProp;
	int32 Count = 0;
	Ar << Count;
	if (Ar.IsError())
	{
		return ELoadResult::Failed;
	}
	const ELoadResult CountResult = CheckCount(Context, Count, MinSerializedSize(ElementProperty), ElementProperty->GetElementSize(), Limit, TEXT("set"));
	if (CountResult != ELoadResult::Ok)
	{
		return CountResult;
	}
	FScriptSetHelper Helper(SetProperty, Value);
	Helper.EmptyElements();
	FScratchValue Element(ElementProperty);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const ELoadResult Result = LoadValue(Context, ElementProperty, Element.Get(), Limit, false);
		if (Result != ELoadResult::Ok)
		{
			return Result;
		}
		Helper.AddElement(Element.Get());
		Element.Reset();
	}
	return ELoadResult::Ok;
}

ELoadResult LoadMap(FLoadContext& Context, const FMapProperty* MapProperty, void* Value, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	int32 Count = 0;
	Ar << Count;
	if (Ar.IsError())
	{
		return ELoadResult::Failed;
	}
	const int64 PairBytes = MinSerializedSize(MapProperty->KeyProp) + MinSerializedSize(MapProperty->ValueProp);
	const int64 PairMemory = int64(MapProperty->KeyProp->GetElementSize()) + MapProperty->ValueProp->GetElementSize();
	const ELoadResult CountResult = CheckCount(Context, Count, PairBytes, PairMemory, Limit, TEXT("map"));
	if (CountResult != ELoadResult::Ok)
	{
		return CountResult;
	}
	FScriptMapHelper Helper(MapProperty, Value);
	Helper.EmptyValues();
	FScratchValue Key(MapProperty->KeyProp);
	FScratchValue PairValue(MapProperty->ValueProp);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		ELoadResult Result = LoadValue(Context, MapProperty->KeyProp, Key.Get(), Limit, false);
		if (Result == ELoadResult::Ok)
		{
			Result = LoadValue(Context, MapProperty->ValueProp, PairValue.Get(), Limit, false);
		}
		if (Result != ELoadResult::Ok)
		{
			return Result;
		}
		Helper.AddPair(Key.Get(), PairValue.Get());
		Key.Reset();
		PairValue.Reset();
	}
	return ELoadResult::Ok;
}

// Reads one value of Property into Value; Limit is where the enclosing tag's bytes end, and with
// bExactEnd the value must end there. A single value is stored only once it is read whole and
// within those bounds; containers and structs fill in place.
ELoadResult LoadValue(FLoadContext& Context, const FProperty* Property, void* Value, int64 Limit, bool bExactEnd)
{
	FArchive& Ar = Context.Ar;
	// Failed when the archive failed; Corrupt when the value read past (or, exactly, short of) its end.
	const auto CheckRead = [&]() -> ELoadResult
	{
		if (Ar.IsError())
		{
			return ELoadResult::Failed;
		}
		const int64 End = Ar.Tell();
		return (bExactEnd ? End == Limit : End <= Limit) ? ELoadResult::Ok : ELoadResult::Corrupt;
	};
	switch (Classify(Property))
	{
	case EValueKind::Bool:
	{
		uint8 bValue = 0;
		Ar << bValue;
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		if (bValue > 1)
		{
			return ELoadResult::Corrupt;
		}
		static_cast<const FBoolProperty*>(Property)->SetPropertyValue(Value, bValue != 0);
		return ELoadResult::Ok;
	}
	case EValueKind::Numeric:
	{
		uint8 Bytes[sizeof(uint64)] = {};
		const int32 Size = Property->GetElementSize();
		if (Size <= 0 || Size > int32(sizeof(Bytes)))
		{
			return ELoadResult::Corrupt;
		}
		Ar.Serialize(Bytes, Size);
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		std::memcpy(Value, Bytes, size_t(Size));
		return ELoadResult::Ok;
	}
	case EValueKind::ByteEnum:
	{
		int64 EnumValue = 0;
		bool bKnown = false;
		if (!LoadEnumValue(Ar, Property, static_cast<const FByteProperty*>(Property)->Enum, EnumValue, bKnown))
		{
			return ELoadResult::Failed;
		}
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		if (bKnown)
		{
			*static_cast<uint8*>(Value) = static_cast<uint8>(EnumValue);
		}
		return ELoadResult::Ok;
	}
	case EValueKind::Enum:
	{
		const FEnumProperty* EnumProperty = static_cast<const FEnumProperty*>(Property);
		int64 EnumValue = 0;
		bool bKnown = false;
		if (!LoadEnumValue(Ar, Property, EnumProperty->GetEnum(), EnumValue, bKnown))
		{
			return ELoadResult::Failed;
		}
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		if (bKnown)
		{
			EnumProperty->GetUnderlyingProperty()->SetIntPropertyValue(Value, EnumValue);
		}
		return ELoadResult::Ok;
	}
	case EValueKind::Name:
	{
		FName Name;
		Ar << Name;
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		*static_cast<FName*>(Value) = Name;
		return ELoadResult::Ok;
	}
	case EValueKind::Str:
	{
		FString String;
		Ar << String;
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		*static_cast<FString*>(Value) = MoveTemp(String);
		return ELoadResult::Ok;
	}
	case EValueKind::Text:
	{
		FText Text;
		Ar << Text;
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		*static_cast<FText*>(Value) = MoveTemp(Text);
		return ELoadResult::Ok;
	}
	case EValueKind::NativeStruct:
	{
		FScratchValue Loaded(Property);
		FindNativeStructSerializer(static_cast<const FStructProperty*>(Property)->Struct)(Ar, Loaded.Get());
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		Property->CopySingleValue(Value, Loaded.Get());
		return ELoadResult::Ok;
	}
	case EValueKind::TaggedStruct:
		return LoadList(Context, static_cast<const FStructProperty*>(Property)->Struct, Value, Limit);
	case EValueKind::Object:
	case EValueKind::Weak:
	case EValueKind::Class:
	case EValueKind::Interface:
	{
		FString Path;
		Ar << Path;
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		bool bResolved = true;
		if (const FInterfaceProperty* InterfaceProperty = CastField<FInterfaceProperty>(Property))
		{
			UObject* Object = ResolveObjectPath(Context, Path, UObject::StaticClass(), bResolved);
			if (!bResolved || !InterfaceProperty->SetObjectValue(Value, Object))
			{
				LogUnresolvedReference(Ar, Property, Path, InterfaceProperty->GetInterfaceClass());
				InterfaceProperty->SetObjectValue(Value, nullptr);
			}
			return ELoadResult::Ok;
		}
		const FObjectPropertyBase* ObjectProperty = static_cast<const FObjectPropertyBase*>(Property);
		if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
		{
			UClass* Class = Cast<UClass>(ResolveObjectPath(Context, Path, UClass::StaticClass(), bResolved));
			UClass* MetaClass = ClassProperty->GetMetaClass();
			if (Class && MetaClass && !Class->IsChildOf(MetaClass))
			{
				Class = nullptr;
				bResolved = false;
			}
			if (!bResolved)
			{
				LogUnresolvedReference(Ar, Property, Path, MetaClass);
			}
			ObjectProperty->SetObjectPropertyValue(Value, Class);
			return ELoadResult::Ok;
		}
		UClass* RequiredClass = ObjectProperty->GetPropertyClass() ? ObjectProperty->GetPropertyClass() : UObject::StaticClass();
		UObject* Object = ResolveObjectPath(Context, Path, RequiredClass, bResolved);
		if (!bResolved)
		{
			LogUnresolvedReference(Ar, Property, Path, RequiredClass);
		}
		ObjectProperty->SetObjectPropertyValue(Value, Object);
		return ELoadResult::Ok;
	}
	case EValueKind::Soft:
	{
		FString Path;
		Ar << Path;
		if (const ELoadResult Read = CheckRead(); Read != ELoadResult::Ok)
		{
			return Read;
		}
		*static_cast<FSoftObjectPtr*>(Value) = FSoftObjectPath(Path);
		return ELoadResult::Ok;
	}
	case EValueKind::Array:
		return LoadArray(Context, static_cast<const FArrayProperty*>(Property), Value, Limit);
	case EValueKind::Set:
		return LoadSet(Context, static_cast<const FSetProperty*>(Property), Value, Limit);
	case EValueKind::Map:
		return LoadMap(Context, static_cast<const FMapProperty*>(Property), Value, Limit);
	case EValueKind::Unsupported:
		break;
	}
	return ELoadResult::Corrupt;
}

bool IsContainer(EValueKind Kind)
{
	return Kind == EValueKind::Array || Kind == EValueKind::Set || Kind == EValueKind::Map;
}

bool IsContainerEmpty(const FProperty* Property, const void* Value)
{
	if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		return FScriptArrayHelper(ArrayProperty, Value).Num() == 0;
	}
	if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
	{
		return FScriptSetHelper(SetProperty, Value).Num() == 0;
	}
	const FMapProperty* MapProperty = CastField<FMapProperty>(Property);
	return !MapProperty || FScriptMapHelper(MapProperty, Value).Num() == 0;
}

struct FNestingScope
{
	explicit FNestingScope(FLoadContext& InContext)
		: Context(InContext)
	{
		++Context.Depth;
	}
	~FNestingScope() { --Context.Depth; }
	FNestingScope(const FNestingScope&) = delete;
	FNestingScope& operator=(const FNestingScope&) = delete;

	FLoadContext& Context;
};

// Reads tags into the properties of Data until "None". Limit is where the enclosing value ends
// (the data's end at the top): a tag reaching past it makes the enclosing value corrupt.
ELoadResult LoadList(FLoadContext& Context, const UStruct* Struct, void* Data, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	FNestingScope Nesting(Context);
	if (Context.Depth > MaxNestingDepth)
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: tagged properties nest more than %d deep"), *Ar.GetArchiveName(), MaxNestingDepth);
		Ar.SetError();
		return ELoadResult::Failed;
	}
	for (;;)
	{
		FPropertyTag Tag;
		Ar << Tag;
		if (Ar.IsError())
		{
			return ELoadResult::Failed;
		}
		if (Tag.bEndOfList)
		{
			return ELoadResult::Ok;
		}
		const int64 ValueStart = Ar.Tell();
		if (Tag.Size < 0 || Tag.ArrayIndex < 0 || ValueStart > Context.StreamEnd - Tag.Size)
		{
			UE_LOG(LogSerialization, Warning, TEXT("%s: tag of %s in %s claims %d bytes at offset %lld (index %d), past the end of the data"),
				*Ar.GetArchiveName(), *Tag.Name.ToString(), *Struct->GetName(), Tag.Size, static_cast<long long>(ValueStart), Tag.ArrayIndex);
			Ar.SetError();
			return ELoadResult::Failed;
		}
		const int64 ValueEnd = ValueStart + Tag.Size;
		if (ValueEnd > Limit)
		{
			return ELoadResult::Corrupt;
		}

		FProperty* Property = Tag.Name.IsNone() ? nullptr : Struct->FindPropertyByName(Tag.Name);
		const bool bMatches = Property && Tag.MatchesProperty(Property);
		if (!bMatches || !ShouldSerializeProperty(Property, Ar) || Tag.ArrayIndex >= Property->ArrayDim)
		{
			// Older or newer data: a property that is gone, changed type, or is not loaded here.
			if (Property && !bMatches)
			{
				UE_LOG(LogSerialization, Log, TEXT("%s: %s.%s was saved as %s; its value is skipped"), *Ar.GetArchiveName(), *Struct->GetName(),
					*Property->GetName(), *Tag.Type.ToString());
			}
			Ar.Seek(ValueEnd);
			if (Ar.IsError())
			{
				return ELoadResult::Failed;
			}
			continue;
		}

		void* Value = Property->ContainerPtrToValuePtr<void>(Data, Tag.ArrayIndex);
		const EValueKind Kind = Classify(Property);
		ELoadResult Result = ELoadResult::Ok;
		std::unique_ptr<FScratchValue> Backup;
		if (Kind == EValueKind::Bool)
		{
			if (Tag.Size != 0 || Tag.BoolVal > 1)
			{
				Result = ELoadResult::Corrupt;
			}
			else
			{
				static_cast<const FBoolProperty*>(Property)->SetPropertyValue(Value, Tag.BoolVal != 0);
			}
		}
		else
		{
			// A container is emptied before it fills, so keep what it held in case the value fails.
			if (IsContainer(Kind) && !IsContainerEmpty(Property, Value))
			{
				Backup = std::make_unique<FScratchValue>(Property);
				Property->CopySingleValue(Backup->Get(), Value);
			}
			Result = LoadValue(Context, Property, Value, ValueEnd, true);
		}
		const int64 ReadEnd = Ar.Tell();
		if (Result == ELoadResult::Ok && !Ar.IsError() && ReadEnd == ValueEnd)
		{
			continue;
		}
		if (IsContainer(Kind))
		{
			if (Backup)
			{
				Property->CopySingleValue(Value, Backup->Get());
			}
			else
			{
				Property->ClearValue(Value);
			}
		}
		if (Ar.IsError() || Result == ELoadResult::Failed)
		{
			return ELoadResult::Failed;
		}
		UE_LOG(LogSerialization, Warning, TEXT("%s: value of %s.%s is corrupt (read %lld of its %d bytes); skipped"), *Ar.GetArchiveName(),
			*Struct->GetName(), *Property->GetName(), static_cast<long long>(ReadEnd - ValueStart), Tag.Size);
		Ar.Seek(ValueEnd);
		if (Ar.IsError())
		{
			return ELoadResult::Failed;
		}
	}
}

// UObject::Serialize: an object's properties, written in full so a load restores every one.
void SerializeObjectHook(UObject* Object, FArchive& Ar)
{
	SerializeObjectTaggedProperties(Ar, Object);
}

struct FSerializeHookRegistration
{
	FSerializeHookRegistration() { SetObjectSerializeHook(&SerializeObjectHook); }
};

const FSerializeHookRegistration GSerializeHookRegistration;
}

void SerializeTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data, const UStruct* DefaultsStruct, const void* Defaults)
{
	using namespace TaggedPropertySerializerPrivate;
	if (!Struct || !Data || Ar.IsError())
	{
		return;
	}
	if (Ar.IsLoading())
	{
		if (Ar.Tell() == INDEX_NONE)
		{
			UE_LOG(LogSerialization, Warning, TEXT("%s: tagged properties load only from an archive that knows its position"), *Ar.GetArchiveName());
			Ar.SetError();
			return;
		}
		const int64 TotalSize = Ar.TotalSize();
		const FObjectAndNameAsStringProxyArchive* Proxy = dynamic_cast<const FObjectAndNameAsStringProxyArchive*>(&Ar);
		FLoadContext Context{Ar, TotalSize >= 0 ? TotalSize : std::numeric_limits<int64>::max(), Proxy && Proxy->bLoadIfFindFails};
		LoadList(Context, Struct, Data, Context.StreamEnd);
	}
	else if (Ar.IsSaving())
	{
		if (Defaults && !DefaultsStruct)
		{
			DefaultsStruct = Struct;
		}
		FSaveContext Context{Ar, Ar.Tell() != INDEX_NONE};
		SaveList(Context, Struct, Data, Defaults ? DefaultsStruct : nullptr, DefaultsStruct ? Defaults : nullptr);
	}
}

void SerializeObjectTaggedProperties(FArchive& Ar, UObject* Object, const UObject* Defaults)
{
	if (!Object)
	{
		return;
	}
	SerializeTaggedProperties(Ar, Object->GetClass(), Object, Defaults ? Defaults->GetClass() : nullptr, Defaults);
}
