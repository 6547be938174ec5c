/*
 * The constructor adds nothing of its own and just passes the initializer on.
 */
#include "HUD/EnemyInfo.h"

UEnemyInfo::UEnemyInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
