/*
 * Creates the components through which an enemy is presented to the player and completes their
 * set-up in two stages. The constructor attaches the marker and the detection component to the
 * mesh; PostInitializeComponents moves them to their sockets and caches the health component for
 * the getter.
 */
#include "Enemies/EnemyAICharacter.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "HUD/Markers/Marker3DComponent.h"
#include "HUD/PlayerDetectionComponent.h"
#include "Player/AimAssist/CursorSnapSphereComponent.h"
#include "Weapons/Loot/LootInteractiveComponent.h"

// The mesh class has to be replaced in the initialiser list, because the character base creates
// the mesh inside its own constructor.
AEnemyAICharacter::AEnemyAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMySkeletalMeshComponent>(ACharacter::MeshComponentName))
{
	Marker3DComponent = CreateDefaultSubobject<UMarker3DComponent>(TEXT("Marker3DComponent"));
	Marker3DComponent->SetupAttachment(GetCharacterMesh());
	Marker3DComponent->SetCanEverAffectNavigation(false);
	PlayerDetectionComponent = CreateDefaultSubobject<UPlayerDetectionComponent>(TEXT("PlayerDetectionComponent"));
	PlayerDetectionComponent->SetupAttachment(GetCharacterMesh());
	PlayerDetectionComponent->SetCanEverAffectNavigation(false);
	LootComponent = CreateDefaultSubobject<ULootInteractiveComponent>(TEXT("LootComponent"));
	CursorSnapComponent = CreateDefaultSubobject<UCursorSnapSphereComponent>(TEXT("CursorSnapComponent"));
}

void AEnemyAICharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Again, now that a subclass or blueprint may have named the sockets.
	if (USkeletalMeshComponent* Mesh = GetCharacterMesh())
	{
		// The relative transform is kept, so an offset set on the component now counts from the
		// socket.
		PlayerDetectionComponent->AttachToComponent(Mesh, FAttachmentTransformRules::KeepRelativeTransform, PlayerDetectionComponent->AttachSocket);
		Marker3DComponent->AttachToComponent(Mesh, FAttachmentTransformRules::KeepRelativeTransform, Marker3DComponent->AttachSocket);
	}
	// The search also accepts subclasses, such as UDroneHealthComponent.
	AiHealthComponent = FindComponentByClass<UAiHealthComponent>();
}

UObjectOnMapComponent* AEnemyAICharacter::GetCharacterOnMapComponent() const
{
	return CharacterOnMapComponent;
}
