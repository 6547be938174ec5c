/*
 * Walks a textual path through reflected data and reads or writes the value where it ends.
 * ResolvePath does the walking and yields a property plus a raw pointer into the live container,
 * so the result is good only until that storage changes. Text access then imports or exports
 * through the property, while typed access hands the result to ReadValue, WriteValue, ReadObject
 * or WriteObject. Writing may add map keys on the way, and the text setter removes them again when
 * it fails. Failures return false and report through SetError.
 */
#include "UObject/PropertyPathHelpers.h"

#include "Logging/LogMacros.h"
#include "Misc/CString.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/PropertyScratchValue.h"
#include "UObject/ScriptInterface.h"

#include <memory>

namespace PropertyPathHelpersPrivate
{
// The text between '[' and its ']' (quotes may hold ']').
bool ReadBracket(const TCHAR*& Cursor, FString& OutText)
{
	// Cursor enters on '[' and, on success, leaves just behind the matching ']'. For ["a]b"].Count
	// the text is "a]b" with its quotes, which the key import still gets to see, and Cursor rests
	// on the dot.
	++Cursor;
	const TCHAR* Start = Cursor;
	bool bInQuotes = false;
	while (*Cursor && (bInQuotes || *Cursor != ']'))
	{
		// An escaped quote must not end the quoted part. Testing Cursor[1] keeps the double step
		// from jumping over the terminating zero.
		if (*Cursor == '\\' && bInQuotes && Cursor[1])
		{
			++Cursor;
		}
		else if (*Cursor == '"')
		{
			bInQuotes = !bInQuotes;
		}
		++Cursor;
	}
	if (*Cursor != ']')
	{
		return false;
	}
	OutText = FString(int32(Cursor - Start), Start).TrimStartAndEnd();
	++Cursor;
	return true;
}

bool ParseIndex(const FString& Text, int32& OutIndex)
{
	// Digits only, so empty text, -1 and 1a are refused here instead of being read by Atoi as 0,
	// -1 and 1.
	if (Text.IsEmpty())
	{
		return false;
	}
	for (TCHAR C : Text)
	{
		if (!FChar::IsDigit(C))
		{
			return false;
		}
	}
	OutIndex = FCString::Atoi(*Text);
	return true;
}

// A map key a resolve added, so a write that fails can take it out again.
struct FAddedMapKey
{
	const FMapProperty* MapProperty = nullptr;
	void* Map = nullptr;
	std::unique_ptr<FPropertyScratchValue> Key;
};

// Newest first: a key added inside an added value goes before the value's own key.
void RemoveAddedMapKeys(TArray<FAddedMapKey>& AddedKeys)
{
	// For M[A].N[B] the list holds A, then B. B's entry points at a map inside A's value, so
	// removing A first would leave that pointer dangling.
	for (int32 Index = AddedKeys.Num() - 1; Index >= 0; --Index)
	{
		FScriptMapHelper(AddedKeys[Index].MapProperty, AddedKeys[Index].Map).RemovePair(AddedKeys[Index].Key->Get());
	}
	AddedKeys.Empty();
}
}

namespace PropertyPathHelpers
{
void SetError(FString* OutError, const FString& Message)
{
	if (OutError)
	{
		*OutError = Message;
	}
	else
	{
		// Without an out string the reason goes to the log. The message is passed as an argument,
		// not as the format, because it may hold a % from the path.
		UE_LOG(LogProperty, Warning, TEXT("%s"), *Message);
	}
}
}

