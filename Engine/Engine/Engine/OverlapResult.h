#pragma once

// FOverlapResult: one component an overlap query found.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "OverlapResult.generated.h"

class AActor;
class UPrimitiveComponent;

USTRUCT()
struct FOverlapResult
{
	GENERATED_BODY()

	FOverlapResult() : bBlockingHit(false) {}

	AActor* GetActor() const { return OverlapObjectHandle.FetchActor(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }

	UPROPERTY()
	FActorInstanceHandle OverlapObjectHandle;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	// The body within the component (a bone's body of a skeletal mesh), else INDEX_NONE.
	UPROPERTY()
	int32 ItemIndex = INDEX_NONE;

	// The response was Block rather than Overlap.
	UPROPERTY()
	uint8 bBlockingHit : 1;
};
