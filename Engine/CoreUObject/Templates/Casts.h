#pragma once

// Cast<T> (null when the object is not a T), CastChecked<T>, ExactCast<T>. T may be an interface's
// I-class (the object's interface part) and the source an interface pointer.

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

#include <type_traits>

template<typename T>
class TObjectPtr;

namespace CsCastPrivate
{
template<typename T>
concept CInterfaceType = requires { typename T::UClassType; } && !std::is_base_of_v<UObject, T>;

COREUOBJECT_API void CastCheckedFailed(const UObject* Object, const UClass* Class);
}

template<class To, class From>
FORCEINLINE To* Cast(From* Src)
{
	if (!Src)
	{
		return nullptr;
	}
	if constexpr (std::is_base_of_v<UObject, std::remove_cv_t<From>>)
	{
		UObject* Object = const_cast<UObject*>(static_cast<const UObject*>(Src));
		if constexpr (CsCastPrivate::CInterfaceType<To>)
		{
			return static_cast<To*>(Object->GetInterfaceAddress(To::UClassType::StaticClass()));
		}
		else
		{
			return Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
		}
	}
	else
	{
		// From an interface pointer: through the object that implements it.
		return Cast<To>(Src->_getUObject());
	}
}

template<class To, class From>
FORCEINLINE const To* Cast(const From* Src)
{
	return Cast<To>(const_cast<From*>(Src));
}

template<class To, class From>
FORCEINLINE To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

template<class To, class From>
FORCEINLINE To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	if (!Result)
	{
		if constexpr (std::is_base_of_v<UObject, std::remove_cv_t<From>>)
		{
			if constexpr (CsCastPrivate::CInterfaceType<To>)
			{
				CsCastPrivate::CastCheckedFailed(Src, To::UClassType::StaticClass());
			}
			else
			{
				CsCastPrivate::CastCheckedFailed(Src, To::StaticClass());
			}
		}
		else
		{
			CsCastPrivate::CastCheckedFailed(nullptr, nullptr);
		}
	}
	return Result;
}

template<class To, class From>
FORCEINLINE const To* CastChecked(const From* Src)
{
	return CastChecked<To>(const_cast<From*>(Src));
}

template<class To, class From>
FORCEINLINE To* CastChecked(const TObjectPtr<From>& Src)
{
	return CastChecked<To>(Src.Get());
}

// Only when the object's class is exactly To's.
template<class To, class From>
FORCEINLINE To* ExactCast(From* Src)
{
	return Src && Src->GetClass() == To::StaticClass() ? static_cast<To*>(Src) : nullptr;
}

template<class To, class From>
FORCEINLINE const To* ExactCast(const From* Src)
{
	return ExactCast<To>(const_cast<From*>(Src));
}
