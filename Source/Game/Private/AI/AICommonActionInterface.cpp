/*
 * Gathers the components of an actor, and of its controller if it is a pawn, that implement the
 * action interface, so callers get both in one list.
 */
#include "AI/AICommonActionInterface.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

namespace
{
void AddCommonActionComponents(const AActor* Actor, TArray<UActorComponent*>& OutComponents)
{
	if (Actor == nullptr)
	{
		return;
	}
	for (UActorComponent* Component : Actor->GetComponents())
	{
		// The cast recognises only an interface implemented in C++; a blueprint implementation
		// gives null.
		if (Component != nullptr && Cast<IAICommonActionInterface>(Component) != nullptr)
		{
			OutComponents.Add(Component);
		}
	}
}
}

TArray<UActorComponent*> GetAICommonActionComponents(AActor* Actor)
{
	TArray<UActorComponent*> Components;
	AddCommonActionComponents(Actor, Components);
	if (const APawn* Pawn = Cast<APawn>(Actor))
	{
		AddCommonActionComponents(Pawn->GetController(), Components);
	}
	return Components;
}
