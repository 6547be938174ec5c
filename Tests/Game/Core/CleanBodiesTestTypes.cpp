/*
 * Builds the body pawn's components in its constructor, so a spawned body, of the derived class
 * too, has the full set from the start.
 */
#include "CleanBodiesTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"

ACleanBodiesTestBody::ACleanBodiesTestBody(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	Mesh->ComponentTags.Add(TEXT("MainMesh"));
	SetRootComponent(Mesh);
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("GameplayComponent"));
	Activation = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivationComponent"));
	// Spawning a body brings no AI controller with it; a controller has to possess it explicitly.
	AutoPossessAI = EAutoPossessAI::Disabled;
}
