/*
 * Wraps the standard smart pointers so that nullability is part of the type: a reference is
 * checked when it is made, a pointer when it is dereferenced. Objects enter through MakeShared, or
 * through MakeShareable, whose proxy turns into an owner on conversion. Conversions and casts pass
 * the std pointer along, because a second owner built from the raw address would start its own
 * count and delete the object twice. Weak pointers get back to ownership through Pin, and an
 * object reaches its own owners through TSharedFromThis. Mode is part of the type, so wrappers
 * with different modes do not convert to one another.
 */
#pragma once

// Reference-counted ownership: TSharedRef (never null), TSharedPtr, TWeakPtr, TSharedFromThis.
// Built on std::shared_ptr; the counts are always thread-safe whatever ESPMode says.

#include "CoreTypes.h"
#include "Templates/SharedPointerFwd.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <type_traits>

namespace SharedPointerInternals
{
// Carries a raw pointer (and optional deleter) from MakeShareable until it becomes a shared pointer.
template<typename ObjectType, typename DeleterType = std::default_delete<ObjectType>>
struct TRawPtrProxy
{
	// Not owned by the proxy, which has no destructor: a proxy that is dropped unused leaves the
	// object allocated.
	ObjectType* Object;
	DeleterType Deleter;

	// Each call starts a new control block, so a proxy with a non-null Object may be converted
	// only once. The deleter is copied into that block and must therefore be copyable.
	std::shared_ptr<ObjectType> ToStd() const
	{
		return std::shared_ptr<ObjectType>(Object, Deleter);
	}
};

// Grants the shared-pointer classes access to each other's std pointer.
struct FAccess
{
	// Needed where friendship between the wrapper templates does not reach: friend operators and
	// the free cast functions are not members of those classes.
	template<typename PtrType>
	static const auto& Get(const PtrType& Ptr)
	{
		return Ptr.Storage;
	}
};
}

// Owner that callers may dereference without a test. Every way of building one either checks for
// null or copies from another reference, and no method empties it, so keep both properties when
// adding members.
template<typename ObjectType, ESPMode Mode>
class TSharedRef
{
	friend struct SharedPointerInternals::FAccess;
	template<typename, ESPMode>
	friend class TSharedRef;
	template<typename, ESPMode>
	friend class TSharedPtr;
	template<typename, ESPMode>
	friend class TSharedFromThis;

public:
	using ElementType = ObjectType;

	// Takes ownership of a new object; it must not be null.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedRef(OtherType* InObject)
		: Storage(InObject)
	{
		// Runs after Storage has already taken the pointer, so ownership is settled before the
		// test.
		check(InObject != nullptr);
	}

	// Left implicit so that the result of MakeShareable can be returned or passed directly where a
	// reference is expected.
	template<typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>& Proxy)
		: Storage(Proxy.ToStd())
	{
		check(Proxy.Object != nullptr);
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: Storage(Other.Storage)
	{
	}

	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;

	// Moving leaves the source pointing at the same object: a shared ref is never null.
	TSharedRef(TSharedRef&& Other)
		: Storage(Other.Storage)
	{
	}

	// Copies for the same reason as the move constructor, so a move costs a count increment and
	// the source still holds its share of the object.
	TSharedRef& operator=(TSharedRef&& Other)
	{
		Storage = Other.Storage;
		return *this;
	}

	[[nodiscard]] ObjectType& Get() const
	{
		return *Storage;
	}

	// Constant because of the class invariant; it lets generic code ask the same question of
	// references and pointers.
	[[nodiscard]] constexpr bool IsValid() const
	{
		return true;
	}

	template<typename U = ObjectType>
		requires (!std::is_void_v<U>)
	U& operator*() const
	{
		return *Storage;
	}

	ObjectType* operator->() const
	{
		return Storage.get();
	}

	[[nodiscard]] TSharedPtr<ObjectType, Mode> ToSharedPtr() const
	{
		return TSharedPtr<ObjectType, Mode>(*this);
	}

	[[nodiscard]] TWeakPtr<ObjectType, Mode> ToWeakPtr() const
	{
		return TWeakPtr<ObjectType, Mode>(*this);
	}

	[[nodiscard]] int32 GetSharedReferenceCount() const
	{
		return static_cast<int32>(Storage.use_count());
	}

	[[nodiscard]] bool IsUnique() const
	{
		return Storage.use_count() == 1;
	}

	// Compares addresses, not the objects' values. B may be a different instantiation whose
	// private Storage this friend cannot read, hence FAccess.
	template<typename OtherType>
	friend bool operator==(const TSharedRef& A, const TSharedRef<OtherType, Mode>& B)
	{
		return A.Storage.get() == SharedPointerInternals::FAccess::Get(B).get();
	}

	// Hashes the address, in line with operator==, so changing the object's contents does not
	// disturb its place in a hashed container.
	friend uint32 GetTypeHash(const TSharedRef& Ref)
	{
		return GetTypeHash(Ref.Storage.get());
	}

	// Internal: wraps an existing std pointer (used by the casts and MakeShared).
	static TSharedRef FromStd(std::shared_ptr<ObjectType> InStorage)
	{
		// A failed lock() in AsShared or SharedThis arrives here as null and is caught before a
		// reference exists.
		checkf(InStorage != nullptr, "Null shared reference (AsShared/SharedThis before any shared pointer owned the object?)");
		return TSharedRef(static_cast<std::shared_ptr<ObjectType>&&>(InStorage), 0);
	}

private:
	// The unused int keeps this overload apart from the public constructors; FromStd passes 0
	// after its null check.
	TSharedRef(std::shared_ptr<ObjectType>&& InStorage, int)
		: Storage(static_cast<std::shared_ptr<ObjectType>&&>(InStorage))
	{
	}

	std::shared_ptr<ObjectType> Storage;
};

