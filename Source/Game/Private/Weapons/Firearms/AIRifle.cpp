#include "Weapons/Firearms/AIRifle.h"

AAIRifle::AAIRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
