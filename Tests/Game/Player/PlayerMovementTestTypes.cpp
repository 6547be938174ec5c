/*
 * Sets up a floor, spawns a player character on it and lets it settle, so that movement tests
 * start from a grounded state. SetUp makes the world, floor and listener; a test then calls
 * AddPlayer, which fills Player and Movement, before it uses Settle or HalfHeight. A global
 * callback, if set before AddPlayer, runs ahead of the character's begin play.
 */
#include "PlayerMovementTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "Curves/CurveFloat.h"
#include "UObject/Package.h"

TFunction<void(AFPPCharacter&)> GPlayerMovementTestBeforeBeginPlay;

APlayerMovementTestCharacter::APlayerMovementTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Character movement otherwise doesn't simulate a pawn that has no controller.
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
	GetCharacterMovement()->GetNavAgentPropertiesRef().bCanCrouch = true;
}

void APlayerMovementTestCharacter::BeginPlay()
{
	// Calling an empty TFunction is an error, so the callback is tested first.
	if (GPlayerMovementTestBeforeBeginPlay)
	{
		GPlayerMovementTestBeforeBeginPlay(*this);
	}
	Super::BeginPlay();
}

APlayerMovementTestBlock::APlayerMovementTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}

void UPlayerMovementTestListener::Listen(UFPPMovementComponent* Movement)
{
	Movement->OnExhastionFinished.AddDynamic(this, &UPlayerMovementTestListener::OnExhaustionFinished);
	Movement->OnSprintingStateChanged.AddDynamic(this, &UPlayerMovementTestListener::OnSprintChanged);
	Movement->OnDashFinished.AddDynamic(this, &UPlayerMovementTestListener::OnDashFinished);
	Movement->OnStartedMoving.AddDynamic(this, &UPlayerMovementTestListener::OnStarted);
	Movement->OnStoppedMoving.AddDynamic(this, &UPlayerMovementTestListener::OnStopped);
	Movement->OnMovementModeChange.AddDynamic(this, &UPlayerMovementTestListener::OnModeChange);
}

void FPlayerMovementTest::SetUp()
{
	World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	// The floor's top is at Z 0: centre -50 plus half height 50.
	AddBlock(FVector(0.0, 0.0, -50.0), FVector(20000.0, 20000.0, 50.0));
	Listener.Reset(NewObject<UPlayerMovementTestListener>(GetTransientPackage()));
}

void FPlayerMovementTest::TearDown()
{
	// The callback is global and would otherwise run for the next test's player too.
	GPlayerMovementTestBeforeBeginPlay = nullptr;
	Listener.Reset();
	Curves.Empty();
	World.Reset();
}

APlayerMovementTestBlock* FPlayerMovementTest::AddBlock(const FVector& Centre, const FVector& Extent, const FRotator& Rotation)
{
	APlayerMovementTestBlock* Block = World->Spawn<APlayerMovementTestBlock>(APlayerMovementTestBlock::StaticClass(), FTransform(Rotation, Centre));
	EXPECT_NE(Block, nullptr);
	if (Block)
	{
		Block->Box->SetBoxExtent(Extent);
	}
	return Block;
}

void FPlayerMovementTest::AddPlayer(const FVector& Feet, double Yaw)
{
	// Feet at Z 0 puts the actor's origin at 90.15; Settle then waits for the landing.
	Player = World->Spawn<AFPPCharacter>(APlayerMovementTestCharacter::StaticClass(), FTransform(FRotator(0.0, Yaw, 0.0), Feet + FVector(0.0, 0.0, 90.15)));
	ASSERT_NE(Player, nullptr);
	Movement = Player->GetFPPMovementComponent();
	ASSERT_NE(Movement, nullptr);
	// Bound before settling, so events from the landing are recorded as well.
	Listener->Listen(Movement);
	Settle();
}

// Gives up after 60 steps. The ASSERT leaves only this function, not the calling test.
void FPlayerMovementTest::Settle()
{
	for (int32 Step = 0; Step < 60 && !Movement->IsMovingOnGround(); ++Step)
	{
		World->Step();
	}
	ASSERT_TRUE(Movement->IsMovingOnGround());
}

UCurveFloat* FPlayerMovementTest::MakeLine(float A, float B, float Length)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	Curve->FloatCurve.AddKey(0.f, A);
	Curve->FloatCurve.AddKey(Length, B);
	// The strong pointer keeps the curve from garbage collection until TearDown.
	Curves.Emplace(Curve);
	return Curve;
}

float FPlayerMovementTest::HalfHeight() const
{
	return Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight();
}
