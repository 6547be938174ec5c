#pragma once

// ADrone: the small flying drone: one AI weapon, its tuning record, a health component that ends
// death montages through the montage-ended event, a fight-area membership for floating fighters
// and an optional swarm component. A drone with a swarm component is listed among its world's
// active drones while it is switched on.

#include "CoreMinimal.h"
#include "Characters/FloatingPawn.h"
#include "Enemies/Drones/ActiveDronesSubsystem.h"
#include "Enemies/Drones/DroneProperties.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "Drone.generated.h"

class UAIWeaponComponent;
class UAiHealthComponent;
class UCursorSnapSphereComponent;
class UDroneHiveComponent;
class UFightAreaUserComponent;

UCLASS(Blueprintable)
class ADrone : public AFloatingPawn
{
	GENERATED_BODY()

public:
	ADrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName DroneHiveComponentName;

	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	// The mesh's eyes socket.
	void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;

	// The drones whose bodies overlap a sphere of Radius round this one, in query order (this one
	// too when it overlaps).
	UFUNCTION(BlueprintCallable, Category = "Drone")
	TArray<ADrone*> GetClosebyDrones(float Radius) const;

	// The activation component's events: the drone joins and leaves its world's active drones.
	UFUNCTION()
	void OnOwnerActivated(AActor* Actor);

	UFUNCTION(BlueprintCallable, Category = "Drone")
	virtual void OnOwnerDeactivated(AActor* Actor);

	// ---- The active drones of a world ----

	// The list of WorldContext's world (empty without one).
	static const TArray<TWeakObjectPtr<ADrone>>& GetActiveDrones(const UObject* WorldContext);
	// The same list as the swarm reads it, with each drone's root and movement.
	static const TArray<FActiveDroneView>& GetActiveDroneView(const UObject* WorldContext);
	// The root location of the listed drone; the zero vector out of range or without a root.
	static FVector GetActiveDroneLocation(const UObject* WorldContext, int32 Index);
	// The velocity of the listed drone; the zero vector out of range.
	static FVector GetActiveDroneVelocity(const UObject* WorldContext, int32 Index);
	static void AddActiveDrone(ADrone* Drone);
	static bool IsActiveDrone(const ADrone* Drone);
	static void RemoveActiveDrone(const ADrone* Drone);

	// ---- Fields ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	FDroneProperties DroneParams;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Drone")
	TObjectPtr<UAIWeaponComponent> WeaponComponent;

	// A drone health component.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Drone")
	TObjectPtr<UAiHealthComponent> HealthComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Drone")
	TObjectPtr<UFightAreaUserComponent> FightAreaUserComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Drone")
	TObjectPtr<UCursorSnapSphereComponent> CursorSnapComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	FName EyesSocketName;

	// Absent on drones that never join the swarm.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Drone")
	TObjectPtr<UDroneHiveComponent> DroneHiveComponent;
};
