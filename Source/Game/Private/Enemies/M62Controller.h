#pragma once

// AM62Controller: the controller of the two-gunned walker machine. It decides when the walker may
// fire a rocket salvo: never in fury, while the rockets cool down or a stomp runs, nor without a
// player-driven target; then by chance, by the target's distance and by the rockets component's
// aim. Still partial: the behaviour phases, overloads, stomp and harassment come with the walker.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "M62Controller.generated.h"

class URocketsShootingComponent;

UCLASS(Blueprintable)
class AM62Controller : public ABaseAIController
{
	GENERATED_BODY()

public:
	AM62Controller(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Whether a salvo may start now. A lost chance roll puts the rockets on cooldown.
	bool IsSalvoAllowed();

	// The rockets cool down for RocketsCooldown seconds (a running cooldown starts over).
	UFUNCTION(BlueprintCallable, Category = "M62")
	void OnRocketsOnCooldown();

	// Forgets the remembered target once it is no longer hostile.
	UFUNCTION()
	void OnTeamChanged(APawn* Pawn);

	URocketsShootingComponent* GetRocketsShootingComponent() const { return RocketsShootingComponent.Get(); }

	TWeakObjectPtr<AActor> RememberedTarget;
	float RocketsCooldown = 0.f;
	float RocketAttackProbability = 0.f;
	bool bFury = false;
	bool bRocketsOnCooldown = true;
	bool bRocketsEnabledInPhase = true;
	bool bStompInProgress = false;

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

private:
	void ClearRocketsCooldown() { bRocketsOnCooldown = false; }

	TWeakObjectPtr<URocketsShootingComponent> RocketsShootingComponent;
	FTimerHandle RocketsCooldownTimer;
};
