#pragma once

// ADevInteractiveProp: a box with an interactive component and its prompt pivot, for the
// interaction map. The box overlaps the detection channel and pawns; a prop that is used up
// (a pickup) switches its interaction off after the player's first use.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevInteractiveProp.generated.h"

class AFPPCharacter;
class UBoxComponent;
class UInteractiveComponent;
class UPivotComponent;

UCLASS()
class ADevInteractiveProp : public AActor
{
	GENERATED_BODY()

public:
	ADevInteractiveProp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, Category = "Dev")
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY(VisibleAnywhere, Category = "Dev")
	TObjectPtr<UPivotComponent> Pivot;

	UPROPERTY(VisibleAnywhere, Category = "Dev")
	TObjectPtr<UInteractiveComponent> Interactive;

	// Taken by the first use: the interaction switches off.
	UPROPERTY(EditAnywhere, Category = "Dev")
	bool bUsedUp = false;

	// The box blocks the player's aim trace (a large object, aimed at to be used).
	UPROPERTY(EditAnywhere, Category = "Dev")
	bool bBlocksAim = false;

	void PostInitializeComponents() override;

private:
	UFUNCTION()
	void OnUsed(AFPPCharacter* Character);
};
