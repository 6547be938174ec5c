#pragma once

// What the item tests put in the world beside the player test game mode's player (the game's mode
// and state, so there is a backpack): a box that records the damage it takes, a plain backpack item class with no overrides and rifle rounds.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Interaction/Effects/HitEffect.h"
#include "PlayerTestGameMode.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ExplodingItem.h"

#include "ItemsTestTypes.generated.h"

class UDamageType;

// A 40-unit box that blocks everything and counts the damage it is dealt.
UCLASS()
class AItemsTestVictim : public AActor
{
	GENERATED_BODY()

public:
	AItemsTestVictim(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	UFUNCTION()
	void OnAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	TArray<float> Damage;
	TArray<AActor*> Causers;
};

// A backpack item as a designer first makes it.
UCLASS()
class AItemsTestPlainItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	AItemsTestPlainItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Rifle rounds, 100 to a slot.
UCLASS()
class AItemsTestAmmo : public AAmmoItem
{
	GENERATED_BODY()

public:
	AItemsTestAmmo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An explosive whose blast is twice what its damage parameters say, as a grenade may know better.
UCLASS()
class AItemsTestDoubleExplosive : public AExplodingItem
{
	GENERATED_BODY()

public:
	AItemsTestDoubleExplosive(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float GetBaseDamage() const override { return 2.f * DamageParams.BaseDamage; }
};
