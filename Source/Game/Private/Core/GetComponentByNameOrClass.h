#pragma once

// GetComponentByNameOrClass: the game's component lookup. Designers name a component when an actor
// carries several of one class (two weapon components, several look-at components); without a
// name, or when no component of class T has it, the first component of class T is found.

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "GameFramework/Actor.h"
#include "UObject/NameTypes.h"

template<class T>
T* GetComponentByNameOrClass(const AActor* Actor, const FName& Name = NAME_None)
{
	if (!Actor)
	{
		return nullptr;
	}
	if (!Name.IsNone())
	{
		// Only components of class T are compared: a matching name on another class never wins.
		TArray<T*> Candidates;
		Actor->GetComponents(Candidates);
		const FString WantedName = Name.ToString();
		for (T* Candidate : Candidates)
		{
			if (Candidate && Candidate->GetName().Equals(WantedName, ESearchCase::IgnoreCase))
			{
				return Candidate;
			}
		}
	}
	return Actor->template FindComponentByClass<T>();
}
