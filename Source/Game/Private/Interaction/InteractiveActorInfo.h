/*
 * Takes a snapshot, at construction, of the interactive components an actor carries.
 */
#pragma once

// FInteractiveActorInfo: an actor with the interactive components it carries.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interaction/InteractiveComponent.h"

#include "InteractiveActorInfo.generated.h"

USTRUCT(BlueprintType)
struct FInteractiveActorInfo
{
	GENERATED_BODY()

	FInteractiveActorInfo() = default;
	// A null actor gives an empty list. Components the actor gains afterwards do not appear in it,
	// so a caller that needs them builds a new info.
	explicit FInteractiveActorInfo(AActor* InActor)
		: Actor(InActor)
	{
		if (InActor)
		{
			TArray<UInteractiveComponent*> Found;
			InActor->GetComponents<UInteractiveComponent>(Found);
			for (UInteractiveComponent* Component : Found)
			{
				InteractiveComponents.Add(Component);
			}
		}
	}

	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TObjectPtr<AActor> Actor;

	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TArray<TObjectPtr<UInteractiveComponent>> InteractiveComponents;
};
