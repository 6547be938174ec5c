#include "Characters/FloatingPawn.h"

#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Components/CapsuleComponent.h"

AFloatingPawn::AFloatingPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionCylinder"));
	CapsuleComponent->InitCapsuleSize(40.f, 40.f);
	CapsuleComponent->SetCollisionProfileName(FName(TEXT("Pawn")));
	SetRootComponent(CapsuleComponent);
	FloatingMovement = CreateDefaultSubobject<UMyFloatingPawnMovement>(TEXT("FloatingPawnMovement"));
	FloatingMovement->UpdatedComponent = CapsuleComponent;
}

UPawnMovementComponent* AFloatingPawn::GetMovementComponent() const
{
	return FloatingMovement;
}
