#pragma once

// Identity of one binding and the part of a bound delegate that does not depend on its signature.

#include "CoreTypes.h"

// Names one binding so it can be removed later; copies of a delegate keep the handle of the original.
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;

	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }

	bool operator==(const FDelegateHandle& Other) const { return ID == Other.ID; }
	bool operator!=(const FDelegateHandle& Other) const { return ID != Other.ID; }

	friend uint32 GetTypeHash(const FDelegateHandle& Handle)
	{
		return static_cast<uint32>(Handle.ID ^ (Handle.ID >> 32));
	}

private:
	CORE_API static uint64 GenerateNewID();

	uint64 ID = 0;
};

// What every binding answers whatever its signature: its handle and the object it is tied to.
class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;

	// The object the binding calls into or is tied to (null for static functions and plain lambdas).
	virtual const void* GetRawUserObject() const = 0;

	// False once a weak binding's object has gone; such a binding is never run again.
	virtual bool IsSafeToExecute() const = 0;

	bool HasSameObject(const void* InUserObject) const
	{
		const void* Raw = GetRawUserObject();
		return Raw != nullptr && Raw == InUserObject;
	}

	FDelegateHandle GetHandle() const { return Handle; }

protected:
	IDelegateInstance()
		: Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	IDelegateInstance(const IDelegateInstance&) = default;
	IDelegateInstance& operator=(const IDelegateInstance&) = default;

private:
	FDelegateHandle Handle;
};
