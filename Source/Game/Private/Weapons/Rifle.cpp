#include "Weapons/Rifle.h"

#include "Weapons/AmmoItem.h"

ARifle::ARifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
