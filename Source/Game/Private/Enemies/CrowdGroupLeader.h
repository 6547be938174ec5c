#pragma once

// ACrowdGroupLeader: the group leader of a civilian crowd group. Its members join and leave through
// the leader's member operations, which the crowd extends. When the group's state changes it
// starts the members' panic together, or, desynchronised by its panic preset, each member after a
// random pre-panic delay and then a random panic delay.

#include "CoreMinimal.h"
#include "AI/AIGroupLeader.h"
#include "AI/CrowdAIStates.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CrowdGroupLeader.generated.h"

class ACrowdAICharacter;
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
};
