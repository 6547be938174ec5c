#pragma once

// How the object interfaces reach their property: by its exact name in the object's class
// reflection data, and only when the property has the interface's type. A class without it reads
// as the type's zero value and ignores a set.

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <type_traits>

namespace ArticyObjectProperty
{
template<typename T>
struct TIsArray : std::false_type
{
};
template<typename E>
struct TIsArray<TArray<E>> : std::true_type
{
	using ElementType = E;
};

template<typename T>
bool HasType(const FProperty* Property)
{
	if constexpr (std::is_same_v<T, FText>)
	{
		return CastField<FTextProperty>(Property) != nullptr;
	}
	else if constexpr (std::is_same_v<T, FString>)
	{
		return CastField<FStrProperty>(Property) != nullptr;
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		return CastField<FFloatProperty>(Property) != nullptr;
	}
	else if constexpr (std::is_same_v<T, int32>)
	{
		return CastField<FIntProperty>(Property) != nullptr;
	}
	else if constexpr (TIsArray<T>::value)
	{
		const FArrayProperty* Array = CastField<FArrayProperty>(Property);
		return Array && HasType<typename TIsArray<T>::ElementType>(Array->Inner);
	}
	else
	{
		const FStructProperty* Struct = CastField<FStructProperty>(Property);
		return Struct && Struct->Struct == GetScriptStructOf<T>();
	}
}

// The value of Object's property Name when it has type T; null otherwise.
template<typename T>
T* Find(const UObject* Object, const TCHAR* Name)
{
	const FProperty* Property = Object ? Object->GetClass()->FindPropertyByName(FName(Name)) : nullptr;
	return Property && HasType<T>(Property) ? Property->ContainerPtrToValuePtr<T>(const_cast<UObject*>(Object)) : nullptr;
}

template<typename T>
const T& Get(const UObject* Object, const TCHAR* Name)
{
	static const T Zero{};
	const T* Value = Find<T>(Object, Name);
	return Value ? *Value : Zero;
}

template<typename T>
void Set(UObject* Object, const TCHAR* Name, const T& NewValue)
{
	if (T* Value = Find<T>(Object, Name))
	{
		*Value = NewValue;
	}
}

// Object references: the property must hold objects of class T (or a class derived from it).
template<typename T>
const FObjectPropertyBase* FindObjectProperty(const UObject* Object, const TCHAR* Name)
{
	const FObjectPropertyBase* Property = Object ? CastField<FObjectPropertyBase>(Object->GetClass()->FindPropertyByName(FName(Name))) : nullptr;
	return Property && Property->GetPropertyClass() && Property->GetPropertyClass()->IsChildOf(T::StaticClass()) ? Property : nullptr;
}

template<typename T>
T* GetObject(const UObject* Object, const TCHAR* Name)
{
	const FObjectPropertyBase* Property = FindObjectProperty<T>(Object, Name);
	return Property ? Cast<T>(Property->GetObjectPropertyValue_InContainer(Object)) : nullptr;
}

template<typename T>
void SetObject(UObject* Object, const TCHAR* Name, T* NewValue)
{
	if (const FObjectPropertyBase* Property = FindObjectProperty<T>(Object, Name))
	{
		Property->SetObjectPropertyValue_InContainer(Object, NewValue);
	}
}
}
