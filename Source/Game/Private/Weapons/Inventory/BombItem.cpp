/*
 * Gives each bomb its activation component and lets it tick, which plain Unreal actors do not by
 * default.
 */
#include "Weapons/Inventory/BombItem.h"

#include "LevelFlow/GameplayActivationComponent.h"

ABombItem::ABombItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameplayActivationComponent = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivationComponent"));
	PrimaryActorTick.bCanEverTick = true;
}
