#pragma once

// GetComponentByNameOrClass: the game's component lookup. Designers name a component when an actor
// carries several of one class (two weapon components, several look-at components); without a
// name, or when no component of class T has it, the first component of class T is found.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/NameTypes.h"

template<class T>
T* GetComponentByNameOrClass(const AActor* Actor, const FName& Name = NAME_None)
{
	if (!Actor)
	{
		return nullptr;
	}
	// A matching name on another class never wins (the cast fails and the class lookup runs).
	if (T* Named = Actor->template FindComponentByName<T>(Name))
	{
		return Named;
	}
	return Actor->template FindComponentByClass<T>();
}
