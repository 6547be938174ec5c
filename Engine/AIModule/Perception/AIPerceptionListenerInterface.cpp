/*
 * Resolves an actor to the perception component that listens for it, asking the actor itself
 * before its controller; a null result means no listener was found.
 */
#include "Perception/AIPerceptionListenerInterface.h"

#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

UAIPerceptionComponent* IAIPerceptionListenerInterface::FindListenerComponent(AActor* Actor)
{
	if (Actor == nullptr)
	{
		return nullptr;
	}
	if (IAIPerceptionListenerInterface* Listener = Cast<IAIPerceptionListenerInterface>(Actor))
	{
		return Listener->GetPerceptionComponent();
	}
	if (APawn* Pawn = Cast<APawn>(Actor))
	{
		// An unpossessed pawn has no controller, so the cast yields null and the search ends
		// empty.
		if (IAIPerceptionListenerInterface* Listener = Cast<IAIPerceptionListenerInterface>(Pawn->GetController()))
		{
			return Listener->GetPerceptionComponent();
		}
	}
	return nullptr;
}
