/*
 * Defines a constructor that passes its initializer on to the base class.
 */
#include "Weapons/IntelData.h"

AIntelData::AIntelData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
