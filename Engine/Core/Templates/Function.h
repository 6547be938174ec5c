/*
 * Hides callables of different types behind one call signature. Owning wrappers ask IsBound at
 * construction and stay unset for null or empty input, then check again on each call. TFunction
 * leaves storage to std::function, TUniqueFunction reaches a heap object through a virtual Call,
 * and TFunctionRef pairs an address with a thunk that knows the type behind it. Arguments are
 * forwarded through these layers by casts to ArgTypes&&, which move values and keep lvalue
 * references as they are.
 */
#pragma once

// Type-erased callables: TFunction (copyable), TUniqueFunction (move-only) and TFunctionRef
// (non-owning, never null). Calling an unset TFunction or TUniqueFunction is a check failure.

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <functional>
#include <type_traits>

// Only the Ret(ArgTypes...) form is defined further down, so a type that is not a function
// signature cannot be instantiated.
template<typename FuncType>
class TFunction;

template<typename FuncType>
class TUniqueFunction;

template<typename FuncType>
class TFunctionRef;

namespace FunctionInternals
{
// Lets IsBound recognise the two wrappers that can be empty; anything else falls to this false
// case.
template<typename T>
struct TIsFunctionWrapper : std::false_type
{
};

template<typename F>
struct TIsFunctionWrapper<TFunction<F>> : std::true_type
{
};

template<typename F>
struct TIsFunctionWrapper<TUniqueFunction<F>> : std::true_type
{
};

// Null function pointers and empty wrappers make an unset function rather than one that fails when called.
template<typename FunctorType>
bool IsBound(const FunctorType& Functor)
{
	if constexpr (std::is_pointer_v<FunctorType> || std::is_member_pointer_v<FunctorType>)
	{
		return Functor != nullptr;
	}
	else if constexpr (TIsFunctionWrapper<FunctorType>::value)
	{
		return static_cast<bool>(Functor);
	}
	else
	{
		// Lambdas and other functor types are taken as callable without a test.
		return true;
	}
}

// std::invoke also accepts member pointers, with the object as first argument. The void branch
// drops the result, so a callable returning int can serve a void signature.
template<typename Ret, typename FunctorType, typename... ArgTypes>
Ret Invoke(FunctorType& Functor, ArgTypes&&... Args)
{
	if constexpr (std::is_void_v<Ret>)
	{
		std::invoke(Functor, static_cast<ArgTypes&&>(Args)...);
	}
	else
	{
		return std::invoke(Functor, static_cast<ArgTypes&&>(Args)...);
	}
}
}

template<typename Ret, typename... ArgTypes>
class TFunction<Ret(ArgTypes...)>
{
public:
	TFunction() = default;

	TFunction(std::nullptr_t)
	{
	}

	// TFunction itself is excluded so that copies and moves use the defaulted constructors instead
	// of wrapping a wrapper. Copyability is required because std::function copies its target,
	// which rules out a lambda that captured a move-only value.
	template<typename FunctorType>
		requires (!std::is_same_v<std::decay_t<FunctorType>, TFunction> && std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ArgTypes...> && std::is_copy_constructible_v<std::decay_t<FunctorType>>)
	TFunction(FunctorType&& Functor)
	{
		if (FunctionInternals::IsBound(Functor))
		{
			Storage = static_cast<FunctorType&&>(Functor);
		}
	}

	// Each copy owns its own functor, so a counter inside a mutable lambda advances separately in
	// each copy.
	TFunction(const TFunction&) = default;
	TFunction(TFunction&&) = default;
	TFunction& operator=(const TFunction&) = default;
	TFunction& operator=(TFunction&&) = default;

	TFunction& operator=(std::nullptr_t)
	{
		Storage = nullptr;
		return *this;
	}

	Ret operator()(ArgTypes... Args) const
	{
		CheckCallable();
		return Storage(static_cast<ArgTypes&&>(Args)...);
	}

	[[nodiscard]] bool IsSet() const
	{
		return static_cast<bool>(Storage);
	}

	explicit operator bool() const
	{
		return static_cast<bool>(Storage);
	}

	void Reset()
	{
		Storage = nullptr;
	}

	void CheckCallable() const
	{
		checkf(IsSet(), "Attempting to call an unbound TFunction!");
	}

	friend bool operator==(const TFunction& Func, std::nullptr_t)
	{
		return !Func.IsSet();
	}

private:
	std::function<Ret(ArgTypes...)> Storage;
};

template<typename Ret, typename... ArgTypes>
class TUniqueFunction<Ret(ArgTypes...)>
{
	// Owns the callable on the heap; only moves of the owning pointer ever happen.
	struct FCallableBase
	{
		// Virtual because the wrapper deletes through this base, and the functor's own destructor
		// must still run.
		virtual ~FCallableBase() = default;
		virtual Ret Call(ArgTypes&&... Args) = 0;
	};

	template<typename FunctorType>
	struct TCallable final : FCallableBase
	{
		FunctorType Functor;

