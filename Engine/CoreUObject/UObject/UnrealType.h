#pragma once

// Properties: what a reflected member is, where it sits and how to read, write, copy, compare
// and convert it to and from text.
//
// Every property is made from its C++ type by a template (UObject/PropertyTypes.h), so the header
// tool never parses types. Kinds: FBoolProperty (bools and bit-field bools), the numeric
// properties (FByteProperty, FInt8Property ... FUInt64Property, FFloatProperty, FDoubleProperty),
// FEnumProperty, FNameProperty, FStrProperty, FTextProperty, FStructProperty, FObjectProperty
// (raw pointers and TObjectPtr), FClassProperty (UClass*, TSubclassOf), FInterfaceProperty,
// FWeakObjectProperty, FSoftObjectProperty, FSoftClassProperty, FArrayProperty, FMapProperty,
// FSetProperty and the dynamic delegate properties.
//
// Text form (ExportText / ImportText, as ini config, JSON content and console arguments use it):
//   numbers 12, -3, 1.500000; bools True/False; enums by short name (A) or full name (EFoo::A);
//   names and strings plain at top level, "quoted" (with \" and \\) inside structs and containers;
//   texts like strings; structs (X=1.000000,Y=2.000000) or (A=1,B="x"); arrays and sets (1,2,3);
//   maps ((Key,Value),(Key,Value)); objects and classes by path (/Game/Dir/Asset.Asset,
//   /Script/Game.HeroCharacter) or None; soft references by path.
// ImportText on text it cannot read fails with a message and leaves the value as it was.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/Class.h"
#include "UObject/Field.h"
#include "UObject/ObjectMacros.h"
#include "Templates/Casts.h"

#include <string_view>
#include <type_traits>

class UObject;
class UClass;
class UEnum;
class UScriptStruct;
class UFunction;
class FOutputDevice;

// Construction, destruction, copy and comparison of one C++ type, captured by a template.
struct FPropertyValueOps
{
	void (*Construct)(void* Dest) = nullptr;
	void (*Destruct)(void* Dest) = nullptr;
	void (*Copy)(void* Dest, const void* Src) = nullptr;
	// Null when the type has no operator== the property can rely on.
	bool (*Equals)(const void* A, const void* B) = nullptr;
	bool bZeroConstructor = false;
	bool bNoDestructor = false;
};

// Sees every strong object reference a value holds (for garbage collection and reference fix-ups).
class COREUOBJECT_API FPropertyReferenceVisitor
{
public:
	virtual ~FPropertyReferenceVisitor() = default;
	// bReadOnly: the reference is a map key or set element and must not be changed in place.
	virtual void VisitObject(UObject*& Object, const FProperty* Property, bool bReadOnly) = 0;
};

class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)