// Owner that may be empty. Get returns null in that case, while the dereferencing operators and
// ToSharedRef check first.
template<typename ObjectType, ESPMode Mode>
class TSharedPtr
{
	friend struct SharedPointerInternals::FAccess;
	template<typename, ESPMode>
	friend class TSharedPtr;
	template<typename, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	constexpr TSharedPtr() = default;

	constexpr TSharedPtr(std::nullptr_t)
	{
	}

	// Explicit, so a raw pointer never becomes owned by accident. A null InObject still creates a
	// control block: IsValid is false, yet the reference count reads 1.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedPtr(OtherType* InObject)
		: Storage(InObject)
	{
	}

	template<typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>& Proxy)
	{
		// A null proxy leaves the pointer truly empty, with a count of 0 and no control block that
		// would later run a custom deleter on null.
		if (Proxy.Object)
		{
			Storage = Proxy.ToStd();
		}
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
		: Storage(Other.Storage)
	{
	}

	// Takes over the source's share without touching the count and leaves the source empty, unlike
	// a move from TSharedRef.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
		: Storage(static_cast<std::shared_ptr<OtherType>&&>(Other.Storage))
	{
	}

	// Implicit because it cannot fail; the opposite direction needs ToSharedRef and its check.
	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
		: Storage(SharedPointerInternals::FAccess::Get(Other))
	{
	}

	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&&) = default;
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr& operator=(TSharedPtr&&) = default;

	// Gives up this share at once, which destroys the object if it was the last one.
	TSharedPtr& operator=(std::nullptr_t)
	{
		Storage.reset();
		return *this;
	}

	// Builds the new owner as a temporary and then moves it in, so the previous object is released
	// only after the new one is held.
	template<typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr& operator=(const SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>& Proxy)
	{
		*this = TSharedPtr(Proxy);
		return *this;
	}

	[[nodiscard]] ObjectType* Get() const
	{
		return Storage.get();
	}

	[[nodiscard]] bool IsValid() const
	{
		return Storage != nullptr;
	}

	explicit operator bool() const
	{
		return Storage != nullptr;
	}

	void Reset()
	{
		Storage.reset();
	}

	// U stands in for ObjectType so that TSharedPtr<void> can still be instantiated: the
	// constraint removes this operator instead of forming void&.
	template<typename U = ObjectType>
		requires (!std::is_void_v<U>)
	U& operator*() const
	{
		check(IsValid());
		return *Storage;
	}

	ObjectType* operator->() const
	{
		check(IsValid());
		return Storage.get();
	}

	// Converts to a never-null reference; the pointer must be valid.
	[[nodiscard]] TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		check(IsValid());
		return TSharedRef<ObjectType, Mode>::FromStd(Storage);
	}

	[[nodiscard]] TWeakPtr<ObjectType, Mode> ToWeakPtr() const
	{
		return TWeakPtr<ObjectType, Mode>(*this);
	}

	// Counts strong owners only, weak pointers are left out. Other threads may change the number
	// right after it is read, so treat it as a snapshot.
	[[nodiscard]] int32 GetSharedReferenceCount() const
	{
		return static_cast<int32>(Storage.use_count());
	}

	[[nodiscard]] bool IsUnique() const
	{
		return Storage.use_count() == 1;
	}

	template<typename OtherType>
	friend bool operator==(const TSharedPtr& A, const TSharedPtr<OtherType, Mode>& B)
	{
		return A.Get() == B.Get();
	}

	// An empty pointer compares unequal to any reference, as a reference's address is not null.
	template<typename OtherType>
	friend bool operator==(const TSharedPtr& A, const TSharedRef<OtherType, Mode>& B)
	{
		return A.Get() == &B.Get();
	}

	friend bool operator==(const TSharedPtr& A, std::nullptr_t)
	{
		return !A.IsValid();
	}

	// An empty pointer hashes to 0, because PointerHash shifts and adds a zero address.
	friend uint32 GetTypeHash(const TSharedPtr& Ptr)
	{
		return GetTypeHash(Ptr.Get());
	}

	// Accepts null and gives an empty pointer, unlike TSharedRef::FromStd. Pin and the casts
	// depend on this to pass null through.
	static TSharedPtr FromStd(std::shared_ptr<ObjectType> InStorage)
	{
		TSharedPtr Result;
		Result.Storage = static_cast<std::shared_ptr<ObjectType>&&>(InStorage);
		return Result;
	}

