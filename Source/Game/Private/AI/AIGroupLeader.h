#pragma once

// AAIGroupLeader: the invisible pawn that stands for one AI group, found by its GroupName. It keeps
// the members and the group's shared targets, each counted by the members that reported it, hands
// a member a target another member sees, passes alerts on, answers one member request a frame
// (any target, or a free sector of the ring round the member's target, shared out by its circle
// manager) and stands at the centre of its members.

#include "CoreMinimal.h"
#include "AI/AIGroupMessageType.h"
#include "AI/AIGroupRequest.h"
#include "AI/LeaderTargetInfo.h"
#include "Containers/List.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "GameFramework/Pawn.h"
#include "Math/Color.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIGroupLeader.generated.h"

class AAIController;
class AAIGroupLeader;
class UCircleManagerComponent;
class UEnvQuery;
class UGroupBeginAttackManagerComponent;
class UPivotComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnLeaderRemovesTarget, AActor*, TargetToRemove, AAIGroupLeader*, Leader);

UCLASS(config = Game, Blueprintable)
class AAIGroupLeader : public APawn
{
	GENERATED_BODY()

public:
	AAIGroupLeader(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	virtual void RegisterMember(APawn* Pawn);
	// The leader goes when its last member leaves; the member's events and requests go with it.
	virtual void UnregisterMember(APawn* Pawn);
	// Fills in the answer of a request; false refuses it.
	virtual bool PrepareRequest(FAIGroupRequest& Request);

	const TSet<TWeakObjectPtr<APawn>>& GetMembers() const { return Members; }
	bool IsMember(const APawn* Pawn) const;

	// One more member reports Target; it becomes the current target.
	FLeaderTargetInfo& AddTarget(AActor* Target);
	// One member less reports Target; it leaves the list at 0 or with bForce. Requester's parked
	// sector requests for it are dropped.
	void RemoveTarget(AActor* Target, bool bForce, APawn* Requester);

	UFUNCTION()
	void ProcessTargetDestroy(AActor* Target);

	FLeaderTargetInfo* FindTargetInfo(const AActor* Target) const;
	// The shared record itself, so a running circle query keeps a removed target's record alive.
	TSharedPtr<FLeaderTargetInfo> FindTargetRecord(const AActor* Target) const;
	int32 GetNumTargets() const { return Targets.Num(); }
	// The targets the group knows of that still exist.
	TArray<AActor*> GetTargetActors() const;
	AActor* GetCurrentTarget() const { return CurrentTarget.Get(); }
	// The record of the current target of Controller's targets component.
	FLeaderTargetInfo* FindTargetCircleData(const AController* Controller) const;

	// A live target from a random place of the list on.
	AActor* GetAnyAliveTarget() const;
	// The live current target that some other member sees, members drawn in random order.
	AActor* GetTargetFromMembers(APawn* Requester) const;
	// Every other member is alerted about Instigator (about its location without bWithInstigator).
	void AlertGroupMembers(APawn* Alerter, APawn* Instigator, bool bWithInstigator);

	// Queues a member's message (an answer) for Recipient, or for every other member when
	// Recipient is not a member.
	void AddMemberRequest(APawn* Sender, const FAIGroupMessage& Payload, APawn* Recipient);
	// A member's request, turned into a queued request after Delay seconds.
	void ReportMemberEvent(APawn* Member, EAIGroupMessageType Kind, float Delay);
	int32 GetNumMemberEvents() const { return MemberEvents.Num(); }
	int32 GetNumRequests() const { return Requests.Num(); }
	const FAIGroupRequestQueue& GetRequests() const { return Requests; }

	// The leader's AI controller when it is an AI controller.
	AAIController* GetLeaderController() const;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Group")
	TObjectPtr<UPivotComponent> PivotComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Group")
	TObjectPtr<UCircleManagerComponent> CircleManagerComponent;

	// Whether the members share the ring round their target through the circle manager.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	bool bUseCircleComponent = false;

	// Equals the text of the members' group tag.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	FString GroupName;

	UPROPERTY(BlueprintReadWrite, Category = "AI|Group")
	bool bDrawTargetsDebug = false;

	UPROPERTY(BlueprintAssignable, Category = "AI|Group")
	FOnLeaderRemovesTarget OnLeaderRemovesTarget;

	// The ring of positions round a target, run by the leader's controller.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	TObjectPtr<UEnvQuery> EnvQuery;

	FColor DebugColor;

	// Staggers the members' first attacks.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Group")
	TObjectPtr<UGroupBeginAttackManagerComponent> BeginAttackManager;

private:
	struct FMemberEvent
	{
		TWeakObjectPtr<APawn> Pawn;
		EAIGroupMessageType Kind = EAIGroupMessageType::Invalid;
		float Delay = 0.f;
	};

	void UpdateLocation();
	void ProcessRequests();
	void ProcessMemberEvents(float DeltaSeconds);
	void Deliver(APawn* Member, const FAIGroupMessage& Payload) const;

	TSet<TWeakObjectPtr<APawn>> Members;
	// Weak: a target destroyed without its forced removal is never followed.
	TWeakObjectPtr<AActor> CurrentTarget;
	// Shared, so a circle query still running holds a removed target's record until it ends.
	TMap<TWeakObjectPtr<AActor>, TSharedPtr<FLeaderTargetInfo>> Targets;
	// Newest first.
	TDoubleLinkedList<FMemberEvent> MemberEvents;
	FAIGroupRequestQueue Requests;
};
