#pragma once

// AFrozenActor: the invisible ice statue of a frozen pawn, a geometry collection in the pawn's
// pose. It waits until something fast hits the pawn, the pawn is damaged, switched off or
// removed; then it hides the pawn, shows itself and breaks apart with a field and an effect.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "FrozenActor.generated.h"

class AController;
class AFieldSystemActor;
class UDamageType;
class UGeometryCollection;
class UGeometryCollectionComponent;
class UNiagaraComponent;
class UNiagaraSystem;
class UPrimitiveComponent;
class USceneComponent;

UCLASS(Blueprintable)
class AFrozenActor : public AActor
{
	GENERATED_BODY()

public:
	AFrozenActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	// Places the statue's initialisation field and hides the statue before its components register.
	void RegisterAllComponents() override;

	UFUNCTION()
	void OnActorHit(AActor* SelfActor, AActor* OtherActor, FVector NormalImpulse, const FHitResult& Hit);

	UFUNCTION()
	void OnTakePointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName,
		FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser);

	UFUNCTION()
	void OnTakeDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	UFUNCTION()
	void OnFrozenPawnEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	UFUNCTION()
	void OnFrozenPawnDeactivated(AActor* Actor);

	void SetRestCollection(UGeometryCollection* Collection);
	void SetFreezingEffect(UNiagaraComponent* Effect);
	// The pawn (the owner) breaks on the next frame; the statue stays hidden then.
	void ShatterOwnerNextTick();
	// Once only: hides the frozen pawn and breaks the statue at ImpactLocation (zero: its own location).
	void Shatter(AActor* FrozenPawn, FVector ImpactLocation);

	bool IsShattered() const { return bShattered; }
	UNiagaraComponent* GetFreezingEffect() const { return FreezingEffect.Get(); }

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Frozen")
	TObjectPtr<USceneComponent> FrozenActorRoot;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Frozen")
	TObjectPtr<UGeometryCollectionComponent> FrozenMesh;

	// The statue's initialisation field.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Frozen")
	TSubclassOf<AFieldSystemActor> FieldSystemActorClass;

	// The field that breaks the statue.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Frozen")
	TSubclassOf<AFieldSystemActor> MasterFieldSystemActorClass;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Frozen")
	TObjectPtr<UNiagaraSystem> ShatterNiagaraEffect = nullptr;

	// An actor hitting the frozen pawn faster than this (cm/s) breaks it.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Frozen")
	float RequiredSpeedForShattering = 300.f;

private:
	void ShatterOwner();

	float RequiredSpeedForShatteringSquared = 90000.f;
	bool bShattered = false;
	bool bRevealOnShatter = true;
	TWeakObjectPtr<UNiagaraComponent> FreezingEffect;
};
