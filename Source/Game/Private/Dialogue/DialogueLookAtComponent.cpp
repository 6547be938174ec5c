#include "Dialogue/DialogueLookAtComponent.h"

UDialogueLookAtComponent::UDialogueLookAtComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
