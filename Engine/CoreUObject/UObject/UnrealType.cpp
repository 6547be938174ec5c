/*
 * Implements reflected properties, which build, copy, compare, destroy, import and visit values
 * they know only by address. Plain values go through the ValueOps table, while bools, structs,
 * object references and containers bring their own versions where the table is not enough. The
 * _InContainer functions turn a container's address into a value's address and pass it on. Text is
 * parsed into a scratch copy, so a failed import leaves the target as it was. Classes known only
 * by name are looked up on first use and then kept.
 */
#include "UObject/UnrealType.h"

#include "Logging/LogMacros.h"
#include "Misc/OutputDevice.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/PropertyScratchValue.h"
#include "UObject/ScriptInterface.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

#include <cstring>
#include <vector>

IMPLEMENT_FIELD(FProperty)
IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)
IMPLEMENT_FIELD(FByteProperty)
IMPLEMENT_FIELD(FBoolProperty)
IMPLEMENT_FIELD(FEnumProperty)
IMPLEMENT_FIELD(FNameProperty)
IMPLEMENT_FIELD(FStrProperty)
IMPLEMENT_FIELD(FTextProperty)
IMPLEMENT_FIELD(FStructProperty)
IMPLEMENT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FClassProperty)
IMPLEMENT_FIELD(FWeakObjectProperty)
IMPLEMENT_FIELD(FSoftObjectProperty)
IMPLEMENT_FIELD(FSoftClassProperty)
IMPLEMENT_FIELD(FInterfaceProperty)
IMPLEMENT_FIELD(FArrayProperty)
IMPLEMENT_FIELD(FMapProperty)
IMPLEMENT_FIELD(FSetProperty)
IMPLEMENT_FIELD(FDelegateProperty)
IMPLEMENT_FIELD(FMulticastDelegateProperty)
IMPLEMENT_FIELD(FMulticastInlineDelegateProperty)

namespace UnrealTypePrivate
{
// Passes references on as read-only (map keys and set elements).
class FReadOnlyVisitor final : public FPropertyReferenceVisitor
{
public:
	explicit FReadOnlyVisitor(FPropertyReferenceVisitor& InInner)
		: Inner(InInner)
	{
	}
	// Forces the last argument to true whatever was passed in, since changing a key in place would
	// break lookups that depend on its value.
	void VisitObject(UObject*& Object, const FProperty* Property, bool) override { Inner.VisitObject(Object, Property, true); }

private:
	FPropertyReferenceVisitor& Inner;
};

// The message goes to the caller's device when there is one and otherwise to the log, not to both.
void ReportImportError(const FProperty* Property, const FString& Error, FOutputDevice* ErrorText)
{
	const FString Message = FString::Printf(TEXT("Cannot read a value for %s: %s"), *Property->GetName(), *Error);
	if (ErrorText)
	{
		ErrorText->Log(ELogVerbosity::Warning, Message);
	}
	else
	{
		UE_LOG(LogProperty, Warning, TEXT("%s"), *Message);
	}
}
}

// ---- FProperty ----

FProperty::FProperty(UStruct* InOwnerStruct, FField* InOwnerField, FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InElementSize, int32 InAlignment,
	const FPropertyValueOps* InOps, FCppTypeId InCppTypeId, std::string_view InCppTypeName)
	: FField(InOwnerStruct, InOwnerField, InName)
	, ElementSize(InElementSize)
	, PropertyFlags(InFlags)
	, Offset_Internal(InOffset)
	, ValueOps(InOps)
	, CppTypeId(InCppTypeId)
	, CppTypeName(InCppTypeName)
	, Alignment(InAlignment)
{
	// The value's traits are added to the flags passed in. A type without ValueOps gets none of
	// them.
	if (ValueOps && ValueOps->bZeroConstructor)
	{
		PropertyFlags |= CPF_ZeroConstructor | CPF_IsPlainOldData;
	}
	if (ValueOps && ValueOps->bNoDestructor)
	{
		PropertyFlags |= CPF_NoDestructor;
	}
}

FString FProperty::GetCPPType() const
{
	return FString(CppTypeName);
}

// True when the container's class is the owner or derives from it, as the property's offset then
// applies to it. A null on either side gives false.
bool FProperty::IsInContainer(const UStruct* ContainerClass) const
{
	const UStruct* Owner = GetOwnerStruct();
	return Owner && ContainerClass && ContainerClass->IsChildOf(Owner);
}