		template<typename InitType>
		explicit TCallable(InitType&& InFunctor)
			: Functor(static_cast<InitType&&>(InFunctor))
		{
		}

		Ret Call(ArgTypes&&... Args) override
		{
			return FunctionInternals::Invoke<Ret>(Functor, static_cast<ArgTypes&&>(Args)...);
		}
	};

public:
	TUniqueFunction() = default;

	TUniqueFunction(std::nullptr_t)
	{
	}

	// Asks only that the functor can be built from what is passed, so a lambda with move-only
	// captures is accepted when it is moved in.
	template<typename FunctorType>
		requires (!std::is_same_v<std::decay_t<FunctorType>, TUniqueFunction> && std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ArgTypes...> && std::is_constructible_v<std::decay_t<FunctorType>, FunctorType&&>)
	TUniqueFunction(FunctorType&& Functor)
	{
		if (FunctionInternals::IsBound(Functor))
		{
			Callable = new TCallable<std::decay_t<FunctorType>>(static_cast<FunctorType&&>(Functor));
		}
	}

	TUniqueFunction(TUniqueFunction&& Other) noexcept
		: Callable(Other.Callable)
	{
		// Leaves a single owner; otherwise both destructors would delete the same callable.
		Other.Callable = nullptr;
	}

	TUniqueFunction& operator=(TUniqueFunction&& Other) noexcept
	{
		// Without this test a self-move would delete the callable and then keep the dangling
		// pointer.
		if (this != &Other)
		{
			delete Callable;
			Callable = Other.Callable;
			Other.Callable = nullptr;
		}
		return *this;
	}

	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;

	TUniqueFunction& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	~TUniqueFunction()
	{
		delete Callable;
	}

	// Const protects the pointer, not the functor, so a mutable lambda may change its state
	// through a const wrapper.
	Ret operator()(ArgTypes... Args) const
	{
		CheckCallable();
		return Callable->Call(static_cast<ArgTypes&&>(Args)...);
	}

	[[nodiscard]] bool IsSet() const
	{
		return Callable != nullptr;
	}

	explicit operator bool() const
	{
		return Callable != nullptr;
	}

	void Reset()
	{
		delete Callable;
		// Nulling makes a later Reset or the destructor delete a null pointer, which does nothing.
		Callable = nullptr;
	}

	void CheckCallable() const
	{
		checkf(IsSet(), "Attempting to call an unbound TUniqueFunction!");
	}

	friend bool operator==(const TUniqueFunction& Func, std::nullptr_t)
	{
		return !Func.IsSet();
	}

private:
	FCallableBase* Callable = nullptr;
};

// Refers to a callable owned by someone else; only for passing callbacks down the stack.
template<typename Ret, typename... ArgTypes>
class TFunctionRef<Ret(ArgTypes...)>
{
public:
	// Nothing is copied or owned. A temporary lambda passed as an argument lives until the end of
	// the full expression, so a reference kept longer would dangle.
	template<typename FunctorType>
		requires (!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> && std::is_invocable_r_v<Ret, std::remove_reference_t<FunctorType>&, ArgTypes...>)
	TFunctionRef(FunctorType&& Functor)
		: Thunk(&CallThunk<std::remove_reference_t<FunctorType>>)
	{
		// A function's address does not convert to void* by static_cast, so functions take the
		// reinterpret_cast route here and in CallThunk.
		if constexpr (std::is_function_v<std::remove_reference_t<FunctorType>>)
		{
			Object = reinterpret_cast<void*>(&Functor);
		}
		else
		{
			// std::addressof ignores an overloaded operator&. The const removed here comes back in
			// CallThunk, whose FunctorType still carries it.
			Object = const_cast<void*>(static_cast<const void*>(std::addressof(Functor)));
		}
		// Boundness is tested once here, which is why calls go straight to Thunk and CheckCallable
		// is empty.
		checkf(FunctionInternals::IsBound(Functor), "TFunctionRef made from an unbound callable");
	}

	TFunctionRef(const TFunctionRef&) = default;
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	Ret operator()(ArgTypes... Args) const
	{
		return Thunk(Object, static_cast<ArgTypes&&>(Args)...);
	}

	void CheckCallable() const
	{
	}

private:
	// One instance exists per functor type, and its address in Thunk is the only record of what
	// Object points to.
	template<typename FunctorType>
	static Ret CallThunk(void* InObject, ArgTypes&&... Args)
	{
		if constexpr (std::is_function_v<FunctorType>)
		{
			return FunctionInternals::Invoke<Ret>(*reinterpret_cast<FunctorType*>(InObject), static_cast<ArgTypes&&>(Args)...);
		}
		else
		{
				return FunctionInternals::Invoke<Ret>(*static_cast<FunctorType*>(InObject), static_cast<ArgTypes&&>(Args)...);
		}
	}

	void* Object = nullptr;
	Ret (*Thunk)(void*, ArgTypes&&...);
};
