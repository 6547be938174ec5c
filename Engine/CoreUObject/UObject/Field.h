/*
 * Gives field types a run-time type test that needs no RTTI. DECLARE_FIELD joins a type's own bit
 * to those of its bases, and IMPLEMENT_FIELD defines the single static FFieldClass that carries
 * the resulting mask. IsA and the CastField functions look for the target's own bit in the mask of
 * the object's actual class, while ExactCastField compares descriptor addresses. FField refers to
 * its owners by plain pointer but deletes its metadata map itself.
 */
#pragma once

// FField: the light-weight (non-object) base of properties. A field knows its name, its owner
// (a struct or an outer property, for container inner properties) and its metadata.
// FFieldClass describes a field type; CastField<T> is one mask test.

#include "CoreTypes.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include <type_traits>

class UStruct;
class UClass;
class UObject;

// One bit per field type, so a new type needs a bit no other type uses. Bits 0 to 31 are taken;
// the 64-bit base leaves 32 to 63.
enum EFieldCastFlags : uint64
{
	CASTCLASS_None = 0,
	CASTCLASS_FField = 1ull << 0,
	CASTCLASS_FProperty = 1ull << 1,
	CASTCLASS_FNumericProperty = 1ull << 2,
	CASTCLASS_FByteProperty = 1ull << 3,
	CASTCLASS_FInt8Property = 1ull << 4,
	CASTCLASS_FInt16Property = 1ull << 5,
	CASTCLASS_FIntProperty = 1ull << 6,
	CASTCLASS_FInt64Property = 1ull << 7,
	CASTCLASS_FUInt16Property = 1ull << 8,
	CASTCLASS_FUInt32Property = 1ull << 9,
	CASTCLASS_FUInt64Property = 1ull << 10,
	CASTCLASS_FFloatProperty = 1ull << 11,
	CASTCLASS_FDoubleProperty = 1ull << 12,
	CASTCLASS_FBoolProperty = 1ull << 13,
	CASTCLASS_FEnumProperty = 1ull << 14,
	CASTCLASS_FNameProperty = 1ull << 15,
	CASTCLASS_FStrProperty = 1ull << 16,
	CASTCLASS_FTextProperty = 1ull << 17,
	CASTCLASS_FStructProperty = 1ull << 18,
	CASTCLASS_FObjectPropertyBase = 1ull << 19,
	CASTCLASS_FObjectProperty = 1ull << 20,
	CASTCLASS_FClassProperty = 1ull << 21,
	CASTCLASS_FWeakObjectProperty = 1ull << 22,
	CASTCLASS_FSoftObjectProperty = 1ull << 23,
	CASTCLASS_FSoftClassProperty = 1ull << 24,
	CASTCLASS_FInterfaceProperty = 1ull << 25,
	CASTCLASS_FArrayProperty = 1ull << 26,
	CASTCLASS_FMapProperty = 1ull << 27,
	CASTCLASS_FSetProperty = 1ull << 28,
	CASTCLASS_FDelegateProperty = 1ull << 29,
	CASTCLASS_FMulticastDelegateProperty = 1ull << 30,
	CASTCLASS_FMulticastInlineDelegateProperty = 1ull << 31,
};

// Id is the type's own bit, and CastFlags is that bit plus those of all its bases. Name is kept as
// a pointer, so it must outlive the descriptor; IMPLEMENT_FIELD passes a literal.
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InName, uint64 InId, uint64 InCastFlags, FFieldClass* InSuperClass)
		: Name(InName)
		, Id(InId)
		, CastFlags(InCastFlags)
		, SuperClass(InSuperClass)
	{
	}

	const TCHAR* GetNameChars() const { return Name; }
	FName GetFName() const { return FName(Name); }
	FString GetName() const { return FString(Name); }
	uint64 GetId() const { return Id; }
	uint64 GetCastFlags() const { return CastFlags; }
	FFieldClass* GetSuperClass() const { return SuperClass; }
	// A type counts as a child of itself. With mask 3 (bits 0 and 1), testing against Id 1 or Id 2
	// succeeds and against Id 4 fails. A null Other gives false.
	bool IsChildOf(const FFieldClass* Other) const { return Other && (CastFlags & Other->Id) != 0; }

private:
	const TCHAR* Name;
	uint64 Id;
	uint64 CastFlags;
	FFieldClass* SuperClass;
};

// Declares StaticClass() and the cast flags of a field type.
#define DECLARE_FIELD(TClass, TSuperClass, TCastFlag) \
public: \
	using Super = TSuperClass; \
	using ThisClass = TClass; \
	static constexpr uint64 StaticClassCastFlagsPrivate() { return uint64(TCastFlag) | Super::StaticClassCastFlagsPrivate(); } \
	static FFieldClass* StaticClass(); \
	FFieldClass* GetClass() const override { return StaticClass(); }

