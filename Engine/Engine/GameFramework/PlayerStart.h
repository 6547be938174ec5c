#pragma once

// APlayerStart: where players spawn. A tag lets travel or game code pick a particular start.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "PlayerStart.generated.h"

class UCapsuleComponent;

UCLASS(Blueprintable)
class APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Matched against the name passed to AGameModeBase::FindPlayerStart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Object")
	FName PlayerStartTag;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

private:
	// The size of a standing player, so a start reads as the space a player occupies.
	UPROPERTY(VisibleAnywhere, Category = "Collision")
	TObjectPtr<UCapsuleComponent> CapsuleComponent;
};
