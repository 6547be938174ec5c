#pragma once

// USubsystem: an object made automatically, one per owner (world, game instance), for every
// concrete subclass of the owner's subsystem base; it lives as long as its owner.

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "Subsystem.generated.h"

class FSubsystemCollectionBase;

UCLASS(Abstract)
class USubsystem : public UObject
{
	GENERATED_BODY()

public:
	// Asked of the class default object before one is made for Outer.
	virtual bool ShouldCreateSubsystem(UObject* /*Outer*/) const { return true; }
	// Runs right after creation; InitializeDependency on the collection makes others first.
	virtual void Initialize(FSubsystemCollectionBase& /*Collection*/) {}
	virtual void Deinitialize() {}

private:
	friend class FSubsystemCollectionBase;
	FSubsystemCollectionBase* InternalOwningSubsystem = nullptr;
};
