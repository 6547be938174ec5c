#include "Serialization/TaggedPropertySerializer.h"

#include "Containers/Map.h"
#include "Logging/LogMacros.h"
#include "Serialization/Archive.h"
#include "Serialization/ArchiveMath.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "Serialization/ObjectReferenceHandler.h"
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
#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

namespace TaggedPropertySerializerPrivate
{
using CompactEncoding::ReadVarUInt;
using CompactEncoding::WriteVarUInt;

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
	SoftPathStruct,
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

// The core value types keep their archive operators: fixed layouts that never gain fields, and
// some (transform, times) have no reflected fields to tag. Each writes the same number of bytes
// whatever its value, so its descriptor gives that size once.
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
		return Result;
	}();
	const FNativeStructSerializer* Found = Serializers.Find(Struct);
	return Found ? *Found : nullptr;
}

// The core value types whose archive bytes are their memory bytes: components of one type in
// member order, no padding, little-endian like every archive. A layout copies them as they lie.
bool IsArchivedAsMemory(const UScriptStruct* Struct)
{
	static_assert(sizeof(FVector) == 24 && offsetof(FVector, Y) == 8 && offsetof(FVector, Z) == 16);
	static_assert(sizeof(FVector2D) == 16 && offsetof(FVector2D, Y) == 8);
	static_assert(sizeof(FVector4) == 32 && offsetof(FVector4, Y) == 8 && offsetof(FVector4, Z) == 16 && offsetof(FVector4, W) == 24);
	static_assert(sizeof(FRotator) == 24 && offsetof(FRotator, Yaw) == 8 && offsetof(FRotator, Roll) == 16);
	static_assert(sizeof(FQuat) == 32 && offsetof(FQuat, Y) == 8 && offsetof(FQuat, Z) == 16 && offsetof(FQuat, W) == 24);
	static_assert(sizeof(FIntPoint) == 8 && offsetof(FIntPoint, Y) == 4);
	static_assert(sizeof(FIntVector) == 12 && offsetof(FIntVector, Y) == 4 && offsetof(FIntVector, Z) == 8);
	return Struct == TBaseStructure<FVector>::Get() || Struct == TBaseStructure<FVector2D>::Get() || Struct == TBaseStructure<FVector4>::Get() ||
		Struct == TBaseStructure<FRotator>::Get() || Struct == TBaseStructure<FQuat>::Get() || Struct == TBaseStructure<FIntPoint>::Get() ||
		Struct == TBaseStructure<FIntVector>::Get();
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
		if (Struct == TBaseStructure<FSoftObjectPath>::Get() || Struct == TBaseStructure<FSoftClassPath>::Get())
		{
			// Soft paths have no reflected fields either; they travel as their path.
			return EValueKind::SoftPathStruct;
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

// The end of a property list: the name "None" as a compact string.
constexpr uint8 EndOfListBytes[] = {4, 'N', 'o', 'n', 'e'};

struct FStructInfo;

// One property as this call writes and reads it.
struct FPropertyInfo
{
	const FProperty* Property = nullptr;
	EValueKind Kind = EValueKind::Unsupported;
	FNativeStructSerializer NativeSerializer = nullptr;
	// Bytes of every value of a number, bool or core value type; 0 for values that vary in size.
	int32 FixedSize = 0;
	// Containers: the element (or key) and the map's value.
	FPropertyInfo* Inner = nullptr;
	FPropertyInfo* MapValue = nullptr;
	// The name as a compact string, as tags and layouts write it.
	TArray<uint8> NameBytes;
	// Descriptors as a tag writes them (a struct as a nested list) and as a layout does (a struct as
	// its fields); built when first needed.
	TArray<uint8> TagDescriptor;
	TArray<uint8> LayoutDescriptor;
	bool bHasLayoutDescriptor = false;
	// Every value's saved bytes are its memory bytes (numbers, some core value types).
	bool bSavedAsMemory = false;
	// A struct inside a layout is written as its fields, unless it holds itself (then as a nested list).
	bool bStructAsFields = false;
	// A struct's own properties, looked up once per call rather than once per value.
	FStructInfo* Fields = nullptr;
};

// One step of saving a struct's fields in its layout's order. Fields saved as their memory bytes
// that lie side by side go as one run of bytes; names and strings have steps of their own, and any
// other value goes through SaveValue.
enum class EFieldStepKind : uint8
{
	Bytes,
	Name,
	Str,
	Value,
};

EFieldStepKind StepKindOf(const FPropertyInfo& Info)
{
	switch (Info.Kind)
	{
	case EValueKind::Name:
		return EFieldStepKind::Name;
	case EValueKind::Str:
		return EFieldStepKind::Str;
	default:
		return Info.bSavedAsMemory ? EFieldStepKind::Bytes : EFieldStepKind::Value;
	}
}

struct FFieldStep
{
	EFieldStepKind Kind = EFieldStepKind::Value;
	// Where the value (or the run) starts in the struct.
	int32 Offset = 0;
	// Bytes of the run.
	int32 Size = 0;
	FPropertyInfo* Info = nullptr;
};

// The properties of a struct this call writes and reads, in order.
struct FStructInfo
{
	TArray<FPropertyInfo*> Properties;
	bool bDescribing = false;
	// The steps saving the fields as a layout lists them; made on first use.
	TArray<FFieldStep> FieldSteps;
	bool bHasFieldSteps = false;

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

	int32 IndexOfName(FName Name) const
	{
		for (int32 Index = 0; Index < Properties.Num(); ++Index)
		{
			if (Properties[Index]->Property->GetFName() == Name)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
};

EPropertyWireType NumericWireType(const FProperty* Property)
{
	static const TMap<const FFieldClass*, EPropertyWireType> Types = []
	{
		TMap<const FFieldClass*, EPropertyWireType> Result;
		Result.Add(FInt8Property::StaticClass(), EPropertyWireType::Int8);
		Result.Add(FInt16Property::StaticClass(), EPropertyWireType::Int16);
		Result.Add(FIntProperty::StaticClass(), EPropertyWireType::Int32);
		Result.Add(FInt64Property::StaticClass(), EPropertyWireType::Int64);
		Result.Add(FByteProperty::StaticClass(), EPropertyWireType::UInt8);
		Result.Add(FUInt16Property::StaticClass(), EPropertyWireType::UInt16);
		Result.Add(FUInt32Property::StaticClass(), EPropertyWireType::UInt32);
		Result.Add(FUInt64Property::StaticClass(), EPropertyWireType::UInt64);
		Result.Add(FFloatProperty::StaticClass(), EPropertyWireType::Float);
		Result.Add(FDoubleProperty::StaticClass(), EPropertyWireType::Double);
		return Result;
	}();
	const EPropertyWireType* Found = Types.Find(Property->GetClass());
	return Found ? *Found : EPropertyWireType::UInt8;
}

int32 WireSizeOfNumber(EPropertyWireType Type)
{
	switch (Type)
	{
	case EPropertyWireType::Bool:
	case EPropertyWireType::Int8:
	case EPropertyWireType::UInt8:
		return 1;
	case EPropertyWireType::Int16:
	case EPropertyWireType::UInt16:
		return 2;
	case EPropertyWireType::Int32:
	case EPropertyWireType::UInt32:
	case EPropertyWireType::Float:
		return 4;
	case EPropertyWireType::Int64:
	case EPropertyWireType::UInt64:
	case EPropertyWireType::Double:
		return 8;
	default:
		return 0;
	}
}

// The wire type a value of this kind goes as (structs in their nested-list form).
EPropertyWireType WireTypeOf(const FPropertyInfo& Info)
{
	switch (Info.Kind)
	{
	case EValueKind::Bool:
		return EPropertyWireType::Bool;
	case EValueKind::Numeric:
		return NumericWireType(Info.Property);
	case EValueKind::ByteEnum:
		return EPropertyWireType::ByteEnum;
	case EValueKind::Enum:
		return EPropertyWireType::Enum;
	case EValueKind::Name:
		return EPropertyWireType::Name;
	case EValueKind::Str:
		return EPropertyWireType::Str;
	case EValueKind::Text:
		return EPropertyWireType::Text;
	case EValueKind::NativeStruct:
		return EPropertyWireType::NativeStruct;
	case EValueKind::SoftPathStruct:
		return EPropertyWireType::SoftPathStruct;
	case EValueKind::TaggedStruct:
		return EPropertyWireType::Struct;
	case EValueKind::Object:
		return EPropertyWireType::Object;
	case EValueKind::Class:
		return EPropertyWireType::Class;
	case EValueKind::Interface:
		return EPropertyWireType::Interface;
	case EValueKind::Weak:
		return EPropertyWireType::Weak;
	case EValueKind::Soft:
		return EPropertyWireType::Soft;
	case EValueKind::Array:
		return EPropertyWireType::Array;
	case EValueKind::Set:
		return EPropertyWireType::Set;
	case EValueKind::Map:
		return EPropertyWireType::Map;
	case EValueKind::Unsupported:
		break;
	}
	return EPropertyWireType(0);
}

const UScriptStruct* StructOf(const FPropertyInfo& Info)
{
	return static_cast<const FStructProperty*>(Info.Property)->Struct;
}

// The struct or enum a descriptor names.
FName SubTypeNameOf(const FPropertyInfo& Info)
{
	switch (Info.Kind)
	{
	case EValueKind::ByteEnum:
		return static_cast<const FByteProperty*>(Info.Property)->Enum->GetFName();
	case EValueKind::Enum:
		return static_cast<const FEnumProperty*>(Info.Property)->GetEnum()->GetFName();
	case EValueKind::NativeStruct:
	case EValueKind::SoftPathStruct:
	case EValueKind::TaggedStruct:
		return StructOf(Info)->GetFName();
	default:
		return FName();
	}
}

void AppendCompactString(TArray<uint8>& Out, const FString& Text)
{
	uint8 Count[CompactEncoding::MaxVarUIntBytes];
	Out.Append(Count, CompactEncoding::EncodeVarUInt(uint64(Text.NumBytes()), Count));
	Out.Append(reinterpret_cast<const uint8*>(*Text), Text.NumBytes());
}

void AppendVarUInt(TArray<uint8>& Out, uint64 Value)
{
	uint8 Bytes[CompactEncoding::MaxVarUIntBytes];
	Out.Append(Bytes, CompactEncoding::EncodeVarUInt(Value, Bytes));
}

// Kinds, descriptors and property lists by type, so a large array of structs pays for them once.
// It lives for one call only: types made at run time may go away between calls.
class FTypeCache
{
public:
	explicit FTypeCache(bool bInSaveGame)
		: bSaveGame(bInSaveGame)
	{
	}

	FPropertyInfo& GetProperty(const FProperty* Property)
	{
		if (const std::unique_ptr<FPropertyInfo>* Found = Properties.Find(Property))
		{
			return **Found;
		}
		std::unique_ptr<FPropertyInfo> Owned = std::make_unique<FPropertyInfo>();
		FPropertyInfo& Info = *Owned;
		Properties.Add(Property, MoveTemp(Owned));
		Info.Property = Property;
		Info.Kind = Classify(Property);
		AppendCompactString(Info.NameBytes, Property->GetName());
		switch (Info.Kind)
		{
		case EValueKind::Bool:
			Info.FixedSize = 1;
			break;
		case EValueKind::Numeric:
			Info.FixedSize = WireSizeOfNumber(NumericWireType(Property));
			Info.bSavedAsMemory = Info.FixedSize == Property->GetElementSize();
			break;
		case EValueKind::NativeStruct:
		{
			Info.NativeSerializer = FindNativeStructSerializer(StructOf(Info));
			// Every value of a core type writes as many bytes as its default does.
			FScratchValue Default(Property);
			TArray<uint8> Bytes;
			FMemoryWriter Writer(Bytes);
			Info.NativeSerializer(Writer, Default.Get());
			Info.FixedSize = std::max(Bytes.Num(), 1);
			Info.bSavedAsMemory = IsArchivedAsMemory(StructOf(Info)) && Info.FixedSize == Property->GetElementSize();
			break;
		}
		case EValueKind::Array:
			Info.Inner = &GetProperty(static_cast<const FArrayProperty*>(Property)->Inner);
			break;
		case EValueKind::Set:
			Info.Inner = &GetProperty(static_cast<const FSetProperty*>(Property)->ElementProp);
			break;
		case EValueKind::Map:
			Info.Inner = &GetProperty(static_cast<const FMapProperty*>(Property)->KeyProp);
			Info.MapValue = &GetProperty(static_cast<const FMapProperty*>(Property)->ValueProp);
			break;
		default:
			break;
		}
		return Info;
	}

	FStructInfo& GetStruct(const UStruct* Struct)
	{
		if (const std::unique_ptr<FStructInfo>* Found = Structs.Find(Struct))
		{
			return **Found;
		}
		std::unique_ptr<FStructInfo> Owned = std::make_unique<FStructInfo>();
		FStructInfo& Info = *Owned;
		Structs.Add(Struct, MoveTemp(Owned));
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			if (ShouldSerialize(*It))
			{
				Info.Properties.Add(&GetProperty(*It));
			}
		}
		return Info;
	}

	// The properties of a struct-valued property's struct.
	FORCEINLINE FStructInfo& GetFields(FPropertyInfo& Info)
	{
		if (!Info.Fields)
		{
			Info.Fields = &GetStruct(StructOf(Info));
		}
		return *Info.Fields;
	}

	// The steps that save a struct's fields, each element of a C array its own value.
	const TArray<FFieldStep>& GetFieldSteps(FStructInfo& Struct)
	{
		if (Struct.bHasFieldSteps)
		{
			return Struct.FieldSteps;
		}
		TArray<FFieldStep> Steps;
		for (FPropertyInfo* Field : Struct.Properties)
		{
			const FProperty* Property = Field->Property;
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				const int32 Offset = Property->GetOffset_ForInternal() + Index * Property->GetElementSize();
				const EFieldStepKind Kind = StepKindOf(*Field);
				const int32 Size = Kind == EFieldStepKind::Bytes ? Field->FixedSize : 0;
				if (Kind == EFieldStepKind::Bytes && !Steps.IsEmpty() && Steps.Last().Kind == EFieldStepKind::Bytes &&
					Steps.Last().Offset + Steps.Last().Size == Offset)
				{
					// Right after the run before it in memory: one copy for both.
					Steps.Last().Size += Size;
					continue;
				}
				Steps.Add(FFieldStep{Kind, Offset, Size, Field});
			}
		}
		Struct.FieldSteps = MoveTemp(Steps);
		Struct.bHasFieldSteps = true;
		return Struct.FieldSteps;
	}

	// The descriptor a tag writes before the value.
	const TArray<uint8>& GetTagDescriptor(FPropertyInfo& Info)
	{
		if (Info.TagDescriptor.IsEmpty())
		{
			if (Info.Kind == EValueKind::TaggedStruct)
			{
				Info.TagDescriptor.Add(uint8(EPropertyWireType::Struct));
				AppendCompactString(Info.TagDescriptor, StructOf(Info)->GetName());
			}
			else
			{
				Info.TagDescriptor = GetLayoutDescriptor(Info);
			}
		}
		return Info.TagDescriptor;
	}

	// The descriptor a layout gives a field or a container's element: structs as their fields.
	const TArray<uint8>& GetLayoutDescriptor(FPropertyInfo& Info)
	{
		if (Info.bHasLayoutDescriptor)
		{
			return Info.LayoutDescriptor;
		}
		TArray<uint8> Bytes;
		const EPropertyWireType Type = WireTypeOf(Info);
		switch (Info.Kind)
		{
		case EValueKind::ByteEnum:
		case EValueKind::Enum:
		case EValueKind::SoftPathStruct:
			Bytes.Add(uint8(Type));
			AppendCompactString(Bytes, SubTypeNameOf(Info).ToString());
			break;
		case EValueKind::NativeStruct:
			Bytes.Add(uint8(Type));
			AppendCompactString(Bytes, SubTypeNameOf(Info).ToString());
			AppendVarUInt(Bytes, uint64(Info.FixedSize));
			break;
		case EValueKind::TaggedStruct:
		{
			FStructInfo& Struct = GetFields(Info);
			if (Struct.bDescribing)
			{
				// The struct holds itself: its inner copies go as nested lists, which need no layout.
				Info.bStructAsFields = false;
				Bytes.Add(uint8(EPropertyWireType::Struct));
				AppendCompactString(Bytes, StructOf(Info)->GetName());
				break;
			}
			Struct.bDescribing = true;
			Bytes.Add(uint8(EPropertyWireType::StructLayout));
			AppendCompactString(Bytes, StructOf(Info)->GetName());
			AppendVarUInt(Bytes, uint64(Struct.Properties.Num()));
			for (FPropertyInfo* Field : Struct.Properties)
			{
				Bytes.Append(Field->NameBytes);
				AppendVarUInt(Bytes, uint64(Field->Property->ArrayDim));
				Bytes.Append(GetLayoutDescriptor(*Field));
			}
			Struct.bDescribing = false;
			Info.bStructAsFields = true;
			break;
		}
		case EValueKind::Array:
		case EValueKind::Set:
			Bytes.Add(uint8(Type));
			Bytes.Append(GetLayoutDescriptor(*Info.Inner));
			break;
		case EValueKind::Map:
			Bytes.Add(uint8(Type));
			Bytes.Append(GetLayoutDescriptor(*Info.Inner));
			Bytes.Append(GetLayoutDescriptor(*Info.MapValue));
			break;
		default:
			Bytes.Add(uint8(Type));
			break;
		}
		Info.LayoutDescriptor = MoveTemp(Bytes);
		Info.bHasLayoutDescriptor = true;
		return Info.LayoutDescriptor;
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

	bool bSaveGame;
	TMap<const FProperty*, std::unique_ptr<FPropertyInfo>> Properties;
	TMap<const UStruct*, std::unique_ptr<FStructInfo>> Structs;
};

// ---- Saving ----

// Where a value whose size is not known ahead is written before its tag: one per nesting depth,
// kept by the thread between calls so a large save does not grow a new buffer every time.
struct FValueBuffer
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer{Bytes};
};

struct FSaveContext
{
	FSaveContext(FArchive& InAr, FTypeCache& InTypes)
		: Ar(InAr)
		, Types(InTypes)
		, Buffers(MoveTemp(GetThreadBuffers()))
		, Handler(FObjectReferenceHandler::Find(InAr))
	{
	}

	~FSaveContext()
	{
		// A buffer grown past what saves usually need is given back rather than kept.
		constexpr int32 MaxKeptBytes = 16 * 1024 * 1024;
		for (std::unique_ptr<FValueBuffer>& Buffer : Buffers)
		{
			if (Buffer->Bytes.Max() > MaxKeptBytes)
			{
				Buffer = std::make_unique<FValueBuffer>();
			}
		}
		GetThreadBuffers() = MoveTemp(Buffers);
	}

	FSaveContext(const FSaveContext&) = delete;
	FSaveContext& operator=(const FSaveContext&) = delete;

	static TArray<std::unique_ptr<FValueBuffer>>& GetThreadBuffers()
	{
		static thread_local TArray<std::unique_ptr<FValueBuffer>> ThreadBuffers;
		return ThreadBuffers;
	}

	// An empty buffer for a value at the current depth, saving as Ar does.
	FValueBuffer& BeginBuffer()
	{
		while (Buffers.Num() <= Depth)
		{
			Buffers.Add(std::make_unique<FValueBuffer>());
		}
		FValueBuffer& Buffer = *Buffers[Depth];
		Buffer.Bytes.Reset();
		Buffer.Writer.ClearError();
		Buffer.Writer.Seek(0);
		Buffer.Writer.SetIsSaveGame(Ar.IsSaveGame());
		Buffer.Writer.SetIsPersistent(Ar.IsPersistent());
		++Depth;
		return Buffer;
	}

	void EndBuffer() { --Depth; }

	FArchive& Ar;
	FTypeCache& Types;
	TArray<std::unique_ptr<FValueBuffer>> Buffers;
	// The archive's own encoding of object and interface references, when it has one.
	FObjectReferenceHandler* Handler = nullptr;
	int32 Depth = 0;
};

void SaveList(FSaveContext& Context, FArchive& Out, FStructInfo& Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults);
void SaveValue(FSaveContext& Context, FArchive& Out, FPropertyInfo& Info, const void* Value, const void* Default, bool bInLayout);

// A varint; the one-byte ones (nearly every length and count) inline.
FORCEINLINE void SaveCount(FArchive& Out, uint64 Value)
{
	if (Value < 0x80)
	{
		uint8 Byte = uint8(Value);
		Out.SerializeInline(&Byte, 1);
		return;
	}
	WriteVarUInt(Out, Value);
}

// A compact string: its byte count, then the bytes.
FORCEINLINE void SaveStringBytes(FArchive& Out, std::string_view Bytes)
{
	SaveCount(Out, uint64(Bytes.size()));
	if (!Bytes.empty())
	{
		Out.SerializeInline(const_cast<char*>(Bytes.data()), int64(Bytes.size()));
	}
}

FORCEINLINE void SaveString(FArchive& Out, const FString& Text)
{
	SaveStringBytes(Out, Text.View());
}

// A name as its text ("Base_N" with the external number), written from the name table's own copy
// of the base, whose length the table already knows.
void SaveName(FArchive& Out, FName Name)
{
	const std::string_view Base = Name.GetPlainNameView();
	if (Name.GetNumber() == NAME_NO_NUMBER_INTERNAL)
	{
		SaveStringBytes(Out, Base);
		return;
	}
	char Suffix[24];
	Suffix[0] = '_';
	const std::to_chars_result Written = std::to_chars(Suffix + 1, Suffix + sizeof(Suffix), int64(NAME_INTERNAL_TO_EXTERNAL(int64(Name.GetNumber()))));
	const size_t SuffixBytes = size_t(Written.ptr - Suffix);
	SaveCount(Out, uint64(Base.size() + SuffixBytes));
	if (!Base.empty())
	{
		Out.SerializeInline(const_cast<char*>(Base.data()), int64(Base.size()));
	}
	Out.SerializeInline(Suffix, int64(SuffixBytes));
}

// Null references go as the empty string.
void SaveObjectPath(FArchive& Out, const UObject* Object)
{
	if (!IsValid(Object))
	{
		SaveCount(Out, 0);
		return;
	}
	SaveString(Out, Object->GetPathName());
}

FORCEINLINE void SaveNumber(FArchive& Out, const void* Value, int32 Size)
{
	void* Bytes = const_cast<void*>(Value);
	switch (Size)
	{
	case 1:
		Out.SerializeInline(Bytes, 1);
		break;
	case 2:
		Out.SerializeInline(Bytes, 2);
		break;
	case 4:
		Out.SerializeInline(Bytes, 4);
		break;
	default:
		Out.SerializeInline(Bytes, 8);
		break;
	}
}

// Flags, storage kind, then the text's strings: as the archive keeps a text, with compact strings.
void SaveText(FArchive& Out, const FText& Text)
{
	uint32 Flags = FTextInspector::GetFlags(Text);
	const TOptional<FString> Namespace = FTextInspector::GetNamespace(Text);
	const TOptional<FString> Key = FTextInspector::GetKey(Text);
	int8 Storage = Namespace.IsSet() && Key.IsSet() ? 0 : -1;
	Out << Flags;
	Out << Storage;
	if (Storage == 0)
	{
		SaveString(Out, Namespace.GetValue());
		SaveString(Out, Key.GetValue());
		SaveString(Out, FTextInspector::GetSourceString(Text));
	}
	else
	{
		SaveString(Out, Text.ToString());
	}
}

// A run of memory bytes; the common sizes as fixed-size copies.
FORCEINLINE void SaveBytes(FArchive& Out, const uint8* Bytes, int32 Size)
{
	void* Data = const_cast<uint8*>(Bytes);
	switch (Size)
	{
	case 4:
		Out.SerializeInline(Data, 4);
		break;
	case 8:
		Out.SerializeInline(Data, 8);
		break;
	case 16:
		Out.SerializeInline(Data, 16);
		break;
	case 24:
		Out.SerializeInline(Data, 24);
		break;
	default:
		Out.SerializeInline(Data, Size);
		break;
	}
}

// The fields of a struct in its layout's order, without tags.
void SaveFieldSteps(FSaveContext& Context, FArchive& Out, const TArray<FFieldStep>& Steps, const void* Data)
{
	const uint8* Base = static_cast<const uint8*>(Data);
	for (const FFieldStep& Step : Steps)
	{
		const uint8* Value = Base + Step.Offset;
		switch (Step.Kind)
		{
		case EFieldStepKind::Bytes:
			SaveBytes(Out, Value, Step.Size);
			break;
		case EFieldStepKind::Name:
			SaveName(Out, *reinterpret_cast<const FName*>(Value));
			break;
		case EFieldStepKind::Str:
			SaveString(Out, *reinterpret_cast<const FString*>(Value));
			break;
		case EFieldStepKind::Value:
			SaveValue(Context, Out, *Step.Info, Value, nullptr, true);
			break;
		}
	}
}

void SaveFields(FSaveContext& Context, FArchive& Out, FPropertyInfo& Info, const void* Data)
{
	SaveFieldSteps(Context, Out, Context.Types.GetFieldSteps(Context.Types.GetFields(Info)), Data);
}

// Writes one value; Default (when not null) is the value it is a delta against. In a layout,
// structs go as their fields; elsewhere as nested lists.
void SaveValue(FSaveContext& Context, FArchive& Out, FPropertyInfo& Info, const void* Value, const void* Default, bool bInLayout)
{
	const FProperty* Property = Info.Property;
	switch (Info.Kind)
	{
	case EValueKind::Bool:
	{
		uint8 bValue = static_cast<const FBoolProperty*>(Property)->GetPropertyValue(Value) ? 1 : 0;
		Out.SerializeInline(&bValue, 1);
		break;
	}
	case EValueKind::Numeric:
		SaveNumber(Out, Value, Info.FixedSize);
		break;
	case EValueKind::ByteEnum:
		SaveName(Out, static_cast<const FByteProperty*>(Property)->Enum->GetNameByValue(*static_cast<const uint8*>(Value)));
		break;
	case EValueKind::Enum:
	{
		const FEnumProperty* EnumProperty = static_cast<const FEnumProperty*>(Property);
		SaveName(Out, EnumProperty->GetEnum()->GetNameByValue(EnumProperty->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value)));
		break;
	}
	case EValueKind::Name:
		SaveName(Out, *static_cast<const FName*>(Value));
		break;
	case EValueKind::Str:
		SaveString(Out, *static_cast<const FString*>(Value));
		break;
	case EValueKind::Text:
		SaveText(Out, *static_cast<const FText*>(Value));
		break;
	case EValueKind::NativeStruct:
		Info.NativeSerializer(Out, const_cast<void*>(Value));
		break;
	case EValueKind::SoftPathStruct:
		SaveString(Out, static_cast<const FSoftObjectPath*>(Value)->ToString());
		break;
	case EValueKind::TaggedStruct:
		if (bInLayout && Info.bStructAsFields)
		{
			SaveFields(Context, Out, Info, Value);
		}
		else
		{
			SaveList(Context, Out, Context.Types.GetFields(Info), Value, Default ? StructOf(Info) : nullptr, Default);
		}
		break;
	case EValueKind::Object:
		if (Context.Handler)
		{
			UObject* Object = static_cast<const FObjectPropertyBase*>(Property)->GetObjectPropertyValue(Value);
			Context.Handler->SaveReference(Out, IsValid(Object) ? Object : nullptr);
			break;
		}
		[[fallthrough]];
	case EValueKind::Class:
	case EValueKind::Weak:
		SaveObjectPath(Out, static_cast<const FObjectPropertyBase*>(Property)->GetObjectPropertyValue(Value));
		break;
	case EValueKind::Interface:
		if (Context.Handler)
		{
			UObject* Object = static_cast<const FInterfaceProperty*>(Property)->GetObjectValue(Value);
			Context.Handler->SaveReference(Out, IsValid(Object) ? Object : nullptr);
			break;
		}
		SaveObjectPath(Out, static_cast<const FInterfaceProperty*>(Property)->GetObjectValue(Value));
		break;
	case EValueKind::Soft:
		SaveString(Out, static_cast<const FSoftObjectPtr*>(Value)->ToString());
		break;
	case EValueKind::Array:
	{
		FScriptArrayHelper Helper(static_cast<const FArrayProperty*>(Property), Value);
		const int32 Count = Helper.Num();
		SaveCount(Out, uint64(Count));
		if (Count == 0)
		{
			break;
		}
		FPropertyInfo& Inner = *Info.Inner;
		const uint8* Elements = Helper.GetRawPtr(0);
		const int32 Stride = Inner.Property->GetElementSize();
		if (Inner.Kind == EValueKind::Numeric)
		{
			Out.Serialize(const_cast<uint8*>(Elements), int64(Count) * Stride);
			break;
		}
		if (Inner.Kind == EValueKind::TaggedStruct && Inner.bStructAsFields)
		{
			// Elements as their fields: the steps are worked out once for all of them.
			const TArray<FFieldStep>& Steps = Context.Types.GetFieldSteps(Context.Types.GetFields(Inner));
			for (int32 Index = 0; Index < Count && !Out.IsError(); ++Index)
			{
				SaveFieldSteps(Context, Out, Steps, Elements + int64(Index) * Stride);
			}
			break;
		}
		for (int32 Index = 0; Index < Count && !Out.IsError(); ++Index)
		{
			SaveValue(Context, Out, Inner, Elements + int64(Index) * Stride, nullptr, true);
		}
		break;
	}
	case EValueKind::Set:
	{
		FScriptSetHelper Helper(static_cast<const FSetProperty*>(Property), Value);
		SaveCount(Out, uint64(Helper.Num()));
		Helper.ForEachElement([&](uint8* ElementValue)
		{
			SaveValue(Context, Out, *Info.Inner, ElementValue, nullptr, true);
			return !Out.IsError();
		});
		break;
	}
	case EValueKind::Map:
	{
		FScriptMapHelper Helper(static_cast<const FMapProperty*>(Property), Value);
		SaveCount(Out, uint64(Helper.Num()));
		Helper.ForEachPair([&](uint8* KeyValue, uint8* PairValue)
		{
			SaveValue(Context, Out, *Info.Inner, KeyValue, nullptr, true);
			SaveValue(Context, Out, *Info.MapValue, PairValue, nullptr, true);
			return !Out.IsError();
		});
		break;
	}
	case EValueKind::Unsupported:
		break;
	}
}

void SaveTagHeader(FArchive& Out, const FPropertyInfo& Info, int32 ArrayIndex, int64 Size)
{
	Out.SerializeInline(const_cast<uint8*>(Info.NameBytes.GetData()), Info.NameBytes.Num());
	SaveCount(Out, uint64(ArrayIndex));
	SaveCount(Out, uint64(Size));
}

// One tag and its value. The size comes first, so a value whose size is not known ahead is written
// into a buffer of its depth and copied after its tag.
void SaveTaggedValue(FSaveContext& Context, FArchive& Out, FPropertyInfo& Info, int32 ArrayIndex, const void* Value, const void* Default)
{
	const TArray<uint8>& Descriptor = Context.Types.GetTagDescriptor(Info);
	if (Info.FixedSize > 0)
	{
		SaveTagHeader(Out, Info, ArrayIndex, int64(Descriptor.Num()) + Info.FixedSize);
		Out.SerializeInline(const_cast<uint8*>(Descriptor.GetData()), Descriptor.Num());
		SaveValue(Context, Out, Info, Value, Default, false);
		return;
	}
	FValueBuffer& Buffer = Context.BeginBuffer();
	{
		// A handler writing an object into the buffer may serialise that object's properties there.
		std::optional<FObjectReferenceHandler::FScope> Bound;
		if (Context.Handler)
		{
			Bound.emplace(Buffer.Writer, Context.Handler);
		}
		SaveValue(Context, Buffer.Writer, Info, Value, Default, false);
	}
	Context.EndBuffer();
	if (Buffer.Writer.IsError())
	{
		Out.SetError();
		return;
	}
	const int64 Size = int64(Descriptor.Num()) + Buffer.Bytes.Num();
	if (Size > std::numeric_limits<int32>::max())
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: value of %s takes %lld bytes, more than a tag can hold"), *Out.GetArchiveName(),
			*Info.Property->GetName(), static_cast<long long>(Size));
		Out.SetError();
		return;
	}
	SaveTagHeader(Out, Info, ArrayIndex, Size);
	Out.SerializeInline(const_cast<uint8*>(Descriptor.GetData()), Descriptor.Num());
	Out.Serialize(Buffer.Bytes.GetData(), Buffer.Bytes.Num());
}

