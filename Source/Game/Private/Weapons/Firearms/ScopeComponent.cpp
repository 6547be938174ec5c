#include "Weapons/Firearms/ScopeComponent.h"

UScopeComponent::UScopeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
