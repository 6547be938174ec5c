#pragma once

// UAIAggressiveActivityManager: the level's registry of the AIs that are aggressive now, a
// component of the AI manager. Whoever cares about fighting AIs (the player's bullet time, the
// grenades manager) hears when one joins or leaves, and can read the list. A member that dies or
// loses its pawn's controller leaves by itself. Each tick it hands out shooting tokens so that no
// more than a set number of AIs fire at one target at once (those in the open first, nearest
// first), and it keeps one cooldown between the dodges of any two members.

#include "CoreMinimal.h"
#include "AI/EQSPreferences.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIAggressiveActivityManager.generated.h"

class AAIController;
class AController;
class APawn;
class UAICoverControlComponent;
class UAIShootingControlComponent;
class UAITargetsComponent;
class UDodgeComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAggressiveMemberChanged, AAIController*, AIController);

// One registered AI, with its components looked up once at registration.
struct FAggressiveMemberRecord
{
	TWeakObjectPtr<AAIController> Controller;
	UAIShootingControlComponent* ShootingControl = nullptr;
	UAITargetsComponent* TargetsComponent = nullptr;
	// May be null: the AI then counts as standing in the open.
	UAICoverControlComponent* CoverControl = nullptr;
	// The last token decision.
	bool bHasShootingToken = true;
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIAggressiveActivityManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIAggressiveActivityManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Hand out shooting tokens each tick; while off, no token flag is touched.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bLimitShootingAI = false;

	// Tokens per target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	uint8 MaximumShootingTokensAgainstTarget = 3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FEQSPreferences EQSPreferences;

	// Seconds after any member's dodge during which no member may start one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float GlobalDodgeCooldown = 5.f;

	// After a controller is registered.
	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnAggressiveMemberChanged OnAggressiveMemberAdded;

	// When a controller is unregistered, before its records go.
	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnAggressiveMemberChanged OnAggressiveMemberRemoved;

	// Registers the AI once (a second call does nothing) and tells the listeners.
	void AddAggressiveMember(AAIController* AIController);
	// Tells the listeners (registered or not), then forgets every record of the AI.
	void RemoveAggressiveMember(AAIController* AIController);

	const TArray<FAggressiveMemberRecord>& GetAggressiveMembers() const { return AggressiveMembers; }
	bool IsGlobalDodgeAvailable() const { return bGlobalDodgeAvailable; }
	UDodgeComponent* GetLastDodgeComponent() const { return LastDodgeComponent.Get(); }

	UFUNCTION()
	void OnControllerChanged(APawn* Pawn, AController* OldController, AController* NewController);
	UFUNCTION()
	void OnDeath(APawn* Pawn);
	UFUNCTION()
	void OnDodgeActivated(UDodgeComponent* DodgeComponent);

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION()
	void OnGlobalDodgeCooldownFinished();

	// False while the global dodge cooldown runs.
	bool bGlobalDodgeAvailable = true;

private:
	// Grants or refuses the record's token against its target; TokensGiven counts the grants so far.
	void TryAssignShootingToken(FAggressiveMemberRecord& Record, int32& TokensGiven) const;

	// In registration order.
	TArray<FAggressiveMemberRecord> AggressiveMembers;
	FTimerHandle GlobalDodgeCooldownTimer;
	// The member whose dodge started the running cooldown.
	TWeakObjectPtr<UDodgeComponent> LastDodgeComponent;
};