// Whether a value would be saved the same as its default, so a delta save can leave it out. Structs
// are compared field by field here, and the core value types by their bytes: some of them (the
// transform) have neither reflected fields nor operator== for the property's own compare to use.
bool IsSameAsDefault(FTypeCache& Types, FPropertyInfo& Info, const void* Value, const void* Default)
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
		for (FPropertyInfo* Field : Types.GetFields(Info).Properties)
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

void SaveList(FSaveContext& Context, FArchive& Out, FStructInfo& Struct, const void* Data, const UStruct* DefaultsStruct, const void* Defaults)
{
	for (FPropertyInfo* Info : Struct.Properties)
	{
		const FProperty* Property = Info->Property;
		const bool bDelta = Defaults && Property->IsInContainer(DefaultsStruct);
		for (int32 Index = 0; Index < Property->ArrayDim && !Out.IsError(); ++Index)
		{
			const void* Value = Property->ContainerPtrToValuePtr<void>(Data, Index);
			const void* Default = bDelta ? Property->ContainerPtrToValuePtr<void>(Defaults, Index) : nullptr;
			if (Default && IsSameAsDefault(Context.Types, *Info, Value, Default))
			{
				continue;
			}
			SaveTaggedValue(Context, Out, *Info, Index, Value, Default);
		}
	}
	Out.SerializeInline(const_cast<uint8*>(EndOfListBytes), sizeof(EndOfListBytes));
}