// Finds the Id by removing the base's bits from the full mask: for FProperty's bit 1 placed
// directly on FField, 3 & ~1 = 2. A type that reused a bit of its base would get Id 0 and match
// nothing. Super::StaticClass() runs in the initializer, so the base descriptor exists first.
#define IMPLEMENT_FIELD(TClass) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass Class(TEXT(#TClass), uint64(TClass::StaticClassCastFlagsPrivate() & ~Super::StaticClassCastFlagsPrivate()), TClass::StaticClassCastFlagsPrivate(), Super::StaticClass()); \
		return &Class; \
	}

// Copying is disabled because each field deletes its own MetaDataMap, and two copies would free
// the same map.
class COREUOBJECT_API FField
{
public:
	FField(UStruct* InOwnerStruct, FField* InOwnerField, FName InName);
	virtual ~FField();
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	static constexpr uint64 StaticClassCastFlagsPrivate() { return CASTCLASS_FField; }
	static FFieldClass* StaticClass();
	virtual FFieldClass* GetClass() const { return StaticClass(); }

	bool IsA(const FFieldClass* FieldType) const { return GetClass()->IsChildOf(FieldType); }
	template<typename T>
	bool IsA() const
	{
		// FField needs its own branch: it has no Super to compute an own bit from, and every field
		// is an FField anyway.
		if constexpr (std::is_same_v<T, FField>)
		{
			return true;
		}
		else
		{
			constexpr uint64 OwnFlag = T::StaticClassCastFlagsPrivate() & ~T::Super::StaticClassCastFlagsPrivate();
			return (GetClass()->GetCastFlags() & OwnFlag) != 0;
		}
	}

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	// The name as written in C++; the same as GetName here.
	FString GetAuthoredName() const { return GetName(); }
	// "Owner:Name" through the owner chain, e.g. "/Script/Game.Hero:Health".
	FString GetPathName() const;
	FString GetFullName() const;

	// The struct, class or function holding this field (through outer fields for inner properties).
	UStruct* GetOwnerStruct() const;
	UClass* GetOwnerClass() const;
	FField* GetOwnerField() const { return OwnerField; }

	// True also for a key stored with an empty value, which GetMetaData cannot tell from a missing
	// key.
	bool HasMetaData(const TCHAR* Key) const;
	bool HasMetaData(const FName& Key) const;
	// The value, or an empty string.
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	const FString* FindMetaData(const FName& Key) const;
	bool GetBoolMetaData(const TCHAR* Key) const;
	// Reads a leading decimal number: "12px" gives 12, and a missing key or text without a number
	// gives 0.
	int32 GetIntMetaData(const TCHAR* Key) const;
	float GetFloatMetaData(const TCHAR* Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* Value);
	void SetMetaData(const FName& Key, const FString& Value);
	void RemoveMetaData(const TCHAR* Key);
	// Null until the first SetMetaData. After RemoveMetaData has taken the last key the map stays,
	// empty.
	const TMap<FName, FString>* GetMetaDataMap() const { return MetaDataMap; }
	// The DisplayName metadata, else the name.
	FText GetDisplayNameText() const;
	FText GetToolTipText() const;

	// Link for chaining fields into a list. The destructor does not follow it, so deleting one
	// field leaves the next alive.
	FField* Next = nullptr;

protected:
	FName NamePrivate;
	// Neither owner pointer is deleted here. When both are set, GetOwnerStruct uses this one,
	// while GetPathName goes through OwnerField.
	UStruct* OwnerStruct = nullptr;
	FField* OwnerField = nullptr;
	TMap<FName, FString>* MetaDataMap = nullptr;
};

// Accepts null, and gives null when the type does not match, so one test of the result covers both
// cases.
template<typename T>
T* CastField(FField* Src)
{
	return Src && Src->IsA<T>() ? static_cast<T*>(Src) : nullptr;
}

template<typename T>
const T* CastField(const FField* Src)
{
	return Src && Src->IsA<T>() ? static_cast<const T*>(Src) : nullptr;
}

template<typename T>
T* CastFieldChecked(FField* Src)
{
	// Here null or a wrong type is a programming error stopped by check, not a null result for the
	// caller to handle.
	check(Src && Src->IsA<T>());
	return static_cast<T*>(Src);
}

template<typename T>
const T* CastFieldChecked(const FField* Src)
{
	check(Src && Src->IsA<T>());
	return static_cast<const T*>(Src);
}

// Matches the exact type only: a field of a derived type gives null here though CastField would
// accept it. This works because StaticClass returns the same address each time.
template<typename T>
T* ExactCastField(FField* Src)
{
	return Src && Src->GetClass() == T::StaticClass() ? static_cast<T*>(Src) : nullptr;
}

template<typename T>
const T* ExactCastField(const FField* Src)
{
	return Src && Src->GetClass() == T::StaticClass() ? static_cast<const T*>(Src) : nullptr;
}
