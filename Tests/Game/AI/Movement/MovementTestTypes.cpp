/*
 * Builds the actors that the movement tests spawn. Most constructors swap a default subobject of
 * the game class for its test subclass, by name and before the base constructor creates it, which
 * is what lets the tests reach protected steps. Pawns have automatic AI possession turned off, so
 * a controller arrives when a test provides one. The rest is set up so that movement runs without
 * rendering or perception updates.
 */
#include "MovementTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/Drones/DroneHiveComponent.h"
#include "Perception/AIPerceptionComponent.h"
#include "TestAnimationAssets.h"

AMoveTestCharacter::AMoveTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMoveTestAIMovement>(ACharacter::CharacterMovementComponentName))
{
	GetCapsuleComponent()->InitCapsuleSize(34.f, 88.f);
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	LookAt->bAllowActorRotation = true;
	// Lowered by the capsule's half height of 88, so the mesh origin sits at the capsule's bottom.
	GetMesh()->SetRelativeLocation(FVector(0.0, 0.0, -88.0));
	AIControllerClass = AMoveTestController::StaticClass();
	AutoPossessAI = EAutoPossessAI::Disabled;
}

void AMoveTestCharacter::PostInitializeComponents()
{
	// The mesh and its anim class are in place before the base class initialises, so it does not
	// start from an empty mesh.
	GetMesh()->SetSkeletalMesh(MakeTestOneBoneMesh());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	Super::PostInitializeComponents();
}

AMoveTestRandomSpeedCharacter::AMoveTestRandomSpeedCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The movement component already exists here, because the base constructor has run and chosen
	// the test class that Move() casts to.
	Move()->bSetRandomMaxWalkingSpeed = true;
	Move()->bSetRandomMaxRunningSpeed = true;
}

AMoveTestMortalCharacter::AMoveTestMortalCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
}

AMoveTestAlly::AMoveTestAlly(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMoveTestAIMovement>(ACharacter::CharacterMovementComponentName))
{
	GetCapsuleComponent()->InitCapsuleSize(34.f, 88.f);
	AutoPossessAI = EAutoPossessAI::Disabled;
}

void AMoveTestController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// What the AI perceives plays no part here.
	if (UAIPerceptionComponent* Perception = GetPerceptionComponent())
	{
		Perception->SetComponentTickEnabled(false);
	}
}

AMoveTestDrone::AMoveTestDrone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMoveTestFlyingMovement>(TEXT("MovementComponent")))
{
	Hive = CreateDefaultSubobject<UDroneHiveComponent>(TEXT("Hive"));
	AutoPossessAI = EAutoPossessAI::Disabled;
	// Without this the movement would skip its updates while the drone is not being drawn.
	GetFloatingMovement()->bUpdateOnlyIfRendered = false;
}

AMoveTestFlyingController::AMoveTestFlyingController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMoveTestFlyingPathFollowing>(TEXT("PathFollowingComponent")))
{
}

AMoveTestBlock::AMoveTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// As the root, the box takes the spawn transform, so the block stands where a test places it.
	RootComponent = Box;
}