// ---- Loading ----

// A descriptor as the stream has it.
struct FWireType
{
	EPropertyWireType Type = EPropertyWireType(0);
	// The struct or enum named.
	FString SubTypeName;
	// Bytes of every value, for numbers, bools and core value types; 0 when values vary.
	int64 FixedSize = 0;
	// Fewest bytes a value takes.
	int64 MinSize = 1;
	// The element, the key and value, or a layout's fields.
	TArray<FWireType> Children;
	TArray<FString> FieldNames;
	TArray<int32> FieldCounts;
};

// How a value of the stream goes into a property here; a null Local steps over it.
struct FBinding
{
	const FPropertyInfo* Local = nullptr;
	const FWireType* Wire = nullptr;
	TArray<FBinding> Children;
};

struct FLoadContext
{
	FLoadContext(FArchive& InAr, FTypeCache& InTypes, int64 InStreamEnd, bool bInLoadIfFindFails)
		: Ar(InAr)
		, Types(InTypes)
		, StreamEnd(InStreamEnd)
		, bLoadIfFindFails(bInLoadIfFindFails)
		, Handler(FObjectReferenceHandler::Find(InAr))
	{
	}

	FArchive& Ar;
	FTypeCache& Types;
	// Where the data ends: nothing may claim bytes beyond it.
	int64 StreamEnd;
	bool bLoadIfFindFails;
	FObjectReferenceHandler* Handler;
	// Stepping over data to check it: nested lists are entered rather than skipped by their sizes.
	bool bWalk = false;
	int32 Depth = 0;
	// Room for a string read from an archive that cannot hand its bytes out in place.
	std::string StringBytes;
};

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

	// False (error set) when the stream nests deeper than any real type.
	bool IsWithinLimit()
	{
		if (Context.Depth <= MaxNestingDepth)
		{
			return true;
		}
		UE_LOG(LogSerialization, Warning, TEXT("%s: tagged properties nest more than %d deep"), *Context.Ar.GetArchiveName(), MaxNestingDepth);
		Context.Ar.SetError();
		return false;
	}

	FLoadContext& Context;
};