public:
	FProperty(UStruct* InOwnerStruct, FField* InOwnerField, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize,
		int32 InAlignment, const FPropertyValueOps* InOps, FCppTypeId InCppTypeId, std::string_view InCppTypeName);

	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	int32 Offset_Internal = 0;
	FProperty* PropertyLinkNext = nullptr;
	FName RepNotifyFunc;

	int32 GetSize() const { return ArrayDim * ElementSize; }
	int32 GetElementSize() const { return ElementSize; }
	int32 GetMinAlignment() const { return Alignment; }
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetOffset_ForGC() const { return Offset_Internal; }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(uint64 FlagsToCheck) const { return (uint64(PropertyFlags) & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(uint64 FlagsToCheck) const { return (uint64(PropertyFlags) & FlagsToCheck) == FlagsToCheck; }
	void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
	void ClearPropertyFlags(EPropertyFlags FlagsToClear) { PropertyFlags &= ~FlagsToClear; }
	// The C++ type this property was made from (for typed access checks).
	FCppTypeId GetCppTypeId() const { return CppTypeId; }
	// "int32", "TArray<FString>", ... as the compiler spells it.
	virtual FString GetCPPType() const;

	template<typename ValueType = void>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		if (bDeferredLayout)
		{
			ResolveDeferredLayout(Container);
		}
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}
	template<typename ValueType = void>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return ContainerPtrToValuePtr<ValueType>(const_cast<void*>(Container), ArrayIndex);
	}
	bool IsInContainer(const UStruct* ContainerClass) const;

	// ---- Values (Dest/Src point at the value, ArrayDim elements for the Complete forms) ----

	// One element (the others below cover ArrayDim elements).
	virtual void InitializeSingleValue(void* Dest) const;
	virtual void DestroySingleValue(void* Dest) const;

	void InitializeValue(void* Dest) const;
	void InitializeValue_InContainer(void* Container) const { InitializeValue(ContainerPtrToValuePtr(Container)); }
	void DestroyValue(void* Dest) const;
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr(Container)); }
	virtual void CopySingleValue(void* Dest, const void* Src) const;
	void CopyCompleteValue(void* Dest, const void* Src) const;
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const;
	void CopySingleValue_InContainer(void* Dest, const void* Src, int32 ArrayIndex = 0) const;
	// Back to a freshly constructed value.
	virtual void ClearValue(void* Data) const;
	void ClearValue_InContainer(void* Container, int32 ArrayIndex = 0) const { ClearValue(ContainerPtrToValuePtr(Container, ArrayIndex)); }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const;
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;

	// ---- Text ----

	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const = 0;
	void ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const
	{
		ExportTextItem_Direct(ValueStr, Data, Delta, Parent, PortFlags, ExportRootScope);
	}
	void ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	// Reads one value from Buffer into Data; returns where reading stopped, or null (Data unchanged,
	// the reason sent to ErrorText when given, else logged).
	const TCHAR* ImportText_Direct(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText = nullptr) const;
	const TCHAR* ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText = nullptr) const;

	// Whole-text forms: the value's text; and reading a whole text (trailing spaces allowed),
	// false with the reason in OutError (and the value unchanged) otherwise.
	FString ExportTextValue(const void* ValuePtr, int32 PortFlags = 0) const;
	bool ImportTextValue(const FString& Text, void* ValuePtr, FString* OutError = nullptr, int32 PortFlags = 0, UObject* OwnerObject = nullptr) const;

	// Reads one value; may leave Data half-written on failure (ImportText_Direct works on a copy).
	virtual const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const = 0;

	// ---- References ----

	// Whether the value can hold a strong object reference (weak and soft references do not count).
	virtual bool ContainsObjectReference() const { return false; }
	// Visits the references of one element at Value.
	virtual void VisitReferences(void* /*Value*/, FPropertyReferenceVisitor& /*Visitor*/) const {}
	void VisitReferences_InContainer(void* Container, FPropertyReferenceVisitor& Visitor) const;

protected:
	friend struct FPropertyFactory;

	virtual void ResolveDeferredLayout(const void* /*Container*/) const {}

	const FPropertyValueOps* ValueOps = nullptr;
	FCppTypeId CppTypeId = nullptr;
	std::string_view CppTypeName;
	int32 Alignment = 1;
	bool bDeferredLayout = false;
};

// Typed static and in-container accessors for a property holding CppValueType.
#define DECLARE_PROPERTY_VALUE_ACCESS(TCppType) \
public: \
	using CppValueType = TCppType; \
	static const CppValueType& GetPropertyValue(const void* A) { return *static_cast<const CppValueType*>(A); } \
	static void SetPropertyValue(void* A, const CppValueType& Value) { *static_cast<CppValueType*>(A) = Value; } \
	static CppValueType* GetPropertyValuePtr(void* A) { return static_cast<CppValueType*>(A); } \
	static const CppValueType* GetPropertyValuePtr(const void* A) { return static_cast<const CppValueType*>(A); } \
	const CppValueType& GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const { return *ContainerPtrToValuePtr<CppValueType>(Container, ArrayIndex); } \
	void SetPropertyValue_InContainer(void* Container, const CppValueType& Value, int32 ArrayIndex = 0) const { *ContainerPtrToValuePtr<CppValueType>(Container, ArrayIndex) = Value; } \
	CppValueType* GetPropertyValuePtr_InContainer(void* Container, int32 ArrayIndex = 0) const { return ContainerPtrToValuePtr<CppValueType>(Container, ArrayIndex); }

// ---- Numbers ----

class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)

public:
	using FProperty::FProperty;

	virtual bool IsFloatingPoint() const = 0;
	virtual bool IsInteger() const = 0;
	virtual bool IsSigned() const = 0;
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }

	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	FString GetNumericPropertyValueToString(const void* Data) const;
	// False (value unchanged) when Value is not a number in range.
	bool SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const;

	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
};

