/*
 * Builds a flying pawn from a collision sphere and a floating movement component, and turns axis
 * values into movement input. The Move methods change no position themselves: they add to the
 * pawn's pending input, which the movement component turns into velocity when it ticks. Forward
 * and right follow the controller's rotation, while up follows the world.
 */
#include "GameFramework/DefaultPawn.h"

#include "Components/SphereComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/FloatingPawnMovement.h"
#include "Math/RotationMatrix.h"

FName ADefaultPawn::MovementComponentName(TEXT("MovementComponent0"));
FName ADefaultPawn::CollisionComponentName(TEXT("CollisionComponent0"));

ADefaultPawn::ADefaultPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCanBeDamaged(true);
	bUseControllerRotationPitch = true;
	bUseControllerRotationYaw = true;
	bUseControllerRotationRoll = true;
	BaseEyeHeight = 0.0f;

	CollisionComponent = CreateDefaultSubobject<USphereComponent>(CollisionComponentName);
	CollisionComponent->InitSphereRadius(35.0f);
	CollisionComponent->SetCollisionProfileName(FName(TEXT("Pawn")));
	SetRootComponent(CollisionComponent);

	// Asked for by the base type, with UFloatingPawnMovement as the default class, so a subclass
	// can put another movement class under the same name.
	MovementComponent = static_cast<UPawnMovementComponent*>(CreateDefaultSubobject(MovementComponentName, UPawnMovementComponent::StaticClass(), UFloatingPawnMovement::StaticClass(), true, false));
	if (MovementComponent)
	{
		MovementComponent->UpdatedComponent = CollisionComponent;
	}
}

UPawnMovementComponent* ADefaultPawn::GetMovementComponent() const
{
	return MovementComponent;
}

void ADefaultPawn::MoveForward(float Val)
{
	if (Val != 0.f && Controller)
	{
		// The whole control rotation counts, pitch included: looking up 30 degrees, forward input
		// points along about (0.87, 0, 0.5) at yaw 0, so the pawn climbs.
		const FRotator ControlSpaceRot = Controller->GetControlRotation();
		AddMovementInput(FRotationMatrix(ControlSpaceRot).GetScaledAxis(EAxis::X), Val);
	}
}

void ADefaultPawn::MoveRight(float Val)
{
	if (Val != 0.f && Controller)
	{
		const FRotator ControlSpaceRot = Controller->GetControlRotation();
		AddMovementInput(FRotationMatrix(ControlSpaceRot).GetScaledAxis(EAxis::Y), Val);
	}
}

// Needs no controller, since the direction does not depend on the view.
void ADefaultPawn::MoveUp_World(float Val)
{
	if (Val != 0.f)
	{
		AddMovementInput(FVector::UpVector, Val);
	}
}
