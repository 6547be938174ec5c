#pragma once

// AMotorbike: an enemy's bike. When it lets its rider go it either crashes (the mesh falls under
// physics) or rides on with its collision off for a moment while the rider is alive,
// so that the leaving rider does not collide with it.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"

#include "Motorbike.generated.h"

class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBikerReleased);

UCLASS(Blueprintable)
class AMotorbike : public AActor
{
	GENERATED_BODY()

public:
	AMotorbike(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Lets the rider go once: a crash, or the collision switched off for DisabledCollisionDuration.
	UFUNCTION(BlueprintCallable, Category = "Motorbike")
	void ReleaseBiker(bool bCrash);

	UPROPERTY(BlueprintAssignable, Category = "Motorbike")
	FOnBikerReleased OnBikerReleased;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Motorbike")
	TObjectPtr<APawn> Rider;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Motorbike")
	float DisabledCollisionDuration = 1.f;

	UPROPERTY(Transient)
	TObjectPtr<USkeletalMeshComponent> BikeMesh;

	bool bBikerReleased = false;
	TEnumAsByte<ECollisionEnabled::Type> SavedCollisionEnabled = ECollisionEnabled::QueryAndPhysics;

private:
	void RestoreCollision();

	FTimerHandle CollisionTimer;
};
