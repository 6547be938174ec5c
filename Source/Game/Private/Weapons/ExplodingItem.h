#pragma once

// AExplodingItem: a backpack item that explodes (grenades, bombs); its hits count as explosive.

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "Templates/SubclassOf.h"
#include "Weapons/BackpackItem.h"

#include "ExplodingItem.generated.h"

class UMyDamageType;

UCLASS(Blueprintable)
class AExplodingItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	AExplodingItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	FRadialDamageParams DamageParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	TSubclassOf<UMyDamageType> DamageType;

	// Explodes once, with nothing forced to take the damage.
	UFUNCTION(BlueprintCallable, Category = "Explosion")
	virtual void Explode();

	// The fuse of a thrown item; plain exploding items have none.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Explosion")
	virtual float GetTimeToExplode() const { return 0.f; }
};
