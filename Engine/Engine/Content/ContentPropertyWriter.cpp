/*
 * Writes JSON values into reflected properties of objects and structs. Keys are resolved to a
 * property and an address, then WriteValue picks a writer by the kind of property; structs and
 * containers call back into it for their parts. A bad value is reported to the context with its
 * full path and the remaining values are still tried, so one load can show many problems. The
 * owner object travels along the calls because references by bare name, and values for subobjects,
 * are resolved against it.
 */
#include "Content/ContentPropertyWriter.h"

#include "Content/ContentAssetHandler.h"
#include "Content/ContentLoader.h"
#include "Content/ContentValue.h"
#include "Math/NumericLimits.h"
#include "Math/Transform.h"
#include "Misc/PackageName.h"
#include "Serialization/Archive.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/PropertyPathHelpers.h"
#include "UObject/PropertyScratchValue.h"
#include "UObject/UnrealType.h"

#include <cmath>

namespace ContentPropertyWriterPrivate
{
// Builds the path shown in messages: "Defaults" and "Speed" give "Defaults.Speed", while "Rows"
// and "[2]" give "Rows[2]". An empty prefix adds no leading dot.
FString JoinPath(const FString& Prefix, const FString& Key)
{
	if (Prefix.IsEmpty())
	{
		return Key;
	}
	return Key.StartsWith(TEXT("[")) ? Prefix + Key : Prefix + TEXT(".") + Key;
}

FString IndexPath(const FString& Prefix, int32 Index)
{
	return FString::Printf(TEXT("%s[%d]"), *Prefix, Index);
}

// The value as it appears in the file, shortened, for messages.
FString Quote(const FContentValue& Value)
{
	// Each returned text starts with a space, because Expected puts it straight after the type
	// word. Strings above 40 characters are cut to 40 and get "...".
	if (Value.IsString())
	{
		const FString& Text = Value.AsString();
		return FString::Printf(TEXT(" \"%s\""), *(Text.Len() > 40 ? Text.Left(40) + TEXT("...") : Text));
	}
	if (Value.IsNumber())
	{
		// Integers are printed from their 64-bit form, so large ids show every digit; %g would
		// shorten them.
		if (Value.IsInteger())
		{
			return FString::Printf(TEXT(" %lld"), (long long)Value.AsInt64());
		}
		return Value.IsUnsignedInteger() ? FString::Printf(TEXT(" %llu"), (unsigned long long)Value.AsUInt64()) : FString::Printf(TEXT(" %g"), Value.AsNumber());
	}
	if (Value.IsBool())
	{
		return Value.AsBool() ? FString(TEXT(" true")) : FString(TEXT(" false"));
	}
	// Null, arrays and objects add no text, as the type word in the message is enough.
	return FString();
}

FString Expected(const TCHAR* What, const FContentValue& Value)
{
	return FString::Printf(TEXT("expected %s, got %s%s"), What, Value.DescribeType(), *Quote(Value));
}

bool ContainsKey(const TArray<FString>& Keys, const FString& Key)
{
	for (const FString& Candidate : Keys)
	{
		if (Candidate.Equals(Key, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

// The path helpers start their messages with the path, which the writer already reports.
FString StripPathFromError(const FString& Error, const FString& Key)
{
	const FString Prefix = FString::Printf(TEXT("'%s': "), *Key);
	// A message without the prefix is passed on whole.
	return Error.StartsWith(Prefix, ESearchCase::CaseSensitive) ? Error.RightChop(Prefix.Len()) : Error;
}

// The reason part of a text import error ("'x' is not a valid int32 for Damage: <reason>").
FString ImportReason(const FString& Error, const FProperty* Property)
{
	const FString Marker = FString::Printf(TEXT(" for %s: "), *Property->GetName());
	FString Before;
	FString After;
	return Error.Split(Marker, &Before, &After) ? After : Error;
}

// Tells a plain object name from a path or a quoted reference. "None" is refused as well, so it
// keeps its meaning of no object and is not searched for as a subobject.
bool IsSimpleName(const FString& Text)
{
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Character = Text[Index];
		if (Character == '/' || Character == '.' || Character == ':' || Character == '\'' || Character == '"')
		{
			return false;
		}
	}
	return !Text.IsEmpty() && !Text.Equals(TEXT("None"), ESearchCase::IgnoreCase);
}

// Fields were written one by one, as a tagged load writes them: the struct rebuilds what it
// derives from them (a tag container its parent tags).
void PostSerializeStruct(const UScriptStruct* Struct, void* ValuePtr)
{
	// Structs without native operations have nothing to rebuild. The archive carries no data: it
	// only tells PostSerialize that this is a load.
	if (UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps())
	{
		FArchive Loading;
		Loading.SetIsLoading(true);
		Ops->PostSerialize(Loading, ValuePtr);
	}
}

// The fields an array fills, in order: colours are written R, G, B, A whatever their layout.
TArray<FProperty*> PositionalFields(const UScriptStruct* Struct)
{
	TArray<FProperty*> Fields;
	// FColor stores its bytes in another order than R, G, B, A. Naming the fields makes [255, 0,
	// 0] red, where going by layout could make it blue.
	if (Struct == TBaseStructure<FColor>::Get())
	{
		for (const TCHAR* Name : {TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A")})
		{
			Fields.Add(Struct->FindPropertyByName(FName(Name)));
		}
		return Fields;
	}
	// The meaning of an array in a file depends on this order, so changing the order of a struct's
	// fields changes what existing files say.
	for (FProperty* Property : Struct->GetAllProperties())
	{
		Fields.Add(Property);
	}
	return Fields;
}
}

// The context is kept by reference, so it must outlive the writer.
FContentPropertyWriter::FContentPropertyWriter(FContentLoadContext& InContext)
	: Context(InContext)
{
}

// The object plays two parts: it is the memory the properties live in, and the owner that
// references are resolved against. Returns the number of failed values, with a null object
// counting as one.
int32 FContentPropertyWriter::ApplyToObject(UObject* Object, const FContentValue& Properties, const FString& PathPrefix, const TArray<FString>& SkipKeys)
{
	if (!Object)
	{
		Context.AddError(PathPrefix, TEXT("no object to set properties on"));
		return 1;
	}
	return ApplyToStruct(Object->GetClass(), Object, Properties, PathPrefix, Object, SkipKeys);
}

// Goes through the keys in file order and carries on after a failure; values already written stay.
// The result counts failures, so 0 means that everything not skipped was written. An element of a
// fixed-size array counts by itself.
int32 FContentPropertyWriter::ApplyToStruct(const UStruct* Struct, void* Container, const FContentValue& Properties, const FString& PathPrefix, UObject* OwnerObject,
	const TArray<FString>& SkipKeys)
{
	using namespace ContentPropertyWriterPrivate;
	if (!Properties.IsObject())
	{
		Context.AddError(PathPrefix, Expected(TEXT("an object of property values"), Properties));
		return 1;
	}
	int32 Failures = 0;
	for (int32 Index = 0; Index < Properties.Num(); ++Index)
	{
		const FString& Key = Properties.GetKey(Index);
		// Skipped keys are neither resolved nor counted, which leaves them to the caller. The
		// comparison ignores case.
		if (ContainsKey(SkipKeys, Key))
		{
			continue;
		}
		const FContentValue& Value = Properties[Index];
		const FString Path = JoinPath(PathPrefix, Key);
		PropertyPathHelpers::FResolvedPropertyPath Resolved;
		FString ResolveError;
		// The key may be a path into nested values, not just a name, so the resolved address can
		// lie deep inside the container or in another object.
		if (!PropertyPathHelpers::ResolvePropertyPath(Struct, Container, Key, Resolved, &ResolveError, true))
		{
			Context.AddError(Path, StripPathFromError(ResolveError, Key));
			++Failures;
			continue;
		}
		if (Resolved.bReadOnly)
		{
			Context.AddError(Path, TEXT("cannot be set in place"));
			++Failures;
			continue;
		}
		// When the path went through another object, that object becomes the owner, so bare names
		// are searched from where the value really lives.
		UObject* ValueOwner = Resolved.OwnerObject ? Resolved.OwnerObject : OwnerObject;
		int32 BracketIndex = INDEX_NONE;
		// A key with a bracket, such as "Slots[1]", already points at one element and takes the
		// normal way below. BracketIndex is only there because FindChar needs somewhere to write.
		if (Resolved.Property->ArrayDim > 1 && !Key.FindChar('[', BracketIndex))
		{
			// A fixed-size C array given whole: one file element per array element.
			if (!Value.IsArray() || Value.Num() > Resolved.Property->ArrayDim)
			{
				Context.AddError(Path, Value.IsArray() ? FString::Printf(TEXT("has %d elements, more than the %d it can hold"), Value.Num(), Resolved.Property->ArrayDim)
													   : Expected(TEXT("an array"), Value));
				++Failures;
				continue;
			}
			// A shorter list is allowed: 2 values for an array of 4 write elements 0 and 1 and
			// leave 2 and 3 as they were.
			for (int32 Element = 0; Element < Value.Num(); ++Element)
			{
				// ElementSize is the size of one element, so with 4-byte elements, element 2
				// starts 8 bytes in.
				void* ElementPtr = static_cast<uint8*>(Resolved.ValuePtr) + Element * Resolved.Property->ElementSize;
				Failures += WriteValue(Resolved.Property, ElementPtr, Value[Element], IndexPath(Path, Element), ValueOwner) ? 0 : 1;
			}
			continue;
		}
		Failures += WriteValue(Resolved.Property, Resolved.ValuePtr, Value, Path, ValueOwner) ? 0 : 1;
	}
	return Failures;
}

// The order of the checks matters. Object references come before the null check, because null is a
// real value only for them. The rest follows by kind of property, and a kind without its own
// branch can still be given as text.
bool FContentPropertyWriter::WriteValue(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject)
{
	using namespace ContentPropertyWriterPrivate;
	if (!Property || !ValuePtr)
	{
		Context.AddError(Path, TEXT("no property"));
		return false;
	}
	if (CastField<FObjectPropertyBase>(Property) || CastField<FInterfaceProperty>(Property))
	{
		return WriteObjectReference(Property, ValuePtr, Value, Path, OwnerObject);
	}
	if (Value.IsNull())
	{
		Context.AddError(Path, TEXT("null is not a value for this property"));
		return false;
	}
	// Numbers are refused, so 1 does not count as true. Strings go to the property's own text
	// import.
	if (CastField<FBoolProperty>(Property))
	{
		if (Value.IsBool())
		{
			// Set through the property and not through a bool pointer, as a bool may be a single
			// bit in a shared byte.
			CastField<FBoolProperty>(Property)->SetPropertyValue(ValuePtr, Value.AsBool());
			return true;
		}
		if (Value.IsString())
		{
			return WriteText(Property, ValuePtr, Value.AsString(), Path, OwnerObject);
		}
		Context.AddError(Path, Expected(TEXT("true or false"), Value));
		return false;
	}
	// Byte properties with an enum are numeric properties, so both ways of declaring an enum end
	// in WriteNumber.
	if (CastField<FNumericProperty>(Property) || CastField<FEnumProperty>(Property))
	{
		return WriteNumber(Property, ValuePtr, Value, Path, OwnerObject);
	}
	if (const FNameProperty* NameProperty = CastField<FNameProperty>(Property))
	{
		if (!Value.IsString())
		{
			Context.AddError(Path, Expected(TEXT("a string"), Value));
			return false;
		}
		// Names, strings and texts are stored directly rather than through text import, so quotes
		// and brackets in the file stay ordinary characters.
		NameProperty->SetPropertyValue(ValuePtr, FName(*Value.AsString()));
		return true;
	}
	if (const FStrProperty* StrProperty = CastField<FStrProperty>(Property))
	{
		if (!Value.IsString())
		{
			Context.AddError(Path, Expected(TEXT("a string"), Value));
			return false;
		}
		StrProperty->SetPropertyValue(ValuePtr, Value.AsString());
		return true;
	}
	if (const FTextProperty* TextProperty = CastField<FTextProperty>(Property))
	{
		if (!Value.IsString())
		{
			Context.AddError(Path, Expected(TEXT("a string"), Value));
			return false;
		}
		TextProperty->SetPropertyValue(ValuePtr, FText::FromString(Value.AsString()));
		return true;
	}
	if (CastField<FStructProperty>(Property))
	{
		return WriteStruct(Property, ValuePtr, Value, Path, OwnerObject);
	}
	if (CastField<FArrayProperty>(Property))
	{
		return WriteArray(Property, ValuePtr, Value, Path, OwnerObject);
	}
	if (CastField<FSetProperty>(Property))
	{
		return WriteSet(Property, ValuePtr, Value, Path, OwnerObject);
	}
	if (CastField<FMapProperty>(Property))
	{
		return WriteMap(Property, ValuePtr, Value, Path, OwnerObject);
	}
	if (CastField<FDelegateProperty>(Property) || CastField<FMulticastDelegateProperty>(Property))
	{
		Context.AddError(Path, TEXT("delegates cannot be set from content"));
		return false;
	}
	if (Value.IsString())
	{
		return WriteText(Property, ValuePtr, Value.AsString(), Path, OwnerObject);
	}
	Context.AddError(Path, Expected(TEXT("a string"), Value));
	return false;
}

// Hands the text to the property's own import, which understands the engine's text forms and uses
// the owner to resolve references. Only the reason is kept from a failed import, since the message
// already has the path and the text.
bool FContentPropertyWriter::WriteText(const FProperty* Property, void* ValuePtr, const FString& Text, const FString& Path, UObject* OwnerObject)
{
	FString Error;
	if (!Property->ImportTextValue(Text, ValuePtr, &Error, 0, OwnerObject))
	{
		Context.AddError(Path, FString::Printf(TEXT("\"%s\" is not a valid %s: %s"), *Text, *Property->GetCPPType(), *ContentPropertyWriterPrivate::ImportReason(Error, Property)));
		return false;
	}
	return true;
}

bool FContentPropertyWriter::WriteNumber(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject)
{
	using namespace ContentPropertyWriterPrivate;
	const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property);
	// An enum property keeps its number in an underlying numeric property; a byte property is its
	// own storage and may still name an enum. Enum stays null for plain numbers, and that decides
	// the messages and the value check below.
	const FNumericProperty* Numeric = EnumProperty ? EnumProperty->GetUnderlyingProperty() : CastField<FNumericProperty>(Property);
	UEnum* Enum = EnumProperty ? EnumProperty->GetEnum() : (Numeric ? Numeric->GetIntPropertyEnum() : nullptr);
	if (Value.IsString())
	{
		// Enum names, and numbers written as text.
		FString Error;
		// Imported through Property and not Numeric, because the underlying number knows nothing
		// of the enum's names.
		if (Property->ImportTextValue(Value.AsString(), ValuePtr, &Error, 0, OwnerObject))
		{
			return true;
		}
		Context.AddError(Path, Enum ? FString::Printf(TEXT("\"%s\" is not a name of %s"), *Value.AsString(), *Enum->GetName()) : Expected(TEXT("a number"), Value));
		return false;
	}
	if (!Value.IsNumber())
	{
		Context.AddError(Path, Expected(Enum ? TEXT("an enum name") : TEXT("a number"), Value));
		return false;
	}
	const double Number = Value.AsNumber();
	if (!std::isfinite(Number))
	{
		Context.AddError(Path, TEXT("is not a finite number"));
		return false;
	}
	if (!Numeric)
	{
		Context.AddError(Path, TEXT("has no numeric storage"));
		return false;
	}
	if (Numeric->IsFloatingPoint())
	{
		// A double such as 1e39 is finite but beyond the largest float, about 3.4e38, so it is
		// refused before it is narrowed. A double property needs no such check.
		if (CastField<FFloatProperty>(Numeric) && std::fabs(Number) > double(MAX_flt))
		{
			Context.AddError(Path, FString::Printf(TEXT("%g is out of range for a float"), Number));
			return false;
		}
		Numeric->SetFloatingPointPropertyValue(ValuePtr, Number);
		return true;
	}
	// Only numbers held as a double can have a fraction: 3.0 passes and 3.5 is refused instead of
	// being cut to 3.
	if (!Value.IsInteger() && !Value.IsUnsignedInteger() && std::floor(Number) != Number)
	{
		Context.AddError(Path, FString::Printf(TEXT("%g is not a whole number"), Number));
		return false;
	}
	// Whole numbers keep their exact digits (a double would round ids above 2^53); one written
	// with an exponent is exact as a double wherever it fits 64 bits at all.
	const bool bAboveInt64 = !Value.IsInteger() && (Value.IsUnsignedInteger() || Number >= 0x1p63);
	// The lower bound is allowed because -2^63 fits int64 exactly; the upper is not, because
	// uint64 ends at 2^64 - 1. This has to come before the casts below, as converting a double
	// outside the target's range is undefined.
	if (!Value.IsInteger() && !Value.IsUnsignedInteger() && (Number < -0x1p63 || Number >= 0x1p64))
	{
		Context.AddError(Path, FString::Printf(TEXT("%g is out of range for %s"), Number, *Numeric->GetCPPType()));
		return false;
	}
	// bAboveInt64 decides which of the two numbers counts. 1e19 held as a double is above 2^63,
	// about 9.22e18, so Unsigned carries it; 1e3 goes through Signed as 1000.
	const int64 Signed = Value.IsInteger() ? Value.AsInt64() : (bAboveInt64 ? 0 : int64(Number));
	const uint64 Unsigned = Value.IsUnsignedInteger() ? Value.AsUInt64() : (bAboveInt64 ? uint64(Number) : 0);
	// Both the messages and the final write use this text, so the number is not turned into a
	// double on the way.
	const FString Digits = bAboveInt64 ? FString::Printf(TEXT("%llu"), (unsigned long long)Unsigned) : FString::Printf(TEXT("%lld"), (long long)Signed);
	// Enum values are checked as int64, so a number above that range is refused without asking the
	// enum.
	if (Enum && (bAboveInt64 || !Enum->IsValidEnumValue(Signed)))
	{
		Context.AddError(Path, FString::Printf(TEXT("%s is not a value of %s"), *Digits, *Enum->GetName()));
		return false;
	}
	// The property's own text reading checks the range of its type.
	if (!Numeric->SetNumericPropertyValueFromString(ValuePtr, *Digits))
	{
		Context.AddError(Path, FString::Printf(TEXT("%s is out of range for %s"), *Digits, *Numeric->GetCPPType()));
		return false;
	}
	return true;
}

bool FContentPropertyWriter::WriteStruct(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject)
{
	const UScriptStruct* Struct = CastField<FStructProperty>(Property)->Struct;
	if (!Struct)
	{
		Context.AddError(Path, TEXT("unknown struct"));
		return false;
	}
	// A string is taken as the struct's text form, such as "(X=1,Y=2,Z=3)", and is imported in one
	// go.
	if (Value.IsString())
	{
		return WriteText(Property, ValuePtr, Value.AsString(), Path, OwnerObject);
	}
	return WriteStructValue(Struct, ValuePtr, Value, Path, OwnerObject);
}

// Accepts an object of named fields or an array in field order; FTransform has its own form.
// Fields are written in place, so those that succeed stay even when another fails and the result
// is false.
bool FContentPropertyWriter::WriteStructValue(const UScriptStruct* Struct, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject)
{
	using namespace ContentPropertyWriterPrivate;
	if (Struct == TBaseStructure<FTransform>::Get())
	{
		// Transforms have no fields of their own: "Location", "Rotation" and "Scale" parts.
		if (!Value.IsObject())
		{
			Context.AddError(Path, Expected(TEXT("an object with Location, Rotation and Scale"), Value));
			return false;
		}
		FTransform& Transform = *static_cast<FTransform*>(ValuePtr);
		// Starting from the current parts keeps what the file leaves out: {"Location": [0, 0, 50]}
		// changes neither rotation nor scale.
		FVector Location = Transform.GetLocation();
		FRotator Rotation = Transform.Rotator();
		FVector Scale = Transform.GetScale3D();
		bool bOk = true;
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			const FString& Key = Value.GetKey(Index);
			const FString PartPath = JoinPath(Path, Key);
			if (Key.Equals(TEXT("Location"), ESearchCase::IgnoreCase) || Key.Equals(TEXT("Translation"), ESearchCase::IgnoreCase))
			{
				// Each part is again a struct, so it may be given as an object or an array. The &=
				// evaluates its right side even after a failure, so later parts are still written
				// and reported.
				bOk &= WriteStructValue(TBaseStructure<FVector>::Get(), &Location, Value[Index], PartPath, OwnerObject);
			}
			else if (Key.Equals(TEXT("Rotation"), ESearchCase::IgnoreCase))
			{
				bOk &= WriteStructValue(TBaseStructure<FRotator>::Get(), &Rotation, Value[Index], PartPath, OwnerObject);
			}
			else if (Key.Equals(TEXT("Scale"), ESearchCase::IgnoreCase) || Key.Equals(TEXT("Scale3D"), ESearchCase::IgnoreCase))
			{
				bOk &= WriteStructValue(TBaseStructure<FVector>::Get(), &Scale, Value[Index], PartPath, OwnerObject);
			}
			else
			{
				Context.AddError(PartPath, TEXT("a transform has Location, Rotation and Scale"));
				bOk = false;
			}
		}
		// FTransform holds its rotation as a quaternion, so the edited rotator has to be converted
		// by building the transform anew. This happens after a failed part as well, which keeps
		// the good ones.
		Transform = FTransform(Rotation, Location, Scale);
		return bOk;
	}
	if (Value.IsObject())
	{
		const bool bOk = ApplyToStruct(Struct, ValuePtr, Value, Path, OwnerObject) == 0;
		// Runs after failures too, because the fields that were written have already changed what
		// the struct derives from them.
		PostSerializeStruct(Struct, ValuePtr);
		return bOk;
	}
	if (Value.IsArray())
	{
		const TArray<FProperty*> Fields = PositionalFields(Struct);
		// Too many elements are refused before anything is written. Fewer are fine: [1, 2] for a
		// struct of three fields leaves the third as it was.
		if (Value.Num() > Fields.Num())
		{
			Context.AddError(Path, FString::Printf(TEXT("has %d elements, but %s has %d fields"), Value.Num(), *Struct->GetName(), Fields.Num()));
			return false;
		}
		bool bOk = true;
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			FProperty* Field = Fields[Index];
			bOk &= WriteValue(Field, Field->ContainerPtrToValuePtr<void>(ValuePtr), Value[Index], JoinPath(Path, Field->GetName()), OwnerObject);
		}
		PostSerializeStruct(Struct, ValuePtr);
		return bOk;
	}
	Context.AddError(Path, Expected(TEXT("an object or array of fields"), Value));
	return false;
}

// The common frame for arrays, sets and maps: text goes to import, the JSON shape is checked, and
// FillScratch then fills an empty container. It is called before this method returns, so the
// callers' lambdas can capture their locals by reference.
bool FContentPropertyWriter::WriteContainer(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject, bool bFromObject,
	const TCHAR* ExpectedShape, TFunctionRef<bool(void* ScratchPtr)> FillScratch)
{
	using namespace ContentPropertyWriterPrivate;
	if (Value.IsString())
	{
		return WriteText(Property, ValuePtr, Value.AsString(), Path, OwnerObject);
	}
	if (bFromObject ? !Value.IsObject() : !Value.IsArray())
	{
		Context.AddError(Path, Expected(ExpectedShape, Value));
		return false;
	}
	// Built aside, so a bad element leaves the whole container as it was.
	FPropertyScratchValue Scratch(Property);
	const bool bOk = FillScratch(Scratch.Get());
	if (bOk)
	{
		// The copy replaces the old content whole; entries from the file are not added to those
		// already there.
		Property->CopySingleValue(ValuePtr, Scratch.Get());
	}
	return bOk;
}

bool FContentPropertyWriter::WriteArray(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject)
{
	using namespace ContentPropertyWriterPrivate;
	const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
	return WriteContainer(Property, ValuePtr, Value, Path, OwnerObject, false, TEXT("an array"), [&](void* ScratchPtr)
	{
		FScriptArrayHelper Helper(ArrayProperty, ScratchPtr);
		// Sized once before the loop, so the element addresses stay put while the values are
		// written, and the index in a message matches the one in the file.
		Helper.AddValues(Value.Num());
		bool bOk = true;
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			bOk &= WriteValue(ArrayProperty->Inner, Helper.GetRawPtr(Index), Value[Index], IndexPath(Path, Index), OwnerObject);
		}
		return bOk;
	});
}

bool FContentPropertyWriter::WriteSet(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject)
{
	using namespace ContentPropertyWriterPrivate;
	const FSetProperty* SetProperty = CastField<FSetProperty>(Property);
	return WriteContainer(Property, ValuePtr, Value, Path, OwnerObject, false, TEXT("an array"), [&](void* ScratchPtr)
	{
		FScriptSetHelper Helper(SetProperty, ScratchPtr);
		bool bOk = true;
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			// Each element is finished in its own scratch value before it is added, because the
			// set places it by its content. Equal elements end up as one entry without an error.
			FPropertyScratchValue Element(SetProperty->ElementProp);
			if (WriteValue(SetProperty->ElementProp, Element.Get(), Value[Index], IndexPath(Path, Index), OwnerObject))
			{
				Helper.AddElement(Element.Get());
			}
			else
			{
				bOk = false;
			}
		}
		return bOk;
	});
}

