/*
 * Supplies the movement tests with a blocking box, a character that records what happens to it,
 * and a movement component with a replaceable speed limit and velocity step. The recording
 * overrides run the engine's version first, so they note the state it leaves behind. The override
 * character only swaps the movement class in through the object initializer, before the base
 * constructor creates the component.
 */
#include "CharacterMovementTestTypes.h"

AMoveTestBlock::AMoveTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

AMoveTestCharacter::AMoveTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Lets the character move and fall in tests that never possess it.
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
}

void AMoveTestCharacter::BeginPlay()
{
	Super::BeginPlay();
	ModeAtBeginPlay = EMovementMode(GetCharacterMovement()->MovementMode.GetValue());
}

void AMoveTestCharacter::Landed(const FHitResult& Hit)
{
	Super::Landed(Hit);
	++LandedCount;
	LastLandedHit = Hit;
}

void AMoveTestCharacter::OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	Super::OnMovementModeChanged(PrevMovementMode, PreviousCustomMode);
	ModesEntered.Add(EMovementMode(GetCharacterMovement()->MovementMode.GetValue()));
}

float UMoveTestOverrideMovement::GetMaxSpeed() const
{
	// Zero is a limit like any other; only a negative value falls back to the engine's.
	return MaxSpeedOverride >= 0.f ? MaxSpeedOverride : Super::GetMaxSpeed();
}

void UMoveTestOverrideMovement::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	++CalcVelocityCalls;
	if (bTurnLeft)
	{
		// Left of the input, at the speed limit.
		const FVector Dir = Acceleration.GetSafeNormal2D();
		// Input along (1, 0) gives (0, 1); with no input the direction is zero and the character
		// stops at once.
		Velocity = FVector(-Dir.Y, Dir.X, 0.0) * double(GetMaxSpeed());
		return;
	}
	Super::CalcVelocity(DeltaTime, Friction, bFluid, BrakingDeceleration);
}

AMoveTestOverrideCharacter::AMoveTestOverrideCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMoveTestOverrideMovement>(ACharacter::CharacterMovementComponentName))
{
}
