/*
 * Gives the test enemy an AI health component and a different socket name for each of its two
 * inherited widgets, so tests can tell them apart.
 */
#include "EnemyCharacterTestTypes.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "HUD/Markers/Marker3DComponent.h"
#include "HUD/PlayerDetectionComponent.h"

AEnemyTestCharacter::AEnemyTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	PlayerDetectionComponent->AttachSocket = TEXT("head");
	Marker3DComponent->AttachSocket = TEXT("chest");
}