// Builds a value in raw storage without destroying what was there. Without ValueOps the memory is
// left untouched.
void FProperty::InitializeSingleValue(void* Dest) const
{
	if (ValueOps)
	{
		ValueOps->Construct(Dest);
	}
}

void FProperty::DestroySingleValue(void* Dest) const
{
	if (ValueOps)
	{
		ValueOps->Destruct(Dest);
	}
}

// Covers every element of a fixed-size array member. With ArrayDim 3 and ElementSize 8 the values
// lie at offsets 0, 8 and 16; a plain member is the case ArrayDim 1.
void FProperty::InitializeValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		InitializeSingleValue(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FProperty::DestroyValue(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		DestroySingleValue(static_cast<uint8*>(Dest) + Index * ElementSize);
	}
}

void FProperty::CopySingleValue(void* Dest, const void* Src) const
{
	// Copying a value onto itself is skipped.
	if (ValueOps && Dest != Src)
	{
		ValueOps->Copy(Dest, Src);
	}
}

void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CopySingleValue(static_cast<uint8*>(Dest) + Index * ElementSize, static_cast<const uint8*>(Src) + Index * ElementSize);
	}
}

// Copies all ArrayDim elements, whereas CopySingleValue_InContainer copies just the one at
// ArrayIndex.
void FProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
	CopyCompleteValue(ContainerPtrToValuePtr(Dest), ContainerPtrToValuePtr(Src));
}

void FProperty::CopySingleValue_InContainer(void* Dest, const void* Src, int32 ArrayIndex) const
{
	CopySingleValue(ContainerPtrToValuePtr(Dest, ArrayIndex), ContainerPtrToValuePtr(Src, ArrayIndex));
}

// The storage holds no live value between the two calls, and ends with a default one that can be
// destroyed as usual.
void FProperty::ClearValue(void* Data) const
{
	DestroySingleValue(Data);
	InitializeSingleValue(Data);
}

bool FProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	// A null B stands for the default value, so a freshly built one is compared instead.
	if (!B)
	{
		FPropertyScratchValue Default(this);
		return Identical(A, Default.Get(), PortFlags);
	}
	// Types without an Equals operation are reported as different, even when a value is compared
	// with itself.
	return ValueOps && ValueOps->Equals ? ValueOps->Equals(A, B) : false;
}

bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	// A null B must be passed on as null: adding the offset to it would yield a bogus address and
	// lose the meaning "compare with the default".
	return Identical(ContainerPtrToValuePtr(A, ArrayIndex), B ? ContainerPtrToValuePtr(B, ArrayIndex) : nullptr, PortFlags);
}

void FProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ExportTextItem_Direct(ValueStr, ContainerPtrToValuePtr(Data, Index), Delta ? ContainerPtrToValuePtr(Delta, Index) : nullptr, Parent, PortFlags, ExportRootScope);
}

// Reads one value and returns the position just after it, so a caller can go on parsing from
// there. Returns null on failure, with Data unchanged.
const TCHAR* FProperty::ImportText_Direct(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	if (!Buffer)
	{
		return nullptr;
	}
	FPropertyScratchValue Scratch(this);
	// The parser starts from the current value, so anything it leaves untouched keeps its content
	// when the scratch value is copied back.
	CopySingleValue(Scratch.Get(), Data);
	FString Error;
	const TCHAR* End = ImportTextItem(Buffer, Scratch.Get(), PortFlags, OwnerObject, Error);
	if (!End)
	{
		UnrealTypePrivate::ReportImportError(this, Error, ErrorText);
		return nullptr;
	}
	CopySingleValue(Data, Scratch.Get());
	return End;
}

const TCHAR* FProperty::ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	return ImportText_Direct(Buffer, ContainerPtrToValuePtr(Container), OwnerObject, PortFlags, ErrorText);
}

FString FProperty::ExportTextValue(const void* ValuePtr, int32 PortFlags) const
{
	FString Result;
	ExportTextItem_Direct(Result, ValuePtr, nullptr, nullptr, PortFlags);
	return Result;
}