bool FContentPropertyWriter::WriteMap(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject)
{
	const FMapProperty* MapProperty = CastField<FMapProperty>(Property);
	return WriteContainer(Property, ValuePtr, Value, Path, OwnerObject, true, TEXT("an object of key: value"), [&](void* ScratchPtr)
	{
		FScriptMapHelper Helper(MapProperty, ScratchPtr);
		bool bOk = true;
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			const FString& KeyText = Value.GetKey(Index);
			// The key text goes in brackets, so an entry "Wood" in "Costs" is reported as
			// "Costs[Wood]".
			const FString EntryPath = FString::Printf(TEXT("%s[%s]"), *Path, *KeyText);
			FPropertyScratchValue Key(MapProperty->KeyProp);
			FString KeyError;
			// JSON keys are strings whatever the key type, so numbers, names and enum keys are
			// read by text import. A bad key skips its value, and the failure keeps the whole map
			// from being copied.
			if (!MapProperty->KeyProp->ImportTextValue(KeyText, Key.Get(), &KeyError, 0, OwnerObject))
			{
				Context.AddError(EntryPath, FString::Printf(TEXT("\"%s\" is not a valid key: %s"), *KeyText, *KeyError));
				bOk = false;
				continue;
			}
			// The value is written straight into the map's slot, and the address is used before
			// the next key can move it. Two texts that import to the same key share a slot, so the
			// later one writes over the earlier.
			bOk &= WriteValue(MapProperty->ValueProp, Helper.FindOrAdd(Key.Get()), Value[Index], EntryPath, OwnerObject);
		}
		return bOk;
	});
}

