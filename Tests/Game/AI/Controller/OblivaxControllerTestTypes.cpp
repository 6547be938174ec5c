/*
 * Builds the throw target, the robot and the controllers that the robot controller tests spawn.
 * The robot's constructor swaps in the hand-set health, then adds a health, look-at or thrower
 * only where a search finds none. Both controllers call QuietAISenses after the parent's
 * PostInitializeComponents, once their components are initialised.
 */
#include "OblivaxControllerTestTypes.h"

#include "Characters/Components/AI/LookAtComponent.h"
#include "Navigation/CrowdFollowingComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"

#include "QuietAISenses.h"

AOblivaxTestTarget::AOblivaxTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Receiver = CreateDefaultSubobject<UOblivaxTestReceiver>(TEXT("Receiver"));
	Interaction = CreateDefaultSubobject<UPawnInteractionComponent>(TEXT("Interaction"));
}

AOblivaxTestRobot::AOblivaxTestRobot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UOblivaxTestHealth>(TEXT("HealthComponent")))
{
	// The class override takes effect only if a parent constructor creates a subobject under the
	// same name; this search covers a parent that creates no such health.
	if (!FindComponentByClass<UOblivaxHealthComponent>())
	{
		CreateDefaultSubobject<UOblivaxTestHealth>(TEXT("HealthComponent"));
	}
	if (!FindComponentByClass<ULookAtComponent>())
	{
		CreateDefaultSubobject<ULookAtComponent>(TEXT("TestRobotLookAt"));
	}
	if (!FindComponentByClass<UThrowerComponent>())
	{
		CreateDefaultSubobject<UThrowerComponent>(TEXT("TestRobotThrower"));
	}
	if (USkeletalMeshComponent* Mesh = GetCharacterMesh())
	{
		Mesh->SetRelativeLocationAndRotation(FVector::ZeroVector, FRotator::ZeroRotator);
	}
}

void AOblivaxTestZ417Controller::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}

void AOblivaxTestZ417Controller::OnTargetStartInteracting(ABaseCharacter* Target)
{
	// Noted before the parent reacts, and with duplicates kept, so a doubled binding shows as two
	// entries.
	TargetInteractions.Add(Target);
	Super::OnTargetStartInteracting(Target);
}

AOblivaxTestCrowdController::AOblivaxTestCrowdController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UCrowdFollowingComponent>(TEXT("PathFollowingComponent")))
{
}

void AOblivaxTestCrowdController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}
