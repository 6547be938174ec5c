#pragma once

// Dynamic delegates: bindings named by object and function name, so the reflection system can see,
// save and call them. FScriptDelegate and FMulticastScriptDelegate are the untyped bases every
// DECLARE_DYNAMIC_* type derives from.
//
// A binding made from a member pointer (AddDynamic, BindDynamic) calls the method directly; one made
// from a name only (BindUFunction, Add of an FScriptDelegate) calls the UFUNCTION through reflection.
// Bindings hold their object weakly: once it is destroyed they never run and are dropped.
// Multicast broadcasts run bindings in the order they were added, over the list as it stood when the
// broadcast began: a binding removed during a broadcast still runs in it (not in the next), and one
// added during it waits for the next.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Misc/AssertionMacros.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace ScriptDelegatePrivate
{
// "&UMyClass::OnHit" -> OnHit: what the binding macros keep of the stringised member pointer.
COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);

// Untyped root of the typed callers, so a binding can carry one whatever its signature.
class IInvoker
{
public:
	virtual ~IInvoker() = default;
};

template<typename RetValType, typename... ParamTypes>
class TInvoker : public IInvoker
{
public:
	virtual RetValType Invoke(UObject* Object, ParamTypes... Params) const = 0;
};

template<typename UserClass, typename MethodPtr, typename RetValType, typename... ParamTypes>
class TMethodInvoker final : public TInvoker<RetValType, ParamTypes...>
{
public:
	explicit TMethodInvoker(MethodPtr InMethod)
		: Method(InMethod)
	{
	}

	RetValType Invoke(UObject* Object, ParamTypes... Params) const override
	{
		return (static_cast<UserClass*>(Object)->*Method)(std::forward<ParamTypes>(Params)...);
	}

private:
	MethodPtr Method;
};
}

// One binding: an object, held weakly, and the name of a function on it.
class COREUOBJECT_API FScriptDelegate
{
public:
	FScriptDelegate() = default;

	// Binds by name; calls go through the object's UFUNCTION of that name.
	void BindUFunction(UObject* InObject, const FName& InFunctionName);

	// Binds by name with a direct caller for the method behind it.
	void BindWithInvoker(UObject* InObject, const FName& InFunctionName, std::shared_ptr<const ScriptDelegatePrivate::IInvoker> InInvoker);

	void Unbind();

	// The object is alive and the function can be called: a direct caller, or a UFUNCTION it has.
	bool IsBound() const;

	// Whether the binding is to this object (false once the object is gone).
	bool IsBoundToObject(const void* InUserObject) const;

	// Unbound, or its object is gone: nothing it could still do.
	bool IsCompactable() const;

	// The bound object while it lives.
	UObject* GetUObject() const;
	UObject* GetUObjectEvenIfUnreachable() const;
	FName GetFunctionName() const { return FunctionName; }

	// The same function and caller bound to another object of the bound object's class (an object
	// taking over what its template bound to itself); unbound when InObject is not of that class.
	FScriptDelegate MovedTo(UObject* InObject) const;

	// Calls the function by reflection with a parameter block laid out like its parameters.
	void ProcessDelegate(void* Parameters) const;

	// "ObjectPath.FunctionName", or "<Unbound>".
	FString ToString() const;

	// Same object and function name; how a binding to one function is found again.
	bool operator==(const FScriptDelegate& Other) const;

	// The typed caller when the binding was made from a member pointer of this signature.
	template<typename RetValType, typename... ParamTypes>
	const ScriptDelegatePrivate::TInvoker<RetValType, ParamTypes...>* GetInvoker() const
	{
		return dynamic_cast<const ScriptDelegatePrivate::TInvoker<RetValType, ParamTypes...>*>(Invoker.get());
	}

private:
	FWeakObjectPtr Object;
	FName FunctionName;
	std::shared_ptr<const ScriptDelegatePrivate::IInvoker> Invoker;
};

// Any number of bindings, each object and function once (unless added with AddRepeated).
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	FMulticastScriptDelegate() = default;
	FMulticastScriptDelegate(const FMulticastScriptDelegate& Other);
	FMulticastScriptDelegate& operator=(const FMulticastScriptDelegate& Other);

	// True when at least one binding can still run.
	bool IsBound() const;

	bool Contains(const FScriptDelegate& InDelegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;

	// Adds the binding; the same object and function a second time is refused with a warning.
	void Add(const FScriptDelegate& InDelegate);

	// Adds the binding unless it is already there.
	void AddUnique(const FScriptDelegate& InDelegate);

	// Adds the binding even when the same object and function is bound already: each copy runs at
	// every broadcast, as code that binds again on each event without a check expects.
	void AddRepeated(const FScriptDelegate& InDelegate);

	void Remove(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);

	// Removes every binding to this object.
	void RemoveAll(const UObject* InObject);

	void Clear();

	// The live bindings, in broadcast order.
	TArray<FScriptDelegate> GetInvocationList() const;
	TArray<UObject*> GetAllObjects() const;

	// "(Binding, Binding)" with each binding as FScriptDelegate::ToString writes it.
	FString ToString() const;

	// Calls every binding by reflection with a parameter block laid out like the signature.
	void ProcessMulticastDelegate(void* Parameters) const;

protected:
	// Runs Call on the bindings as they stood when the broadcast began, as the engine does: one that
	// an earlier handler removes still runs this time, one added during it waits for the next.
	template<typename CallType>
	void BroadcastWith(CallType&& Call) const
	{
		// Handlers may change the live list freely; the broadcast walks its own copy.
		const TArray<FScriptDelegate> Snapshot = InvocationList;
		bool bFoundDead = false;
		for (const FScriptDelegate& Entry : Snapshot)
		{
			if (Entry.IsBound())
			{
				Call(Entry);
			}
			else
			{
				bFoundDead = true;
			}
		}
		if (bFoundDead)
		{
			RemoveCompactable();
		}
	}

private:
	int32 Find(const UObject* InObject, FName InFunctionName) const;
	// Drops unbound entries and those whose object died.
	void RemoveCompactable() const;

	mutable TArray<FScriptDelegate> InvocationList;
};