// The JSON type decides the meaning: null clears the reference, an object changes the subobject it
// already points to, and a string names a target. Strings and null end in WriteText, so each kind
// of reference stores them in its own way.
bool FContentPropertyWriter::WriteObjectReference(const FProperty* Property, void* ValuePtr, const FContentValue& Value, const FString& Path, UObject* OwnerObject)
{
	using namespace ContentPropertyWriterPrivate;
	if (Value.IsNull())
	{
		return WriteText(Property, ValuePtr, TEXT("None"), Path, OwnerObject);
	}
	const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
	if (Value.IsObject())
	{
		// Values for an object the owner holds itself (a default subobject such as a component).
		UObject* Referenced = ObjectProperty && !CastField<FSoftObjectProperty>(Property) ? ObjectProperty->GetObjectPropertyValue(ValuePtr) : nullptr;
		// The referenced object must lie inside the owner, so a file cannot change an asset that
		// others share. Soft and interface references count as holding nothing here.
		if (!Referenced || !OwnerObject || !Referenced->IsIn(OwnerObject))
		{
			Context.AddError(Path, TEXT("values can only be given for a subobject the owner holds; give a path (or null) to refer to another object"));
			return false;
		}
		// The reference itself stays as it is. The subobject becomes the owner for the values
		// inside it.
		return ApplyToObject(Referenced, Value, Path) == 0;
	}
	if (!Value.IsString())
	{
		Context.AddError(Path, Expected(TEXT("a path or null"), Value));
		return false;
	}
	const FString& Text = Value.AsString();
	int32 Separator = INDEX_NONE;
	// Without a dot or colon the text has no object part, so it can only be the name of a package.
	if (Text.StartsWith(TEXT("/")) && !Text.FindChar('.', Separator) && !Text.FindChar(':', Separator) && FPackageName::IsValidLongPackageName(Text))
	{
		// A package name stands for its asset: "/Game/Data/DT_Weapons" is "/Game/Data/DT_Weapons.DT_Weapons".
		const FString ObjectPath = Text + TEXT(".") + FPackageName::GetShortName(Text);
		// A hard reference needs the object now, so the asset is loaded. A soft one stores just
		// the path and starts no load.
		if (!CastField<FSoftObjectProperty>(Property))
		{
			UObject* Asset = FContentLoader::Get().LoadAsset(Text);
			// The loaded object's own path is used because it may differ from the guessed one:
			// "/Game/Dir/BP_Door" gives the class "BP_Door_C". When the load fails, the guessed
			// path goes to the import, which has the last word.
			return WriteText(Property, ValuePtr, Asset ? Asset->GetPathName() : ObjectPath, Path, OwnerObject);
		}
		return WriteText(Property, ValuePtr, ObjectPath, Path, OwnerObject);
	}
	if (OwnerObject && IsSimpleName(Text))
	{
		// A bare name refers to a subobject of the owner (or of the owner's outer: a sibling component).
		for (UObject* Scope = OwnerObject; Scope && !Scope->IsA<UPackage>(); Scope = Scope->GetOuter())
		{
			// The nearest scope wins: the owner's own children first, then those of its outer, and
			// so on. The walk stops at the package, so a bare name does not find a top-level
			// asset. Any class matches here; the import is given the exact path and judges the
			// type.
			if (UObject* Found = StaticFindObjectFast(nullptr, Scope, FName(*Text)))
			{
				return WriteText(Property, ValuePtr, Found->GetPathName(), Path, OwnerObject);
			}
		}
	}
	// Full object paths, "None" and names that were not found arrive here unchanged.
	return WriteText(Property, ValuePtr, Text, Path, OwnerObject);
}
