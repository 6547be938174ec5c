/*
 * Only passes construction on to AAICharacter, adding no turret behaviour.
 */
#include "Enemies/BaseEnemyTurret.h"

ABaseEnemyTurret::ABaseEnemyTurret(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
