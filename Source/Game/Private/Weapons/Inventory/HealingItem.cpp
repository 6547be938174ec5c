/*
 * Only passes construction to the backpack item; healing defaults stay as declared.
 */
#include "Weapons/Inventory/HealingItem.h"

#include "Animation/AnimMontage.h"

AHealingItem::AHealingItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
