#pragma once

// What a blast can reach in the damage suite: targets that keep every damage they took (and
// can refuse it), a target of two parts, and walls.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/Actor.h"

#include "DamageTestTypes.generated.h"

// One TakeDamage call as the target saw it.
struct FDamageTestRecord
{
	float Taken = 0.0f;
	int32 EventType = INDEX_NONE;
	TArray<FHitResult> ComponentHits;
	AController* Instigator = nullptr;
	AActor* Causer = nullptr;
};

// A sphere of radius 25 that blocks everything (the Visibility trace stops on its surface).
UCLASS()
class ADamageTestTarget : public AActor
{
	GENERATED_BODY()

public:
	ADamageTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
	bool ShouldTakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) const override;

	float TotalTaken() const;

	UFUNCTION()
	void CountAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	UPROPERTY()
	USphereComponent* Body = nullptr;

	TArray<FDamageTestRecord> Records;
	// OnTakeAnyDamage broadcasts heard.
	int32 AnyDamageEvents = 0;
	// Refuses damage from this causer (null: refuses nothing).
	AActor* RefusedCauser = nullptr;

protected:
	void BeginPlay() override;
};

// A target with a second sphere 60 units in front of the first (+X).
UCLASS()
class ADamageTestTwoPartTarget : public ADamageTestTarget
{
	GENERATED_BODY()

public:
	ADamageTestTwoPartTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USphereComponent* Front = nullptr;
};

// A box (half extent 10 x 100 x 100) that blocks every channel.
UCLASS()
class ADamageTestWall : public AActor
{
	GENERATED_BODY()

public:
	ADamageTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};
