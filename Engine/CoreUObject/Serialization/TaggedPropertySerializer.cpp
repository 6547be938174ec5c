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

// ---- What each type needs, worked out once per call ----

// The end of a property list exactly as the archive writes the name "None".
constexpr uint8 EndOfListBytes[] = {5, 0, 0, 0, 'N', 'o', 'n', 'e', 0};

// One property as this call writes and reads it.
struct FPropertyInfo
{
	const FProperty* Property = nullptr;
	EValueKind Kind = EValueKind::Unsupported;
	FNativeStructSerializer NativeSerializer = nullptr;
	int64 MinSerializedSize = 1;
	// The property's tag as FPropertyTag writes it, split around Size and ArrayIndex (a bool's value
	// byte is not part of the tail). Only properties of a struct get these.
	TArray<uint8> TagHead;
	TArray<uint8> TagTail;
};

// The properties of a struct this call writes and reads, in order.
struct FStructInfo
{
	TArray<const FPropertyInfo*> Properties;

	// The property's place in Properties, or INDEX_NONE when this call does not serialise it.
	int32 IndexOf(const FProperty* Property) const
	{
		for (int32 Index = 0; Index < Properties.Num(); ++Index)
		{
			if (Properties[Index]->Property == Property)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
};

// Kinds, tag bytes and property lists by type, so a large array of structs pays for them once. It
// lives for one call only: types made at run time may go away between calls.
class FTypeCache
{
public:
	explicit FTypeCache(bool bInSaveGame)
		: bSaveGame(bInSaveGame)
	{
	}

	const FPropertyInfo& GetProperty(const FProperty* Property) { return FindOrAddProperty(Property); }

	const FStructInfo& GetStruct(const UStruct* Struct)
	{
		if (const std::unique_ptr<FStructInfo>* Found = Structs.Find(Struct))
		{
			return **Found;
		}
		std::unique_ptr<FStructInfo> Info = std::make_unique<FStructInfo>();
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			if (!ShouldSerialize(*It))
			{
				continue;
			}
			FPropertyInfo& Property = FindOrAddProperty(*It);
			if (Property.TagHead.IsEmpty())
			{
				BuildTagBytes(Property);
			}
			Info->Properties.Add(&Property);
		}
		const FStructInfo& Result = *Info;
		Structs.Add(Struct, MoveTemp(Info));
		return Result;
	}

private:
	// Transient properties never travel; a save-game archive takes only SaveGame ones.
	bool ShouldSerialize(const FProperty* Property) const
	{
		if (Property->HasAnyPropertyFlags(CPF_Transient | CPF_SkipSerialization))
		{
			return false;
		}
		if (bSaveGame && !Property->HasAnyPropertyFlags(CPF_SaveGame))
		{
			return false;
		}
		return Classify(Property) != EValueKind::Unsupported;
	}

	FPropertyInfo& FindOrAddProperty(const FProperty* Property)
	{
		if (const std::unique_ptr<FPropertyInfo>* Found = Properties.Find(Property))
		{
			return **Found;
		}
		std::unique_ptr<FPropertyInfo> Info = std::make_unique<FPropertyInfo>();
		Info->Property = Property;
		Info->Kind = Classify(Property);
		if (Info->Kind == EValueKind::NativeStruct)
		{
			Info->NativeSerializer = FindNativeStructSerializer(static_cast<const FStructProperty*>(Property)->Struct);
		}
		Info->MinSerializedSize = MinSerializedSize(Property);
		FPropertyInfo& Result = *Info;
		Properties.Add(Property, MoveTemp(Info));
		return Result;
	}

	static void BuildTagBytes(FPropertyInfo& Info)
	{
		const uint8 FalseValue = 0;
		FPropertyTag Tag(Info.Property, 0, &FalseValue);
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		Writer << Tag;
		const int32 TailStart = int32(Tag.SizeOffset) + 8;
		const int32 TailEnd = Bytes.Num() - (Info.Kind == EValueKind::Bool ? 1 : 0);
		Info.TagHead.Append(Bytes.GetData(), int32(Tag.SizeOffset));
		Info.TagTail.Append(Bytes.GetData() + TailStart, TailEnd - TailStart);
	}

	bool bSaveGame;
	TMap<const FProperty*, std::unique_ptr<FPropertyInfo>> Properties;
	TMap<const UStruct*, std::unique_ptr<FStructInfo>> Structs;
};

// ---- Saving ----

struct FSaveContext
{
	FArchive& Ar;
	FTypeCache& Types;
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

// Writes one value at Value; Default (when not null) is the value it is a delta against.
void SaveValue(FSaveContext& Context, const FPropertyInfo& Info, const void* Value, const void* Default)
{
	FArchive& Ar = Context.Ar;
	const FProperty* Property = Info.Property;
	switch (Info.Kind)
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
		Info.NativeSerializer(Ar, const_cast<void*>(Value));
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
		const FPropertyInfo& Inner = Context.Types.GetProperty(ArrayProperty->Inner);
		FScriptArrayHelper Helper(ArrayProperty, Value);
		int32 Count = Helper.Num();
		Ar << Count;
		if (Count > 0 && Inner.Kind == EValueKind::Numeric)
		{
			Ar.Serialize(Helper.GetRawPtr(0), int64(Count) * ArrayProperty->Inner->GetElementSize());
			break;
		}
		for (int32 Index = 0; Index < Count && !Ar.IsError(); ++Index)
		{
			SaveValue(Context, Inner, Helper.GetRawPtr(Index), nullptr);
		}
		break;
	}
	case EValueKind::Set:
	{
		const FSetProperty* SetProperty = static_cast<const FSetProperty*>(Property);
		const FPropertyInfo& Element = Context.Types.GetProperty(SetProperty->ElementProp);
		FScriptSetHelper Helper(SetProperty, Value);
		int32 Count = Helper.Num();
		Ar << Count;
		Helper.ForEachElement([&](uint8* ElementValue)
		{
			SaveValue(Context, Element, ElementValue, nullptr);
			return !Ar.IsError();
		});
		break;
	}
	case EValueKind::Map:
	{
		const FMapProperty* MapProperty = static_cast<const FMapProperty*>(Property);
		const FPropertyInfo& Key = Context.Types.GetProperty(MapProperty->KeyProp);
		const FPropertyInfo& PairValue = Context.Types.GetProperty(MapProperty->ValueProp);
		FScriptMapHelper Helper(MapProperty, Value);
		int32 Count = Helper.Num();
		Ar << Count;
		Helper.ForEachPair([&](uint8* KeyValue, uint8* ValueValue)
		{
			SaveValue(Context, Key, KeyValue, nullptr);
			SaveValue(Context, PairValue, ValueValue, nullptr);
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

// Writes the tag from its prepared bytes; returns where Size sits (INDEX_NONE when the archive cannot tell).
int64 WriteTag(FArchive& Ar, const FPropertyInfo& Info, int32 Size, int32 ArrayIndex, const void* Value)
{
	Ar.Serialize(const_cast<uint8*>(Info.TagHead.GetData()), Info.TagHead.Num());
	const int64 SizeOffset = Ar.Tell();
	int32 SizeAndIndex[2] = {Size, ArrayIndex};
	Ar.Serialize(SizeAndIndex, sizeof(SizeAndIndex));
	if (!Info.TagTail.IsEmpty())
	{
		Ar.Serialize(const_cast<uint8*>(Info.TagTail.GetData()), Info.TagTail.Num());
	}
	if (Info.Kind == EValueKind::Bool)
	{
		uint8 BoolVal = static_cast<const FBoolProperty*>(Info.Property)->GetPropertyValue(Value) ? 1 : 0;
		Ar << BoolVal;
	}
	return SizeOffset;
}

// One tag and its value; the tag's size is written once the value's length is known.
void SaveTaggedValue(FSaveContext& Context, const FPropertyInfo& Info, int32 ArrayIndex, const void* Value, const void* Default)
{
	FArchive& Ar = Context.Ar;
	if (Info.Kind == EValueKind::Bool)
	{
		WriteTag(Ar, Info, 0, ArrayIndex, Value);
		return;
	}
	if (!Context.bCanSeek)
	{
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		Writer.SetIsSaveGame(Ar.IsSaveGame());
		Writer.SetIsPersistent(Ar.IsPersistent());
		FSaveContext BufferContext{Writer, Context.Types, true};
		SaveValue(BufferContext, Info, Value, Default);
		int32 Size = 0;
		if (Writer.IsError())
		{
			Ar.SetError();
		}
		else if (StoreValueSize(Ar, Info.Property, Bytes.Num(), Size))
		{
			WriteTag(Ar, Info, Size, ArrayIndex, Value);
			Ar.Serialize(Bytes.GetData(), Bytes.Num());
		}
		return;
	}
	const int64 SizeOffset = WriteTag(Ar, Info, 0, ArrayIndex, Value);
	const int64 ValueStart = Ar.Tell();
	SaveValue(Context, Info, Value, Default);
	const int64 ValueEnd = Ar.Tell();
	int32 Size = 0;
	if (Ar.IsError() || !StoreValueSize(Ar, Info.Property, ValueEnd - ValueStart, Size))
	{
		return;
	}
	Ar.Seek(SizeOffset);
	Ar << Size;
	Ar.Seek(ValueEnd);
}

// Whether a value would be saved the same as its default, so a delta save can leave it out. Structs
// are compared field by field here, and the core value types by their bytes: some of them (the
// transform) have neither reflected fields nor operator== for the property's own compare to use.
bool IsSameAsDefault(FTypeCache& Types, const FPropertyInfo& Info, const void* Value, const void* Default)
{
	switch (Info.Kind)
	{
	case EValueKind::NativeStruct:
	{
		TArray<uint8> ValueBytes;
		TArray<uint8> DefaultBytes;
		FMemoryWriter ValueWriter(ValueBytes);
		FMemoryWriter DefaultWriter(DefaultBytes);
		Info.NativeSerializer(ValueWriter, const_cast<void*>(Value));
		Info.NativeSerializer(DefaultWriter, const_cast<void*>(Default));
		return ValueBytes == DefaultBytes;
	}
	case EValueKind::TaggedStruct:
		for (const FPropertyInfo* Field : Types.GetStruct(static_cast<const FStructProperty*>(Info.Property)->Struct).Properties)
		{
			for (int32 Index = 0; Index < Field->Property->ArrayDim; ++Index)
			{
				if (!IsSameAsDefault(Types, *Field, Field->Property->ContainerPtrToValuePtr<void>(Value, Index),
						Field->Property->ContainerPtrToValuePtr<void>(Default, Index)))
				{
					return false;
				}
			}
		}
		return true;
	default:
		return Info.Property->Identical(Value, Default);
	}
}

void SaveList(FSaveContext& Context, const UStruct* Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults)
{
	FArchive& Ar = Context.Ar;
	for (const FPropertyInfo* Info : Context.Types.GetStruct(Struct).Properties)
	{
		const FProperty* Property = Info->Property;
		const bool bDelta = Defaults && Property->IsInContainer(DefaultsStruct);
		for (int32 Index = 0; Index < Property->ArrayDim && !Ar.IsError(); ++Index)
		{
			const void* Value = Property->ContainerPtrToValuePtr<void>(Data, Index);
			const void* Default = bDelta ? Property->ContainerPtrToValuePtr<void>(Defaults, Index) : nullptr;
			if (Default && IsSameAsDefault(Context.Types, *Info, Value, Default))
			{
				continue;
			}
			SaveTaggedValue(Context, *Info, Index, Value, Default);
		}
	}
	Ar.Serialize(const_cast<uint8*>(EndOfListBytes), sizeof(EndOfListBytes));
}

// ---- Loading ----

struct FLoadContext
{
	FLoadContext(FArchive& InAr, FTypeCache& InTypes, int64 InStreamEnd, bool bInLoadIfFindFails)
		: Ar(InAr)
		, Types(InTypes)
		, StreamEnd(InStreamEnd)
		, bLoadIfFindFails(bInLoadIfFindFails)
	{
	}

	FArchive& Ar;
	FTypeCache& Types;
	// Where the data ends: no tag may claim bytes beyond it.
	int64 StreamEnd;
	bool bLoadIfFindFails;
	int32 Depth = 0;
	// Room for the bytes of a tag compared against the one expected next.
	TArray<uint8> TagBuffer;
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

ELoadResult LoadValue(FLoadContext& Context, const FPropertyInfo& Info, void* Value, int64 Limit, bool bExactEnd);

ELoadResult LoadArray(FLoadContext& Context, const FArrayProperty* ArrayProperty, void* Value, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	const FPropertyInfo& Inner = Context.Types.GetProperty(ArrayProperty->Inner);
	int32 Count = 0;
	Ar << Count;
	if (Ar.IsError())
	{
		return ELoadResult::Failed;
	}
	const ELoadResult CountResult = CheckCount(Context, Count, Inner.MinSerializedSize, ArrayProperty->Inner->GetElementSize(), Limit, TEXT("array"));
	if (CountResult != ELoadResult::Ok)
	{
		return CountResult;
	}
	FScriptArrayHelper Helper(ArrayProperty, Value);
	Helper.EmptyValues();
	Helper.Resize(Count);
	if (Count > 0 && Inner.Kind == EValueKind::Numeric)
	{
		Ar.Serialize(Helper.GetRawPtr(0), int64(Count) * ArrayProperty->Inner->GetElementSize());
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
	const FPropertyInfo& ElementInfo = Context.Types.GetProperty(ElementProperty);
	int32 Count = 0;
	Ar << Count;
	if (Ar.IsError())
	{
		return ELoadResult::Failed;
	}
	const ELoadResult CountResult = CheckCount(Context, Count, ElementInfo.MinSerializedSize, ElementProperty->GetElementSize(), Limit, TEXT("set"));
	if (CountResult != ELoadResult::Ok)
	{
		return CountResult;
	}
	FScriptSetHelper Helper(SetProperty, Value);
	Helper.EmptyElements();
	FScratchValue Element(ElementProperty);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const ELoadResult Result = LoadValue(Context, ElementInfo, Element.Get(), Limit, false);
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
	const FPropertyInfo& KeyInfo = Context.Types.GetProperty(MapProperty->KeyProp);
	const FPropertyInfo& ValueInfo = Context.Types.GetProperty(MapProperty->ValueProp);
	const int64 PairBytes = KeyInfo.MinSerializedSize + ValueInfo.MinSerializedSize;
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
		ELoadResult Result = LoadValue(Context, KeyInfo, Key.Get(), Limit, false);
		if (Result == ELoadResult::Ok)
		{
			Result = LoadValue(Context, ValueInfo, PairValue.Get(), Limit, false);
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
ELoadResult LoadValue(FLoadContext& Context, const FPropertyInfo& Info, void* Value, int64 Limit, bool bExactEnd)
{
	FArchive& Ar = Context.Ar;
	const FProperty* Property = Info.Property;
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
	switch (Info.Kind)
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
		Info.NativeSerializer(Ar, Loaded.Get());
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


// Reads the tag of Expected (or the end of the list, when Expected is null) if the stream holds it
// exactly as this build writes it: most data comes from the same layout, so one compare spares
// reading and looking up names. On any difference the stream is left where it was.
bool TryReadExpectedTag(FLoadContext& Context, const FPropertyInfo* Expected, FPropertyTag& OutTag)
{
	FArchive& Ar = Context.Ar;
	const int64 Start = Ar.Tell();
	if (!Expected)
	{
		uint8 Bytes[sizeof(EndOfListBytes)];
		if (Context.StreamEnd - Start < int64(sizeof(Bytes)))
		{
			return false;
		}
		Ar.Serialize(Bytes, sizeof(Bytes));
		if (!Ar.IsError() && std::memcmp(Bytes, EndOfListBytes, sizeof(Bytes)) == 0)
		{
			OutTag.bEndOfList = true;
			return true;
		}
		Ar.Seek(Start);
		return false;
	}
	const int32 HeadSize = Expected->TagHead.Num();
	const int32 TailStart = HeadSize + 8;
	const int32 TailSize = Expected->TagTail.Num();
	const int32 Total = TailStart + TailSize + (Expected->Kind == EValueKind::Bool ? 1 : 0);
	if (Context.StreamEnd - Start < Total)
	{
		return false;
	}
	if (Context.TagBuffer.Num() < Total)
	{
		Context.TagBuffer.SetNumUninitialized(Total);
	}
	uint8* Bytes = Context.TagBuffer.GetData();
	Ar.Serialize(Bytes, Total);
	if (Ar.IsError() || std::memcmp(Bytes, Expected->TagHead.GetData(), size_t(HeadSize)) != 0 ||
		(TailSize > 0 && std::memcmp(Bytes + TailStart, Expected->TagTail.GetData(), size_t(TailSize)) != 0))
	{
		Ar.Seek(Start);
		return false;
	}
	OutTag.Name = Expected->Property->GetFName();
	std::memcpy(&OutTag.Size, Bytes + HeadSize, sizeof(int32));
	std::memcpy(&OutTag.ArrayIndex, Bytes + HeadSize + 4, sizeof(int32));
	OutTag.BoolVal = Expected->Kind == EValueKind::Bool ? Bytes[Total - 1] : 0;
	return true;
}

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
	const FStructInfo& StructInfo = Context.Types.GetStruct(Struct);
	int32 ExpectedIndex = 0;
	for (;;)
	{
		FPropertyTag Tag;
		const FPropertyInfo* Expected = StructInfo.Properties.IsValidIndex(ExpectedIndex) ? StructInfo.Properties[ExpectedIndex] : nullptr;
		int32 MatchedIndex = INDEX_NONE;
		if (TryReadExpectedTag(Context, Expected, Tag))
		{
			MatchedIndex = Expected ? ExpectedIndex : INDEX_NONE;
		}
		else
		{
			if (Ar.IsError())
			{
				return ELoadResult::Failed;
			}
			Ar << Tag;
		}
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

		if (MatchedIndex == INDEX_NONE)
		{
			const FProperty* Found = Tag.Name.IsNone() ? nullptr : Struct->FindPropertyByName(Tag.Name);
			const int32 FoundIndex = Found ? StructInfo.IndexOf(Found) : INDEX_NONE;
			if (FoundIndex != INDEX_NONE && Tag.MatchesProperty(Found))
			{
				MatchedIndex = FoundIndex;
			}
			else if (FoundIndex != INDEX_NONE)
			{
				UE_LOG(LogSerialization, Log, TEXT("%s: %s.%s was saved as %s; its value is skipped"), *Ar.GetArchiveName(), *Struct->GetName(),
					*Found->GetName(), *Tag.Type.ToString());
			}
		}
		const FPropertyInfo* Info = MatchedIndex != INDEX_NONE ? StructInfo.Properties[MatchedIndex] : nullptr;
		if (!Info || Tag.ArrayIndex >= Info->Property->ArrayDim)
		{
			// Older or newer data: a property that is gone, changed type, or is not loaded here.
			Ar.Seek(ValueEnd);
			if (Ar.IsError())
			{
				return ELoadResult::Failed;
			}
			continue;
		}
		// Data of one layout comes in order: next is this property's next element, or the next property.
		ExpectedIndex = Tag.ArrayIndex + 1 < Info->Property->ArrayDim ? MatchedIndex : MatchedIndex + 1;

		const FProperty* Property = Info->Property;
		void* Value = Property->ContainerPtrToValuePtr<void>(Data, Tag.ArrayIndex);
		ELoadResult Result = ELoadResult::Ok;
		std::unique_ptr<FScratchValue> Backup;
		if (Info->Kind == EValueKind::Bool)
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
			if (IsContainer(Info->Kind) && !IsContainerEmpty(Property, Value))
			{
				Backup = std::make_unique<FScratchValue>(Property);
				Property->CopySingleValue(Backup->Get(), Value);
			}
			Result = LoadValue(Context, *Info, Value, ValueEnd, true);
		}
		const int64 ReadEnd = Ar.Tell();
		if (Result == ELoadResult::Ok && !Ar.IsError() && ReadEnd == ValueEnd)
		{
			continue;
		}
		if (IsContainer(Info->Kind))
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
		FTypeCache Types(Ar.IsSaveGame());
		FLoadContext Context(Ar, Types, TotalSize >= 0 ? TotalSize : std::numeric_limits<int64>::max(), Proxy && Proxy->bLoadIfFindFails);
		LoadList(Context, Struct, Data, Context.StreamEnd);
	}
	else if (Ar.IsSaving())
	{
		if (Defaults && !DefaultsStruct)
		{
			DefaultsStruct = Struct;
		}
		FTypeCache Types(Ar.IsSaveGame());
		FSaveContext Context{Ar, Types, Ar.Tell() != INDEX_NONE};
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
