/*
 * Builds the controller's components in the constructor and puts six of them back to a starting
 * state in Reset. Each step of Reset stands behind its own null check, so a missing component
 * skips only its own step.
 */
#include "AI/BaseAIController_Base.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIBTControlComponent.h"
#include "AI/AICircleSectorComponent.h"
#include "AI/AIGroupComponent.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/AIShootingControlComponent.h"
#include "AI/AISndMoveToComponent.h"
#include "AI/Navigation/MyPathFollowingComponent.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/GameplaySystemControlScheme.h"

// The engine's controller constructor creates the path following component itself, so the class
// has to be swapped through the initializer before Super runs. The name must match the engine's
// subobject name exactly, or the override has no effect.
ABaseAIController_Base::ABaseAIController_Base(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMyPathFollowingComponent>(TEXT("PathFollowingComponent")))
{
	BehaviorTreeComponent = CreateDefaultSubobject<UBehaviorTreeComponent>(TEXT("BehaviorTree"));
	// BrainComponent is the engine's own pointer. RunBehaviorTree reuses the tree component found
	// there and would otherwise create a second one.
	BrainComponent = BehaviorTreeComponent;
	AIGroupComponent = CreateDefaultSubobject<UAIGroupComponent>(TEXT("AIGroupComponent"));
	AITargetsComponent = CreateDefaultSubobject<UAITargetsComponent>(TEXT("AITargetsComponent"));
	AIStateComponent = CreateDefaultSubobject<UAIStatesComponent>(TEXT("AIStateComponent"));
	AIAlertComponent = CreateDefaultSubobject<UAIAlertComponent>(TEXT("AIAlertComponent"));
	AICircleSectorComponent = CreateDefaultSubobject<UAICircleSectorComponent>(TEXT("AICircleSectorComponent"));
	AILookAtControlComponent = CreateDefaultSubobject<UAILookAtControlComponent>(TEXT("AILookAtControlComponent"));
	AISecondaryMoveToComponent = CreateDefaultSubobject<UAISndMoveToComponent>(TEXT("AISecondaryMoveToComponent"));
	AIBTControlComponent = CreateDefaultSubobject<UAIBTControlComponent>(TEXT("AIBTControlComponent"));
	AISensesControlComponent = CreateDefaultSubobject<UAISensesControlComponent>(TEXT("AISensesControlComponent"));
	AIShootingControlComponent = CreateDefaultSubobject<UAIShootingControlComponent>(TEXT("AIShootingControlComponent"));
}

void ABaseAIController_Base::Reset()
{
	if (BehaviorTreeComponent)
	{
		BehaviorTreeComponent->RestartTree();
	}
	if (AISensesControlComponent)
	{
		AISensesControlComponent->ResetSensors();
	}
	if (AISecondaryMoveToComponent)
	{
		AISecondaryMoveToComponent->AbortRequests(false, true);
	}
	if (AILookAtControlComponent)
	{
		AILookAtControlComponent->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
	}
	if (AIAlertComponent)
	{
		AIAlertComponent->ClearAlertLocation(TNumericLimits<int32>::Max());
	}
	if (AITargetsComponent)
	{
		AITargetsComponent->ClearTargets();
	}
	// The engine's Reset also aborts the move held by the path following component, which the
	// steps above leave alone; they abort only the secondary move.
	Super::Reset();
}
