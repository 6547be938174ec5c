/*
 * Holds one callable behind an interface that depends only on the signature, in a shared pointer
 * that is null while unbound. The Create factories check the callable against the signature, pick
 * an object policy (none, raw, weak object or weak shared pointer) and end in Make, which
 * allocates the binding. The Bind methods build a delegate the same way and move it over the
 * current one. Execute demands a binding, while ExecuteIfBound skips a missing or dead one.
 * Copying clones the binding and moving hands it over.
 */
#pragma once

// TDelegate: a single-cast delegate bound to at most one function, lambda or method at a time.

#include "Delegates/DelegateInstancesImpl.h"
#include "Misc/AssertionMacros.h"

#include <memory>
#include <type_traits>
#include <utility>

template<typename DelegateSignature>
class TDelegate;

// Splits the signature into result and parameters: TDelegate<bool(int32)> gives RetValType bool
// and ParamTypes {int32}. A type argument that is not a function type matches only the undefined
// primary template and fails to compile.
template<typename InRetValType, typename... ParamTypes>
class TDelegate<InRetValType(ParamTypes...)>
{
public:
	using RetValType = InRetValType;
	using TFuncType = InRetValType(ParamTypes...);
	using FDelegateInstance = IBaseDelegateInstance<TFuncType>;

	TDelegate() = default;
	// Not explicit, so nullptr can be passed or assigned wherever a delegate is expected and means
	// unbound.
	TDelegate(std::nullptr_t) {}

	// Clone returns a raw pointer that this shared pointer takes over, so the two delegates own
	// separate instances and rebinding one leaves the other as it was.
	TDelegate(const TDelegate& Other)
		: Instance(Other.Instance ? Other.Instance->Clone() : nullptr)
	{
	}