template<typename TCppType>
class TProperty_Numeric : public FNumericProperty
{
public:
	using FNumericProperty::FNumericProperty;
	DECLARE_PROPERTY_VALUE_ACCESS(TCppType)

	bool IsFloatingPoint() const override { return std::is_floating_point_v<TCppType>; }
	bool IsInteger() const override { return std::is_integral_v<TCppType>; }
	bool IsSigned() const override { return std::is_signed_v<TCppType>; }
	void SetIntPropertyValue(void* Data, uint64 Value) const override { *static_cast<TCppType*>(Data) = static_cast<TCppType>(Value); }
	void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<TCppType*>(Data) = static_cast<TCppType>(Value); }
	void SetFloatingPointPropertyValue(void* Data, double Value) const override { *static_cast<TCppType*>(Data) = static_cast<TCppType>(Value); }
	int64 GetSignedIntPropertyValue(const void* Data) const override { return static_cast<int64>(*static_cast<const TCppType*>(Data)); }
	uint64 GetUnsignedIntPropertyValue(const void* Data) const override { return static_cast<uint64>(*static_cast<const TCppType*>(Data)); }
	double GetFloatingPointPropertyValue(const void* Data) const override { return static_cast<double>(*static_cast<const TCppType*>(Data)); }
};

#define DECLARE_NUMERIC_PROPERTY(TClass, TCppType, TCastFlag) \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCppType> \
	{ \
		DECLARE_FIELD(TClass, FNumericProperty, TCastFlag) \
	public: \
		using TProperty_Numeric<TCppType>::TProperty_Numeric; \
	};

DECLARE_NUMERIC_PROPERTY(FInt8Property, int8, CASTCLASS_FInt8Property)
DECLARE_NUMERIC_PROPERTY(FInt16Property, int16, CASTCLASS_FInt16Property)
DECLARE_NUMERIC_PROPERTY(FIntProperty, int32, CASTCLASS_FIntProperty)
DECLARE_NUMERIC_PROPERTY(FInt64Property, int64, CASTCLASS_FInt64Property)
DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16, CASTCLASS_FUInt16Property)
DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32, CASTCLASS_FUInt32Property)
DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64, CASTCLASS_FUInt64Property)
DECLARE_NUMERIC_PROPERTY(FFloatProperty, float, CASTCLASS_FFloatProperty)
DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double, CASTCLASS_FDoubleProperty)

// uint8, and TEnumAsByte<E> (then Enum is set and the text form is the enum name).
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, FNumericProperty, CASTCLASS_FByteProperty)

public:
	using TProperty_Numeric<uint8>::TProperty_Numeric;

	UEnum* Enum = nullptr;

	UEnum* GetIntPropertyEnum() const override { return Enum; }
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
};

// ---- Bools ----

// A bool member or a bit-field bool (reached through a getter and setter; its byte and bit are
// found on first use, after which it behaves like the engine's masked bool).
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty, CASTCLASS_FBoolProperty)

public:
	using FBitFieldGetter = bool (*)(const void* Container);
	using FBitFieldSetter = void (*)(void* Container, bool bValue);

	using FProperty::FProperty;

	// Turns this into a bit-field bool of a container of OwnerSize bytes.
	void SetBitField(FBitFieldGetter InGetter, FBitFieldSetter InSetter, int32 InOwnerSize);

	bool IsNativeBool() const { return FieldMask == 0xFF; }
	bool IsBitField() const { return BitFieldGetter != nullptr; }
	uint8 GetFieldMask() const { return FieldMask; }

	// A points at the byte holding the value (ContainerPtrToValuePtr gives it).
	bool GetPropertyValue(const void* A) const { return (*static_cast<const uint8*>(A) & FieldMask) != 0; }
	void SetPropertyValue(void* A, bool bValue) const;
	bool GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr(Container, ArrayIndex)); }
	void SetPropertyValue_InContainer(void* Container, bool bValue, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr(Container, ArrayIndex), bValue); }

	void InitializeSingleValue(void* Dest) const override;
	void DestroySingleValue(void* /*Dest*/) const override {}
	void CopySingleValue(void* Dest, const void* Src) const override;
	void ClearValue(void* Data) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;

