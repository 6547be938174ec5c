#pragma once

// UAITalkManager: the AI manager's barks. Registered speakers say short lines per group (targets
// seen, spotted, lost, a man down, cover, grenades, combat chatter, idle talk); exactly one member
// of a group speaks at a time, each line followed by a short silence, optionally under a priority
// that only comes down when the group's leader has no targets left.

#include "CoreMinimal.h"
#include "AI/BarksStruct.h"
#include "AI/TalkGroup.h"
#include "AI/TalkType.h"
#include "Components/ActorComponent.h"
#include "Containers/Map.h"
#include "Containers/Queue.h"
#include "Engine/TimerHandle.h"
#include "Math/Vector2D.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AITalkManager.generated.h"

class AAIGroupLeader;
class AController;
class APawn;
class UAudioComponent;
class UCoverComponent;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FTalkManagerEvent, AActor*, Actor);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAITalkManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAITalkManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	// ---- Speakers and lines ----

	// Registers a speaker of GroupTag; the switches are, in order: target seen, target unseen,
	// enemy spotted, enemy lost, ally death, approaching cover, throwing grenade.
	void RegisterActor(AActor* Actor, FName GroupTag, bool bTalkOnTargetSeen, bool bTalkOnTargetUnseen, bool bTalkOnEnemySpotted,
		bool bTalkOnEnemyLost, bool bTalkOnAllyDeath, bool bTalkOnApproachingCover, bool bTalkOnThrowingGrenade);

	// The group of ActorToRegister gets its own lines (the first call for a group wins).
	UFUNCTION(BlueprintCallable, Category = "AI|Talk")
	void SetBarksForGroup(AActor* ActorToRegister, USoundBase* InTargetSpottedCue, USoundBase* InTargetUnseenCue, USoundBase* InTargetCombatCue,
		USoundBase* InManDownCue, USoundBase* InTakingCoverCue, USoundBase* InTargetLostCue, USoundBase* InThrowingGrenadeCue);

	// The group of Actor says Talk (nothing for an actor without a group).
	UFUNCTION(BlueprintCallable, Category = "AI|Talk")
	void Talk(AActor* Actor, USoundBase* InTalk, bool bOverrideCurrentTalk);

	// One member of the group in slot GroupIndex says Sound (else TalkData's line of TalkType).
	void RequestTalk(ETalkType TalkType, int32 GroupIndex, USoundBase* Sound, bool bOverrideCurrentTalk);

	// Ends Actor's line and silence; its audio component goes back to the pool.
	void FreeAudioComponent(AActor* Actor);

	// ---- Timers and events ----

	UFUNCTION()
	void CombatLoop(int32 Index, FName GroupTag);
	UFUNCTION()
	void OnIdleConversation(int32 Index);
	UFUNCTION()
	void BroadcastEndTalk(AActor* Actor, bool bBroadcast);
	void FreeAudioComponentTimerCallback(TWeakObjectPtr<AActor> ActorWeakPtr);

	UFUNCTION()
	void OnTargetSeen(APawn* SeenTarget, APawn* ControlledPawn, bool bTargetSeeUs);
	UFUNCTION()
	void OnTargetSpotted(APawn* SpottedTarget, APawn* ControlledPawn);
	UFUNCTION()
	void OnTargetUnseen(APawn* UnseenTarget, APawn* ControlledPawn);
	UFUNCTION()
	void OnTargetLost(APawn* ControlledPawn);
	UFUNCTION()
	void OnGroupMemberDeath(APawn* PossessedPawn);
	UFUNCTION()
	void OnTakingCover(UCoverComponent* AIRefPointComponent);
	UFUNCTION()
	void OnGrenadeThrown(AActor* ComponentOwner);
	UFUNCTION()
	void OnLeaderRemovesTarget(AActor* TargetToRemove, AAIGroupLeader* Leader);
	UFUNCTION()
	void OnGroupMemberControllerChanged(APawn* Pawn, AController* OldController, AController* NewController);
	UFUNCTION()
	void OnRegisteredActorEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);

	// ---- State, for the game's reports ----

	// The slot of Actor's group, INDEX_NONE without one.
	int32 FindGroupSlot(const AActor* Actor) const;
	const TArray<FTalkGroup>& GetRegisteredGroups() const { return RegisteredGroups; }
	bool IsGroupTalking(FName GroupTag) const;
	bool IsSpeaking(const AActor* Actor) const;
	const FActiveTalk* FindActiveTalk(const AActor* Actor) const;
	const uint8* FindGroupPriority(FName GroupTag) const { return GroupPriorities.Find(GroupTag); }
	bool HasIdleConversationTimer(FName GroupTag) const { return IdleConversationTimers.Contains(GroupTag); }
	bool HasCombatLoopTimer(FName GroupTag) const { return CombatLoopTimers.Contains(GroupTag); }
	bool HasBarks(FName GroupTag) const { return GroupBarks.Contains(GroupTag); }
	int32 GetNumFreeAudioComponents() const { return NumFreeAudioComponents; }

	UPROPERTY(BlueprintAssignable, Category = "AI|Talk")
	FTalkManagerEvent OnTalkBegin;

	UPROPERTY(BlueprintAssignable, Category = "AI|Talk")
	FTalkManagerEvent OnTalkEnd;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	FVector2D MinMaxDelayForIdleConversation = FVector2D(3.0, 12.0);

	// Also the silence after every line.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	FVector2D MinMaxConversationCooldownInFight = FVector2D(1.0, 2.0);

	// The line of a kind when no other is given.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	TMap<ETalkType, TObjectPtr<USoundBase>> TalkData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	bool bRespectPriority = false;

	// A kind without an entry is not held back by the priorities.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	TMap<ETalkType, uint8> PriorityTalkData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	FVector AudioOffsetLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	TObjectPtr<USoundAttenuation> AttenuationSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	TObjectPtr<USoundConcurrency> ConcurrencySettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Talk")
	bool bDebugInformation = false;

private:
	float DrawInRange(const FVector2D& Range) const;
	// The group's own line of a kind when it is loaded, else none.
	USoundBase* ResolveCue(FName GroupTag, ETalkType TalkType) const;
	bool HasLineFor(FName GroupTag, ETalkType TalkType) const;
	// An event line of the group of Pawn (not for the group in slot 0).
	void RequestEventTalk(const AActor* Pawn, ETalkType TalkType);
	void ClearTimer(FTimerHandle& Handle);
	// The manager's bindings on a member that died.
	void UnbindMember(APawn* Pawn);
	void RemoveGroupSlot(int32 Slot);

	TArray<FTalkGroup> RegisteredGroups;
	TMap<FName, FBarksStruct> GroupBarks;
	TMap<TWeakObjectPtr<AActor>, FActiveTalk> ActiveTalks;
	TMap<TWeakObjectPtr<AActor>, FTimerHandle> TalkEndTimers;
	TQueue<TWeakObjectPtr<UAudioComponent>> FreeAudioComponents;
	int32 NumFreeAudioComponents = 0;
	TMap<FName, uint8> GroupPriorities;
	TMap<FName, FTimerHandle> IdleConversationTimers;
	TMap<FName, bool> TalkingGroups;
	TMap<FName, FTimerHandle> CombatLoopTimers;
	// Every audio component the manager made, kept alive for reuse until end play.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UAudioComponent>> CreatedAudioComponents;
};