ELoadResult LoadList(FLoadContext& Context, const UStruct* Struct, void* Data, int64 Limit);

// Failed when the archive failed, else Corrupt: for the paths that give up on a value.
ELoadResult FailedOrCorrupt(const FLoadContext& Context)
{
	return Context.Ar.IsError() ? ELoadResult::Failed : ELoadResult::Corrupt;
}

// A count read from the stream: one that cannot fit in the rest of the data (or in memory) fails the
// archive; one that fits the data but not its value's tag makes the value corrupt.
ELoadResult ReadCount(FLoadContext& Context, int64 MinBytes, int64 MemoryBytesPerElement, int64 Limit, const TCHAR* What, int32& OutCount)
{
	FArchive& Ar = Context.Ar;
	OutCount = 0;
	uint64 Count = 0;
	if (!ReadVarUInt(Ar, Count))
	{
		return ELoadResult::Failed;
	}
	const int64 Pos = Ar.InlineTell();
	const int64 StreamLeft = std::max<int64>(Context.StreamEnd - Pos, 0);
	const int64 MemoryBytes = std::max<int64>(MemoryBytesPerElement, 1);
	const bool bTooMany = Count > uint64(std::numeric_limits<int32>::max()) ||
		(Ar.ArMaxSerializeSize > 0 && int64(Count) > Ar.ArMaxSerializeSize / MemoryBytes) ||
		(MinBytes > 0 && int64(Count) > StreamLeft / MinBytes);
	if (bTooMany)
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: %s count %llu cannot fit in the %lld bytes left"), *Ar.GetArchiveName(), What,
			static_cast<unsigned long long>(Count), static_cast<long long>(StreamLeft));
		Ar.SetError();
		return ELoadResult::Failed;
	}
	if (MinBytes > 0 && int64(Count) > std::max<int64>(Limit - Pos, 0) / MinBytes)
	{
		return ELoadResult::Corrupt;
	}
	OutCount = int32(Count);
	return ELoadResult::Ok;
}

