#pragma once

// UStompComponent: the stomp of enemies that stomp. Callers set a target (and, when the owner's
// root is not the centre, an origin) and call PerformStomp: radial damage around the origin, an
// optional camera shake there, the target launched away from the owner, and optionally a lock that
// users wait out (OnUnlockStomping) before the next stomp. The component never refuses a stomp.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"

#include "StompComponent.generated.h"

class ACharacter;
class UCameraShakeBase;
class UDamageType;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnUnlockStomping);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnStompStarted);

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UStompComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UStompComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Stomp")
	void PerformStomp();

	UFUNCTION(BlueprintCallable, Category = "Stomp")
	void SetStompOriginLocation(FVector NewStompOriginLocation);

	UFUNCTION(BlueprintCallable, Category = "Stomp")
	void SetStompTarget(ACharacter* NewTarget);

	UFUNCTION(BlueprintCallable, Category = "Stomp")
	void UnlockStomping();

	UPROPERTY(BlueprintAssignable, Category = "Stomp")
	FOnUnlockStomping OnUnlockStomping;

	// Broadcast by every PerformStomp, also one that does nothing else.
	UPROPERTY(BlueprintAssignable, Category = "Stomp")
	FOnStompStarted OnStompStarted;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	float Damage = 50.f;

	// Reach of the damage and of the push.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	float AffectedAreaRadius = 500.f;

	// Read by the AI that decides when to stomp; the stomp itself ignores it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	float AcceptableHeightDifference = 200.f;

	// Launch speed given to the target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	float PushForce = 500.f;

	// The push fades towards the edge of the radius.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	bool bScalePushForceWithDistanceFromOrigin = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	bool bShouldBlockNextStomp = false;

	// Seconds until OnUnlockStomping after a stomp that locks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	float StompBlockDuration = 5.f;

	// Handed to the radial damage as its full-damage switch: true deals the whole Damage to every
	// actor in the radius, false lets it fall off with distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	bool bScaleDamageWithDistanceFromOrigin = true;

	// A stomp without one does nothing but broadcast OnStompStarted.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	TSubclassOf<UDamageType> StompDamageType;

	// The owner's root is the centre; false uses the location set by SetStompOriginLocation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stomp")
	bool bOwnersRootAsOriginLocation = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	bool bPlayCameraShake = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	TSubclassOf<UCameraShakeBase> CameraShake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float CameraShakeInnerRadius = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float CameraShakeOuterRadius = 2000.f;

	const FTimerHandle& GetStompBlockTimer() const { return StompBlockTimer; }
	FVector GetStompOriginLocation() const { return StompOriginLocation; }
	ACharacter* GetStompTarget() const { return StompTarget; }

private:
	void ApplyShakeAndPush(const FVector& Origin);
	void StartStompBlock();

	FTimerHandle StompBlockTimer;
	FVector StompOriginLocation = FVector::ZeroVector;
	UPROPERTY(Transient)
	TObjectPtr<ACharacter> StompTarget;
};
