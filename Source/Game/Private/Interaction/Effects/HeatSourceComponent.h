#pragma once

// UHeatSourceComponent: the box marking where an actor is hot (an AI pawn's body, an engine).
// Heat-seeking projectiles home on active ones; fake guns aim at it.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"

#include "HeatSourceComponent.generated.h"

UCLASS(ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UHeatSourceComponent : public UBoxComponent
{
	GENERATED_BODY()

public:
	UHeatSourceComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Cold sources are not sought.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Heat")
	bool bActive = true;
};
