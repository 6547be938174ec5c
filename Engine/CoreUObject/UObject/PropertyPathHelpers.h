#pragma once

// Getting and setting properties by name, on objects and on struct values.
//
// Path syntax: property names joined by '.', each optionally followed by [..]:
//   "Health"                 a property
//   "Stats.Armor"            a field of a struct property (or a property of a referenced object)
//   "Values[2]"              an element of a TArray (or of a fixed-size C array)
//   "Scores[Alice]"          the value for a key of a TMap; the key is in its text form, quoted when
//                            it holds ']' : Scores["a]b"]. Setting adds a missing key.
//   "Tags[1]"                the element at a position of a TSet (read only)
//   "Inner.Items[0].Count"   any mix of the above
// Typed access checks the C++ type: GetPropertyValue<int32>(Obj, TEXT("Health"), Out) fails (with a
// reason) for a property that is not an int32; object references accept any compatible object class.
// Text access uses the property's text form (see UnrealType.h); bad text leaves the value unchanged.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/UnrealType.h"

#include <type_traits>

namespace PropertyPathHelpers
{
struct FResolvedPropertyPath
{
	// Describes the one value at ValuePtr (an array's inner property for "Values[2]").
	FProperty* Property = nullptr;
	void* ValuePtr = nullptr;
	// The object the value belongs to, when known (for object lookups and messages).
	UObject* OwnerObject = nullptr;
	bool bReadOnly = false;
};

COREUOBJECT_API bool ResolvePropertyPath(const UStruct* Struct, void* Container, const FString& Path, FResolvedPropertyPath& OutResolved, FString* OutError = nullptr,
	bool bAddMissingMapKeys = false);

COREUOBJECT_API bool GetPropertyValueAsString(const UObject* Object, const FString& Path, FString& OutValue, FString* OutError = nullptr);
COREUOBJECT_API bool GetPropertyValueAsString(const UStruct* Struct, const void* Container, const FString& Path, FString& OutValue, FString* OutError = nullptr);
COREUOBJECT_API bool SetPropertyValueFromString(UObject* Object, const FString& Path, const FString& Value, FString* OutError = nullptr);
COREUOBJECT_API bool SetPropertyValueFromString(const UStruct* Struct, void* Container, const FString& Path, const FString& Value, FString* OutError = nullptr,
	UObject* OwnerObject = nullptr);

// The type-erased halves of the typed access below.
COREUOBJECT_API bool ReadValue(const FResolvedPropertyPath& Resolved, FCppTypeId TypeId, void* OutValue, FString* OutError);
COREUOBJECT_API bool WriteValue(const FResolvedPropertyPath& Resolved, FCppTypeId TypeId, const void* Value, FString* OutError);
COREUOBJECT_API bool ReadObject(const FResolvedPropertyPath& Resolved, UObject*& OutObject, FString* OutError);
COREUOBJECT_API bool WriteObject(const FResolvedPropertyPath& Resolved, UObject* Object, FString* OutError);
COREUOBJECT_API void SetError(FString* OutError, const FString& Message);

template<typename T>
struct TObjectPointee
{
	using Type = void;
};
template<typename U>
struct TObjectPointee<U*>
{
	using Type = U;
};
template<typename U>
struct TObjectPointee<TObjectPtr<U>>
{
	using Type = U;
};

template<typename T>
constexpr bool TIsObjectReference = !std::is_void_v<typename TObjectPointee<T>::Type> && std::is_base_of_v<UObject, std::remove_cv_t<typename TObjectPointee<T>::Type>>;

template<typename T>
bool GetPropertyValue(const UStruct* Struct, const void* Container, const FString& Path, T& OutValue, FString* OutError = nullptr)
{
	FResolvedPropertyPath Resolved;
	if (!ResolvePropertyPath(Struct, const_cast<void*>(Container), Path, Resolved, OutError))
	{
		return false;
	}
	if constexpr (TIsObjectReference<T>)
	{
		using Pointee = std::remove_cv_t<typename TObjectPointee<T>::Type>;
		if (Resolved.Property->GetCppTypeId() != CsGen::TypeIdOf<T>())
		{
			UObject* Object = nullptr;
			if (!ReadObject(Resolved, Object, OutError))
			{
				return false;
			}
			if (Object && !Object->IsA(Pointee::StaticClass()))
			{
				SetError(OutError, FString::Printf(TEXT("%s holds a %s, not a %s"), *Path, *Object->GetClass()->GetName(), *Pointee::StaticClass()->GetName()));
				return false;
			}
			OutValue = static_cast<Pointee*>(Object);
			return true;
		}
	}
	return ReadValue(Resolved, CsGen::TypeIdOf<T>(), &OutValue, OutError);
}

template<typename T>
bool GetPropertyValue(const UObject* Object, const FString& Path, T& OutValue, FString* OutError = nullptr)
{
	if (!Object)
	{
		SetError(OutError, TEXT("no object"));
		return false;
	}
	return GetPropertyValue(Object->GetClass(), Object, Path, OutValue, OutError);
}

template<typename T>
bool SetPropertyValue(const UStruct* Struct, void* Container, const FString& Path, const T& Value, FString* OutError = nullptr)
{
	FResolvedPropertyPath Resolved;
	if (!ResolvePropertyPath(Struct, Container, Path, Resolved, OutError, true))
	{
		return false;
	}
	if constexpr (TIsObjectReference<T>)
	{
		if (Resolved.Property->GetCppTypeId() != CsGen::TypeIdOf<T>())
		{
			return WriteObject(Resolved, const_cast<UObject*>(static_cast<const UObject*>(ToRawPtr(Value))), OutError);
		}
	}
	return WriteValue(Resolved, CsGen::TypeIdOf<T>(), &Value, OutError);
}

template<typename T>
bool SetPropertyValue(UObject* Object, const FString& Path, const T& Value, FString* OutError = nullptr)
{
	if (!Object)
	{
		SetError(OutError, TEXT("no object"));
		return false;
	}
	return SetPropertyValue(Object->GetClass(), Object, Path, Value, OutError);
}
}