// Steps over Num bytes that must end by Limit.
ELoadResult SkipBytes(FLoadContext& Context, int64 Num, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	const int64 Pos = Ar.InlineTell();
	if (Num < 0 || Num > Limit - Pos)
	{
		return ELoadResult::Corrupt;
	}
	if (!Ar.ReadInPlace(Num))
	{
		Ar.Seek(Pos + Num);
	}
	return Ar.IsError() ? ELoadResult::Failed : ELoadResult::Ok;
}

// A compact string's bytes, where they lie when the archive can hand them out, else copied aside.
// A length past the data fails the archive; one past Limit only makes the value corrupt.
ELoadResult ReadStringBytes(FLoadContext& Context, int64 Limit, std::string_view& OutBytes)
{
	FArchive& Ar = Context.Ar;
	OutBytes = std::string_view();
	uint64 NumBytes = 0;
	if (!ReadVarUInt(Ar, NumBytes))
	{
		return ELoadResult::Failed;
	}
	if (NumBytes == 0)
	{
		return ELoadResult::Ok;
	}
	const int64 Pos = Ar.InlineTell();
	if (NumBytes > uint64(std::max<int64>(Context.StreamEnd - Pos, 0)) || NumBytes > uint64(std::numeric_limits<int32>::max()))
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: string of %llu bytes at offset %lld runs past the end of the data"), *Ar.GetArchiveName(),
			static_cast<unsigned long long>(NumBytes), static_cast<long long>(Pos));
		Ar.SetError();
		return ELoadResult::Failed;
	}
	if (int64(NumBytes) > Limit - Pos)
	{
		return ELoadResult::Corrupt;
	}
	if (const uint8* InPlace = Ar.ReadInPlace(int64(NumBytes)))
	{
		OutBytes = std::string_view(reinterpret_cast<const char*>(InPlace), size_t(NumBytes));
		return ELoadResult::Ok;
	}
	Context.StringBytes.resize(size_t(NumBytes));
	Ar.Serialize(Context.StringBytes.data(), int64(NumBytes));
	if (Ar.IsError())
	{
		return ELoadResult::Failed;
	}
	OutBytes = Context.StringBytes;
	return ELoadResult::Ok;
}

ELoadResult ReadString(FLoadContext& Context, int64 Limit, FString& OutValue)
{
	std::string_view Bytes;
	const ELoadResult Result = ReadStringBytes(Context, Limit, Bytes);
	OutValue = Result == ELoadResult::Ok ? FString(Bytes) : FString();
	return Result;
}

// Reads a descriptor that must end by Limit. Corrupt for one that is not a descriptor (an unknown
// type, a field count that cannot fit): the tag holding it is stepped over.
ELoadResult ReadDescriptor(FLoadContext& Context, FWireType& Out, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	FNestingScope Nesting(Context);
	if (!Nesting.IsWithinLimit())
	{
		return ELoadResult::Failed;
	}
	if (Ar.InlineTell() >= Limit)
	{
		return ELoadResult::Corrupt;
	}
	uint8 Type = 0;
	Ar.SerializeInline(&Type, 1);
	if (Ar.IsError())
	{
		return ELoadResult::Failed;
	}
	Out.Type = EPropertyWireType(Type);
	Out.MinSize = 1;
	ELoadResult Result = ELoadResult::Ok;
	switch (Out.Type)
	{
	case EPropertyWireType::Bool:
	case EPropertyWireType::Int8:
	case EPropertyWireType::Int16:
	case EPropertyWireType::Int32:
	case EPropertyWireType::Int64:
	case EPropertyWireType::UInt8:
	case EPropertyWireType::UInt16:
	case EPropertyWireType::UInt32:
	case EPropertyWireType::UInt64:
	case EPropertyWireType::Float:
	case EPropertyWireType::Double:
		Out.FixedSize = WireSizeOfNumber(Out.Type);
		Out.MinSize = Out.FixedSize;
		break;
	case EPropertyWireType::Name:
	case EPropertyWireType::Str:
	case EPropertyWireType::Object:
	case EPropertyWireType::Class:
	case EPropertyWireType::Interface:
	case EPropertyWireType::Weak:
	case EPropertyWireType::Soft:
		break;
	case EPropertyWireType::Text:
		// Flags, storage kind and at least one string.
		Out.MinSize = 6;
		break;
	case EPropertyWireType::ByteEnum:
	case EPropertyWireType::Enum:
	case EPropertyWireType::SoftPathStruct:
		Result = ReadString(Context, Limit, Out.SubTypeName);
		break;
	case EPropertyWireType::Struct:
		Result = ReadString(Context, Limit, Out.SubTypeName);
		Out.MinSize = sizeof(EndOfListBytes);
		break;
	case EPropertyWireType::NativeStruct:
	{
		Result = ReadString(Context, Limit, Out.SubTypeName);
		uint64 Size = 0;
		if (Result == ELoadResult::Ok && !ReadVarUInt(Ar, Size))
		{
			return ELoadResult::Failed;
		}
		if (Result == ELoadResult::Ok && (Size == 0 || Size > uint64(std::numeric_limits<int32>::max())))
		{
			return ELoadResult::Corrupt;
		}
		Out.FixedSize = int64(Size);
		Out.MinSize = Out.FixedSize;
		break;
	}
	case EPropertyWireType::StructLayout:
	{
		Result = ReadString(Context, Limit, Out.SubTypeName);
		int32 NumFields = 0;
		if (Result == ELoadResult::Ok)
		{
			// Each field takes at least a name, a count and a type.
			Result = ReadCount(Context, 3, sizeof(FWireType), Limit, TEXT("layout field"), NumFields);
		}
		Out.MinSize = 0;
		for (int32 Index = 0; Index < NumFields && Result == ELoadResult::Ok; ++Index)
		{
			FString& FieldName = Out.FieldNames.AddDefaulted_GetRef();
			Result = ReadString(Context, Limit, FieldName);
			uint64 Count = 0;
			if (Result == ELoadResult::Ok && !ReadVarUInt(Ar, Count))
			{
				return ELoadResult::Failed;
			}
			if (Result == ELoadResult::Ok && (Count == 0 || Count > uint64(MaxNestingDepth) * 1024))
			{
				Result = ELoadResult::Corrupt;
			}
			Out.FieldCounts.Add(int32(Count));
			if (Result == ELoadResult::Ok)
			{
				Result = ReadDescriptor(Context, Out.Children.AddDefaulted_GetRef(), Limit);
			}
			if (Result == ELoadResult::Ok)
			{
				Out.MinSize = std::min<int64>(Out.MinSize + Out.Children.Last().MinSize * int64(Count), std::numeric_limits<int32>::max());
			}
		}
		break;
	}
	case EPropertyWireType::Array:
	case EPropertyWireType::Set:
		Result = ReadDescriptor(Context, Out.Children.AddDefaulted_GetRef(), Limit);
		break;
	case EPropertyWireType::Map:
		Result = ReadDescriptor(Context, Out.Children.AddDefaulted_GetRef(), Limit);
		if (Result == ELoadResult::Ok)
		{
			Result = ReadDescriptor(Context, Out.Children.AddDefaulted_GetRef(), Limit);
		}
		break;
	default:
		return ELoadResult::Corrupt;
	}
	if (Result == ELoadResult::Ok && Ar.InlineTell() > Limit)
	{
		return ELoadResult::Corrupt;
	}
	return Result;
}

