/*
 * Pairs a UObject with the address of one interface on it, so callers can use the interface and
 * still reach the object. The untyped base stores both pointers; the typed template fills them by
 * looking the interface up on assignment and casts the address back on access. Validity is judged
 * by the interface, not by the object alone.
 */
#pragma once

// TScriptInterface<IFoo>: an object that implements an interface, with its I-class part.

#include "CoreTypes.h"
#include "UObject/Object.h"

#include <cstddef>
#include <type_traits>

class FScriptInterface
{
public:
	FScriptInterface() = default;
	FScriptInterface(UObject* InObject, void* InInterface)
		: ObjectPointer(InObject)
		, InterfacePointer(InInterface)
	{
	}

	UObject* GetObject() const { return ObjectPointer; }
	UObject*& GetObjectRef() { return ObjectPointer; }
	// A null written through GetObjectRef leaves InterfacePointer stale; the object test hides it.
	void* GetInterface() const { return ObjectPointer ? InterfacePointer : nullptr; }
	void SetObject(UObject* InObject)
	{
		ObjectPointer = InObject;
		if (!InObject)
		{
			InterfacePointer = nullptr;
		}
	}
	void SetInterface(void* InInterface) { InterfacePointer = InInterface; }
	explicit operator bool() const { return GetInterface() != nullptr; }
	bool operator==(const FScriptInterface& Other) const { return GetInterface() == Other.GetInterface() && ObjectPointer == Other.ObjectPointer; }

	friend uint32 GetTypeHash(const FScriptInterface& Value)
	{
		// Only the object is hashed, which agrees with equality because equal values share it. The
		// shift drops the low four address bits: 0x1230 gives 0x123.
		const UPTRINT Bits = reinterpret_cast<UPTRINT>(Value.ObjectPointer);
		return static_cast<uint32>(Bits >> 4) ^ static_cast<uint32>(Bits >> 36);
	}

private:
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;
};

template<class InterfaceType>
class TScriptInterface : public FScriptInterface
{
public:
	TScriptInterface() = default;
	TScriptInterface(std::nullptr_t) {}
	template<class U>
		requires std::is_convertible_v<U*, const UObject*>
	TScriptInterface(U* Source)
	{
		*this = Source;
	}

	template<class U>
		requires std::is_convertible_v<U*, const UObject*>
	TScriptInterface& operator=(U* Source)
	{
		UObject* Object = const_cast<UObject*>(static_cast<const UObject*>(Source));
		void* Interface = Object ? Object->GetInterfaceAddress(InterfaceType::UClassType::StaticClass()) : nullptr;
		// When the lookup yields null the object is dropped too, so assignment never leaves an
		// object without its interface.
		SetObject(Interface ? Object : nullptr);
		SetInterface(Interface);
		return *this;
	}
	TScriptInterface& operator=(std::nullptr_t)
	{
		SetObject(nullptr);
		return *this;
	}

	// The cast from void* is valid only if the stored address was obtained for InterfaceType.
	InterfaceType* GetInterface() const { return static_cast<InterfaceType*>(FScriptInterface::GetInterface()); }
	InterfaceType* operator->() const { return GetInterface(); }
	InterfaceType& operator*() const { return *GetInterface(); }
	explicit operator bool() const { return GetInterface() != nullptr; }
	bool operator==(const TScriptInterface& Other) const { return FScriptInterface::operator==(Other); }
	bool operator==(std::nullptr_t) const { return GetInterface() == nullptr; }
};
