#pragma once

// UThrowingStrategy: what a throw does to the two actors. A thrower picks one strategy class per
// throw (asking its default object whether it can throw), makes an object of it and keeps it for
// the next throw of the same class.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ThrowingStrategy.generated.h"

class UThrowerComponent;

UCLASS(Abstract, Blueprintable)
class UThrowingStrategy : public UObject
{
	GENERATED_BODY()

public:
	UThrowingStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Asked on the class default object when choosing, on the live object when reusing it.
	virtual bool CanThrow(UThrowerComponent* /*Thrower*/) { return true; }

	// The next throw reuses this object.
	virtual void Reset() {}

	// Seconds of the throw animation; 0 for a strategy without one.
	virtual float GetThrowAnimationLength() const { return 0.f; }
};
