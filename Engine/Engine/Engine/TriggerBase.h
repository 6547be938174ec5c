#pragma once

// ATriggerBase: an actor whose only purpose is to notice other actors overlapping its shape
// (OnActorBeginOverlap / OnActorEndOverlap). Subclasses pick the shape.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"

#include "TriggerBase.generated.h"

class UShapeComponent;

UCLASS(Abstract, ConversionRoot)
class ATriggerBase : public AActor
{
	GENERATED_BODY()

public:
	ATriggerBase();

	UShapeComponent* GetCollisionComponent() const { return CollisionComponent; }

	// Collision profile every trigger shape uses: overlap everything, block nothing.
	static const FName TriggerProfileName;

protected:
	// Makes Shape the root and sets it up as a trigger.
	void InitTriggerShape(UShapeComponent* Shape);

	UPROPERTY(Category = "TriggerBase", VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UShapeComponent> CollisionComponent;
};
