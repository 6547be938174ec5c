#pragma once

// UWeaponLaserComponent: a laser pointer of fixed length from a socket of the weapon's mesh along
// the socket's forward direction, shown while the weapon is equipped. It does not trace against
// the world: the beam goes through walls.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WeaponLaserComponent.generated.h"

class UParticleSystem;
class UParticleSystemComponent;
class USkeletalMeshComponent;

UCLASS(ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UWeaponLaserComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UWeaponLaserComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Works only in virtual-reality play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	bool bActivateOnlyOnVR = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	TObjectPtr<UParticleSystem> LaserPointerParticleTemplate;

	UPROPERTY(BlueprintReadOnly, Transient, Category = "Laser")
	TObjectPtr<UParticleSystemComponent> LaserPointerParticle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	FName LaserSocket = TEXT("VRLaserSocket");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	float LaserLength = 500.f;

	// Bound to the weapon's equipped state.
	UFUNCTION()
	void OnWeaponEquippedStateChanged(bool bEquipped);

	// The beam from the socket along its forward direction.
	virtual void UpdateLaser();

	void Activate(bool bReset = false) override;
	void Deactivate() override;
	// Never true for a laser meant for virtual-reality play (never active in this build).
	bool ShouldActivate() const;
	// Ticks only with a beam.
	void SetComponentTickEnabled(bool bEnabled) override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Spawns the beam; false without a template, a mesh or a particle.
	bool CreateLaserParticle();

	bool IsLaserCreated() const { return bLaserCreated; }
	USceneComponent* GetLaserEndPoint() const { return LaserEndPoint; }

private:
	bool bLaserCreated = false;
	bool bWeaponEquipped = false;
	TWeakObjectPtr<USkeletalMeshComponent> LaserMesh;
	UPROPERTY(Transient)
	TObjectPtr<USceneComponent> LaserEndPoint;
};