// Unlike ImportText_Direct, requires the text to hold nothing but the value. For an integer, "12 "
// is accepted, while "12 x" is refused and ValuePtr keeps its old value.
bool FProperty::ImportTextValue(const FString& Text, void* ValuePtr, FString* OutError, int32 PortFlags, UObject* OwnerObject) const
{
	FPropertyScratchValue Scratch(this);
	CopySingleValue(Scratch.Get(), ValuePtr);
	FString Error;
	const TCHAR* End = ImportTextItem(*Text, Scratch.Get(), PortFlags, OwnerObject, Error);
	if (End)
	{
		while (*End == ' ' || *End == '\t' || *End == '\r' || *End == '\n')
		{
			++End;
		}
		if (*End)
		{
			// Built before End is cleared, because the message quotes the remaining text.
			Error = FString::Printf(TEXT("unexpected text after the value: '%s'"), End);
			End = nullptr;
		}
	}
	if (!End)
	{
		// Both failures end here, a parse error and leftover text. The message goes to OutError if
		// given and to the log otherwise.
		const FString Message = FString::Printf(TEXT("'%s' is not a valid %s for %s: %s"), *Text, *GetCPPType(), *GetName(), *Error);
		if (OutError)
		{
			*OutError = Message;
		}
		else
		{
			UE_LOG(LogProperty, Warning, TEXT("%s"), *Message);
		}
		return false;
	}
	CopySingleValue(ValuePtr, Scratch.Get());
	return true;
}

void FProperty::VisitReferences_InContainer(void* Container, FPropertyReferenceVisitor& Visitor) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		VisitReferences(ContainerPtrToValuePtr(Container, Index), Visitor);
	}
}

// ---- FBoolProperty ----

void FBoolProperty::SetBitField(FBitFieldGetter InGetter, FBitFieldSetter InSetter, int32 InOwnerSize)
{
	BitFieldGetter = InGetter;
	BitFieldSetter = InSetter;
	OwnerSize = InOwnerSize;
	// A bit-field is read and written through the one byte that contains it.
	ElementSize = 1;
	Alignment = 1;
	// The byte and bit are not known yet. The mask stays 0 until ResolveDeferredLayout has a real
	// object to probe.
	FieldMask = 0;
	bDeferredLayout = true;
}

// Container must be a live object of OwnerSize bytes. It is written to for a moment despite the
// const, so nothing else may use it meanwhile. The result is stored in the property and serves all
// objects of the owner type.
void FBoolProperty::ResolveDeferredLayout(const void* Container) const
{
	// The bit is found by flipping it through the setter and seeing which bit of the object changed.
	FBoolProperty* Self = const_cast<FBoolProperty*>(this);
	void* Object = const_cast<void*>(Container);
	std::vector<uint8> Before(static_cast<size_t>(OwnerSize));
	std::memcpy(Before.data(), Object, Before.size());
	const bool bValue = BitFieldGetter(Object);
	BitFieldSetter(Object, !bValue);
	const uint8* After = static_cast<const uint8*>(Object);
	for (size_t Index = 0; Index < Before.size(); ++Index)
	{
		// The XOR leaves just the flipped bit. If the byte was 0x05 and is now 0x01, Diff is 0x04,
		// which becomes the mask, and Index becomes the offset.
		const uint8 Diff = uint8(Before[Index] ^ After[Index]);
		if (Diff)
		{
			Self->Offset_Internal = int32(Index);
			Self->FieldMask = Diff;
			Self->bDeferredLayout = false;
			break;
		}
	}
	// Puts the original value back, whether or not the bit was found.
	BitFieldSetter(Object, bValue);
	// Still set when no byte changed; the property then stays unresolved.
	if (bDeferredLayout)
	{
		UE_LOG(LogProperty, Error, TEXT("Cannot locate bit-field %s"), *GetName());
	}
}

void FBoolProperty::SetPropertyValue(void* A, bool bValue) const
{
	// A mask of 0xFF means a whole bool of its own. Any other mask selects a bit in a shared byte,
	// whose other bits must survive: setting mask 0x04 in 0x09 gives 0x0D, and clearing it gives
	// 0x09 again.
	if (FieldMask == 0xFF)
	{
		*static_cast<bool*>(A) = bValue;
	}
	else
	{
		uint8& Byte = *static_cast<uint8*>(A);
		Byte = uint8(bValue ? (Byte | FieldMask) : (Byte & ~FieldMask));
	}
}