protected:
	void ResolveDeferredLayout(const void* Container) const override;

private:
	uint8 FieldMask = 0xFF;
	FBitFieldGetter BitFieldGetter = nullptr;
	FBitFieldSetter BitFieldSetter = nullptr;
	int32 OwnerSize = 0;
};

// ---- Enums ----

// An enum class (or plain enum) member: the value is stored as its underlying numeric type.
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty, CASTCLASS_FEnumProperty)

public:
	using FProperty::FProperty;
	~FEnumProperty() override;

	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	UEnum* GetEnum() const { return Enum; }
	void SetEnum(UEnum* InEnum) { Enum = InEnum; }
	void SetUnderlyingProperty(FNumericProperty* InProp) { UnderlyingProp = InProp; }

	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;

private:
	FNumericProperty* UnderlyingProp = nullptr;
	UEnum* Enum = nullptr;
};

// ---- Names and strings ----

class COREUOBJECT_API FNameProperty : public FProperty
{
	DECLARE_FIELD(FNameProperty, FProperty, CASTCLASS_FNameProperty)
	DECLARE_PROPERTY_VALUE_ACCESS(FName)

public:
	using FProperty::FProperty;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
};

class COREUOBJECT_API FStrProperty : public FProperty
{
	DECLARE_FIELD(FStrProperty, FProperty, CASTCLASS_FStrProperty)
	DECLARE_PROPERTY_VALUE_ACCESS(FString)

public:
	using FProperty::FProperty;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
};

class COREUOBJECT_API FTextProperty : public FProperty
{
	DECLARE_FIELD(FTextProperty, FProperty, CASTCLASS_FTextProperty)
	DECLARE_PROPERTY_VALUE_ACCESS(FText)

public:
	using FProperty::FProperty;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
};

// ---- Structs ----

class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)

public:
	using FProperty::FProperty;

	UScriptStruct* Struct = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
	bool ContainsObjectReference() const override;
	void VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const override;

	// The "(A=1,B=\"x\")" form of any struct value, and reading it (fields in any order, missing ones kept).
	static void ExportStructText(FString& ValueStr, const UStruct* InStruct, const void* Value, UObject* Parent, int32 PortFlags);
	static const TCHAR* ImportStructText(const TCHAR* Buffer, const UStruct* InStruct, void* Value, int32 PortFlags, UObject* OwnerObject, FString& OutError);
};

// ---- Object references ----

class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)

public:
	using FProperty::FProperty;

	// The class the reference must hold (resolved on first use when the header only declared it).
	UClass* PropertyClass = nullptr;

	UClass* GetPropertyClass() const;
	void SetPropertyClass(UClass* NewClass) { PropertyClass = NewClass; }
	// Resolves the class later by its C++ name (the type was incomplete where the property was made).
	void SetPendingPropertyClass(std::string_view CppClassName) { PendingClassName = CppClassName; }

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	UObject* GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const { return GetObjectPropertyValue(ContainerPtrToValuePtr(Container, ArrayIndex)); }
	void SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex = 0) const { SetObjectPropertyValue(ContainerPtrToValuePtr(Container, ArrayIndex), Value); }

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;

	// Finds (or loads) the object a reference text names; false with the reason when none fits Class.
	static bool FindObjectForText(const FString& Text, UClass* RequiredClass, UObject*& OutObject, FString& OutError);

protected:
	// Whether Object may be stored here (an interface property also checks the interface).
	virtual bool AllowObject(UObject* Object, FString& OutError) const;

	mutable std::string_view PendingClassName;
};

// A raw UObject pointer or TObjectPtr.
class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, CASTCLASS_FObjectProperty)
	DECLARE_PROPERTY_VALUE_ACCESS(UObject*)

public:
	using FObjectPropertyBase::FObjectPropertyBase;

	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return *static_cast<UObject* const*>(PropertyValueAddress); }
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *static_cast<UObject**>(PropertyValueAddress) = Value; }
	bool ContainsObjectReference() const override { return true; }
	void VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const override;
};

// UClass* or TSubclassOf<T>: a class that is MetaClass or a child of it.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, CASTCLASS_FClassProperty)

