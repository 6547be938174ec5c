#pragma once

// TMulticastDelegate: any number of bindings, all run by Broadcast.
// As in the engine, Broadcast runs bindings from the most recently added to the first. Bindings may
// be added or removed while a broadcast runs: a removed binding does not run later in that broadcast,
// an added one waits for the next. Bindings whose object has gone never run and are dropped.

#include "Delegates/DelegateSignatureImpl.h"

#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

// Lock used by ordinary multicast delegates: none, they belong to one thread.
struct FDefaultDelegateUserPolicy
{
	struct FLock
	{
		void lock() {}
		void unlock() {}
	};
};

// Thread-safe multicast delegates hold a recursive lock for each change and for the whole broadcast,
// so a binding may still touch its own delegate while it runs.
struct FDefaultTSDelegateUserPolicy
{
	using FLock = std::recursive_mutex;
};

template<typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TMulticastDelegate;

template<typename... ParamTypes, typename UserPolicy>
class TMulticastDelegate<void(ParamTypes...), UserPolicy>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...)>;

	TMulticastDelegate() = default;

	TMulticastDelegate(const TMulticastDelegate& Other) { CopyFrom(Other); }

	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			Clear();
			CopyFrom(Other);
		}
		return *this;
	}

	// ---- Adding --------------------------------------------------------------------------------

	// Adds a copy of a bound delegate; an unbound one adds nothing and gives an invalid handle.
	FDelegateHandle Add(const FDelegate& InNewDelegate) { return AddInstance(FDelegate(InNewDelegate)); }
	FDelegateHandle Add(FDelegate&& InNewDelegate) { return AddInstance(std::move(InNewDelegate)); }

	template<typename... VarTypes>
	FDelegateHandle AddStatic(typename DelegatePrivate::TIdentity<void (*)(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		return AddInstance(FDelegate::template CreateStatic<VarTypes...>(InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return AddInstance(FDelegate::CreateLambda(std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return AddInstance(FDelegate::CreateWeakLambda(InUserObject, std::forward<FunctorType>(InFunctor), std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		return AddInstance(FDelegate::template CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(const UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, void(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		return AddInstance(FDelegate::template CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename... ArgTypes>
	FDelegateHandle AddSP(ArgTypes&&... Args)
	{
		return AddInstance(FDelegate::CreateSP(std::forward<ArgTypes>(Args)...));
	}

	template<typename... ArgTypes>
	FDelegateHandle AddThreadSafeSP(ArgTypes&&... Args)
	{
		return AddInstance(FDelegate::CreateSP(std::forward<ArgTypes>(Args)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		return AddInstance(FDelegate::template CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(const UserClass* InUserObject, typename DelegatePrivate::TMemFunPtrType<true, UserClass, void(ParamTypes..., std::decay_t<VarTypes>...)>::Type InFunc, VarTypes&&... Vars)
	{
		return AddInstance(FDelegate::template CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, std::forward<VarTypes>(Vars)...));
	}

	// ---- Removing ------------------------------------------------------------------------------

	// Removes the binding with this handle; false when there is none.
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		std::lock_guard<FLock> Guard(Lock);
		for (FInstancePtr& Entry : InvocationList)
		{
			if (Entry && Entry->GetHandle() == Handle)
			{
				RemoveEntry(Entry);
				CompactIfIdle();
				return true;
			}
		}
		return false;
	}

	// Removes every binding tied to this object; returns how many went.
	int32 RemoveAll(const void* InUserObject)
	{
		if (InUserObject == nullptr)
		{
			return 0;
		}
		std::lock_guard<FLock> Guard(Lock);
		int32 NumRemoved = 0;
		for (FInstancePtr& Entry : InvocationList)
		{
			if (Entry && Entry->HasSameObject(InUserObject))
			{
				RemoveEntry(Entry);
				++NumRemoved;
			}
		}
		CompactIfIdle();
		return NumRemoved;
	}

	void Clear()
	{
		std::lock_guard<FLock> Guard(Lock);
		for (FInstancePtr& Entry : InvocationList)
		{
			RemoveEntry(Entry);
		}
		CompactIfIdle();
	}

	// ---- Queries and calls ---------------------------------------------------------------------

	// True when at least one binding can still run.
	bool IsBound() const
	{
		std::lock_guard<FLock> Guard(Lock);
		for (const FInstancePtr& Entry : InvocationList)
		{
			if (Entry && Entry->IsSafeToExecute())
			{
				return true;
			}
		}
		return false;
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		if (InUserObject == nullptr)
		{
			return false;
		}
		std::lock_guard<FLock> Guard(Lock);
		for (const FInstancePtr& Entry : InvocationList)
		{
			if (Entry && Entry->HasSameObject(InUserObject))
			{
				return true;
			}
		}
		return false;
	}

	// Runs every live binding that was present when the broadcast began.
	void Broadcast(ParamTypes... Params) const
	{
		std::lock_guard<FLock> Guard(Lock);
		++BroadcastDepth;
		const int32 NumAtStart = static_cast<int32>(InvocationList.size());
		for (int32 Index = NumAtStart - 1; Index >= 0; --Index)
		{
			// The local reference keeps a binding alive while it removes itself.
			const FInstancePtr Local = InvocationList[Index];
			if (Local && !Local->ExecuteIfSafe(Params...))
			{
				// Its object is gone; entries keep their places until the outermost broadcast ends.
				if (InvocationList[Index] == Local)
				{
					InvocationList[Index].reset();
				}
				bNeedsCompaction = true;
			}
		}
		--BroadcastDepth;
		CompactIfIdle();
	}

private:
	using FInstancePtr = std::shared_ptr<IBaseDelegateInstance<void(ParamTypes...)>>;
	using FLock = typename UserPolicy::FLock;

	FDelegateHandle AddInstance(FDelegate&& InNewDelegate)
	{
		if (!InNewDelegate.IsBound())
		{
			return FDelegateHandle();
		}
		FInstancePtr NewInstance = InNewDelegate.GetDelegateInstance();
		const FDelegateHandle Handle = NewInstance->GetHandle();
		std::lock_guard<FLock> Guard(Lock);
		if (BroadcastDepth == 0)
		{
			// Objects may have died since the last broadcast; drop their bindings before growing.
			bNeedsCompaction = true;
			CompactIfIdle();
		}
		InvocationList.push_back(std::move(NewInstance));
		return Handle;
	}

	void RemoveEntry(FInstancePtr& Entry) const
	{
		if (Entry)
		{
			Entry.reset();
			bNeedsCompaction = true;
		}
	}

	// Drops removed and dead bindings, unless a broadcast is walking the list.
	void CompactIfIdle() const
	{
		if (BroadcastDepth > 0 || !bNeedsCompaction)
		{
			return;
		}
		std::erase_if(InvocationList, [](const FInstancePtr& Entry) { return !Entry || !Entry->IsSafeToExecute(); });
		bNeedsCompaction = false;
	}

	void CopyFrom(const TMulticastDelegate& Other)
	{
		std::vector<FInstancePtr> Copies;
		{
			std::lock_guard<FLock> OtherGuard(Other.Lock);
			for (const FInstancePtr& Entry : Other.InvocationList)
			{
				if (Entry && Entry->IsSafeToExecute())
				{
					Copies.emplace_back(Entry->Clone());
				}
			}
		}
		std::lock_guard<FLock> Guard(Lock);
		for (FInstancePtr& Copy : Copies)
		{
			InvocationList.push_back(std::move(Copy));
		}
	}

	mutable std::vector<FInstancePtr> InvocationList;
	mutable int32 BroadcastDepth = 0;
	mutable bool bNeedsCompaction = false;
	mutable FLock Lock;
};