// Whether a value the stream describes as Wire can load into Local: the same type, struct, enum and
// element types. A struct whose fields the stream lists binds field by field, by name; fields that
// are gone or changed type are stepped over and new ones keep their values.
bool Bind(FLoadContext& Context, const FPropertyInfo& Local, const FWireType& Wire, FBinding& Out)
{
	Out.Local = &Local;
	Out.Wire = &Wire;
	const EPropertyWireType LocalType = WireTypeOf(Local);
	const bool bSameType = Wire.Type == LocalType || (LocalType == EPropertyWireType::Struct && Wire.Type == EPropertyWireType::StructLayout);
	if (!bSameType)
	{
		return false;
	}
	switch (Local.Kind)
	{
	case EValueKind::ByteEnum:
	case EValueKind::Enum:
	case EValueKind::SoftPathStruct:
		return SubTypeNameOf(Local) == FName(Wire.SubTypeName, FNAME_Find);
	case EValueKind::NativeStruct:
		return SubTypeNameOf(Local) == FName(Wire.SubTypeName, FNAME_Find) && Wire.FixedSize == Local.FixedSize;
	case EValueKind::TaggedStruct:
	{
		if (StructOf(Local)->GetFName() != FName(Wire.SubTypeName, FNAME_Find))
		{
			return false;
		}
		if (Wire.Type == EPropertyWireType::StructLayout)
		{
			const FStructInfo& Struct = Context.Types.GetStruct(StructOf(Local));
			for (int32 Index = 0; Index < Wire.Children.Num(); ++Index)
			{
				FBinding& Field = Out.Children.AddDefaulted_GetRef();
				const FName FieldName(Wire.FieldNames[Index], FNAME_Find);
				const int32 Found = FieldName.IsNone() ? INDEX_NONE : Struct.IndexOfName(FieldName);
				if (Found == INDEX_NONE || !Bind(Context, *Struct.Properties[Found], Wire.Children[Index], Field))
				{
					Field = FBinding();
					Field.Wire = &Wire.Children[Index];
				}
			}
		}
		return true;
	}
	case EValueKind::Array:
	case EValueKind::Set:
		return Bind(Context, *Local.Inner, Wire.Children[0], Out.Children.AddDefaulted_GetRef());
	case EValueKind::Map:
		return Bind(Context, *Local.Inner, Wire.Children[0], Out.Children.AddDefaulted_GetRef()) &&
			Bind(Context, *Local.MapValue, Wire.Children[1], Out.Children.AddDefaulted_GetRef());
	default:
		return true;
	}
}

ELoadResult SkipValue(FLoadContext& Context, const FWireType& Wire, int64 Limit);

// Steps over a nested list's tags up to and including its end.
ELoadResult SkipList(FLoadContext& Context, int64 Limit)
{
	FArchive& Ar = Context.Ar;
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
			return Ar.InlineTell() <= Limit ? ELoadResult::Ok : ELoadResult::Corrupt;
		}
		if (!Context.bWalk)
		{
			if (const ELoadResult Result = SkipBytes(Context, Tag.Size, Limit); Result != ELoadResult::Ok)
			{
				return Result;
			}
			continue;
		}
		// Checking: the value must be what its descriptor says and fill its tag exactly.
		const int64 ValueStart = Ar.InlineTell();
		if (Tag.Size < 0 || Tag.Size > Limit - ValueStart)
		{
			return ELoadResult::Corrupt;
		}
		const int64 ValueEnd = ValueStart + Tag.Size;
		FWireType Wire;
		if (const ELoadResult Result = ReadDescriptor(Context, Wire, ValueEnd); Result != ELoadResult::Ok)
		{
			return Result;
		}
		if (const ELoadResult Result = SkipValue(Context, Wire, ValueEnd); Result != ELoadResult::Ok)
		{
			return Result;
		}
		if (Ar.InlineTell() != ValueEnd)
		{
			return ELoadResult::Corrupt;
		}
	}
}

// A reference in the archive's own encoding, stepped over by its handler.
ELoadResult SkipHandledReference(FLoadContext& Context, int64 Limit)
{
	if (Context.Handler->SkipReference(Context.Ar, Limit) && Context.Ar.InlineTell() <= Limit)
	{
		return ELoadResult::Ok;
	}
	return FailedOrCorrupt(Context);
}

ELoadResult SkipValue(FLoadContext& Context, const FWireType& Wire, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	FNestingScope Nesting(Context);
	if (!Nesting.IsWithinLimit())
	{
		return ELoadResult::Failed;
	}
	if (Wire.FixedSize > 0)
	{
		return SkipBytes(Context, Wire.FixedSize, Limit);
	}
	std::string_view Ignored;
	switch (Wire.Type)
	{
	case EPropertyWireType::Text:
	{
		uint32 Flags = 0;
		int8 Storage = 0;
		if (const ELoadResult Result = SkipBytes(Context, sizeof(Flags), Limit); Result != ELoadResult::Ok)
		{
			return Result;
		}
		Ar << Storage;
		if (Ar.IsError())
		{
			return ELoadResult::Failed;
		}
		for (int32 Index = 0; Index < (Storage == 0 ? 3 : 1); ++Index)
		{
			if (const ELoadResult Result = ReadStringBytes(Context, Limit, Ignored); Result != ELoadResult::Ok)
			{
				return Result;
			}
		}
		return ELoadResult::Ok;
	}
	case EPropertyWireType::Struct:
		return SkipList(Context, Limit);
	case EPropertyWireType::Object:
	case EPropertyWireType::Interface:
		if (Context.Handler)
		{
			return SkipHandledReference(Context, Limit);
		}
		return ReadStringBytes(Context, Limit, Ignored);
	case EPropertyWireType::StructLayout:
		for (int32 Index = 0; Index < Wire.Children.Num(); ++Index)
		{
			for (int32 Element = 0; Element < Wire.FieldCounts[Index]; ++Element)
			{
				if (const ELoadResult Result = SkipValue(Context, Wire.Children[Index], Limit); Result != ELoadResult::Ok)
				{
					return Result;
				}
			}
		}
		return ELoadResult::Ok;
	case EPropertyWireType::Array:
	case EPropertyWireType::Set:
	case EPropertyWireType::Map:
	{
		const bool bMap = Wire.Type == EPropertyWireType::Map;
		const int64 MinBytes = Wire.Children[0].MinSize + (bMap ? Wire.Children[1].MinSize : 0);
		int32 Count = 0;
		if (const ELoadResult Result = ReadCount(Context, MinBytes, 0, Limit, TEXT("container"), Count); Result != ELoadResult::Ok)
		{
			return Result;
		}
		if (!bMap && Wire.Children[0].FixedSize > 0)
		{
			return SkipBytes(Context, int64(Count) * Wire.Children[0].FixedSize, Limit);
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			for (const FWireType& Child : Wire.Children)
			{
				if (const ELoadResult Result = SkipValue(Context, Child, Limit); Result != ELoadResult::Ok)
				{
					return Result;
				}
			}
		}
		return ELoadResult::Ok;
	}
	default:
		// Names, strings, paths: one compact string.
		return ReadStringBytes(Context, Limit, Ignored);
	}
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
ELoadResult LoadEnumValue(FLoadContext& Context, const FProperty* Property, const UEnum* Enum, int64 Limit, int64& OutValue, bool& bOutKnown)
{
	FString EntryName;
	bOutKnown = false;
	if (const ELoadResult Result = ReadString(Context, Limit, EntryName); Result != ELoadResult::Ok)
	{
		return Result;
	}
	const int32 Index = EntryName.IsEmpty() ? INDEX_NONE : Enum->GetIndexByNameString(EntryName);
	if (Index == INDEX_NONE)
	{
		if (!EntryName.IsEmpty() && !EntryName.Equals(TEXT("None"), ESearchCase::IgnoreCase))
		{
			UE_LOG(LogSerialization, Warning, TEXT("%s: '%s' is not an entry of %s; %s keeps its value"), *Context.Ar.GetArchiveName(), *EntryName,
				*Enum->GetName(), *Property->GetName());
		}
		return ELoadResult::Ok;
	}
	OutValue = Enum->GetValueByIndex(Index);
	bOutKnown = true;
	return ELoadResult::Ok;
}

ELoadResult LoadValue(FLoadContext& Context, const FBinding& Binding, void* Value, int64 Limit);

// The fields of a struct in the stream's layout, into the struct here.
ELoadResult LoadFields(FLoadContext& Context, const FBinding& Binding, void* Data, int64 Limit)
{
	const FWireType& Wire = *Binding.Wire;
	for (int32 Index = 0; Index < Binding.Children.Num(); ++Index)
	{
		const FBinding& Field = Binding.Children[Index];
		const int32 LocalCount = Field.Local ? Field.Local->Property->ArrayDim : 0;
		for (int32 Element = 0; Element < Wire.FieldCounts[Index]; ++Element)
		{
			const ELoadResult Result = Element < LocalCount
				? LoadValue(Context, Field, Field.Local->Property->ContainerPtrToValuePtr<void>(Data, Element), Limit)
				: SkipValue(Context, *Field.Wire, Limit);
			if (Result != ELoadResult::Ok)
			{
				return Result;
			}
		}
	}
	return ELoadResult::Ok;
}

ELoadResult LoadArray(FLoadContext& Context, const FBinding& Binding, void* Value, int64 Limit)
{
	const FArrayProperty* ArrayProperty = static_cast<const FArrayProperty*>(Binding.Local->Property);
	const FBinding& Inner = Binding.Children[0];
	const int32 Stride = ArrayProperty->Inner->GetElementSize();
	int32 Count = 0;
	if (const ELoadResult Result = ReadCount(Context, Inner.Wire->MinSize, Stride, Limit, TEXT("array"), Count); Result != ELoadResult::Ok)
	{
		return Result;
	}
	FScriptArrayHelper Helper(ArrayProperty, Value);
	Helper.EmptyValues();
	Helper.Resize(Count);
	if (Count == 0)
	{
		return ELoadResult::Ok;
	}
	uint8* Elements = Helper.GetRawPtr(0);
	if (Inner.Local->Kind == EValueKind::Numeric)
	{
		// The count was checked against the bytes left, so the block is there.
		Context.Ar.Serialize(Elements, int64(Count) * Stride);
		return Context.Ar.IsError() ? ELoadResult::Failed : ELoadResult::Ok;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (const ELoadResult Result = LoadValue(Context, Inner, Elements + int64(Index) * Stride, Limit); Result != ELoadResult::Ok)
		{
			return Result;
		}
	}
	return ELoadResult::Ok;
}

ELoadResult LoadSet(FLoadContext& Context, const FBinding& Binding, void* Value, int64 Limit)
{
	const FSetProperty* SetProperty = static_cast<const FSetProperty*>(Binding.Local->Property);
	const FBinding& ElementBinding = Binding.Children[0];
	int32 Count = 0;
	if (const ELoadResult Result = ReadCount(Context, ElementBinding.Wire->MinSize, SetProperty->ElementProp->GetElementSize(), Limit, TEXT("set"), Count);
		Result != ELoadResult::Ok)
	{
		return Result;
	}
	FScriptSetHelper Helper(SetProperty, Value);
	Helper.EmptyElements();
	FScratchValue Element(SetProperty->ElementProp);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (const ELoadResult Result = LoadValue(Context, ElementBinding, Element.Get(), Limit); Result != ELoadResult::Ok)
		{
			return Result;
		}
		Helper.AddElement(Element.Get());
		Element.Reset();
	}
	return ELoadResult::Ok;
}

