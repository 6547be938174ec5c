#pragma once

// The kinds of binding: a callable plus payload, tied to no object, a raw object, a shared pointer
// or a garbage-collected object, and either called on that object (methods) or beside it (lambdas).

#include "Delegates/DelegateInstanceInterface.h"
#include "Delegates/DelegateObjectHandle.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace DelegatePrivate
{
// Member function pointer type of a class for a given signature.
template<bool bConst, typename Class, typename FuncType>
struct TMemFunPtrType;

template<typename Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<false, Class, RetType(ArgTypes...)>
{
	using Type = RetType (Class::*)(ArgTypes...);
};

template<typename Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<true, Class, RetType(ArgTypes...)>
{
	using Type = RetType (Class::*)(ArgTypes...) const;
};

template<typename T>
struct TIdentity
{
	using Type = T;
};

// Binding tied to nothing: always safe.
struct FNoObjectPolicy
{
	struct FPinned
	{
		explicit operator bool() const { return true; }
	};

	FPinned Pin() const { return {}; }
	const void* GetRaw() const { return nullptr; }
};

// Binding to a raw pointer: the caller promises the object outlives the binding.
template<typename UserClass>
struct TRawObjectPolicy
{
	explicit TRawObjectPolicy(UserClass* InObject)
		: Object(InObject)
	{
	}

	UserClass* Pin() const { return Object; }
	static UserClass* ToPointer(UserClass* Pinned) { return Pinned; }
	const void* GetRaw() const { return Object; }

	UserClass* Object;
};

// Binding to a garbage-collected object through a weak handle; dead objects are never called.
template<typename UserClass>
struct TWeakObjectPolicy
{
	using FHandle = TDelegateObjectHandle<std::remove_const_t<UserClass>>;

	explicit TWeakObjectPolicy(UserClass* InObject)
		: Handle(InObject)
	{
	}

	UserClass* Pin() const { return Handle.Get(); }
	static UserClass* ToPointer(UserClass* Pinned) { return Pinned; }
	const void* GetRaw() const { return Handle.GetRaw(); }

	FHandle Handle;
};

// Binding to a shared-pointer object; the pinned strong reference keeps it alive during the call.
template<typename UserClass, ESPMode Mode>
struct TSharedObjectPolicy
{
	TSharedObjectPolicy(const TWeakPtr<UserClass, Mode>& InWeak, const void* InRaw)
		: Weak(InWeak)
		, Raw(InRaw)
	{
	}

	TSharedPtr<UserClass, Mode> Pin() const { return Weak.Pin(); }
	static UserClass* ToPointer(const TSharedPtr<UserClass, Mode>& Pinned) { return Pinned.Get(); }
	const void* GetRaw() const { return Raw; }

	TWeakPtr<UserClass, Mode> Weak;
	const void* Raw;
};

// One binding: a callable, the object policy and the payload appended after the call's own arguments.
template<typename FuncType, typename ObjectPolicy, bool bCallOnObject, typename FunctorType, typename... VarTypes>
class TCommonDelegateInstance;

template<typename RetType, typename... ParamTypes, typename ObjectPolicy, bool bCallOnObject, typename FunctorType, typename... VarTypes>
class TCommonDelegateInstance<RetType(ParamTypes...), ObjectPolicy, bCallOnObject, FunctorType, VarTypes...> final
	: public IBaseDelegateInstance<RetType(ParamTypes...)>
{
public:
	template<typename InObjectType, typename InFunctorType, typename... InVarTypes>
	TCommonDelegateInstance(InObjectType&& InObject, InFunctorType&& InFunctor, InVarTypes&&... Vars)
		: Object(std::forward<InObjectType>(InObject))
		, Functor(std::forward<InFunctorType>(InFunctor))
		, Payload(std::forward<InVarTypes>(Vars)...)
	{
	}

	const void* GetRawUserObject() const override { return Object.GetRaw(); }

	bool IsSafeToExecute() const override { return static_cast<bool>(Object.Pin()); }

	RetType Execute(ParamTypes... Params) const override
	{
		auto Pinned = Object.Pin();
		checkf(static_cast<bool>(Pinned), "Executed a delegate whose object is gone");
		return Invoke(Pinned, std::forward<ParamTypes>(Params)...);
	}

	bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		auto Pinned = Object.Pin();
		if (!static_cast<bool>(Pinned))
		{
			return false;
		}
		Invoke(Pinned, std::forward<ParamTypes>(Params)...);
		return true;
	}

	IBaseDelegateInstance<RetType(ParamTypes...)>* Clone() const override
	{
		return new TCommonDelegateInstance(*this);
	}

private:
	template<typename PinnedType>
	RetType Invoke(const PinnedType& Pinned, ParamTypes... Params) const
	{
		return std::apply(
			[&](const VarTypes&... Vars) -> RetType
			{
				if constexpr (bCallOnObject)
				{
					return static_cast<RetType>(std::invoke(Functor, ObjectPolicy::ToPointer(Pinned), std::forward<ParamTypes>(Params)..., Vars...));
				}
				else
				{
					(void)Pinned;
					return static_cast<RetType>(std::invoke(Functor, std::forward<ParamTypes>(Params)..., Vars...));
				}
			},
			Payload);
	}

	ObjectPolicy Object;
	// Lambdas may be mutable, as the engine allows.
	mutable FunctorType Functor;
	std::tuple<VarTypes...> Payload;
};
}
