#pragma once

// UDeathExplosion: the unit explodes: radial damage around it, an emitter at each chosen bone and
// its breakable bone constraints torn apart, then the body goes to ragdoll.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "Engine/DamageEvents.h"
#include "Templates/SubclassOf.h"

#include "DeathExplosion.generated.h"

class UDamageType;
class UParticleSystem;

UCLASS(Blueprintable)
class UDeathExplosion : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	UDeathExplosion(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo) override;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TObjectPtr<UParticleSystem> ExplosionParticle = nullptr;

	// Each gets an emitter; the first is also where the blast starts.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<FName> ExplosionBones;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float BreakConstraintImpulse = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FRadialDamageParams DamageParams;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TSubclassOf<UDamageType> DamageTypeClass;

protected:
	// The blast itself; tells the health component the strategy has finished but leaves it
	// marked running.
	void Explode(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo);
};