ELoadResult LoadMap(FLoadContext& Context, const FBinding& Binding, void* Value, int64 Limit)
{
	const FMapProperty* MapProperty = static_cast<const FMapProperty*>(Binding.Local->Property);
	const FBinding& KeyBinding = Binding.Children[0];
	const FBinding& ValueBinding = Binding.Children[1];
	const int64 PairBytes = KeyBinding.Wire->MinSize + ValueBinding.Wire->MinSize;
	const int64 PairMemory = int64(MapProperty->KeyProp->GetElementSize()) + MapProperty->ValueProp->GetElementSize();
	int32 Count = 0;
	if (const ELoadResult Result = ReadCount(Context, PairBytes, PairMemory, Limit, TEXT("map"), Count); Result != ELoadResult::Ok)
	{
		return Result;
	}
	FScriptMapHelper Helper(MapProperty, Value);
	Helper.EmptyValues();
	FScratchValue Key(MapProperty->KeyProp);
	FScratchValue PairValue(MapProperty->ValueProp);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		ELoadResult Result = LoadValue(Context, KeyBinding, Key.Get(), Limit);
		if (Result == ELoadResult::Ok)
		{
			Result = LoadValue(Context, ValueBinding, PairValue.Get(), Limit);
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

ELoadResult LoadObjectReference(FLoadContext& Context, const FProperty* Property, void* Value, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	FString Path;
	if (const ELoadResult Result = ReadString(Context, Limit, Path); Result != ELoadResult::Ok)
	{
		return Result;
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

// An object or interface reference in the archive's own encoding: the handler reads it, starting
// from the value the property holds; what it gives must still fit the property.
ELoadResult LoadHandledReference(FLoadContext& Context, const FProperty* Property, void* Value, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	const FInterfaceProperty* InterfaceProperty = CastField<FInterfaceProperty>(Property);
	const FObjectPropertyBase* ObjectProperty = InterfaceProperty ? nullptr : static_cast<const FObjectPropertyBase*>(Property);
	UObject* Object = InterfaceProperty ? InterfaceProperty->GetObjectValue(Value) : ObjectProperty->GetObjectPropertyValue(Value);
	if (!Context.Handler->LoadReference(Ar, Object, Limit) || Ar.InlineTell() > Limit)
	{
		return FailedOrCorrupt(Context);
	}
	if (InterfaceProperty)
	{
		if (!InterfaceProperty->SetObjectValue(Value, Object))
		{
			LogUnresolvedReference(Ar, Property, Object->GetPathName(), InterfaceProperty->GetInterfaceClass());
			InterfaceProperty->SetObjectValue(Value, nullptr);
		}
		return ELoadResult::Ok;
	}
	UClass* RequiredClass = ObjectProperty->GetPropertyClass() ? ObjectProperty->GetPropertyClass() : UObject::StaticClass();
	if (Object && !Object->IsA(RequiredClass))
	{
		LogUnresolvedReference(Ar, Property, Object->GetPathName(), RequiredClass);
		Object = nullptr;
	}
	ObjectProperty->SetObjectPropertyValue(Value, Object);
	return ELoadResult::Ok;
}

ELoadResult LoadText(FLoadContext& Context, void* Value, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	if (Ar.InlineTell() + 5 > Limit)
	{
		return FailedOrCorrupt(Context);
	}
	uint32 Flags = 0;
	int8 Storage = 0;
	Ar << Flags;
	Ar << Storage;
	if (Ar.IsError())
	{
		return ELoadResult::Failed;
	}
	if (Storage == 0)
	{
		FString Namespace;
		FString Key;
		FString Source;
		ELoadResult Result = ReadString(Context, Limit, Namespace);
		Result = Result == ELoadResult::Ok ? ReadString(Context, Limit, Key) : Result;
		Result = Result == ELoadResult::Ok ? ReadString(Context, Limit, Source) : Result;
		if (Result == ELoadResult::Ok)
		{
			*static_cast<FText*>(Value) = FText::AsLocalizable_Advanced(Namespace, Key, Source);
		}
		return Result;
	}
	if (Storage != -1)
	{
		return ELoadResult::Corrupt;
	}
	FString Display;
	const ELoadResult Result = ReadString(Context, Limit, Display);
	if (Result == ELoadResult::Ok)
	{
		*static_cast<FText*>(Value) = Display.IsEmpty() ? FText::GetEmpty()
			: (Flags & ETextFlag::CultureInvariant) != 0 ? FText::AsCultureInvariant(MoveTemp(Display))
			: FText::FromString(MoveTemp(Display));
	}
	return Result;
}

// Reads one value as Binding says into Value; it must end by Limit (where its tag's bytes end). A
// single value is stored only once it is read whole; containers and structs fill in place.
ELoadResult LoadValue(FLoadContext& Context, const FBinding& Binding, void* Value, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	const FPropertyInfo& Info = *Binding.Local;
	const FProperty* Property = Info.Property;
	if (Info.FixedSize > 0 && Info.FixedSize > Limit - Ar.InlineTell())
	{
		return ELoadResult::Corrupt;
	}
	switch (Info.Kind)
	{
	case EValueKind::Bool:
	{
		uint8 bValue = 0;
		Ar.SerializeInline(&bValue, 1);
		if (Ar.IsError())
		{
			return ELoadResult::Failed;
		}
		if (bValue > 1)
		{
			return ELoadResult::Corrupt;
		}
		static_cast<const FBoolProperty*>(Property)->SetPropertyValue(Value, bValue != 0);
		return ELoadResult::Ok;
	}
	case EValueKind::Numeric:
		switch (Info.FixedSize)
		{
		case 1:
			Ar.SerializeInline(Value, 1);
			break;
		case 2:
			Ar.SerializeInline(Value, 2);
			break;
		case 4:
			Ar.SerializeInline(Value, 4);
			break;
		default:
			Ar.SerializeInline(Value, 8);
			break;
		}
		return Ar.IsError() ? ELoadResult::Failed : ELoadResult::Ok;
	case EValueKind::ByteEnum:
	case EValueKind::Enum:
	{
		const bool bByte = Info.Kind == EValueKind::ByteEnum;
		const UEnum* Enum = bByte ? static_cast<const FByteProperty*>(Property)->Enum : static_cast<const FEnumProperty*>(Property)->GetEnum();
		int64 EnumValue = 0;
		bool bKnown = false;
		if (const ELoadResult Result = LoadEnumValue(Context, Property, Enum, Limit, EnumValue, bKnown); Result != ELoadResult::Ok)
		{
			return Result;
		}
		if (bKnown && bByte)
		{
			*static_cast<uint8*>(Value) = static_cast<uint8>(EnumValue);
		}
		else if (bKnown)
		{
			static_cast<const FEnumProperty*>(Property)->GetUnderlyingProperty()->SetIntPropertyValue(Value, EnumValue);
		}
		return ELoadResult::Ok;
	}
	case EValueKind::Name:
	{
		std::string_view Bytes;
		const ELoadResult Result = ReadStringBytes(Context, Limit, Bytes);
		if (Result == ELoadResult::Ok)
		{
			*static_cast<FName*>(Value) = Bytes.empty() ? FName() : FName(Bytes);
		}
		return Result;
	}
	case EValueKind::Str:
	{
		std::string_view Bytes;
		const ELoadResult Result = ReadStringBytes(Context, Limit, Bytes);
		if (Result == ELoadResult::Ok)
		{
			*static_cast<FString*>(Value) = FString(int32(Bytes.size()), Bytes.data());
		}
		return Result;
	}
	case EValueKind::Text:
		return LoadText(Context, Value, Limit);
	case EValueKind::NativeStruct:
		// Its bytes are there (checked above) and it reads exactly them.
		Info.NativeSerializer(Ar, Value);
		return Ar.IsError() ? ELoadResult::Failed : ELoadResult::Ok;
	case EValueKind::SoftPathStruct:
	{
		FString Path;
		const ELoadResult Result = ReadString(Context, Limit, Path);
		if (Result == ELoadResult::Ok)
		{
			static_cast<FSoftObjectPath*>(Value)->SetPath(Path);
		}
		return Result;
	}
	case EValueKind::TaggedStruct:
	{
		const UScriptStruct* Struct = StructOf(Info);
		const ELoadResult Result = Binding.Wire->Type == EPropertyWireType::StructLayout ? LoadFields(Context, Binding, Value, Limit)
			: LoadList(Context, Struct, Value, Limit);
		if (Result == ELoadResult::Ok && Struct->GetCppStructOps())
		{
			Struct->GetCppStructOps()->PostSerialize(Ar, Value);
		}
		return Result;
	}
	case EValueKind::Object:
	case EValueKind::Interface:
		if (Context.Handler)
		{
			return LoadHandledReference(Context, Property, Value, Limit);
		}
		return LoadObjectReference(Context, Property, Value, Limit);
	case EValueKind::Weak:
	case EValueKind::Class:
		return LoadObjectReference(Context, Property, Value, Limit);
	case EValueKind::Soft:
	{
		FString Path;
		const ELoadResult Result = ReadString(Context, Limit, Path);
		if (Result == ELoadResult::Ok)
		{
			*static_cast<FSoftObjectPtr*>(Value) = FSoftObjectPath(Path);
		}
		return Result;
	}
	case EValueKind::Array:
		return LoadArray(Context, Binding, Value, Limit);
	case EValueKind::Set:
		return LoadSet(Context, Binding, Value, Limit);
	case EValueKind::Map:
		return LoadMap(Context, Binding, Value, Limit);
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

// Reads tags into the properties of Data until "None". Limit is where the enclosing value ends
// (the data's end at the top): a tag reaching past it makes the enclosing value corrupt.
ELoadResult LoadList(FLoadContext& Context, const UStruct* Struct, void* Data, int64 Limit)
{
	FArchive& Ar = Context.Ar;
	FNestingScope Nesting(Context);
	if (!Nesting.IsWithinLimit())
	{
		return ELoadResult::Failed;
	}
	const FStructInfo& StructInfo = Context.Types.GetStruct(Struct);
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
			return Ar.InlineTell() <= Limit ? ELoadResult::Ok : ELoadResult::Corrupt;
		}
		const int64 ValueStart = Ar.InlineTell();
		if (ValueStart > Context.StreamEnd - Tag.Size)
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
		const auto StepOver = [&]() -> bool
		{
			Ar.Seek(ValueEnd);
			return !Ar.IsError();
		};

		// Older or newer data: a property that is gone, changed type, or is not loaded here.
		const int32 Found = Tag.Name.IsNone() ? INDEX_NONE : StructInfo.IndexOfName(Tag.Name);
		const FPropertyInfo* Info = Found != INDEX_NONE ? StructInfo.Properties[Found] : nullptr;
		if (!Info || Tag.ArrayIndex >= Info->Property->ArrayDim)
		{
			if (!StepOver())
			{
				return ELoadResult::Failed;
			}
			continue;
		}
		FWireType Wire;
		FBinding Binding;
		const ELoadResult DescriptorResult = ReadDescriptor(Context, Wire, ValueEnd);
		if (DescriptorResult == ELoadResult::Failed)
		{
			return ELoadResult::Failed;
		}
		if (DescriptorResult != ELoadResult::Ok || !Bind(Context, *Info, Wire, Binding))
		{
			UE_LOG(LogSerialization, Log, TEXT("%s: %s.%s was saved as another type; its value is skipped"), *Ar.GetArchiveName(), *Struct->GetName(),
				*Info->Property->GetName());
			if (!StepOver())
			{
				return ELoadResult::Failed;
			}
			continue;
		}

		const FProperty* Property = Info->Property;
		void* Value = Property->ContainerPtrToValuePtr<void>(Data, Tag.ArrayIndex);
		// A container is emptied before it fills, so keep what it held in case the value fails.
		std::unique_ptr<FScratchValue> Backup;
		if (IsContainer(Info->Kind) && !IsContainerEmpty(Property, Value))
		{
			Backup = std::make_unique<FScratchValue>(Property);
			Property->CopySingleValue(Backup->Get(), Value);
		}
		ELoadResult Result = ELoadResult::Ok;
		if (Info->FixedSize > 0)
		{
			// A value of known size that does not fill its tag exactly is not trusted.
			Result = ValueEnd - Ar.InlineTell() == Info->FixedSize ? LoadValue(Context, Binding, Value, ValueEnd) : ELoadResult::Corrupt;
		}
		else if (IsContainer(Info->Kind) || Info->Kind == EValueKind::TaggedStruct)
		{
			Result = LoadValue(Context, Binding, Value, ValueEnd);
		}
		else
		{
			// Any other single value is stored only once it is read whole and ends with its tag.
			FScratchValue Loaded(Property);
			if (Context.Handler && (Info->Kind == EValueKind::Object || Info->Kind == EValueKind::Interface))
			{
				// The handler may load into the object the property already holds.
				Property->CopySingleValue(Loaded.Get(), Value);
			}
			Result = LoadValue(Context, Binding, Loaded.Get(), ValueEnd);
			if (Result == ELoadResult::Ok && Ar.InlineTell() == ValueEnd)
			{
				Property->CopySingleValue(Value, Loaded.Get());
			}
		}
		const int64 ReadEnd = Ar.InlineTell();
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
		if (!StepOver())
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
		FSaveContext Context(Ar, Types);
		SaveList(Context, Ar, Types.GetStruct(Struct), Data, Defaults ? DefaultsStruct : nullptr, DefaultsStruct ? Defaults : nullptr);
	}
}

bool SkipTaggedProperties(FArchive& Ar, int64 End)
{
	using namespace TaggedPropertySerializerPrivate;
	if (!Ar.IsLoading() || Ar.IsError() || Ar.Tell() == INDEX_NONE)
	{
		return false;
	}
	FTypeCache Types(Ar.IsSaveGame());
	FLoadContext Context(Ar, Types, std::min<int64>(End, Ar.TotalSize() >= 0 ? Ar.TotalSize() : End), false);
	Context.bWalk = true;
	return SkipList(Context, Context.StreamEnd) == ELoadResult::Ok && !Ar.IsError();
}

void SerializeObjectTaggedProperties(FArchive& Ar, UObject* Object, const UObject* Defaults)
{
	if (!Object)
	{
		return;
	}
	SerializeTaggedProperties(Ar, Object->GetClass(), Object, Defaults ? Defaults->GetClass() : nullptr, Defaults);
}
