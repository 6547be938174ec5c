#pragma once

// UDamageChainingComponent: sits on an AI pawn next to its health component and tells the enemy's
// own logic when the player has kept hurting it: a first hit by a player starts a delay of
// InitialDelayTime; from then on every hit checks whether the damage the AI has recorded from its
// current target is above DamageToAccumulate, and if so fires OnDamageChained.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"

#include "DamageChainingComponent.generated.h"

class APawn;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FDamageChained);

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UDamageChainingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDamageChainingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Damage")
	void HandleDamageChaining(const FDamageInfo& DamageInfo);

	UFUNCTION(BlueprintCallable, Category = "Damage")
	void OnDeath(APawn* Pawn);

	// Seconds from the first player hit until chaining counts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float InitialDelayTime = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float DamageToAccumulate = 300.f;

	UPROPERTY(BlueprintAssignable, Category = "Damage")
	FDamageChained OnDamageChained;

	bool IsChainingActive() const { return bChainingActive; }
	bool IsChainDelayRunning() const;

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	void OnChainDelayElapsed();

	// Once set it stays: the AI remembers being worn down.
	bool bChainingActive = false;
	FTimerHandle ChainDelayTimer;
};
