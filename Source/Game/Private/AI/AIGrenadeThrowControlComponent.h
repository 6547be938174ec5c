#pragma once

// UAIGrenadeThrowControlComponent: an AI controller's grenade throws. A throw goes through the
// pawn's weapon component and starts a local cooldown before the AI considers the next one. When
// to throw on its own comes with the grenade logic.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"

#include "AIGrenadeThrowControlComponent.generated.h"

class UAIGrenadeThrowControlComponent;

USTRUCT(BlueprintType)
struct FAIGreanadeThrowConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	bool bShouldAutomaticallyThrowGrenades = true;

	// Bounds, in seconds, of the cooldown after a throw.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float MinTimeToConsiderThrowingGrenade = 7.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float MaxTimeToConsiderThrowingGrenade = 14.f;

	// The distances to the target between which a throw is considered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float MinDistanceToTargetToConsiderThrowingGrenade = 500.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float MaxDistanceToTargetToConsiderThrowingGrenade = 1000.f;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAIGrenadeThrown, UAIGrenadeThrowControlComponent*, Component);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIGrenadeThrowControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIGrenadeThrowControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Throws now when the pawn's weapon component can throw, then starts the local cooldown.
	UFUNCTION(BlueprintCallable, Category = "AI|Grenade")
	void ThrowGrenade();

	// True while the cooldown after the last throw runs.
	bool IsLocalCooldownActive() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Grenade")
	FAIGreanadeThrowConfig AIGrenadeThrowConfig;

	UPROPERTY(BlueprintAssignable, Category = "AI|Grenade")
	FOnAIGrenadeThrown OnAIGrenadeThrown;

private:
	void GrenadeCooldownFinished();

	FTimerHandle LocalCooldownTimer;
};
