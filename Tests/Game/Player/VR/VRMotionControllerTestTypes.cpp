/*
 * Provides the actors and the game mode that the VR hand tests put into their world. The block is
 * solid ground or wall, the trigger only overlaps, the damage target is a blocking pawn-type box,
 * and the prop carries an interactive component. The prop and the hand's collision box answer a
 * single trace channel, so the two can be tested without other geometry getting in the way. The
 * game mode makes the world start with the VR controller and the player character that the fixture
 * looks for.
 */
#include "VRMotionControllerTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Player/FPPCharacter.h"
#include "Player/VR/VRPlayerController.h"

AVRTestBlock::AVRTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionObjectType(ECC_WorldStatic);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	Box->SetMobility(EComponentMobility::Static);
}

void AVRTestBlock::Place(const FVector& Min, const FVector& Max)
{
	// A static component refuses to move once it is registered in a running world, so it is
	// movable just for this change.
	Box->SetMobility(EComponentMobility::Movable);
	// A box extent is half the size: corners (-3000, -3000, -50) and (3000, 3000, 0) give an
	// extent of (3000, 3000, 25) around (0, 0, -25), with the top at height 0.
	Box->SetBoxExtent((Max - Min) * 0.5);
	SetActorLocation((Min + Max) * 0.5);
	Box->SetMobility(EComponentMobility::Static);
}

AVRTestTrigger::AVRTestTrigger(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionObjectType(ECC_WorldDynamic);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionResponseToAllChannels(ECR_Overlap);
}

void AVRTestTrigger::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Bound on the spawned instance and not in the constructor, which also runs for the class
	// default object.
	Box->OnComponentBeginOverlap.AddDynamic(this, &AVRTestTrigger::OnBoxBeginOverlap);
}

AVRTestDamageTarget::AVRTestDamageTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	UBoxComponent* Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
	SetRootComponent(Body);
	Body->SetBoxExtent(FVector(20.0));
	Body->SetCollisionObjectType(ECC_Pawn);
	Body->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Body->SetCollisionResponseToAllChannels(ECR_Block);
}

AVRTestProp::AVRTestProp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetBoxExtent(FVector(10.0));
	Box->SetCollisionObjectType(ECC_WorldDynamic);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	// Has to follow the call for all channels, which would otherwise overwrite this one.
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel18, ECR_Block);
	Interactive = CreateDefaultSubobject<UVRTestInteractiveComponent>(TEXT("Interactive"));
	Interactive->bAutoActivate = true;
}

AVRTestHand::AVRTestHand(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HandCollision = CreateDefaultSubobject<UBoxComponent>(TEXT("HandCollision"));
	// Attached to the motion origin, so the box moves with the hand.
	HandCollision->SetupAttachment(VRMotionOriginComponent);
	HandCollision->SetBoxExtent(FVector(6.0));
	HandCollision->SetCollisionObjectType(ECC_WorldDynamic);
	HandCollision->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	HandCollision->SetCollisionResponseToAllChannels(ECR_Ignore);
	HandCollision->SetCollisionResponseToChannel(ECC_GameTraceChannel18, ECR_Block);
}

AVRHandTestGameMode::AVRHandTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	HudWidgetClass = UHUDWidget::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AVRPlayerController::StaticClass();
}

void AVRHandTestGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	// Set once more after the parent's initialization, so that a value loaded there cannot replace
	// the VR controller.
	PlayerControllerClass = AVRPlayerController::StaticClass();
}
