#pragma once

// UDevInteractionWatch: writes down what happens to one interactive component of a development
// map: the player's attempts and their breaks, each interaction's result, and the tries of AI
// pawns (the first one and, at the end, how many there were).

#include "CoreMinimal.h"
#include "Interaction/InteractionResult.h"
#include "UObject/Object.h"

#include "DevInteractionWatch.generated.h"

class AAICharacter;
class AFPPCharacter;
class UInteractiveComponent;

UCLASS()
class UDevInteractionWatch : public UObject
{
	GENERATED_BODY()

public:
	void Watch(UInteractiveComponent* Interactive);
	// The count of AI tries, once the map ends.
	void Report() const;

	UFUNCTION()
	void OnAttempt();
	UFUNCTION()
	void OnBreak();
	UFUNCTION()
	void OnSuccess(AFPPCharacter* Character);
	UFUNCTION()
	void OnFailure(AFPPCharacter* Character, EInteractionResult Result);
	UFUNCTION()
	void OnAI(AAICharacter* Character);

private:
	FString Name() const;

	TWeakObjectPtr<UInteractiveComponent> Watched;
	int32 AITries = 0;
};