public:
	using FObjectProperty::FObjectProperty;

	UClass* MetaClass = nullptr;

	UClass* GetMetaClass() const;
	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	void SetPendingMetaClass(std::string_view CppClassName) { PendingMetaClassName = CppClassName; }

protected:
	bool AllowObject(UObject* Object, FString& OutError) const override;

	mutable std::string_view PendingMetaClassName;
};

// TWeakObjectPtr<T>: does not keep its object alive.
class COREUOBJECT_API FWeakObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase, CASTCLASS_FWeakObjectProperty)

public:
	using FObjectPropertyBase::FObjectPropertyBase;
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
};

// TSoftObjectPtr<T> / FSoftObjectPtr: a path, resolved when asked.
class COREUOBJECT_API FSoftObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase, CASTCLASS_FSoftObjectProperty)

public:
	using FObjectPropertyBase::FObjectPropertyBase;
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
};

// TSoftClassPtr<T>.
class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty, CASTCLASS_FSoftClassProperty)

public:
	using FSoftObjectProperty::FSoftObjectProperty;

	UClass* MetaClass = nullptr;
	UClass* GetMetaClass() const;
	void SetPendingMetaClass(std::string_view CppClassName) { PendingMetaClassName = CppClassName; }

private:
	mutable std::string_view PendingMetaClassName;
};

// TScriptInterface<IFoo>: the object plus its interface part.
class COREUOBJECT_API FInterfaceProperty : public FProperty
{
	DECLARE_FIELD(FInterfaceProperty, FProperty, CASTCLASS_FInterfaceProperty)

public:
	using FProperty::FProperty;

	UClass* InterfaceClass = nullptr;
	UClass* GetInterfaceClass() const;
	void SetPendingInterfaceClass(std::string_view CppClassName) { PendingInterfaceName = CppClassName; }

	UObject* GetObjectValue(const void* PropertyValueAddress) const;
	// Stores Value and its interface part; false when Value does not implement the interface.
	bool SetObjectValue(void* PropertyValueAddress, UObject* Value) const;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
	bool ContainsObjectReference() const override { return true; }
	void VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const override;

private:
	mutable std::string_view PendingInterfaceName;
};

// ---- Containers ----

// Operations on one TArray<T> type.
struct FScriptArrayOps
{
	int32 (*Num)(const void* Array) = nullptr;
	void* (*GetData)(void* Array) = nullptr;
	void (*Resize)(void* Array, int32 NewNum) = nullptr;
	void (*Insert)(void* Array, int32 Index, int32 Count) = nullptr;
	void (*Remove)(void* Array, int32 Index, int32 Count) = nullptr;
	void (*Empty)(void* Array) = nullptr;
};

class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, CASTCLASS_FArrayProperty)

public:
	using FProperty::FProperty;
	~FArrayProperty() override;

	FProperty* Inner = nullptr;
	const FScriptArrayOps* ArrayOps = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
	bool ContainsObjectReference() const override { return Inner && Inner->ContainsObjectReference(); }
	void VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const override;
};

// Index-based access to an array value through its property.
class COREUOBJECT_API FScriptArrayHelper
{
public:
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
		: Property(InProperty)
		, Array(const_cast<void*>(InArray))
	{
	}

	static FScriptArrayHelper CreateHelperFormInnerProperty(const FArrayProperty* InProperty, const void* InArray) { return FScriptArrayHelper(InProperty, InArray); }

	int32 Num() const { return Property->ArrayOps->Num(Array); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	uint8* GetRawPtr(int32 Index = 0) const;
	// Adds default-constructed elements; returns the index of the first.
	int32 AddValue() { return AddValues(1); }
	int32 AddValues(int32 Count);
	void InsertValues(int32 Index, int32 Count = 1) { Property->ArrayOps->Insert(Array, Index, Count); }
	void RemoveValues(int32 Index, int32 Count = 1) { Property->ArrayOps->Remove(Array, Index, Count); }
	void EmptyValues() { Property->ArrayOps->Empty(Array); }
	void Resize(int32 NewNum) { Property->ArrayOps->Resize(Array, NewNum); }

private:
	const FArrayProperty* Property;
	void* Array;
};

// Operations on one TMap<K, V> type. ForEach stops when the callback returns false.
struct FScriptMapOps
{
	int32 (*Num)(const void* Map) = nullptr;
	void (*ForEach)(void* Map, void* Context, bool (*Callback)(void* Context, void* Key, void* Value)) = nullptr;
	void* (*FindValue)(void* Map, const void* Key) = nullptr;
	void* (*FindOrAdd)(void* Map, const void* Key) = nullptr;
	bool (*Remove)(void* Map, const void* Key) = nullptr;
	void (*Empty)(void* Map) = nullptr;
};

class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty, CASTCLASS_FMapProperty)

