#pragma once

// UInteractiveComponent: makes its owner something a pawn can interact with.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "InteractiveComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UInteractiveComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInteractiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- vrcontrol ----
	// Whether the component can be interacted with now: while it is active.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	virtual bool CanInteract() const { return IsActive(); }

	// Of an actor's components that can interact, the highest priority ones are used.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	int32 Priority = 0;

	// Starts the interaction with Interactor whatever the pawn's interaction component thinks.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void ForceBeginInteraction(AActor* Interactor) { BeginInteraction(Interactor); }

protected:
	virtual void BeginInteraction(AActor* /*Interactor*/) {}
	// ---- end vrcontrol ----
};

