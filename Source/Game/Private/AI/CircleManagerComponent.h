#pragma once

// UCircleManagerComponent: the group leader's share of the ring round each target. The ring is
// the leader controller's circle query; each member gets a sector of it wide enough for it and far
// enough from the target, higher circle priorities displacing lower ones. Slots are taken as
// sorted by ascending angle. It never ticks.

#include "CoreMinimal.h"
#include "AI/AIGroupRequest.h"
#include "AI/CirclePriority.h"
#include "AI/CircleSector.h"
#include "AI/CircleSlot.h"
#include "Components/ActorComponent.h"

#include "CircleManagerComponent.generated.h"

class AAIController;
class AAIGroupLeader;
struct FLeaderTargetInfo;

UCLASS(ClassGroup = (AI), meta = (BlueprintSpawnableComponent))
class UCircleManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCircleManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- The ring ----

	// The leader controller's query for Record finished with Positions (the first one unused).
	void ApplyQueryResult(const TArray<FVector>& Positions, FLeaderTargetInfo& Record);
	// Starts a new circle query for Record unless one runs.
	void RequestCircleUpdate(FLeaderTargetInfo& Record);
	// The leader's preparation of a free-sector request: accepted with an answer now when the ring
	// is fresh, else parked until the next query result.
	bool HandleSectorRequest(FAIGroupRequest& Request);
	// Fresh for 1.5 s after the last query result.
	bool IsFresh(const FLeaderTargetInfo& Record) const;

	// ---- Sectors ----

	bool FindAvailableSector(AAIController* Controller, FCircleSector& Sector);
	// The full circle when nothing is found.
	FCircleSector FindAndLockSector(AAIController* Controller, bool bPreempt, bool bLock);
	// The ring position closest to AngleDeg round Controller's target, as an offset from it.
	FVector GetCircleLocation(AAIController* Controller, float AngleDeg);
	// The ring position StepAngle degrees from the slot nearest From (the pawn without one) towards
	// the slot nearest To (the middle of the member's sector without one), the short way round, or
	// that slot itself when it is closer; an offset from the target, zero without a ring.
	FVector GetLocationInCircleSector(AAIController* Controller, float StepAngle, const FVector& From, const FVector& To);

	// Index of the slot whose angle is nearest to AngleDeg, wrapping at 360 (ties to the lower
	// slot); INDEX_NONE without slots.
	static int32 GetClosestSlotIndex(const FLeaderTargetInfo& Record, float AngleDeg);
	// Holds the slots from the one nearest MinYaw up to (not including) the one nearest MaxYaw for
	// Controller: firmly with bLock, else reserved for a moment. False when one of them belongs to
	// another holder; a firm lock still takes over another's reservation. True without a ring.
	bool LockCircleSector(AAIController* Controller, const FCircleSector& Sector, bool bLock);
	// Lets go of the slots of Sector that Controller holds.
	void UnlockCircleSector(AAIController* Controller, const FCircleSector& Sector);

	// ---- Slot search ----

	bool IsSlotAvailable(const FCircleSlot& Slot, const AAIController* Controller, float MinRadius, bool bByPriority) const;
	int32 NextFreeSlot(int32 Start, int32 Step, float MinRadius, const AAIController* Controller, const TArray<FCircleSlot>& Slots) const;
	bool GrowSector(int32 Start, float Width, float MinRadius, const AAIController* Controller, const TArray<FCircleSlot>& Slots, int32& OutFirst,
		int32& OutLast) const;
	// Also takes slots of lower circle priorities; their holders are displaced.
	bool GrowSectorPreempting(int32 Start, float Width, float MinRadius, const AAIController* Controller, const TArray<FCircleSlot>& Slots,
		int32& OutFirst, int32& OutLast, TArray<TPair<AAIController*, ECirclePriority>>& OutDisplaced) const;

	// The circle priority of Controller's circle-sector component (Normal without one).
	static ECirclePriority GetCirclePriority(const AAIController* Controller);
	// How long a reservation (an unlocked hold) counts.
	static constexpr float ReservationSeconds = 0.3f;
	static constexpr float FreshSeconds = 1.5f;

private:
	AAIGroupLeader* GetLeader() const;
	FLeaderTargetInfo* FindRecord(const AAIController* Controller) const;
	float GetNow() const;
	// Free for Controller: far enough, and unheld, held by it, or an unlocked hold that expired.
	bool IsFreeFor(const FCircleSlot& Slot, const AAIController* Controller, float MinRadius) const;
	bool GrowRegion(int32 Start, float Width, float MinRadius, const AAIController* Controller, const TArray<FCircleSlot>& Slots, int32& OutFirst,
		int32& OutLast, TArray<TPair<AAIController*, ECirclePriority>>* OutDisplaced) const;
	// The member's angle round its target, its wanted width and its minimum radius.
	bool GetMemberGeometry(const AAIController* Controller, const FLeaderTargetInfo& Record, float& OutAngle, float& OutWidth, float& OutMinRadius) const;
	// Walks the slots from the one nearest MinYaw up to the one nearest MaxYaw, that one excluded.
	template<typename FunctionType>
	void ForEachSlotOfSector(FLeaderTargetInfo& Record, const FCircleSector& Sector, FunctionType&& Function) const;
};
