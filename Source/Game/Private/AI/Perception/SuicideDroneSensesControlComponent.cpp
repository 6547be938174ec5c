/*
 * Construction only forwards to the shared senses control, adding no state.
 */
#include "AI/Perception/SuicideDroneSensesControlComponent.h"

USuicideDroneSensesControlComponent::USuicideDroneSensesControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
