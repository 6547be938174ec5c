#pragma once

// ACrowdGroupLeader: the group leader of a civilian crowd group. Its members join and leave through
// the leader's member operations, which the crowd extends. When the group's state changes it
// starts the members' panic together, or, desynchronised by its panic preset, each member after a
// random pre-panic delay and then a random panic delay.

#include "CoreMinimal.h"
#include "AI/AIGroupLeader.h"
#include "AI/CrowdAIStates.h"
#include "AI/FleeingStrategy.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CrowdGroupLeader.generated.h"

class ACrowdAICharacter;
class AVolume;
class UAICrowdManager;
class UCrowdPanicPreset;

UCLASS(Blueprintable)
class ACrowdGroupLeader : public AAIGroupLeader
{
	GENERATED_BODY()

public:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void RegisterMember(APawn* Pawn) override;
	void UnregisterMember(APawn* Pawn) override;

	// Takes the preset's switch and delay bounds.
	void ApplyPanicPreset();

	// A new state for the group: the members' panic starts (at once or each on its timers).
	UFUNCTION(BlueprintCallable, Category = "Crowd")
	void SetCrowdGroupState(ECrowdAIStates State);
	ECrowdAIStates GetCrowdGroupState() const { return CrowdGroupState; }

	// Clears every member's panic timer.
	void ClearMemberPanicTimers();

	// Handed to members with a group move: stops the pawn's movement.
	static void StopMemberMovement(APawn* Pawn);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd")
	TObjectPtr<UCrowdPanicPreset> PanicPreset;

	// Registers the leader with the world's crowd manager once; false without a manager.
	bool RegisterWithCrowdManager();
	UAICrowdManager* GetCrowdManager() const { return CrowdManager.Get(); }

	// The text of the members' group tag.
	const FString& GetTeamTag() const { return GroupName; }

	// Leaders of one crowd share its settings in the crowd manager.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd")
	int32 CrowdID = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd")
	EFleeingStrategy FleeingStrategy = EFleeingStrategy::Nearest;

	// Where the group flees with the Requested strategy.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd")
	TObjectPtr<AActor> RequestedFleePoint;

	// The area the group moves in.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd")
	TObjectPtr<AVolume> CrowdMovementVolume;

	// The group was restored from a save fleeing or panicking.
	UPROPERTY(BlueprintReadOnly, Category = "Crowd")
	bool bRestoredInFleeOrPanic = false;

	// The delayed flee of a restored group has started.
	UPROPERTY(BlueprintReadOnly, Category = "Crowd")
	bool bIsFleeing = false;

	TMap<TWeakObjectPtr<ACrowdAICharacter>, FTimerHandle> MemberPanicTimers;
	bool bDesynchroniseGroupLeaderPanicStart = false;
	float MinRandTimeToAgentPrePanicStart = 0.f;
	float MaxRandTimeToAgentPrePanicStart = 0.f;
	float MinRandTimeToAgentPanicStart = 0.f;
	float MaxRandTimeToAgentPanicStart = 0.f;

private:
	// One member's pre-panic: its animation state, then its panic timer.
	void OnMemberPrePanic(TWeakObjectPtr<ACrowdAICharacter> Member);

	ECrowdAIStates CrowdGroupState = ECrowdAIStates::Idle;
	TWeakObjectPtr<UAICrowdManager> CrowdManager;
};
