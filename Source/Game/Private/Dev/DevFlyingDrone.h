#pragma once

// ADevFlyingDrone: the flying machine of the development maps: a floating pawn with the game's
// flying movement, a hive place and a controller that flies it to FlyDestination.

#include "CoreMinimal.h"
#include "Characters/FloatingPawn.h"

#include "DevFlyingDrone.generated.h"

class UDroneHiveComponent;

UCLASS(Blueprintable)
class ADevFlyingDrone : public AFloatingPawn
{
	GENERATED_BODY()

public:
	ADevFlyingDrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Dev")
	TObjectPtr<UDroneHiveComponent> Hive;

	// Where the flight ends (world).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FVector FlyDestination = FVector::ZeroVector;

	// Height kept above marked ground, the height without ground, the band's half-width.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float HeightAboveGround = 400.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float DefaultHeight = 600.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float HeightTolerance = 100.f;

	void BeginPlay() override;
};
