#pragma once

// ASuicideDrone: the enemy meant to fly at its target and blow up. Still partial: it has no flight,
// targeting or blast of its own yet; so far the damage model only counts what it causes as
// explosive.

#include "CoreMinimal.h"
#include "Enemies/SuicideDroneProperties.h"
#include "GameFramework/Pawn.h"

#include "SuicideDrone.generated.h"

UCLASS(Blueprintable)
class ASuicideDrone : public APawn
{
	GENERATED_BODY()

public:
	ASuicideDrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	FSuicideDroneProperties DroneProperties;
};
