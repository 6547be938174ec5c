#pragma once

// TStrongObjectPtr<T>: keeps its object alive from code that is not itself reflected (a plain C++
// owner, a worker's result). It reports the object to the collector through an FGCObject.

#include "CoreTypes.h"
#include "UObject/GCObject.h"
#include "UObject/GarbageCollection.h"

#include <memory>

template<typename T>
class TStrongObjectPtr
{
public:
	TStrongObjectPtr() = default;
	explicit TStrongObjectPtr(T* Object) { Reset(Object); }
	TStrongObjectPtr(const TStrongObjectPtr& Other) { Reset(Other.Get()); }
	TStrongObjectPtr(TStrongObjectPtr&& Other) noexcept = default;
	TStrongObjectPtr& operator=(const TStrongObjectPtr& Other)
	{
		Reset(Other.Get());
		return *this;
	}
	TStrongObjectPtr& operator=(TStrongObjectPtr&& Other) noexcept = default;

	T* Get() const { return Referencer ? reinterpret_cast<T*>(Referencer->Object) : nullptr; }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return IsValid(); }
	bool IsValid() const { return Get() != nullptr; }

	void Reset(T* Object = nullptr)
	{
		if (!Object)
		{
			Referencer.reset();
			return;
		}
		if (!Referencer)
		{
			Referencer = std::make_unique<FReferencer>();
		}
		Referencer->Object = reinterpret_cast<UObject*>(Object);
	}

private:
	struct FReferencer final : public FGCObject
	{
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
		FString GetReferencerName() const override { return FString(TEXT("TStrongObjectPtr")); }
		UObject* Object = nullptr;
	};

	std::unique_ptr<FReferencer> Referencer;
};
