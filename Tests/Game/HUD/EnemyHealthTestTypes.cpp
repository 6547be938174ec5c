/*
 * Builds an actor whose box blocks just two trace channels and which carries a health component
 * with its bar switched on and a gameplay component holding its display name.
 */
#include "EnemyHealthTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/FPPCharacter.h"

AEnemyHealthTestTarget::AEnemyHealthTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// These are half extents, so the box measures 40 by 200 by 400 units.
	Box->SetBoxExtent(FVector(20.0, 100.0, 200.0), false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// Has to come before the two blocks below, since it overwrites the response of every channel.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	// The player's weapon trace.
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel3, ECR_Block);
	Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
	SetRootComponent(Box);
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	Health->MaxHealth = 100.f;
	Health->bShowHealthBar = true;
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("Gameplay"));
	Gameplay->OwnerDisplayedName = FText::FromString(TEXT("Raider"));
}