namespace PropertyPathHelpersPrivate
{
using PropertyPathHelpers::FResolvedPropertyPath;
using PropertyPathHelpers::SetError;

// ResolvePropertyPath; with OutAddedKeys, missing map keys are added and listed there.
bool ResolvePath(const UStruct* Struct, void* Container, const FString& Path, FResolvedPropertyPath& OutResolved, FString* OutError, TArray<FAddedMapKey>* OutAddedKeys)
{
	OutResolved = FResolvedPropertyPath();
	if (!Struct || !Container)
	{
		SetError(OutError, TEXT("no value to read the path from"));
		return false;
	}
	const UStruct* CurrentStruct = Struct;
	void* CurrentContainer = Container;
	// Only when Struct is a class is Container an object; for a script struct it is bare memory
	// and there is no owner yet.
	UObject* OwnerObject = Struct->IsA(UClass::StaticClass()) ? static_cast<UObject*>(Container) : nullptr;
	bool bReadOnly = false;
	const TCHAR* Cursor = *Path;
	// Each round takes a name, its brackets, and then the end or a dot. Inner.Items[0].Count runs
	// three rounds: Inner moves the container to the struct value, Items[0] moves it to the
	// element, and Count meets the end and fills OutResolved.
	for (;;)
	{
		const TCHAR* NameStart = Cursor;
		while (FChar::IsAlnum(*Cursor) || *Cursor == '_')
		{
			++Cursor;
		}
		const FString Name(int32(Cursor - NameStart), NameStart);
		if (Name.IsEmpty())
		{
			SetError(OutError, FString::Printf(TEXT("'%s': expected a property name at '%s'"), *Path, Cursor));
			return false;
		}
		// FNAME_Find looks the name up without registering it, so mistyped paths do not grow the
		// name table.
		FProperty* Property = CurrentStruct->FindPropertyByName(FName(*Name, FNAME_Find));
		if (!Property)
		{
			SetError(OutError, FString::Printf(TEXT("'%s': %s has no property '%s'"), *Path, *CurrentStruct->GetName(), *Name));
			return false;
		}
		// Points at element 0 of a fixed array, so a path without brackets means that element.
		void* ValuePtr = Property->ContainerPtrToValuePtr(CurrentContainer);
		bool bIndexedFixedArray = false;
		while (*Cursor == '[')
		{
			FString Inside;
			if (!ReadBracket(Cursor, Inside))
			{
				SetError(OutError, FString::Printf(TEXT("'%s': missing ']'"), *Path));
				return false;
			}
			int32 Index = 0;
			// The first bracket on a fixed array picks the element; the flag lets a second one go
			// into it. With TArray<int32> Lists[4], Lists[1][3] is item 3 of the second list.
			if (Property->ArrayDim > 1 && !bIndexedFixedArray)
			{
				if (!ParseIndex(Inside, Index) || Index >= Property->ArrayDim)
				{
					SetError(OutError, FString::Printf(TEXT("'%s': index [%s] out of range (0..%d)"), *Path, *Inside, Property->ArrayDim - 1));
					return false;
				}
				ValuePtr = Property->ContainerPtrToValuePtr(CurrentContainer, Index);
				bIndexedFixedArray = true;
			}
			else if (FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				FScriptArrayHelper Helper(ArrayProperty, ValuePtr);
				if (!ParseIndex(Inside, Index) || !Helper.IsValidIndex(Index))
				{
					SetError(OutError, FString::Printf(TEXT("'%s': index [%s] out of range (the array has %d elements)"), *Path, *Inside, Helper.Num()));
					return false;
				}
				ValuePtr = Helper.GetRawPtr(Index);
				Property = ArrayProperty->Inner;
			}
			else if (FMapProperty* MapProperty = CastField<FMapProperty>(Property))
			{
				FPropertyScratchValue Key(MapProperty->KeyProp);
				FString KeyError;
				if (!MapProperty->KeyProp->ImportTextValue(Inside, Key.Get(), &KeyError, 0, OwnerObject))
				{
					SetError(OutError, FString::Printf(TEXT("'%s': bad key: %s"), *Path, *KeyError));
					return false;
				}
				FScriptMapHelper Helper(MapProperty, ValuePtr);
				uint8* Found = Helper.FindValueFromKey(Key.Get());
				if (!Found && OutAddedKeys)
				{
					// Reached only for a key that was absent, so the undo list never names one the
					// map already had.
					Found = Helper.FindOrAdd(Key.Get());
					FAddedMapKey& Added = OutAddedKeys->AddDefaulted_GetRef();
					Added.MapProperty = MapProperty;
					Added.Map = ValuePtr;
					// The undo entry needs its own copy, because the parsed key is destroyed when
					// this branch ends.
					Added.Key = std::make_unique<FPropertyScratchValue>(MapProperty->KeyProp);
					MapProperty->KeyProp->CopySingleValue(Added.Key->Get(), Key.Get());
				}
				if (!Found)
				{
					SetError(OutError, FString::Printf(TEXT("'%s': no key %s"), *Path, *Inside));
					return false;
				}
				ValuePtr = Found;
				Property = MapProperty->ValueProp;
			}
			else if (FSetProperty* SetProperty = CastField<FSetProperty>(Property))
			{
				FScriptSetHelper Helper(SetProperty, ValuePtr);
				if (!ParseIndex(Inside, Index) || Index >= Helper.Num())
				{
					SetError(OutError, FString::Printf(TEXT("'%s': index [%s] out of range (the set has %d elements)"), *Path, *Inside, Helper.Num()));
					return false;
				}
				ValuePtr = Helper.GetElementPtr(Index);
				Property = SetProperty->ElementProp;
				// Editing an element in place would leave it filed under its old hash. The mark
				// also holds for the fields of a struct element.
				bReadOnly = true;
			}
			else
			{
				SetError(OutError, FString::Printf(TEXT("'%s': %s is not an array or map"), *Path, *Property->GetName()));
				return false;
			}
		}
		if (*Cursor == 0)
		{
			OutResolved.Property = Property;
			OutResolved.ValuePtr = ValuePtr;
			OutResolved.OwnerObject = OwnerObject;
			OutResolved.bReadOnly = bReadOnly;
			return true;
		}
		if (*Cursor != '.')
		{
			SetError(OutError, FString::Printf(TEXT("'%s': unexpected '%c'"), *Path, *Cursor));
			return false;
		}
		++Cursor;
		if (FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			CurrentStruct = StructProperty->Struct;
			CurrentContainer = ValuePtr;
		}
		else if (FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			UObject* Object = ObjectProperty->GetObjectPropertyValue(ValuePtr);
			if (!Object)
			{
				SetError(OutError, FString::Printf(TEXT("'%s': %s is None"), *Path, *Property->GetName()));
				return false;
			}
			// Uses the class of the actual object, so properties of a subclass are found even when
			// the reference is declared with a base class.
			CurrentStruct = Object->GetClass();
			CurrentContainer = Object;
			OwnerObject = Object;
			// The object lives outside the set, so changing it leaves the set's element alone.
			bReadOnly = false;
		}
		else
		{
			SetError(OutError, FString::Printf(TEXT("'%s': %s has no fields"), *Path, *Property->GetName()));
			return false;
		}
	}
}
}