public:
	using FProperty::FProperty;
	~FMapProperty() override;

	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	const FScriptMapOps* MapOps = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
	bool ContainsObjectReference() const override { return (KeyProp && KeyProp->ContainsObjectReference()) || (ValueProp && ValueProp->ContainsObjectReference()); }
	void VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const override;
};

// Key-based access to a map value through its property (pairs in insertion order).
class COREUOBJECT_API FScriptMapHelper
{
public:
	FScriptMapHelper(const FMapProperty* InProperty, const void* InMap)
		: Property(InProperty)
		, Map(const_cast<void*>(InMap))
	{
	}

	int32 Num() const { return Property->MapOps->Num(Map); }
	uint8* FindValueFromKey(const void* KeyPtr) const { return static_cast<uint8*>(Property->MapOps->FindValue(Map, KeyPtr)); }
	// The value for the key, added default-constructed when missing.
	uint8* FindOrAdd(const void* KeyPtr) { return static_cast<uint8*>(Property->MapOps->FindOrAdd(Map, KeyPtr)); }
	void AddPair(const void* KeyPtr, const void* ValuePtr);
	bool RemovePair(const void* KeyPtr) { return Property->MapOps->Remove(Map, KeyPtr); }
	void EmptyValues() { Property->MapOps->Empty(Map); }
	// The pair at a position in iteration order; false when out of range.
	bool GetPair(int32 LogicalIndex, uint8*& OutKey, uint8*& OutValue) const;
	template<typename FuncType>
	void ForEachPair(FuncType&& Func) const
	{
		Property->MapOps->ForEach(Map, &Func, [](void* Context, void* Key, void* Value) -> bool
		{
			return (*static_cast<FuncType*>(Context))(static_cast<uint8*>(Key), static_cast<uint8*>(Value));
		});
	}

private:
	const FMapProperty* Property;
	void* Map;
};

struct FScriptSetOps
{
	int32 (*Num)(const void* Set) = nullptr;
	void (*ForEach)(void* Set, void* Context, bool (*Callback)(void* Context, void* Element)) = nullptr;
	bool (*Contains)(const void* Set, const void* Element) = nullptr;
	void (*Add)(void* Set, const void* Element) = nullptr;
	bool (*Remove)(void* Set, const void* Element) = nullptr;
	void (*Empty)(void* Set) = nullptr;
};

class COREUOBJECT_API FSetProperty : public FProperty
{
	DECLARE_FIELD(FSetProperty, FProperty, CASTCLASS_FSetProperty)

public:
	using FProperty::FProperty;
	~FSetProperty() override;

	FProperty* ElementProp = nullptr;
	const FScriptSetOps* SetOps = nullptr;

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
	bool ContainsObjectReference() const override { return ElementProp && ElementProp->ContainsObjectReference(); }
	void VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const override;
};

class COREUOBJECT_API FScriptSetHelper
{
public:
	FScriptSetHelper(const FSetProperty* InProperty, const void* InSet)
		: Property(InProperty)
		, Set(const_cast<void*>(InSet))
	{
	}

	int32 Num() const { return Property->SetOps->Num(Set); }
	bool Contains(const void* ElementPtr) const { return Property->SetOps->Contains(Set, ElementPtr); }
	void AddElement(const void* ElementPtr) { Property->SetOps->Add(Set, ElementPtr); }
	bool RemoveElement(const void* ElementPtr) { return Property->SetOps->Remove(Set, ElementPtr); }
	void EmptyElements() { Property->SetOps->Empty(Set); }
	uint8* GetElementPtr(int32 LogicalIndex) const;
	template<typename FuncType>
	void ForEachElement(FuncType&& Func) const
	{
		Property->SetOps->ForEach(Set, &Func, [](void* Context, void* Element) -> bool
		{
			return (*static_cast<FuncType*>(Context))(static_cast<uint8*>(Element));
		});
	}

private:
	const FSetProperty* Property;
	void* Set;
};

