#pragma once

// ASkarnAerial: the flying heavy machine. It carries its tuning record, whose rocket salvos go to
// its rockets component after its components are initialised; its flight, lights and dodges come
// with the machine's own behaviour.

#include "CoreMinimal.h"
#include "Characters/FloatingPawn.h"
#include "Enemies/SkarnAerialProperties.h"

#include "SkarnAerial.generated.h"

class ULookAtComponent;
class UMySensingComponent;
class URocketsShootingComponent;
class USkarnAerialHealthComponent;
class UWeaponComponent;

UCLASS(Blueprintable)
class ASkarnAerial : public AFloatingPawn
{
	GENERATED_BODY()

public:
	ASkarnAerial(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	FSkarnAerialProperties SkarnAerialParams;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<URocketsShootingComponent> RocketsShootingComponent;

	// The weapon component the rockets fire from.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<UWeaponComponent> RocketsWeaponComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<USkarnAerialHealthComponent> HealthComponent;

	// The gun and the two searchlights, each turned by its own look-at.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<ULookAtComponent> LookAtGunComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<ULookAtComponent> LookAtLightLComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<ULookAtComponent> LookAtLightRComponent;

	// The machine sees with its searchlights.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<UMySensingComponent> LightLSensingComponent;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<UMySensingComponent> LightRSensingComponent;

	void PostInitializeComponents() override;
};
