/*
 * Construction creates no mesh component; Mesh stays null until assigned.
 */
#include "Weapons/Loot/MeshHolder.h"

#include "Components/MeshComponent.h"

AMeshHolder::AMeshHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
