#pragma once

// Actors for the projectile suite: a small sphere flying on a projectile movement, a box (wall,
// floor, trigger or target, set up after spawning), and a listener that writes the movement's
// bounce and stop events, the flying component's hits and a trigger's overlaps down.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/ProjectileMovementComponent.h"

#include "ProjectileTestTypes.generated.h"

// A sphere of radius 5 with the projectile profile, generating overlaps, moved by Movement.
UCLASS()
class AProjectileTestBullet : public AActor
{
	GENERATED_BODY()

public:
	AProjectileTestBullet(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USphereComponent* Sphere = nullptr;

	UPROPERTY()
	UProjectileMovementComponent* Movement = nullptr;
};

// A box root; BlockAll unless told otherwise.
UCLASS()
class AProjectileTestBox : public AActor
{
	GENERATED_BODY()

public:
	AProjectileTestBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

UCLASS()
class UProjectileTestListener : public UObject
{
	GENERATED_BODY()

public:
	void BindTo(UProjectileMovementComponent* Movement);
	// Hit events of the flying component, and overlaps of Trigger.
	void BindHitsOf(UPrimitiveComponent* Component);
	void BindOverlapsOf(AActor* Trigger);

	UFUNCTION()
	void OnBounce(const FHitResult& ImpactResult, const FVector& ImpactVelocity);

	UFUNCTION()
	void OnStop(const FHitResult& ImpactResult);

	UFUNCTION()
	void OnComponentHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse, const FHitResult& Hit);

	UFUNCTION()
	void OnActorBeginOverlap(AActor* OverlappedActor, AActor* OtherActor);

	struct FBounce
	{
		FHitResult Hit;
		FVector ImpactVelocity = FVector::ZeroVector;
		// The movement's velocity when the event fired (the bounced one).
		FVector VelocityAfter = FVector::ZeroVector;
	};
	TArray<FBounce> Bounces;
	TArray<FHitResult> Stops;
	TArray<AActor*> ComponentHits;
	TArray<AActor*> TriggerOverlaps;
	UProjectileMovementComponent* Bound = nullptr;
};