// The typed single-cast base of DECLARE_DYNAMIC_DELEGATE types.
template<typename RetValType, typename... ParamTypes>
class TBaseDynamicDelegate : public FScriptDelegate
{
public:
	TBaseDynamicDelegate() = default;
	explicit TBaseDynamicDelegate(const FScriptDelegate& InScriptDelegate)
		: FScriptDelegate(InScriptDelegate)
	{
	}

	// Used by the BindDynamic macro, which supplies the function's name.
	template<typename UserClass>
	void BindDynamicInternal(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, RetValType(ParamTypes...)>::Type InMethodPtr, FName InFunctionName)
	{
		checkf(InUserObject != nullptr && InMethodPtr != nullptr, "BindDynamic needs an object and a method");
		BindWithInvoker(InUserObject, InFunctionName, MakeInvoker<UserClass>(InMethodPtr));
	}

	template<typename UserClass>
	void BindDynamicInternal(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, RetValType(ParamTypes...)>::Type InMethodPtr, FName InFunctionName)
	{
		checkf(InUserObject != nullptr && InMethodPtr != nullptr, "BindDynamic needs an object and a method");
		BindWithInvoker(InUserObject, InFunctionName, MakeInvoker<UserClass>(InMethodPtr));
	}

	// Calls the binding; it must be bound.
	RetValType Execute(ParamTypes... Params) const
	{
		checkf(IsBound(), "Executed an unbound dynamic delegate");
		return ExecuteBinding(*this, Params...);
	}

	// Calls the binding if it is bound; true when it ran.
	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetValType>
	{
		if (!IsBound())
		{
			return false;
		}
		ExecuteBinding(*this, Params...);
		return true;
	}

	// Calls one bound binding: directly when it has a caller of this signature, else by name.
	// Arguments are passed on as lvalues: a broadcast hands the same ones to every binding.
	static RetValType ExecuteBinding(const FScriptDelegate& Binding, ParamTypes&... Params)
	{
		UObject* const Object = Binding.GetUObject();
		if (const auto* Typed = Binding.template GetInvoker<RetValType, ParamTypes...>())
		{
			return Typed->Invoke(Object, Params...);
		}
		if constexpr (std::is_void_v<RetValType>)
		{
			Object->CallFunctionIfExists(Binding.GetFunctionName(), Params...);
		}
		else
		{
			std::remove_cvref_t<RetValType> Result{};
			Object->CallFunctionWithResult(Binding.GetFunctionName(), Result, Params...);
			return Result;
		}
	}

	template<typename UserClass, typename MethodPtr>
	static std::shared_ptr<const ScriptDelegatePrivate::IInvoker> MakeInvoker(MethodPtr InMethodPtr)
	{
		using FInvoker = ScriptDelegatePrivate::TMethodInvoker<UserClass, MethodPtr, RetValType, ParamTypes...>;
		return std::make_shared<const FInvoker>(InMethodPtr);
	}
};

// The typed multicast base of DECLARE_DYNAMIC_MULTICAST_DELEGATE types.
template<typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	// The single-cast type with the same signature.
	using FDelegate = TBaseDynamicDelegate<void, ParamTypes...>;

	template<typename UserClass, typename MethodPtr>
	void AddDynamicInternal(UserClass* InUserObject, MethodPtr InMethodPtr, FName InFunctionName)
	{
		Add(MakeBinding(InUserObject, InMethodPtr, InFunctionName));
	}

	template<typename UserClass, typename MethodPtr>
	void AddRepeatedDynamicInternal(UserClass* InUserObject, MethodPtr InMethodPtr, FName InFunctionName)
	{
		AddRepeated(MakeBinding(InUserObject, InMethodPtr, InFunctionName));
	}

	template<typename UserClass, typename MethodPtr>
	void AddUniqueDynamicInternal(UserClass* InUserObject, MethodPtr InMethodPtr, FName InFunctionName)
	{
		AddUnique(MakeBinding(InUserObject, InMethodPtr, InFunctionName));
	}

	template<typename UserClass, typename MethodPtr>
	void RemoveDynamicInternal(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		Remove(InUserObject, InFunctionName);
	}

	template<typename UserClass, typename MethodPtr>
	bool IsAlreadyBoundInternal(UserClass* InUserObject, MethodPtr, FName InFunctionName) const
	{
		return Contains(InUserObject, InFunctionName);
	}

	// Runs every live binding present when the broadcast began, in the order they were added.
	void Broadcast(ParamTypes... Params) const
	{
		BroadcastWith([&](const FScriptDelegate& Binding) { FDelegate::ExecuteBinding(Binding, Params...); });
	}

