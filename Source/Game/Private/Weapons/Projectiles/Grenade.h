#pragma once

// AGrenade: the thrown hand grenade. The holder spawns it at release and launches it; the grenade
// owns only its flight and its fuse, which runs from begin play and restarts with the fuse the
// holder hands on (what a cook left of it).

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Weapons/Inventory/ExplodingItem.h"

#include "Grenade.generated.h"

class UProjectileMovementComponent;

UCLASS(Blueprintable)
class AGrenade : public AExplodingItem
{
	GENERATED_BODY()

public:
	AGrenade(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Flight and bounces; the grenade's rotation does not follow its velocity.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Grenade")
	TObjectPtr<UProjectileMovementComponent> ProjectileMovementComponent;

	// Fuse in seconds; 0 or less sets no fuse.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float TimeToExplode = 0.f;

	// Share of the thrower's velocity added to the launch velocity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float ThrowerVelocityMultiplayer = 0.f;

	// Where the grenade sits in the player's hand.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	FTransform PlayerThrowAttachTransform;

	float GetTimeToExplode() const override { return TimeToExplode; }

	// The launch: a positive Speed becomes the initial speed; velocity = the thrower's share plus
	// the initial speed along Direction.
	void SetDirectionAndSpeed(const FVector& Direction, const FVector& ThrowerVelocity, float Speed);

	// The fuse restarts with Seconds.
	void SetFuseTime(float Seconds);

	bool IsFuseRunning() const;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Explode() override;

protected:
	void StartFuse();
	void OnFuseElapsed();

	FTimerHandle FuseTimer;
};
