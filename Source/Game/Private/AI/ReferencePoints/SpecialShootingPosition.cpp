#include "AI/ReferencePoints/SpecialShootingPosition.h"

ASpecialShootingPosition::ASpecialShootingPosition(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
