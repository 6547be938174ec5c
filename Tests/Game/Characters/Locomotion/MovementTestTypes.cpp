/*
 * Builds the world, floors and characters that the movement tests run on. Both character
 * constructors replace the movement class before ACharacter creates the component, which is why
 * the casts in GetMovement find the test class. NewWorld has to succeed before anything is
 * spawned, because AddFloor goes through World, and Settle then steps that same world until a
 * character walks.
 */
#include "MovementTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "Components/PawnNoiseEmitterComponent.h"
#include "PhysicalMaterials/PhysicalMaterial.h"

AMovementTestCharacter::AMovementTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMovementTestBaseMovement>(ACharacter::CharacterMovementComponentName))
{
	// Without a controller the component skips its movement physics unless this is set.
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
	// The engine refuses to crouch an agent whose properties do not allow it.
	GetCharacterMovement()->GetNavAgentPropertiesRef().bCanCrouch = true;
	NoiseEmitter = CreateDefaultSubobject<UPawnNoiseEmitterComponent>(TEXT("NoiseEmitter"));
}

UMovementTestBaseMovement* AMovementTestCharacter::GetMovement() const
{
	return Cast<UMovementTestBaseMovement>(GetCharacterMovement());
}

AMovementTestEngineCharacter::AMovementTestEngineCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMovementTestEngineMovement>(ACharacter::CharacterMovementComponentName))
{
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
}

UMovementTestEngineMovement* AMovementTestEngineCharacter::GetMovement() const
{
	return Cast<UMovementTestEngineMovement>(GetCharacterMovement());
}

AMovementTestFloor::AMovementTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}

void FMovementTest::NewWorld(double FloorHalfSize)
{
	// Emptied first, since the assignment alone would build the new world while the old one still
	// exists.
	World.Reset();
	World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	// Centre -50 plus half height 50 puts the top at Z 0.
	AddFloor(FVector(0.0, 0.0, -50.0), FVector(FloorHalfSize, FloorHalfSize, 50.0));
}

AMovementTestFloor* FMovementTest::AddFloor(const FVector& Centre, const FVector& Extent, UPhysicalMaterial* Material)
{
	AMovementTestFloor* Floor = World->Spawn<AMovementTestFloor>(AMovementTestFloor::StaticClass(), FTransform(Centre));
	EXPECT_NE(Floor, nullptr);
	if (Floor)
	{
		Floor->Box->SetBoxExtent(Extent);
		if (Material)
		{
			Floor->Box->SetPhysMaterialOverride(Material);
		}
	}
	return Floor;
}

void FMovementTest::Settle(ACharacter* Character)
{
	// Checked before each step, so a character already walking costs no frame.
	for (int32 Frame = 0; Frame < 30 && !Character->GetCharacterMovement()->IsMovingOnGround(); ++Frame)
	{
		World->Step();
	}
	ASSERT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
}
