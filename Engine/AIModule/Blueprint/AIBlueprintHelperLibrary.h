#pragma once

// UAIBlueprintHelperLibrary: one-call AI helpers for gameplay code and scripts.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "AIBlueprintHelperLibrary.generated.h"

class AActor;
class AAIController;
class AController;
class UPathFollowingComponent;

UCLASS()
class UAIBlueprintHelperLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Moves the controller's pawn to Goal on the navigation data, replacing any running move.
	// Works for any controller: one without a path-following component gets one.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	static void SimpleMoveToLocation(AController* Controller, const FVector& Goal);

	// The same towards an actor, following it while it moves.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	static void SimpleMoveToActor(AController* Controller, const AActor* Goal);

	// The AI controller of a pawn, or the actor itself when it is one.
	UFUNCTION(BlueprintPure, Category = "AI")
	static AAIController* GetAIController(AActor* ControlledActor);

	// The controller's path-following component, created and registered when it has none.
	static UPathFollowingComponent* InitNavigationControl(AController& Controller);
};
