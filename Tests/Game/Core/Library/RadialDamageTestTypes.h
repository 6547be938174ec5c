#pragma once

// Victims of the library's radial damage tests: an actor of three boxes that records what the
// engine's take-damage hands it, a pawn with a health component, a damage type on another
// channel and one that is not the game's, and a listener for the health component's radial event.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Damage/MyDamageType.h"

#include "RadialDamageTestTypes.generated.h"

class UHealthComponent;

// What one take-damage call carried.
struct FRadialDamageTestCall
{
	float Amount = 0.f;
	bool bRadial = false;
	UClass* DamageTypeClass = nullptr;
	FRadialDamageParams Params;
	TArray<FHitResult> ComponentHits;
	AController* Instigator = nullptr;
	AActor* Causer = nullptr;
};

// Three 20-unit boxes: "Core" (the root), "Left" at -100 Y and "Right" at +100 Y, blocking every
// channel. Records each engine take-damage call before the engine handles it.
UCLASS()
class ARadialDamageTestTarget : public AActor
{
	GENERATED_BODY()

public:
	ARadialDamageTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	UFUNCTION()
	void OnAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	UPROPERTY()
	TObjectPtr<UBoxComponent> Core;
	UPROPERTY()
	TObjectPtr<UBoxComponent> Left;
	UPROPERTY()
	TObjectPtr<UBoxComponent> Right;

	TArray<FRadialDamageTestCall> Calls;
	// What the engine let through to the actor's damage events.
	TArray<float> AnyDamage;
};

// A pawn of one blocking box with the game's health component (1000).
UCLASS()
class ARadialDamageTestPawn : public APawn
{
	GENERATED_BODY()

public:
	ARadialDamageTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
};

// The game's damage type on the "ExplosionBlock" channel.
UCLASS()
class URadialTestExplosionBlockDamageType : public UMyDamageType
{
	GENERATED_BODY()

public:
	URadialTestExplosionBlockDamageType();
};

// A damage type of the engine's that the game's radial damage does not take as its own.
UCLASS()
class URadialTestForeignDamageType : public UDamageType
{
	GENERATED_BODY()
};

// Records the health component's radial damage events.
UCLASS()
class URadialDamageEventListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnRadialDamage(const FRadialDamageEvent& RadialDamageEvent, float DamageAmount, AController* EventInstigator, AActor* DamageCauser);

	TArray<float> Amounts;
	TArray<float> EventBaseDamage;
};
