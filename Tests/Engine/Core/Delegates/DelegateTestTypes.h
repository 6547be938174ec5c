#pragma once

// A stand-in for a garbage-collected object, so Core's object-bound delegates can be tested
// without the object module: it is "dead" once Kill() is called, as a destroyed object would be.

#include "CoreMinimal.h"

struct FTestGCObject
{
	bool bAlive = true;
	int32 Total = 0;

	void Kill() { bAlive = false; }
	void AddValue(int32 Value) { Total += Value; }
	void AddWithPayload(int32 Value, int32 Scale) { Total += Value * Scale; }
	int32 GetTotal() const { return Total; }
};

template<>
struct TDelegateObjectHandle<FTestGCObject>
{
	explicit TDelegateObjectHandle(const FTestGCObject* InObject)
		: Object(const_cast<FTestGCObject*>(InObject))
	{
	}

	FTestGCObject* Get() const { return Object && Object->bAlive ? Object : nullptr; }
	const void* GetRaw() const { return Object; }

	FTestGCObject* Object;
};

// A plain object for raw and shared-pointer bindings.
class FDelegateTarget : public TSharedFromThis<FDelegateTarget>
{
public:
	int32 Total = 0;
	FString LastText;

	void AddValue(int32 Value) { Total += Value; }
	void AddScaled(int32 Value, int32 Scale) { Total += Value * Scale; }
	void AddTagged(int32 Value, FString Tag) { Total += Value; LastText = Tag; }
	int32 Twice(int32 Value) const { return Value * 2; }
	int32 GetTotal() const { return Total; }
};
