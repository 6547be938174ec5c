#pragma once

// AAICharacter: the base of AI-driven humanoids; tells its health (and anyone else) about every
// radial damage event it takes.

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "Engine/DamageEvents.h"

#include "AICharacter.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRadialDamageRecieved, const FRadialDamageEvent&, RadialDamageEvent);

UCLASS(Blueprintable)
class AAICharacter : public ABaseCharacter
{
	GENERATED_BODY()

public:
	AAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	// Every radial event that got through the engine's take-damage.
	UPROPERTY(BlueprintAssignable, Category = "Damage")
	FOnRadialDamageRecieved OnRadialDamageRecieved;
};
