#pragma once

// AFlamethrower: an AI weapon whose every shot burns what stands inside its flame volume and can
// be reached from the muzzle: point damage, then the target's flammable component catches fire.

#include "CoreMinimal.h"
#include "Weapons/Firearms/AIRifle.h"

#include "Flamethrower.generated.h"

class UStaticMeshComponent;

UCLASS(Blueprintable)
class AFlamethrower : public AAIRifle
{
	GENERATED_BODY()

public:
	AFlamethrower(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Flamethrower")
	TObjectPtr<UStaticMeshComponent> FlameCollision;

	void Shoot() override;

	// Burns Target when the first blocking hit from the muzzle to it is the target itself.
	void ApplyFlameDamage(AActor* Target);
};
