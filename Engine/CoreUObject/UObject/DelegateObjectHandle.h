#pragma once

// The weak handle Core's object-bound delegates (BindUObject, AddWeakLambda, ...) keep: it goes
// null when the object is destroyed or marked as garbage, and remembers the address for matching.

#include "CoreTypes.h"
#include "Delegates/DelegateObjectHandle.h"
#include "UObject/WeakObjectPtr.h"

class UObject;

template<typename UserClass>
struct TDelegateObjectHandle
{
	explicit TDelegateObjectHandle(const UserClass* InObject)
		: Weak(static_cast<const UObject*>(InObject))
		, Raw(InObject)
	{
	}

	// The object while it lives; null once it is gone.
	UserClass* Get() const { return Weak.Get() ? const_cast<UserClass*>(Raw) : nullptr; }

	const void* GetRaw() const { return Raw; }

private:
	FWeakObjectPtr Weak;
	const UserClass* Raw;
};
