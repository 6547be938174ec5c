#pragma once

// ADevPlayerWalk: walks the player of a development map: after StartDelay seconds the player's pawn
// is given movement input towards the walk's Destination each frame until it is within
// AcceptanceRadius of it.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevPlayerWalk.generated.h"

UCLASS()
class ADevPlayerWalk : public AActor
{
	GENERATED_BODY()

public:
	ADevPlayerWalk(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, Category = "Dev")
	FVector Destination = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float StartDelay = 0.f;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float AcceptanceRadius = 50.f;

private:
	bool bArrived = false;
};
