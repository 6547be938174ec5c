/*
 * Each constructor builds its actor's component tree and sets the root, so a spawned actor is
 * ready to be measured without further setup.
 */
#include "SceneComponentsTestTypes.h"

ASceneTestWall::ASceneTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Half sizes: a wall centred at X = -200 has its near face at X = -190.
	Box->InitBoxExtent(FVector(10.0, 500.0, 500.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

ASceneTestArmActor::ASceneTestArmActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Arm = CreateDefaultSubobject<USpringArmComponent>(TEXT("Arm"));
	Arm->SetupAttachment(Root);
	Tip = CreateDefaultSubobject<USceneComponent>(TEXT("Tip"));
	// Attached to the socket, not the arm's origin, so Tip moves with the arm's end as it shortens
	// or lags.
	Tip->SetupAttachment(Arm, USpringArmComponent::SocketName);
}

ASceneTestInstancesActor::ASceneTestInstancesActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Instances = CreateDefaultSubobject<UInstancedStaticMeshComponent>(TEXT("Instances"));
	RootComponent = Instances;
}

ASceneTestArmPawn::ASceneTestArmPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Arm = CreateDefaultSubobject<USpringArmComponent>(TEXT("Arm"));
	Arm->SetupAttachment(Root);
	Arm->bUsePawnControlRotation = true;
	// Without the sweep the arm keeps its full length whatever stands behind the pawn.
	Arm->bDoCollisionTest = false;
}