private:
	template<typename UserClass, typename MethodPtr>
	static FScriptDelegate MakeBinding(UserClass* InUserObject, MethodPtr InMethodPtr, FName InFunctionName)
	{
		static_assert(std::is_member_function_pointer_v<MethodPtr>, "AddDynamic takes a member function");
		using FExpected = typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(ParamTypes...)>::Type;
		using FExpectedConst = typename DelegatePrivate::TMemFunPtrType<true, UserClass, void(ParamTypes...)>::Type;
		static_assert(std::is_convertible_v<MethodPtr, FExpected> || std::is_convertible_v<MethodPtr, FExpectedConst>, "The method's parameters do not match the delegate's");
		checkf(InUserObject != nullptr && InMethodPtr != nullptr, "AddDynamic needs an object and a method");
		FScriptDelegate Binding;
		if constexpr (std::is_convertible_v<MethodPtr, FExpected>)
		{
			Binding.BindWithInvoker(InUserObject, InFunctionName, FDelegate::template MakeInvoker<UserClass>(static_cast<FExpected>(InMethodPtr)));
		}
		else
		{
			Binding.BindWithInvoker(InUserObject, InFunctionName, FDelegate::template MakeInvoker<UserClass>(static_cast<FExpectedConst>(InMethodPtr)));
		}
		return Binding;
	}
};

// ---- Binding macros: they name the function from the member pointer, as the engine does ----

#define BindDynamic(UserObject, FuncName) BindDynamicInternal(UserObject, FuncName, ::ScriptDelegatePrivate::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddDynamic(UserObject, FuncName) AddDynamicInternal(UserObject, FuncName, ::ScriptDelegatePrivate::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddRepeatedDynamic(UserObject, FuncName) AddRepeatedDynamicInternal(UserObject, FuncName, ::ScriptDelegatePrivate::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName) AddUniqueDynamicInternal(UserObject, FuncName, ::ScriptDelegatePrivate::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName) RemoveDynamicInternal(UserObject, FuncName, ::ScriptDelegatePrivate::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) IsAlreadyBoundInternal(UserObject, FuncName, ::ScriptDelegatePrivate::GetTrimmedMemberFunctionName(TEXT(#FuncName)))

// ---- Declaration macros: parameters come as type and name pairs; the names are for readers ----

#define FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, ...) \
	class DelegateName : public TBaseDynamicDelegate<ReturnValueType __VA_OPT__(,) __VA_ARGS__> \
	{ \
	public: \
		DelegateName() = default; \
		explicit DelegateName(const FScriptDelegate& InScriptDelegate) \
			: TBaseDynamicDelegate<ReturnValueType __VA_OPT__(,) __VA_ARGS__>(InScriptDelegate) \
		{ \
		} \
	};

#define FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, ...) \
	class DelegateName : public TBaseDynamicMulticastDelegate<__VA_ARGS__> \
	{ \
	};

#define DECLARE_DYNAMIC_DELEGATE(DelegateName) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void)
#define DECLARE_DYNAMIC_DELEGATE_RetVal(ReturnValueType, DelegateName) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE(SparseDelegateClass, OwningClass, DelegateName) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass)

#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, Param1Type, Param1Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_OneParam(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type)

#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(ReturnValueType, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_TwoParams(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type, Param2Type)

#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_ThreeParams(ReturnValueType, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_ThreeParams(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type, Param2Type, Param3Type)

#define DECLARE_DYNAMIC_DELEGATE_FourParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FourParams(ReturnValueType, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FourParams(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type, Param2Type, Param3Type, Param4Type)

#define DECLARE_DYNAMIC_DELEGATE_FiveParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FiveParams(ReturnValueType, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FiveParams(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)

#define DECLARE_DYNAMIC_DELEGATE_SixParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SixParams(ReturnValueType, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_SixParams(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type)

#define DECLARE_DYNAMIC_DELEGATE_SevenParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SevenParams(ReturnValueType, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_SevenParams(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type)

#define DECLARE_DYNAMIC_DELEGATE_EightParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_EightParams(ReturnValueType, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_EightParams(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type)

#define DECLARE_DYNAMIC_DELEGATE_NineParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name, Param9Type, Param9Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type, Param9Type)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_NineParams(ReturnValueType, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name, Param9Type, Param9Name) FUNC_DECLARE_DYNAMIC_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type, Param9Type)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name, Param9Type, Param9Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type, Param9Type)
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_NineParams(SparseDelegateClass, OwningClass, DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name, Param9Type, Param9Name) FUNC_DECLARE_DYNAMIC_MULTICAST_DELEGATE(SparseDelegateClass, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type, Param9Type)