	// The source is left unbound, because a moved-from shared pointer is null.
	TDelegate(TDelegate&& Other) noexcept = default;

	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			// The clone is made before reset releases the old binding, so Other may even live
			// inside the binding being replaced.
			Instance.reset(Other.Instance ? Other.Instance->Clone() : nullptr);
		}
		return *this;
	}

	TDelegate& operator=(TDelegate&& Other) noexcept = default;

	// ---- Factories -----------------------------------------------------------------------------

	template<typename... VarTypes>
	[[nodiscard]] static TDelegate CreateStatic(typename DelegatePrivate::TIdentity<RetValType (*)(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		using FFunc = RetValType (*)(ParamTypes..., std::decay_t<VarTypes>...);
		// The function takes the call's parameters first and the payload after them: for a
		// void(int32) delegate with a float payload, InFunc is void (*)(int32, float). InFunc's
		// type is a nested ::Type, which cannot be deduced, so the payload types come from Vars
		// alone.
		return Make<TInstance<DelegatePrivate::FNoObjectPolicy, false, FFunc, VarTypes...>>(DelegatePrivate::FNoObjectPolicy{}, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		using FFunctor = std::decay_t<FunctorType>;
		// The functor is tested as a non-const lvalue, so mutable lambdas qualify, and the payload
		// as const references, so a lambda taking a payload value by int32& is rejected. A void
		// delegate accepts a lambda with any result and drops it.
		static_assert(std::is_invocable_r_v<RetValType, FFunctor&, ParamTypes..., const std::decay_t<VarTypes>&...>, "Lambda does not match the delegate's signature");
		// Objects the lambda captures are unknown to the binding, so IsBoundToObject cannot find
		// it through them; CreateWeakLambda ties a lambda to an object.
		return Make<TInstance<DelegatePrivate::FNoObjectPolicy, false, FFunctor, VarTypes...>>(DelegatePrivate::FNoObjectPolicy{}, std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
	}

	// The lambda runs only while the object is alive.
	template<typename UserClass, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		using FFunctor = std::decay_t<FunctorType>;
		static_assert(std::is_invocable_r_v<RetValType, FFunctor&, ParamTypes..., const std::decay_t<VarTypes>&...>, "Lambda does not match the delegate's signature");
		using FPolicy = DelegatePrivate::TWeakObjectPolicy<UserClass>;
		// The object only guards the call: false means the functor is invoked by itself, without
		// the object as an argument.
		return Make<TInstance<FPolicy, false, FFunctor, VarTypes...>>(FPolicy(InUserObject), std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		// Given a const object, this overload can deduce a const UserClass; the assertion then
		// stops the build with a clear message.
		static_assert(!std::is_const_v<UserClass>, "A non-const method needs a non-const object");
		// A bare pointer cannot tell when its object dies, so the owner must unbind or drop the
		// delegate before destroying the object.
		return MakeMethod<DelegatePrivate::TRawObjectPolicy<UserClass>, decltype(InFunc)>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(const UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		// Const methods land here even for a non-const object, since its pointer converts to const
		// UserClass* while the method pointer does not fit the other overload.
		return MakeMethod<DelegatePrivate::TRawObjectPolicy<const UserClass>, decltype(InFunc)>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		static_assert(!std::is_const_v<UserClass>, "A non-const method needs a non-const object");
		// The weak policy makes IsBound turn false once the object is dead, so no explicit
		// unbinding is needed for that.
		return MakeMethod<DelegatePrivate::TWeakObjectPolicy<UserClass>, decltype(InFunc)>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(const UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		return MakeMethod<DelegatePrivate::TWeakObjectPolicy<const UserClass>, decltype(InFunc)>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	// Shared-pointer bindings hold the object weakly and keep it alive only while running.
	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, typename DelegatePrivate::TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		// The address travels beside the weak pointer because an expired weak pointer can no
		// longer supply it for matching.
		return MakeSP<UserClass, Mode>(TWeakPtr<UserClass, Mode>(InUserObjectRef), &InUserObjectRef.Get(), InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, typename DelegatePrivate::TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		return MakeSP<const UserClass, Mode>(TWeakPtr<const UserClass, Mode>(InUserObjectRef), &InUserObjectRef.Get(), InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedPtr<UserClass, Mode>& InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		// Caught at bind time, since a binding made from a null pointer would later look just like
		// one whose object had died.
		checkf(InUserObject.IsValid(), "Bound a shared-pointer delegate to a null pointer");
		return MakeSP<UserClass, Mode>(TWeakPtr<UserClass, Mode>(InUserObject), InUserObject.Get(), InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, ESPMode Mode, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedPtr<UserClass, Mode>& InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		checkf(InUserObject.IsValid(), "Bound a shared-pointer delegate to a null pointer");
		return MakeSP<const UserClass, Mode>(TWeakPtr<const UserClass, Mode>(InUserObject), InUserObject.Get(), InFunc, std::forward<VarTypes>(Vars)...);
	}

	// An object deriving from TSharedFromThis can be bound by its raw pointer.
	template<typename UserClass, typename... VarTypes>
		requires requires(UserClass* Object) { Object->AsShared(); }
	// The requires clause removes this overload for classes without AsShared. The object must
	// already be owned by a shared pointer, so this cannot be used in its constructor.
	[[nodiscard]] static TDelegate CreateSP(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		checkf(InUserObject != nullptr, "Bound a shared-pointer delegate to a null object");
		// AsShared may return a reference to the base class that derives from TSharedFromThis; the
		// cast restores UserClass so that the method pointer matches. The temporary strong
		// reference ends with this statement, leaving just the weak one.
		return CreateSP(StaticCastSharedRef<UserClass>(InUserObject->AsShared()), InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
		requires requires(const UserClass* Object) { Object->AsShared(); }
	[[nodiscard]] static TDelegate CreateSP(const UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		checkf(InUserObject != nullptr, "Bound a shared-pointer delegate to a null object");
		return CreateSP(StaticCastSharedRef<const UserClass>(InUserObject->AsShared()), InFunc, std::forward<VarTypes>(Vars)...);
	}

	// Every shared pointer here counts references atomically, so this is CreateSP by another name.
	template<typename... ArgTypes>
	[[nodiscard]] static TDelegate CreateThreadSafeSP(ArgTypes&&... Args)
	{
		return CreateSP(std::forward<ArgTypes>(Args)...);
	}

	// ---- Binding -------------------------------------------------------------------------------

	template<typename... VarTypes>
	void BindStatic(typename DelegatePrivate::TIdentity<RetValType (*)(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		*this = CreateStatic<VarTypes...>(InFunc, std::forward<VarTypes>(Vars)...);
	}

	// The new binding is complete before the assignment releases the old one. It also carries a
	// new handle, so a handle taken before a rebind no longer equals GetHandle().
	template<typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		*this = CreateLambda(std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename FunctorType, typename... VarTypes>
	void BindWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		*this = CreateWeakLambda(InUserObject, std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...);
	}

	// Passing UserClass and VarTypes explicitly makes the factory use exactly the types deduced
	// here, references included.
	template<typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		*this = CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindRaw(const UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		*this = CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		*this = CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename... VarTypes>
	void BindUObject(const UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		*this = CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...);
	}

	// Overload choice among the shared-reference, shared-pointer and raw-pointer forms happens
	// inside CreateSP. An overloaded method needs a cast to the wanted pointer type first, because
	// ArgTypes cannot be deduced from an overloaded name; BindRaw has no such limit.
	template<typename... ArgTypes>
	void BindSP(ArgTypes&&... Args)
	{
		*this = CreateSP(std::forward<ArgTypes>(Args)...);
	}

	template<typename... ArgTypes>
	void BindThreadSafeSP(ArgTypes&&... Args)
	{
		*this = CreateSP(std::forward<ArgTypes>(Args)...);
	}

	// May be called from inside the running binding: Execute and ExecuteIfBound hold their own
	// reference, so the captures and payload outlive the call.
	void Unbind() { Instance.reset(); }

	// ---- Queries and calls ---------------------------------------------------------------------

	// False when unbound or when a weak binding's object has gone.
	bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }

	bool IsBoundToObject(const void* InUserObject) const
	{
		// Compares addresses without asking whether the object is alive. Null matches nothing, not
		// even a static function, which has no object.
		return InUserObject != nullptr && Instance && Instance->HasSameObject(InUserObject);
	}

	// The object the binding is tied to, so a timer manager can clear every timer of one object.
	const void* GetObjectForTimerManager() const { return Instance ? Instance->GetRawUserObject() : nullptr; }

	// An unbound delegate gives an invalid handle. Copies share the handle of their original, so
	// equal handles do not mean the same delegate.
	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }

	// Calls the binding; it must be bound.
	RetValType Execute(ParamTypes... Params) const
	{
		// Keeps the binding alive if the call rebinds or unbinds this delegate.
		const std::shared_ptr<FDelegateInstance> Local = Instance;
		// Tests only that a binding exists, not that its object is alive; for weak bindings ask
		// IsBound first, or use ExecuteIfBound when the result is void.
		checkf(Local != nullptr, "Executed an unbound delegate");
		// Moves by-value arguments on and leaves references bound to the caller's variables: for
		// void(FString, int32&) the string is moved and the integer is not copied.
		return Local->Execute(std::forward<ParamTypes>(Params)...);
	}

	// Calls the binding if it is bound and its object alive; true when it ran.
	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetValType>
	{
		const std::shared_ptr<FDelegateInstance> Local = Instance;
		return Local && Local->ExecuteIfSafe(std::forward<ParamTypes>(Params)...);
	}

	// The binding itself, for multicast delegates that hold copies of it.
	const std::shared_ptr<FDelegateInstance>& GetDelegateInstance() const { return Instance; }

private:
	// The binding type for a policy, a callable and the payload as passed.
	template<typename ObjectPolicy, bool bCallOnObject, typename FunctorType, typename... VarTypes>
	using TInstance = DelegatePrivate::TCommonDelegateInstance<TFuncType, ObjectPolicy, bCallOnObject, FunctorType, std::decay_t<VarTypes>...>;

	// Expects the policy first, then the callable, then the payload, in the order the instance's
	// constructor receives them.
	template<typename InstanceType, typename... ArgTypes>
	static TDelegate Make(ArgTypes&&... Args)
	{
		TDelegate Result;
		Result.Instance = std::make_shared<InstanceType>(std::forward<ArgTypes>(Args)...);
		return Result;
	}

	// Does not check Raw for null; the CreateSP overloads have done so or start from a shared
	// reference.
	template<typename UserClass, ESPMode Mode, typename MethodPtr, typename... VarTypes>
	static TDelegate MakeSP(const TWeakPtr<UserClass, Mode>& Weak, const void* Raw, MethodPtr InFunc, VarTypes&&... Vars)
	{
		using FPolicy = DelegatePrivate::TSharedObjectPolicy<UserClass, Mode>;
		return Make<TInstance<FPolicy, true, MethodPtr, VarTypes...>>(FPolicy(Weak, Raw), InFunc, std::forward<VarTypes>(Vars)...);
	}

	// ObjectPolicy and MethodPtr are given explicitly and the rest is deduced, so they must stay
	// first in the template list.
	template<typename ObjectPolicy, typename MethodPtr, typename UserClass, typename... VarTypes>
	static TDelegate MakeMethod(UserClass* InUserObject, MethodPtr InFunc, VarTypes&&... Vars)
	{
		checkf(InUserObject != nullptr, "Bound a method delegate to a null object");
		return Make<TInstance<ObjectPolicy, true, MethodPtr, VarTypes...>>(ObjectPolicy(InUserObject), InFunc, std::forward<VarTypes>(Vars)...);
	}

	// Null means unbound. Shared rather than unique so that a running call and a multicast list
	// can hold the binding too.
	std::shared_ptr<FDelegateInstance> Instance;
};