namespace PropertyPathHelpers
{
bool ResolvePropertyPath(const UStruct* Struct, void* Container, const FString& Path, FResolvedPropertyPath& OutResolved, FString* OutError, bool bAddMissingMapKeys)
{
	using namespace PropertyPathHelpersPrivate;
	TArray<FAddedMapKey> AddedKeys;
	if (!ResolvePath(Struct, Container, Path, OutResolved, OutError, bAddMissingMapKeys ? &AddedKeys : nullptr))
	{
		// A path that fails further on leaves no keys behind.
		RemoveAddedMapKeys(AddedKeys);
		return false;
	}
	return true;
}

bool GetPropertyValueAsString(const UStruct* Struct, const void* Container, const FString& Path, FString& OutValue, FString* OutError)
{
	FResolvedPropertyPath Resolved;
	// The const_cast leads to no write: bAddMissingMapKeys keeps its default of false, so no key
	// is added.
	if (!ResolvePropertyPath(Struct, const_cast<void*>(Container), Path, Resolved, OutError))
	{
		return false;
	}
	OutValue = Resolved.Property->ExportTextValue(Resolved.ValuePtr);
	return true;
}

bool GetPropertyValueAsString(const UObject* Object, const FString& Path, FString& OutValue, FString* OutError)
{
	if (!Object)
	{
		SetError(OutError, TEXT("no object"));
		return false;
	}
	return GetPropertyValueAsString(Object->GetClass(), Object, Path, OutValue, OutError);
}

bool SetPropertyValueFromString(const UStruct* Struct, void* Container, const FString& Path, const FString& Value, FString* OutError, UObject* OwnerObject)
{
	using namespace PropertyPathHelpersPrivate;
	FResolvedPropertyPath Resolved;
	// Calls ResolvePath directly to keep the key list, since the keys may have to go again after a
	// successful resolve.
	TArray<FAddedMapKey> AddedKeys;
	if (!ResolvePath(Struct, Container, Path, Resolved, OutError, &AddedKeys))
	{
		RemoveAddedMapKeys(AddedKeys);
		return false;
	}
	if (Resolved.bReadOnly)
	{
		RemoveAddedMapKeys(AddedKeys);
		SetError(OutError, FString::Printf(TEXT("'%s': set elements cannot be changed in place"), *Path));
		return false;
	}
	FString Error;
	// An owner given by the caller wins over the last object met on the path.
	if (!Resolved.Property->ImportTextValue(Value, Resolved.ValuePtr, &Error, 0, OwnerObject ? OwnerObject : Resolved.OwnerObject))
	{
		// Bad text changes nothing, not even the keys on the way to the value.
		RemoveAddedMapKeys(AddedKeys);
		SetError(OutError, Error);
		return false;
	}
	return true;
}

bool SetPropertyValueFromString(UObject* Object, const FString& Path, const FString& Value, FString* OutError)
{
	if (!Object)
	{
		SetError(OutError, TEXT("no object"));
		return false;
	}
	return SetPropertyValueFromString(Object->GetClass(), Object, Path, Value, OutError, Object);
}

bool ReadValue(const FResolvedPropertyPath& Resolved, FCppTypeId TypeId, void* OutValue, FString* OutError)
{
	const FProperty* Property = Resolved.Property;
	// Bools come first because one may be a single bit in a shared byte, which the property knows
	// how to extract.
	if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property); BoolProperty && TypeId == CsGen::TypeIdOf<bool>())
	{
		*static_cast<bool*>(OutValue) = BoolProperty->GetPropertyValue(Resolved.ValuePtr);
		return true;
	}
	// OutValue is untyped, so this match is what ties the copy below to a variable of the right
	// type.
	if (Property->GetCppTypeId() != TypeId)
	{
		SetError(OutError, FString::Printf(TEXT("%s is a %s: read it as that type"), *Property->GetName(), *Property->GetCPPType()));
		return false;
	}
	Property->CopySingleValue(OutValue, Resolved.ValuePtr);
	return true;
}

