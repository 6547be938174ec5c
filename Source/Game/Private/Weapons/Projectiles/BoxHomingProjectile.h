#pragma once

// ABoxHomingProjectile: homes on a world point (TargetLocation) held by its own box, so a weapon
// can guide it to a location; it keeps its first target.

#include "CoreMinimal.h"
#include "Weapons/Projectiles/HomingProjectile.h"

#include "BoxHomingProjectile.generated.h"

class UBoxComponent;

UCLASS(Blueprintable)
class ABoxHomingProjectile : public AHomingProjectile
{
	GENERATED_BODY()

public:
	ABoxHomingProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Homing")
	TObjectPtr<UBoxComponent> TargetComponent;

	// The point to home on, written by the firing weapon; zero: none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	FVector TargetLocation = FVector::ZeroVector;

	void UpdateHoming(float DeltaTime) override;
};