// Goes through the mask, since clearing the full byte would also reset neighbouring bit-fields.
void FBoolProperty::InitializeSingleValue(void* Dest) const
{
	SetPropertyValue(Dest, false);
}

// Source and target bytes may differ in their other bits, so only this property's value is carried
// over.
void FBoolProperty::CopySingleValue(void* Dest, const void* Src) const
{
	SetPropertyValue(Dest, GetPropertyValue(Src));
}

void FBoolProperty::ClearValue(void* Data) const
{
	SetPropertyValue(Data, false);
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	// A null B counts as false, the default.
	return GetPropertyValue(A) == (B ? GetPropertyValue(B) : false);
}

// ---- FEnumProperty ----

FEnumProperty::~FEnumProperty()
{
	// The enum property owns its underlying property.
	delete UnderlyingProp;
}

// ---- Text and structs ----

bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const FText& TextA = GetPropertyValue(A);
	// Only the resulting strings are compared, so two texts that read the same are identical. A
	// null B stands for an empty text.
	return B ? TextA.ToString() == GetPropertyValue(B).ToString() : TextA.ToString().IsEmpty();
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	if (!Struct)
	{
		return false;
	}
	// A null B is replaced by the struct's default instance, so struct defaults other than zero
	// are respected.
	return Struct->CompareScriptStruct(A, B ? B : Struct->GetDefaultInstance(), PortFlags);
}

bool FStructProperty::ContainsObjectReference() const
{
	return Struct && Struct->HasObjectReferences();
}

// Value acts as the container for the struct's members. Only members listed as holding references
// are visited, and nested structs and containers recurse from there.
void FStructProperty::VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const
{
	if (!Struct)
	{
		return;
	}
	for (FProperty* Property : Struct->GetReferenceProperties())
	{
		Property->VisitReferences_InContainer(Value, Visitor);
	}
}

// ---- Object references ----

UClass* FObjectPropertyBase::GetPropertyClass() const
{
	// The class may not be registered yet when the property is built, so its name is resolved on
	// demand. A failed lookup keeps the name and is tried again on the next call; until it
	// succeeds the result is null.
	if (!PropertyClass && !PendingClassName.empty())
	{
		const_cast<FObjectPropertyBase*>(this)->PropertyClass = FindNativeClassByCppName(FString(PendingClassName));
		if (PropertyClass)
		{
			PendingClassName = std::string_view();
		}
	}
	return PropertyClass;
}

// Compares the objects the values resolve to. A weak pointer whose object is gone therefore equals
// null.
bool FObjectPropertyBase::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	return GetObjectPropertyValue(A) == (B ? GetObjectPropertyValue(B) : nullptr);
}

// Null is allowed, and so is any object while the required class cannot be resolved. OutError is
// written only on refusal.
bool FObjectPropertyBase::AllowObject(UObject* Object, FString& OutError) const
{
	UClass* Required = GetPropertyClass();
	if (Object && Required && !Object->IsA(Required))
	{
		OutError = FString::Printf(TEXT("%s is a %s, not a %s"), *Object->GetPathName(), *Object->GetClass()->GetName(), *Required->GetName());
		return false;
	}
	return true;
}

void FObjectProperty::VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const
{
	// Passed by reference, so the visitor can replace the pointer in place; false marks it as
	// writable.
	Visitor.VisitObject(*static_cast<UObject**>(Value), this, false);
}

UClass* FClassProperty::GetMetaClass() const
{
	// Resolved on demand and retried after a failure, in the same way as GetPropertyClass.
	if (!MetaClass && !PendingMetaClassName.empty())
	{
		const_cast<FClassProperty*>(this)->MetaClass = FindNativeClassByCppName(FString(PendingMetaClassName));
		if (MetaClass)
		{
			PendingMetaClassName = std::string_view();
		}
	}
	return MetaClass;
}

bool FClassProperty::AllowObject(UObject* Object, FString& OutError) const
{
	if (!Object)
	{
		return true;
	}
	// Must come before the cast to UClass below, which is valid only for class objects.
	if (!Object->IsA(UClass::StaticClass()))
	{
		OutError = FString::Printf(TEXT("%s is not a class"), *Object->GetPathName());
		return false;
	}
	UClass* Required = GetMetaClass();
	// The value is itself a class, so what counts is its descent from the meta class, not its own
	// type.
	if (Required && !static_cast<UClass*>(Object)->IsChildOf(Required))
	{
		OutError = FString::Printf(TEXT("class %s is not a child of %s"), *Object->GetName(), *Required->GetName());
		return false;
	}
	return true;
}

UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return static_cast<const FWeakObjectPtr*>(PropertyValueAddress)->Get();
}

void FWeakObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*static_cast<FWeakObjectPtr*>(PropertyValueAddress) = Value;
}

UObject* FSoftObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return static_cast<const FSoftObjectPtr*>(PropertyValueAddress)->Get();
}

void FSoftObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*static_cast<FSoftObjectPtr*>(PropertyValueAddress) = Value;
}

bool FSoftObjectProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	// The soft pointers themselves are compared. Going by resolved objects, as the base class
	// does, would make two references to different unloaded objects look equal, both being null.
	const FSoftObjectPtr& PtrA = *static_cast<const FSoftObjectPtr*>(A);
	return B ? PtrA == *static_cast<const FSoftObjectPtr*>(B) : PtrA.IsNull();
}

UClass* FSoftClassProperty::GetMetaClass() const
{
	if (!MetaClass && !PendingMetaClassName.empty())
	{
		const_cast<FSoftClassProperty*>(this)->MetaClass = FindNativeClassByCppName(FString(PendingMetaClassName));
		if (MetaClass)
		{
			PendingMetaClassName = std::string_view();
		}
	}
	return MetaClass;
}

UClass* FInterfaceProperty::GetInterfaceClass() const
{
	if (!InterfaceClass && !PendingInterfaceName.empty())
	{
		const_cast<FInterfaceProperty*>(this)->InterfaceClass = FindNativeClassByCppName(FString(PendingInterfaceName));
		if (InterfaceClass)
		{
			PendingInterfaceName = std::string_view();
		}
	}
	return InterfaceClass;
}

UObject* FInterfaceProperty::GetObjectValue(const void* PropertyValueAddress) const
{
	return static_cast<const FScriptInterface*>(PropertyValueAddress)->GetObject();
}

// Returns false and leaves the value alone when Value does not implement the interface. A null
// Value clears the reference and succeeds.
bool FInterfaceProperty::SetObjectValue(void* PropertyValueAddress, UObject* Value) const
{
	FScriptInterface& Interface = *static_cast<FScriptInterface*>(PropertyValueAddress);
	if (!Value)
	{
		Interface.SetObject(nullptr);
		return true;
	}
	void* Address = Value->GetInterfaceAddress(GetInterfaceClass());
	if (!Address)
	{
		return false;
	}
	// The object and its interface address are a pair and have to be set together, since the
	// address points into that particular object.
	Interface.SetObject(Value);
	Interface.SetInterface(Address);
	return true;
}

bool FInterfaceProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	return GetObjectValue(A) == (B ? GetObjectValue(B) : nullptr);
}

void FInterfaceProperty::VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const
{
	FScriptInterface& Interface = *static_cast<FScriptInterface*>(Value);
	UObject* Before = Interface.GetObject();
	Visitor.VisitObject(Interface.GetObjectRef(), this, false);
	// The visitor can replace the object but knows nothing of the interface address, which would
	// still point into the old one. It is looked up again for the new object, or set to null if
	// there is none.
	if (Interface.GetObject() != Before)
	{
		UObject* After = Interface.GetObject();
		Interface.SetObject(After);
		Interface.SetInterface(After ? After->GetInterfaceAddress(GetInterfaceClass()) : nullptr);
	}
}

// ---- Containers ----

FArrayProperty::~FArrayProperty()
{
	// The array property owns the property that describes its elements.
	delete Inner;
}

// Elements are spaced by the inner property's size. Index is not checked here, and the address
// holds only until the array's storage moves.
uint8* FScriptArrayHelper::GetRawPtr(int32 Index) const
{
	return static_cast<uint8*>(Property->ArrayOps->GetData(Array)) + Index * Property->Inner->GetElementSize();
}

// Returns the index of the first new value: with 3 values, AddValues(2) resizes to 5 and returns
// 3.
int32 FScriptArrayHelper::AddValues(int32 Count)
{
	const int32 First = Num();
	Resize(First + Count);
	return First;
}

bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptArrayHelper HelperA(this, A);
	if (!B)
	{
		// A null B stands for an empty container; maps and sets follow the same rule.
		return HelperA.Num() == 0;
	}
	FScriptArrayHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

void FArrayProperty::VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const
{
	// Skips the walk over all elements when none can hold a reference.
	if (!ContainsObjectReference())
	{
		return;
	}
	FScriptArrayHelper Helper(this, Value);
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		Inner->VisitReferences(Helper.GetRawPtr(Index), Visitor);
	}
}

FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

// A key already present keeps its entry and has its value overwritten.
void FScriptMapHelper::AddPair(const void* KeyPtr, const void* ValuePtr)
{
	Property->ValueProp->CopySingleValue(FindOrAdd(KeyPtr), ValuePtr);
}

// Pairs are counted by walking from the start, so fetching every pair this way takes quadratic
// time; ForEachPair is the cheaper loop. When LogicalIndex is out of range the result is false and
// the outputs are not written.
bool FScriptMapHelper::GetPair(int32 LogicalIndex, uint8*& OutKey, uint8*& OutValue) const
{
	int32 Index = 0;
	bool bFound = false;
	ForEachPair([&](uint8* Key, uint8* Value)
	{
		if (Index++ == LogicalIndex)
		{
			OutKey = Key;
			OutValue = Value;
			bFound = true;
			// Returning false ends the walk.
			return false;
		}
		return true;
	});
	return bFound;
}

bool FMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptMapHelper HelperA(this, A);
	if (!B)
	{
		return HelperA.Num() == 0;
	}
	FScriptMapHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	bool bSame = true;
	HelperA.ForEachPair([&](uint8* Key, uint8* Value)
	{
		// Pairs are matched by key, so order does not matter. With equal counts and unique keys,
		// finding each pair of A in B is enough and no second pass is needed. The first mismatch
		// stops the walk.
		const uint8* Other = HelperB.FindValueFromKey(Key);
		bSame = Other && ValueProp->Identical(Value, Other, PortFlags);
		return bSame;
	});
	return bSame;
}

void FMapProperty::VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const
{
	if (!ContainsObjectReference())
	{
		return;
	}
	// Keys are reported as read-only through this wrapper, while values go to the original visitor
	// and may be changed.
	UnrealTypePrivate::FReadOnlyVisitor KeyVisitor(Visitor);
	// Asked once before the walk, so a side without references costs no visit per pair.
	const bool bKeys = KeyProp->ContainsObjectReference();
	const bool bValues = ValueProp->ContainsObjectReference();
	FScriptMapHelper(this, Value).ForEachPair([&](uint8* Key, uint8* PairValue)
	{
		if (bKeys)
		{
			KeyProp->VisitReferences(Key, KeyVisitor);
		}
		if (bValues)
		{
			ValueProp->VisitReferences(PairValue, Visitor);
		}
		return true;
	});
}

FSetProperty::~FSetProperty()
{
	// The set property owns the property that describes its elements.
	delete ElementProp;
}

// Walks from the start like GetPair, and returns null when LogicalIndex is out of range.
uint8* FScriptSetHelper::GetElementPtr(int32 LogicalIndex) const
{
	int32 Index = 0;
	uint8* Found = nullptr;
	ForEachElement([&](uint8* Element)
	{
		if (Index++ == LogicalIndex)
		{
			Found = Element;
			return false;
		}
		return true;
	});
	return Found;
}

bool FSetProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	FScriptSetHelper HelperA(this, A);
	if (!B)
	{
		return HelperA.Num() == 0;
	}
	FScriptSetHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	bool bSame = true;
	HelperA.ForEachElement([&](uint8* Element)
	{
		// The set's own lookup decides equality, so PortFlags has no effect here. Equal counts
		// make the one-way test sufficient.
		bSame = HelperB.Contains(Element);
		return bSame;
	});
	return bSame;
}

void FSetProperty::VisitReferences(void* Value, FPropertyReferenceVisitor& Visitor) const
{
	if (!ContainsObjectReference())
	{
		return;
	}
	// An element is its own key, so its references are reported as read-only.
	UnrealTypePrivate::FReadOnlyVisitor ElementVisitor(Visitor);
	FScriptSetHelper(this, Value).ForEachElement([&](uint8* Element)
	{
		ElementProp->VisitReferences(Element, ElementVisitor);
		return true;
	});
}
