#pragma once

// IDamageableCheckInterface: a primitive component that answers the radial-damage line-of-sight
// test itself (a character mesh traces to its bones rather than to its bounds' centre).

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "UObject/Interface.h"

#include "DamageableCheckInterface.generated.h"

class AActor;

UINTERFACE(meta = (CannotImplementInterfaceInBlueprint))
class UDamageableCheckInterface : public UInterface
{
	GENERATED_BODY()
};

class IDamageableCheckInterface
{
	GENERATED_BODY()

public:
	// Whether a blast at Origin reaches this component on TraceChannel; OutHitResult is where.
	virtual bool CheckDamageableFrom(const FVector& Origin, const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel, FHitResult& OutHitResult) = 0;
};
