#pragma once

// AAIGroupLeader: the invisible pawn that stands for one AI group, found by its GroupName. It keeps
// the members and the group's shared targets, each counted by the members that reported it, hands
// a member a target another member sees, and passes alerts on to the members. Still partial: the
// member requests it queues are not answered yet, and it neither moves nor shares out the circle
// round a target.

#include "CoreMinimal.h"
#include "AI/AIGroupMessageType.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "GameFramework/Pawn.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIGroupLeader.generated.h"

class AAIGroupLeader;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnLeaderRemovesTarget, AActor*, TargetToRemove, AAIGroupLeader*, Leader);

// One target of the group, counted by the members that reported it.
struct FLeaderTargetInfo
{
	TWeakObjectPtr<AActor> Target;
	uint8 Count = 0;
	// World time of the last circle update; -100 when new.
	float LastUpdateTime = -100.f;
	bool bUpdateInProgress = false;
};

UCLASS(config = Game, Blueprintable)
class AAIGroupLeader : public APawn
{
	GENERATED_BODY()

public:
	AAIGroupLeader(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void RegisterMember(APawn* Pawn);
	// The leader goes when its last member leaves.
	virtual void UnregisterMember(APawn* Pawn);
	const TSet<TWeakObjectPtr<APawn>>& GetMembers() const { return Members; }

	// One more member reports Target; it becomes the current target.
	FLeaderTargetInfo& AddTarget(AActor* Target);
	// One member less reports Target; it leaves the list at 0 or with bForce.
	void RemoveTarget(AActor* Target, bool bForce, APawn* Requester);

	UFUNCTION()
	void ProcessTargetDestroy(AActor* Target);

	const FLeaderTargetInfo* FindTargetInfo(const AActor* Target) const { return Targets.Find(Target); }
	int32 GetNumTargets() const { return Targets.Num(); }
	AActor* GetCurrentTarget() const { return CurrentTarget.Get(); }

	// A live target from a random place of the list on.
	AActor* GetAnyAliveTarget() const;
	// The live current target that some other member sees, members drawn in random order.
	AActor* GetTargetFromMembers(APawn* Requester) const;
	// Every other member is alerted about Instigator (about its location without bWithInstigator).
	void AlertGroupMembers(APawn* Alerter, APawn* Instigator, bool bWithInstigator);

	// A member's request, answered after Delay seconds.
	void ReportMemberEvent(APawn* Member, EAIGroupMessageType Kind, float Delay);
	int32 GetNumMemberEvents() const { return MemberEvents.Num(); }

	// Equals the text of the members' group tag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	FString GroupName;

	// Staggers the members' first attacks.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Group")
	TObjectPtr<class UGroupBeginAttackManagerComponent> BeginAttackManager;

	UPROPERTY(BlueprintAssignable, Category = "AI|Group")
	FOnLeaderRemovesTarget OnLeaderRemovesTarget;

private:
	struct FMemberEvent
	{
		TWeakObjectPtr<APawn> Pawn;
		EAIGroupMessageType Kind = EAIGroupMessageType::Invalid;
		float Delay = 0.f;
	};

	TSet<TWeakObjectPtr<APawn>> Members;
	TMap<TWeakObjectPtr<AActor>, FLeaderTargetInfo> Targets;
	TWeakObjectPtr<AActor> CurrentTarget;
	// Newest first.
	TArray<FMemberEvent> MemberEvents;
};
