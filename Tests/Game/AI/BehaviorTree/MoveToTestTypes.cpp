#include "MoveToTestTypes.h"

#include "AI/Navigation/MyFloatingPathFollowingComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"

#include "QuietAISenses.h"

AMoveToTestDrone::AMoveToTestDrone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoPossessAI = EAutoPossessAI::Disabled;
	GetFloatingMovement()->bUpdateOnlyIfRendered = false;
}

AMoveToTestFlyingController::AMoveToTestFlyingController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMyFloatingPathFollowingComponent>(TEXT("PathFollowingComponent")))
{
}

void AMoveToTestFlyingController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}
