#pragma once

// ARifleMultimuzzle: an AI weapon with several barrels used in turn, starting at a random one.
// Each barrel has its own muzzle effect.

#include "CoreMinimal.h"
#include "Weapons/Firearms/AIRifle.h"

#include "RifleMultimuzzle.generated.h"

class UParticleSystemComponent;

UCLASS(Blueprintable)
class ARifleMultimuzzle : public AAIRifle
{
	GENERATED_BODY()

public:
	ARifleMultimuzzle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The barrels' sockets; empty takes the rifle's own muzzle socket.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Multimuzzle")
	TArray<FName> MuzzleAttachPoints;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Multimuzzle")
	int32 CurrentMuzzleIndex = 0;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Multimuzzle")
	TArray<TObjectPtr<UParticleSystemComponent>> MuzzlesPSCs;

	void PostInitializeComponents() override;
	void Shoot() override;
	void FakeShoot() override;
	void SpawnMuzzleParticles(const FVector& EndPoint, TObjectPtr<UParticleSystemComponent>& Slot) override;
	void StopMuzzleEffects() override;

protected:
	void NextMuzzle();
};
