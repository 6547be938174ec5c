#pragma once

// UAIGroupComponent: the member side of an AI group, on every AI controller. It works out the
// group tag of its pawn, finds the group's leader in the world or spawns it, joins and leaves, and
// passes the member's targets, alerts and requests to the leader.

#include "CoreMinimal.h"
#include "AI/CircleSector.h"
#include "Components/ActorComponent.h"
#include "Delegates/DelegateCombinations.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIGroupComponent.generated.h"

class AAIGroupLeader;
class APawn;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLeaderSpawnedDelegate, AAIGroupLeader*, SpawnedLeader);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIGroupComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIGroupComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	// Joins the group named by the pawn's group tag (nothing while a leader is held).
	void TryToInitLeader();
	void LeaveGroup();

	bool HasLeader() const { return Leader.IsValid(); }
	AAIGroupLeader* GetLeader() const { return Leader.Get(); }
	// The leader of the group the pawn left when it died; a death strategy chosen after the death
	// still reaches the members it died among. Cleared when the pawn joins a group again.
	AAIGroupLeader* GetLeaderLeftOnDeath() const { return LeaderLeftOnDeath.Get(); }
	// The owner when it is a pawn, else the controller's pawn; null otherwise.
	APawn* GetPawnFromActor() const;

	// ---- Calls to the leader (nothing without one) ----

	void AddTargetToLeader(AActor* Target);
	void RemoveTargetFromLeader(AActor* Target);
	// Every target of the controller's targets component.
	void ClearTargetsInLeader();
	AActor* GetTargetFromLeader(APawn* Requester) const;
	// Asks the leader for any target of the group, answered a second later.
	void RequestAnyTarget();
	// Asks the leader for a free sector round the target, answered half a second later.
	void RequestSectorFromLeader();
	void AlertGroup(APawn* Alerter, APawn* Instigator, bool bWithInstigator);
	// The other members are alerted about Instigator by this member.
	void AlertGroupFromOwner(APawn* Instigator);

	// Average world location of the leader's members; zero without a leader or members.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Group")
	FVector GetAverageGroupLocation() const;

	// ---- The ring round the target (the leader's circle manager) ----

	// The ring position at the middle of Sector, as an offset from the target.
	FVector GetBestCircleLocation(const FCircleSector& Sector) const;
	// The full circle without a leader.
	FCircleSector RequestCircleSector(bool bPreempt, bool bLock) const;
	// A ring position stepping from From towards To (or the middle of the member's sector), as an
	// offset from the target.
	FVector GetLocationInCircleSector(float StepAngle, const FVector& From, const FVector& To) const;
	void UnlockCircleSector(const FCircleSector& Sector) const;
	// Takes the slots of Sector firmly at the leader's ring (conflicts are not reported).
	void LockCircleSector(const FCircleSector& Sector) const;
	// The member's target changed: the leader shares out a new sector shortly.
	void ReportTargetChangedToLeader();

	UFUNCTION()
	void OnDeath(APawn* Pawn);

	UFUNCTION()
	void OnOwnerDeactivated(AActor* Actor);

	UFUNCTION()
	void OnOwnerActivated(AActor* Actor);

	// Overrides every other source of the leader class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	TSubclassOf<AAIGroupLeader> LeaderClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Group")
	bool bShouldInitLeaderOnBeginPlay = true;

	// A new leader was spawned by this member, before it finished spawning.
	FOnLeaderSpawnedDelegate LeaderSpawnedDelegate;

	UPROPERTY(BlueprintReadOnly, Category = "AI|Group")
	FName GroupTag;

	UPROPERTY(BlueprintReadOnly, Category = "AI|Group")
	bool bIsInGroup = false;

private:
	AAIGroupLeader* FindOrSpawnLeader(APawn& Pawn);
	class AAIController* GetOwnerController() const;

	TWeakObjectPtr<AAIGroupLeader> Leader;
	TWeakObjectPtr<AAIGroupLeader> LeaderLeftOnDeath;
};