private:
	std::shared_ptr<ObjectType> Storage;
};

// Observer that does not keep the object alive. Storage decides whether the object still exists;
// Object only remembers its address and must not be dereferenced, since it can outlive the object.
template<typename ObjectType, ESPMode Mode>
class TWeakPtr
{
	friend struct SharedPointerInternals::FAccess;
	template<typename, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	constexpr TWeakPtr() = default;

	constexpr TWeakPtr(std::nullptr_t)
	{
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Shared)
		: Storage(SharedPointerInternals::FAccess::Get(Shared))
		, Object(Shared.Get())
	{
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Shared)
		: Storage(SharedPointerInternals::FAccess::Get(Shared))
		, Object(&Shared.Get())
	{
	}

	template<typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
		: Storage(Other.Storage)
		, Object(Other.Object)
	{
	}

	// A move empties the source's Storage but leaves its Object address, so the source reads as
	// invalid while its hash stays the same.
	TWeakPtr(const TWeakPtr&) = default;
	TWeakPtr(TWeakPtr&&) = default;
	TWeakPtr& operator=(const TWeakPtr&) = default;
	TWeakPtr& operator=(TWeakPtr&&) = default;

	TWeakPtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	// A strong pointer to the object, or null if it has been destroyed.
	[[nodiscard]] TSharedPtr<ObjectType, Mode> Pin() const
	{
		// lock() tests and takes ownership in one atomic step. Calling IsValid first and Pin
		// afterwards proves nothing, as the last owner may go away in between; test the returned
		// pointer instead.
		return TSharedPtr<ObjectType, Mode>::FromStd(Storage.lock());
	}

	[[nodiscard]] bool IsValid() const
	{
		return !Storage.expired();
	}

	void Reset()
	{
		Storage.reset();
		// Cleared together with Storage so that a reset pointer hashes like a default-constructed
		// one.
		Object = nullptr;
	}

	// Compares addresses without taking a strong reference; a pointer whose object has died
	// points at nothing, so it never matches a new object that took the same address.
	[[nodiscard]] bool HasSameObject(const void* Other) const
	{
		// A null Other matches an empty or expired pointer, because GetLiveObject returns null for
		// both.
		return GetLiveObject() == Other;
	}

	// Both temporaries from Pin live until the comparison ends, so neither object can die halfway.
	// Two pointers that are expired or empty both pin to null and compare equal.
	template<typename OtherType>
	friend bool operator==(const TWeakPtr& A, const TWeakPtr<OtherType, Mode>& B)
	{
		return A.Pin().Get() == B.Pin().Get();
	}

	friend bool operator==(const TWeakPtr& A, std::nullptr_t)
	{
		return !A.IsValid();
	}

	// Hashes the address it was made from, so the hash stays put after the object dies.
	friend uint32 GetTypeHash(const TWeakPtr& Weak)
	{
		return GetTypeHash(Weak.Object);
	}

private:
	const void* GetLiveObject() const
	{
		// Expiry is tested before the address is used, since Object keeps its old value after the
		// object dies.
		return Storage.expired() ? nullptr : static_cast<const void*>(Object);
	}

	std::weak_ptr<ObjectType> Storage;
	// Stored separately because an expired weak_ptr can no longer give out the address that
	// GetTypeHash needs.
	ObjectType* Object = nullptr;
};

// Base for objects that need a shared reference to themselves; hooked up when the first shared
// pointer to the object is made (MakeShared, MakeShareable or a shared pointer from a raw pointer).
template<typename ObjectType, ESPMode Mode>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	// Needs an existing owner, so it cannot be called from the object's constructor; without one,
	// lock() gives null and FromStd's check fires.
	[[nodiscard]] TSharedRef<ObjectType, Mode> AsShared()
	{
		return TSharedRef<ObjectType, Mode>::FromStd(this->weak_from_this().lock());
	}

	[[nodiscard]] TSharedRef<const ObjectType, Mode> AsShared() const
	{
		return TSharedRef<const ObjectType, Mode>::FromStd(this->weak_from_this().lock());
	}

	// Goes through a temporary strong pointer. With no owner the result is an empty weak pointer
	// rather than a failed check.
	[[nodiscard]] TWeakPtr<ObjectType, Mode> AsWeak()
	{
		return TWeakPtr<ObjectType, Mode>(TSharedPtr<ObjectType, Mode>::FromStd(this->weak_from_this().lock()));
	}

	[[nodiscard]] TWeakPtr<const ObjectType, Mode> AsWeak() const
	{
		return TWeakPtr<const ObjectType, Mode>(TSharedPtr<const ObjectType, Mode>::FromStd(this->weak_from_this().lock()));
	}

	// False during construction, before the first owner exists, and again once the last owner has
	// let go, which includes the destructor.
	[[nodiscard]] bool DoesSharedInstanceExist() const
	{
		return !this->weak_from_this().expired();
	}

