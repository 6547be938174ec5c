/*
 * Builds the parts shared by characters: the gameplay components, an enemy-type map icon that does
 * not activate on start, AI possession and leave to crouch. It also supplies the main mesh and the
 * start of a throw.
 */
#include "Characters/BaseCharacter.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"

ABaseCharacter::ABaseCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameplayComponent = CreateDefaultSubobject<UGameplayComponent>(TEXT("GameplayComponent"));
	// Optional: a subclass may decline this subobject through its object initializer, and the
	// pointer is then null.
	GameplayActivationComponent = CreateOptionalDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivationComponent"), false);
	CharacterOnMapComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("CharacterOnMap"));
	CharacterOnMapComponent->Type = EMapPOIType::VE_Enemy;
	CharacterOnMapComponent->bShowOnIntranetMap = true;
	CharacterOnMapComponent->bShowOnFogOfWar = true;
	CharacterOnMapComponent->bActivateOnStart = false;
	CharacterOnMapComponent->Z = 1;

	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		Movement->GetNavAgentPropertiesRef().bCanCrouch = true;
	}
}

USkeletalMeshComponent* ABaseCharacter::GetCharacterMesh() const
{
	return GetMesh();
}

void ABaseCharacter::GetThrowStartParameters(FVector& OutLocation, FRotator& OutRotation, FVector& OutVelocity, int32& OutSpeed) const
{
	// Fills both location and rotation; the velocity falls back to zero for a character without a
	// movement component.
	GetActorEyesViewPoint(OutLocation, OutRotation);
	const UCharacterMovementComponent* Movement = GetCharacterMovement();
	OutVelocity = Movement ? Movement->Velocity : FVector::ZeroVector;
	OutSpeed = 0;
}
