#pragma once

// What the radial damage tests put in the world: a target whose only part is a radial damage
// sphere of radius 50, and a listener that writes down each destroyed event with its instigator.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"

#include "RadialDamageTestTypes.generated.h"

class AController;
class URadialDamageAreaComponent;
class URadialDamageComponent;

UCLASS()
class ARadialDamageTestTarget : public AActor
{
	GENERATED_BODY()

public:
	ARadialDamageTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<URadialDamageComponent> Sphere;
};

UCLASS()
class URadialDamageTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(URadialDamageComponent* Component);
	void Listen(URadialDamageAreaComponent* Component);

	UFUNCTION()
	void OnDestroyed(AController* Instigator);

	TArray<AController*> Instigators;
};