bool WriteValue(const FResolvedPropertyPath& Resolved, FCppTypeId TypeId, const void* Value, FString* OutError)
{
	const FProperty* Property = Resolved.Property;
	if (Resolved.bReadOnly)
	{
		SetError(OutError, FString::Printf(TEXT("%s: set elements cannot be changed in place"), *Property->GetName()));
		return false;
	}
	// Goes through the property so that neighbouring bits in the same byte stay as they are.
	if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property); BoolProperty && TypeId == CsGen::TypeIdOf<bool>())
	{
		BoolProperty->SetPropertyValue(Resolved.ValuePtr, *static_cast<const bool*>(Value));
		return true;
	}
	if (Property->GetCppTypeId() != TypeId)
	{
		SetError(OutError, FString::Printf(TEXT("%s is a %s: write it as that type"), *Property->GetName(), *Property->GetCPPType()));
		return false;
	}
	Property->CopySingleValue(Resolved.ValuePtr, Value);
	return true;
}

// Serves reference types whose ids differ, such as UObject* read from a TObjectPtr member. A null
// reference is a success, and checking the object's class is left to GetPropertyValue.
bool ReadObject(const FResolvedPropertyPath& Resolved, UObject*& OutObject, FString* OutError)
{
	if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Resolved.Property))
	{
		OutObject = ObjectProperty->GetObjectPropertyValue(Resolved.ValuePtr);
		return true;
	}
	if (const FInterfaceProperty* InterfaceProperty = CastField<FInterfaceProperty>(Resolved.Property))
	{
		OutObject = InterfaceProperty->GetObjectValue(Resolved.ValuePtr);
		return true;
	}
	SetError(OutError, FString::Printf(TEXT("%s is a %s, not an object reference"), *Resolved.Property->GetName(), *Resolved.Property->GetCPPType()));
	return false;
}

// Checks the class before storing, since the caller hands over a plain UObject*. For an interface
// property the verdict comes from SetObjectValue.
bool WriteObject(const FResolvedPropertyPath& Resolved, UObject* Object, FString* OutError)
{
	if (Resolved.bReadOnly)
	{
		SetError(OutError, TEXT("set elements cannot be changed in place"));
		return false;
	}
	if (const FInterfaceProperty* InterfaceProperty = CastField<FInterfaceProperty>(Resolved.Property))
	{
		if (!InterfaceProperty->SetObjectValue(Resolved.ValuePtr, Object))
		{
			SetError(OutError, FString::Printf(TEXT("%s does not implement %s"), *Object->GetName(), *InterfaceProperty->GetInterfaceClass()->GetName()));
			return false;
		}
		return true;
	}
	const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Resolved.Property);
	if (!ObjectProperty)
	{
		SetError(OutError, FString::Printf(TEXT("%s is a %s, not an object reference"), *Resolved.Property->GetName(), *Resolved.Property->GetCPPType()));
		return false;
	}
	// The value of a class property is itself a class, so what counts is descent from the meta
	// class (IsChildOf), not being an instance of it.
	if (const FClassProperty* ClassProperty = CastField<FClassProperty>(ObjectProperty))
	{
		UClass* MetaClass = ClassProperty->GetMetaClass();
		// The IsA test comes first because the cast to UClass relies on it. Null passes, and a
		// missing meta class admits any class.
		if (Object && (!Object->IsA(UClass::StaticClass()) || (MetaClass && !static_cast<UClass*>(Object)->IsChildOf(MetaClass))))
		{
			SetError(OutError, FString::Printf(TEXT("%s is not a class derived from %s"), *Object->GetName(), MetaClass ? *MetaClass->GetName() : TEXT("Object")));
			return false;
		}
	}
	else if (UClass* Required = ObjectProperty->GetPropertyClass(); Object && Required && !Object->IsA(Required))
	{
		SetError(OutError, FString::Printf(TEXT("%s is a %s, not a %s"), *Object->GetName(), *Object->GetClass()->GetName(), *Required->GetName()));
		return false;
	}
	// Null skips the class checks above, so writing it clears the reference.
	ObjectProperty->SetObjectPropertyValue(Resolved.ValuePtr, Object);
	return true;
}
}
