/*
 * Constructors give each test actor the components and settings the reference-point tests lean on,
 * so a test can spawn it by its class alone. The parent's constructor runs first, and what follows
 * adds to it or overrides it. The game mode decides which state, player controller and pawn a test
 * world gets, while the character names the controller class that belongs to it but leaves
 * possession to whoever spawns the two. The shooting positions differ in the cones they append,
 * and the box actors get their final size from the tests after the spawn.
 */
#include "RefPointTestTypes.h"

#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/AIThreatComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Player/FPPCharacter.h"
#include "QuietAISenses.h"

ARefPointTestGameMode::ARefPointTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

ARefPointTestController::ARefPointTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// The parent goes first, so its components are initialised by the time QuietAISenses is handed the
// controller.
void ARefPointTestController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}

ARefPointTestCharacter::ARefPointTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	LookAt->bAllowActorRotation = true;
	Cover = CreateDefaultSubobject<UCoverComponent>(TEXT("CoverComponent"));
	SpecShootPos = CreateDefaultSubobject<UManageSpecShootPosComponent>(TEXT("ManageSpecShootPosComponent"));
	GetCharacterMovement()->NavAgentProps.bCanCrouch = true;
	AIControllerClass = ARefPointTestController::StaticClass();
	// Nothing possesses the pawn by itself: a test that asks for an unpossessed pawn gets one
	// without a controller, and the others spawn and attach the controller themselves.
	AutoPossessAI = EAutoPossessAI::Disabled;
}

ARefPointTestPosition::ARefPointTestPosition(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The offset of zero puts the cone's apex on the position's own location. Angle and direction
	// are not set here and keep the defaults of FShootStyleData.
	FShootStyleData& Cone = DesiredShootStyleDatas.AddDefaulted_GetRef();
	Cone.ConeRootPointOffset = FVector::ZeroVector;
	Cone.Direction = ECommonDirection::FRONT;
}

ARefPointTestThreeConePosition::ARefPointTestThreeConePosition(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The second value is a yaw in degrees. Yaw 0 looks along +X, so -90 looks along -Y and 90
	// along +Y.
	const TPair<ECommonDirection, double> Sides[] = {{ECommonDirection::LEFT, -90.0}, {ECommonDirection::FRONT, 0.0}, {ECommonDirection::RIGHT, 90.0}};
	for (const TPair<ECommonDirection, double>& Side : Sides)
	{
		FShootStyleData& Cone = DesiredShootStyleDatas.AddDefaulted_GetRef();
		Cone.ConeRootPointOffset = FVector::ZeroVector;
		Cone.ShootingConeAngle = 30.f;
		Cone.ShootingConeDirection = FRotator(0.0, Side.Value, 0.0);
		Cone.Direction = Side.Key;
	}
}

ARefPointTestThreat::ARefPointTestThreat(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Threat = CreateDefaultSubobject<UAIThreatComponent>(TEXT("Threat"));
	Threat->ThreatRadius = 150.f;
}

ARefPointTestTwoBoxActor::ARefPointTestTwoBoxActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	First = CreateDefaultSubobject<UBoxComponent>(TEXT("First"));
	SetRootComponent(First);
	Second = CreateDefaultSubobject<UBoxComponent>(TEXT("Second"));
	Second->SetupAttachment(First);
	// Get turns the TObjectPtr members into plain pointers, which the braced list needs to have
	// one element type. Second has no offset from First, so both boxes of 40 units a side cover
	// the same space.
	for (UBoxComponent* Box : {First.Get(), Second.Get()})
	{
		Box->SetBoxExtent(FVector(20.0));
		Box->SetGenerateOverlapEvents(true);
	}
}

ARefPointTestWall::ARefPointTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	// Queries must be enabled as well as physics, since the visibility tests rely on this box
	// stopping their line of sight.
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
}

ARefPointTestSniperNest::ARefPointTestSniperNest(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
	Arrow = CreateDefaultSubobject<UArrowComponent>(TEXT("Arrow"));
	Arrow->SetupAttachment(Root);
	Laser = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Laser"));
	Laser->SetupAttachment(Root);
	Laser->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}
