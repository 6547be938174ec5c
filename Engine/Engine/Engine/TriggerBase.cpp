/*
 * Sets up hidden actors that report overlaps; a subclass constructor creates the shape and passes
 * it to InitTriggerShape.
 */
#include "Engine/TriggerBase.h"

#include "Components/ShapeComponent.h"

const FName ATriggerBase::TriggerProfileName(TEXT("Trigger"));

ATriggerBase::ATriggerBase()
{
	SetHidden(true);
	SetCanBeDamaged(false);
}

void ATriggerBase::InitTriggerShape(UShapeComponent* Shape)
{
	CollisionComponent = Shape;
	if (!Shape)
	{
		// Without a shape the root component stays as it was.
		return;
	}
	Shape->SetCollisionProfileName(TriggerProfileName);
	Shape->SetGenerateOverlapEvents(true);
	SetRootComponent(Shape);
}