// ---- Dynamic delegates ----

class COREUOBJECT_API FDelegateProperty : public FProperty
{
	DECLARE_FIELD(FDelegateProperty, FProperty, CASTCLASS_FDelegateProperty)

public:
	using FProperty::FProperty;

	UFunction* SignatureFunction = nullptr;

	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
};

class COREUOBJECT_API FMulticastDelegateProperty : public FProperty
{
	DECLARE_FIELD(FMulticastDelegateProperty, FProperty, CASTCLASS_FMulticastDelegateProperty)

public:
	using FProperty::FProperty;

	UFunction* SignatureFunction = nullptr;

	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	const TCHAR* ImportTextItem(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FString& OutError) const override;
};

class COREUOBJECT_API FMulticastInlineDelegateProperty : public FMulticastDelegateProperty
{
	DECLARE_FIELD(FMulticastInlineDelegateProperty, FMulticastDelegateProperty, CASTCLASS_FMulticastInlineDelegateProperty)

public:
	using FMulticastDelegateProperty::FMulticastDelegateProperty;
};

// ---- Iteration ----

namespace EFieldIteratorFlags
{
enum SuperClassFlags
{
	ExcludeSuper = 0,
	IncludeSuper
};
}

// Properties (FProperty or a kind of it) or functions (UFunction) of a struct. Properties come
// parents' first, each struct's in declaration order; functions come the struct's own first.
template<class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperFlags = EFieldIteratorFlags::IncludeSuper)
		: Struct(InStruct)
		, bIncludeSuper(InSuperFlags == EFieldIteratorFlags::IncludeSuper)
	{
		Start();
	}

	explicit operator bool() const { return Current != nullptr; }
	bool operator!() const { return Current == nullptr; }
	TFieldIterator& operator++()
	{
		Advance();
		return *this;
	}
	T* operator*() const { return Current; }
	T* operator->() const { return Current; }
	const UStruct* GetStruct() const { return Struct; }

private:
	const UStruct* Struct;
	bool bIncludeSuper;
	T* Current = nullptr;
	UField* NextFunction = nullptr;
	const UStruct* FunctionOwner = nullptr;

	void Start()
	{
		if constexpr (std::is_base_of_v<FField, T>)
		{
			if (Struct && bIncludeSuper)
			{
				AllProperties = &Struct->GetAllProperties();
			}
			else if (Struct)
			{
				OwnProperty = Struct->ChildProperties;
			}
			Advance();
		}
		else
		{
			FunctionOwner = Struct;
			NextFunction = Struct ? Struct->Children : nullptr;
			Advance();
		}
	}

	void Advance()
	{
		Current = nullptr;
		if constexpr (std::is_base_of_v<FField, T>)
		{
			if (AllProperties)
			{
				while (PropertyIndex < AllProperties->size() && !Current)
				{
					Current = CastField<T>(static_cast<FField*>((*AllProperties)[PropertyIndex++]));
				}
			}
			else
			{
				while (OwnProperty && !Current)
				{
					Current = CastField<T>(OwnProperty);
					OwnProperty = OwnProperty->Next;
				}
			}
		}
		else
		{
			while (!Current)
			{
				while (NextFunction && !Current)
				{
					Current = Cast<T>(NextFunction);
					NextFunction = NextFunction->Next;
				}
				if (Current || !bIncludeSuper || !FunctionOwner)
				{
					break;
				}
				FunctionOwner = FunctionOwner->GetSuperStruct();
				if (!FunctionOwner)
				{
					break;
				}
				NextFunction = FunctionOwner->Children;
			}
		}
	}

	const std::vector<FProperty*>* AllProperties = nullptr;
	size_t PropertyIndex = 0;
	FField* OwnProperty = nullptr;
};

template<class T>
using TPropertyIterator = TFieldIterator<T>;

// Finds a property by name on a struct and checks its kind: FindFProperty<FIntProperty>(Class, TEXT("Health")).
template<class T = FProperty>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	return Owner ? CastField<T>(static_cast<FField*>(Owner->FindPropertyByName(FieldName))) : nullptr;
}