protected:
	// A shared reference typed as the derived class of the calling object.
	template<typename OtherType>
	[[nodiscard]] static TSharedRef<OtherType, Mode> SharedThis(OtherType* This)
	{
		// weak_from_this is typed on the base given to TSharedFromThis, so the locked pointer is
		// cast down to OtherType while keeping the same control block.
		return TSharedRef<OtherType, Mode>::FromStd(std::static_pointer_cast<OtherType>(This->weak_from_this().lock()));
	}

	template<typename OtherType>
	[[nodiscard]] static TSharedRef<const OtherType, Mode> SharedThis(const OtherType* This)
	{
		return TSharedRef<const OtherType, Mode>::FromStd(std::static_pointer_cast<const OtherType>(This->weak_from_this().lock()));
	}

	TSharedFromThis() = default;
	TSharedFromThis(const TSharedFromThis&) = default;
	// Assignment copies nothing: which control block owns an object belongs to that object, not to
	// its value. Likewise a copy-constructed object starts with no owner.
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
	// Protected and not virtual, so outside code cannot delete an object through this base.
	~TSharedFromThis() = default;
};

// The object and its counts normally share one allocation, so lingering weak pointers can hold the
// memory, though not the object, after the last owner is gone.
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
[[nodiscard]] TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	return TSharedRef<ObjectType, Mode>::FromStd(std::make_shared<ObjectType>(static_cast<ArgTypes&&>(Args)...));
}

template<typename ObjectType>
[[nodiscard]] SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType> { InObject, std::default_delete<ObjectType>() };
}

// An lvalue deleter deduces DeleterType as a reference, so the proxy refers to the caller's
// deleter until ToStd copies it. Convert the proxy while that deleter is alive.
template<typename ObjectType, typename DeleterType>
[[nodiscard]] SharedPointerInternals::TRawPtrProxy<ObjectType, DeleterType> MakeShareable(ObjectType* InObject, DeleterType&& Deleter)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType, DeleterType> { InObject, static_cast<DeleterType&&>(Deleter) };
}

// No runtime type test is made, so the object must really be a ToType. The result shares the count
// with Ptr, and null stays null.
template<typename ToType, typename FromType, ESPMode Mode>
[[nodiscard]] TSharedPtr<ToType, Mode> StaticCastSharedPtr(const TSharedPtr<FromType, Mode>& Ptr)
{
	return TSharedPtr<ToType, Mode>::FromStd(std::static_pointer_cast<ToType>(SharedPointerInternals::FAccess::Get(Ptr)));
}

template<typename ToType, typename FromType, ESPMode Mode>
[[nodiscard]] TSharedRef<ToType, Mode> StaticCastSharedRef(const TSharedRef<FromType, Mode>& Ref)
{
	return TSharedRef<ToType, Mode>::FromStd(std::static_pointer_cast<ToType>(SharedPointerInternals::FAccess::Get(Ref)));
}

// Pins first, so an expired Weak gives an empty result that has lost the old address and its hash.
template<typename ToType, typename FromType, ESPMode Mode>
[[nodiscard]] TWeakPtr<ToType, Mode> StaticCastWeakPtr(const TWeakPtr<FromType, Mode>& Weak)
{
	return TWeakPtr<ToType, Mode>(StaticCastSharedPtr<ToType>(Weak.Pin()));
}

// Changes only constness and shares the count; writing through the result is valid only if the
// object was not created const.
template<typename ToType, typename FromType, ESPMode Mode>
[[nodiscard]] TSharedPtr<ToType, Mode> ConstCastSharedPtr(const TSharedPtr<FromType, Mode>& Ptr)
{
	return TSharedPtr<ToType, Mode>::FromStd(std::const_pointer_cast<ToType>(SharedPointerInternals::FAccess::Get(Ptr)));
}

template<typename ToType, typename FromType, ESPMode Mode>
[[nodiscard]] TSharedRef<ToType, Mode> ConstCastSharedRef(const TSharedRef<FromType, Mode>& Ref)
{
	return TSharedRef<ToType, Mode>::FromStd(std::const_pointer_cast<ToType>(SharedPointerInternals::FAccess::Get(Ref)));
}
