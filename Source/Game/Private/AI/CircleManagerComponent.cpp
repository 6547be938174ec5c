/*
 * Surrounds each target of an AI group with a ring of slots and shares out sectors of it, so that
 * members spread around the target. RequestCircleUpdate starts a position query, and
 * ApplyQueryResult turns its positions into slots, marks the sectors of current attackers again
 * and answers the requests parked meanwhile. A search grows a run of neighbouring slots from the
 * one nearest the member until it is wide enough; locking a sector then writes the holder into its
 * slots. All of this works on the leader's FLeaderTargetInfo record for the member's target, and
 * slot angles must ascend around the ring, because the nearest slot is found by halving.
 */
#include "AI/CircleManagerComponent.h"

#include "AI/AggressorsInterface.h"
#include "AI/AICircleSectorComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/AIGroupLeaderController.h"
#include "AI/BaseAIController.h"
#include "AI/LeaderTargetInfo.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

namespace CircleManagerPrivate
{
// The % of a negative number stays negative in C++, hence the second step: index -1 of 8 gives -1,
// then 7. Num must not be zero.
int32 Wrap(int32 Index, int32 Num)
{
	return ((Index % Num) + Num) % Num;
}

// The root component's location, the origin without one.
FVector RootLocation(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// Yaw of To seen from From in degrees, height ignored. Atan2 gives -180 to 180, so -90 becomes 270
// to match the slot angles.
float AngleOf(const FVector& From, const FVector& To)
{
	float Angle = float(FMath::Atan2(To.Y - From.Y, To.X - From.X)) * 57.295776f;
	if (Angle < 0.f)
	{
		Angle += 360.f;
	}
	return Angle;
}

// The width of the region first..last, also across 0 degrees.
float RegionWidth(const TArray<FCircleSlot>& Slots, int32 First, int32 Last)
{
	// From 350 to 20 degrees this is 360 - 350 + 20 = 30. Only the gaps between slots count, so a
	// single slot has width 0.
	return Last >= First ? Slots[Last].AngleDeg - Slots[First].AngleDeg : 360.f - Slots[First].AngleDeg + Slots[Last].AngleDeg;
}

// Counts both ends: First 6 and Last 1 of 8 slots give Wrap(-5) + 1 = 4, the slots 6, 7, 0 and 1.
int32 RegionSize(int32 First, int32 Last, int32 Num)
{
	return Wrap(Last - First, Num) + 1;
}
}

UCircleManagerComponent::UCircleManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Reservations and the age of a ring are compared with the clock when someone asks, so no tick
	// is needed.
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.bStartWithTickEnabled = false;
}

AAIGroupLeader* UCircleManagerComponent::GetLeader() const
{
	return Cast<AAIGroupLeader>(GetOwner());
}

float UCircleManagerComponent::GetNow() const
{
	const UWorld* World = GetWorld();
	return World ? float(World->GetTimeSeconds()) : 0.f;
}

FLeaderTargetInfo* UCircleManagerComponent::FindRecord(const AAIController* Controller) const
{
	const AAIGroupLeader* Leader = GetLeader();
	return Leader && Controller ? Leader->FindTargetCircleData(Controller) : nullptr;
}

bool UCircleManagerComponent::IsFresh(const FLeaderTargetInfo& Record) const
{
	// LastUpdateTime is stamped by ApplyQueryResult, so the age counts from the arrival of the
	// result and not from the request.
	return GetNow() <= Record.LastUpdateTime + FreshSeconds;
}

// A controller without a sector component ranks as Normal, so any two holders can be compared.
ECirclePriority UCircleManagerComponent::GetCirclePriority(const AAIController* Controller)
{
	const UAICircleSectorComponent* Sector = Controller ? Controller->FindComponentByClass<UAICircleSectorComponent>() : nullptr;
	return Sector ? Sector->CirclePriority : ECirclePriority::Normal;
}

// Collects what a search needs: where the member stands as seen from the target, the width it
// wants (from its pawn's component) and the least radius it accepts (from its controller). Default
// properties stand in for either source. Without a pawn it fails and leaves the outputs untouched.
bool UCircleManagerComponent::GetMemberGeometry(const AAIController* Controller, const FLeaderTargetInfo& Record, float& OutAngle, float& OutWidth,
	float& OutMinRadius) const
{
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		return false;
	}
	OutAngle = CircleManagerPrivate::AngleOf(CircleManagerPrivate::RootLocation(Record.Target.Get()), CircleManagerPrivate::RootLocation(Pawn));
	const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(Pawn);
	OutWidth = AI ? AI->AIParams.DesiredAngleSpanOnCircle : FAIProperties().DesiredAngleSpanOnCircle;
	const ABaseAIController* Base = Cast<ABaseAIController>(Controller);
	OutMinRadius = Base ? Base->AIParams.MinimumDistanceOnCircle : FAIProperties().MinimumDistanceOnCircle;
	return true;
}

// ---- The ring ----

void UCircleManagerComponent::RequestCircleUpdate(FLeaderTargetInfo& Record)
{
	// One query per record at a time; ApplyQueryResult clears the flag.
	if (Record.bUpdateInProgress)
	{
		return;
	}
	Record.bUpdateInProgress = true;
	AAIGroupLeader* Leader = GetLeader();
	AAIGroupLeaderController* Controller = Leader ? Cast<AAIGroupLeaderController>(Leader->GetController()) : nullptr;
	const TSharedPtr<FLeaderTargetInfo> Shared = Leader ? Leader->FindTargetRecord(Record.Target.Get()) : nullptr;
	// The query takes a shared pointer, so the record is looked up again by its target, and must
	// prove to be the very one that was passed in.
	if (Controller && Shared.Get() == &Record)
	{
		Controller->RequestNewQuery(Shared);
	}
}

void UCircleManagerComponent::ApplyQueryResult(const TArray<FVector>& Positions, FLeaderTargetInfo& Record)
{
	using namespace CircleManagerPrivate;
	// The first position of the result is not used; the rest fill the slots from the last on.
	const int32 NumSlots = FMath::Max(Positions.Num() - 1, 0);
	// Resizing keeps the slots that remain, and the loop below overwrites only their geometry, so
	// holders and locks carry over to the new ring by index.
	Record.Slots.SetNum(NumSlots);
	AActor* Target = Record.Target.Get();
	const FVector TargetLocation = RootLocation(Target);
	for (int32 Index = 0; Index < NumSlots; ++Index)
	{
		// With 9 positions there are 8 slots: slot 0 takes position 8 and slot 7 takes position 1.
		const FVector& Position = Positions[Positions.Num() - 1 - Index];
		FCircleSlot& Slot = Record.Slots[Index];
		const float DX = float(Position.X - TargetLocation.X);
		const float DY = float(Position.Y - TargetLocation.Y);
		// Radius and height are stored relative to the target, so the ring can be used as offsets
		// while the target moves.
		Slot.Radius = FMath::Sqrt(DX * DX + DY * DY);
		Slot.Z = float(Position.Z - TargetLocation.Z);
		Slot.AngleDeg = float(FMath::Atan2(DY, DX)) * 57.295776f;
		if (Slot.AngleDeg < 0.f)
		{
			Slot.AngleDeg += 360.f;
		}
	}

	// The members already fighting the target keep their sectors.
	AAIGroupLeader* Leader = GetLeader();
	const APawn* TargetPawn = Cast<APawn>(Target);
	const IAggressorsInterface* Aggressors = TargetPawn ? Cast<IAggressorsInterface>(TargetPawn->GetController()) : nullptr;
	if (Leader && Aggressors)
	{
		const TArray<TWeakObjectPtr<APawn>> Attackers = Aggressors->GetAggressors().Array();
		for (const TWeakObjectPtr<APawn>& Weak : Attackers)
		{
			APawn* Attacker = Weak.Get();
			ABaseAIController* AttackerController = Attacker && Leader->IsMember(Attacker) ? Cast<ABaseAIController>(Attacker->GetController()) : nullptr;
			const UAICircleSectorComponent* SectorComponent =
				AttackerController ? AttackerController->FindComponentByClass<UAICircleSectorComponent>() : nullptr;
			// A full circle is the answer for "no sector found", so there is nothing to mark for
			// this attacker.
			if (!SectorComponent || SectorComponent->GetCircleSector().IsFullCircle())
			{
				continue;
			}
			FLeaderTargetInfo* AttackerRecord = Leader->FindTargetCircleData(AttackerController);
			if (!AttackerRecord || AttackerRecord->Slots.IsEmpty())
			{
				continue;
			}
			const FCircleSector Sector = SectorComponent->GetCircleSector();
			const int32 Num = AttackerRecord->Slots.Num();
			const int32 Start = GetClosestSlotIndex(*AttackerRecord, Sector.MinYaw);
			const int32 End = GetClosestSlotIndex(*AttackerRecord, Sector.MaxYaw);
			// Takes slots that are empty, the attacker's own or merely reserved by another; a slot
			// that another member holds firmly stays with that member.
			const auto Relock = [AttackerController](FCircleSlot& Slot)
			{
				AAIController* Holder = Slot.Holder.Get();
				if (!Holder || Holder == AttackerController || !Slot.bLocked)
				{
					Slot.Holder = AttackerController;
					Slot.bLocked = true;
				}
			};
			// Walks from Start up to but not including End: 6 to 2 of 8 slots marks 6, 7, 0 and 1.
			// When End is 0, slot 0 is marked as well before the walk stops at the wrap.
			for (int32 Index = Start; Index != End;)
			{
				Relock(AttackerRecord->Slots[Index]);
				Index = Index + 1;
				if (Index == Num)
				{
					Index = 0;
					if (End == 0)
					{
						Relock(AttackerRecord->Slots[0]);
						break;
					}
				}
			}
		}
	}

	// Cleared and stamped before the answers go out, so that a request made in response to one
	// meets a finished update.
	Record.bUpdateInProgress = false;
	Record.LastUpdateTime = GetNow();

	// The parked requests get their answers now.
	TArray<FAIGroupRequest> Parked = MoveTemp(Record.PendingRequests);
	// The parked list has been moved out, so a request parked during the loop below goes into the
	// record's own list and does not disturb the iteration.
	Record.PendingRequests.Reset();
	for (const FAIGroupRequest& Request : Parked)
	{
		APawn* Sender = Request.Sender.Get();
		ABaseAIController* Controller = Sender ? Cast<ABaseAIController>(Sender->GetController()) : nullptr;
		const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr;
		// A sender that has since turned to another target gets no answer, as a sector of this
		// ring would be of no use to it.
		if (!Targets || Targets->GetTargetCharacter() != Target)
		{
			continue;
		}
		FCircleSector Sector;
		if (FindAvailableSector(Controller, Sector))
		{
			// Locked before the next parked request is looked at, so that the next search sees
			// these slots as taken.
			LockCircleSector(Controller, Sector, true);
			FAIGroupMessageSector Answer;
			Answer.Sector = Sector;
			Controller->SendGroupRequest(Answer, Sender);
		}
	}
}

// A fresh ring answers at once by writing the sector into the request itself. With an old ring the
// request is parked and the sector follows as a message from ApplyQueryResult, so false means "not
// now" as well as "none".
bool UCircleManagerComponent::HandleSectorRequest(FAIGroupRequest& Request)
{
	APawn* Sender = Request.Sender.Get();
	AAIController* Controller = Sender ? Cast<AAIController>(Sender->GetController()) : nullptr;
	FLeaderTargetInfo* Record = FindRecord(Controller);
	if (!Record)
	{
		return false;
	}
	if (IsFresh(*Record))
	{
		FCircleSector Sector;
		if (!FindAvailableSector(Controller, Sector))
		{
			return false;
		}
		LockCircleSector(Controller, Sector, true);
		// The request becomes its own reply, addressed back to the sender.
		Request.Recipient = Sender;
		// The type is checked first because static_cast does not verify what the payload really
		// is.
		if (Request.Payload && Request.Payload->Type == EAIGroupMessageType::FreeSector)
		{
			static_cast<FAIGroupMessageSector&>(*Request.Payload).Sector = Sector;
		}
		return true;
	}
	// Parked before the update is requested, so the result finds it in the list.
	Record->PendingRequests.Add(Request);
	if (!Record->bUpdateInProgress)
	{
		RequestCircleUpdate(*Record);
	}
	return false;
}

// ---- Slot search ----

bool UCircleManagerComponent::IsFreeFor(const FCircleSlot& Slot, const AAIController* Controller, float MinRadius) const
{
	// A slot nearer to the target than the member accepts is refused even if the member holds it.
	if (Slot.Radius < MinRadius)
	{
		return false;
	}
	const AAIController* Holder = Slot.Holder.Get();
	// LockTime is when a reservation ends: another's hold lapses by itself once the clock is past
	// it, while a firm lock does not lapse.
	return !Holder || Holder == Controller || (!Slot.bLocked && GetNow() > Slot.LockTime);
}

bool UCircleManagerComponent::IsSlotAvailable(const FCircleSlot& Slot, const AAIController* Controller, float MinRadius, bool bByPriority) const
{
	if (Slot.Radius < MinRadius)
	{
		return false;
	}
	const AAIController* Holder = Slot.Holder.Get();
	if (!Holder || Holder == Controller)
	{
		return true;
	}
	// Strictly lower only, so members of equal priority cannot take slots from each other. This
	// test comes before the lock test, so a firm lock does not protect a lower priority.
	if (bByPriority && uint8(GetCirclePriority(Holder)) < uint8(GetCirclePriority(Controller)))
	{
		return true;
	}
	if (Slot.bLocked)
	{
		return false;
	}
	return GetNow() > Slot.LockTime;
}

int32 UCircleManagerComponent::NextFreeSlot(int32 Start, int32 Step, float MinRadius, const AAIController* Controller, const TArray<FCircleSlot>& Slots) const
{
	const int32 Num = Slots.Num();
	if (Num == 0)
	{
		return Start;
	}
	// Goes round at most once and never tests Start itself, so getting Start back means that no
	// other slot is free. Stepping by -1 from slot 0 of 8 continues at 7.
	for (int32 Index = CircleManagerPrivate::Wrap(Start + Step, Num); Index != Start; Index = CircleManagerPrivate::Wrap(Index + Step, Num))
	{
		if (IsFreeFor(Slots[Index], Controller, MinRadius))
		{
			return Index;
		}
	}
	return Start;
}

// Widens the region by one slot to the left and one to the right per round until its angles span
// Width. With slots 45 degrees apart, Start 2 and Width 90, the first round reaches 1 to 3 and
// succeeds. On failure OutFirst and OutLast keep the region reached, which FindAvailableSector
// uses to go on searching.
bool UCircleManagerComponent::GrowRegion(int32 Start, float Width, float MinRadius, const AAIController* Controller, const TArray<FCircleSlot>& Slots,
	int32& OutFirst, int32& OutLast, TArray<TPair<AAIController*, ECirclePriority>>* OutDisplaced) const
{
	using namespace CircleManagerPrivate;
	const int32 Num = Slots.Num();
	OutFirst = OutLast = Start;
	if (!Slots.IsValidIndex(Start) || Slots[Start].Radius < MinRadius)
	{
		return false;
	}
	// The start slot is judged more strictly than its neighbours: any other holder rules it out,
	// whatever its priority or reservation.
	const AAIController* StartHolder = Slots[Start].Holder.Get();
	if (StartHolder && StartHolder != Controller)
	{
		return false;
	}
	const uint8 OwnPriority = uint8(GetCirclePriority(Controller));
	// A neighbour is taken when free, or (preempting) held by a lower priority.
	const auto Take = [&](int32 Index)
	{
		const FCircleSlot& Slot = Slots[Index];
		if (IsFreeFor(Slot, Controller, MinRadius))
		{
			return true;
		}
		AAIController* Holder = Slot.Holder.Get();
		// Without a list of displaced holders there is no preempting. The radius is tested again
		// because IsFreeFor also refuses for that reason, and priority must not override it.
		if (!OutDisplaced || Slot.Radius < MinRadius || !Holder)
		{
			return false;
		}
		const ECirclePriority HolderPriority = GetCirclePriority(Holder);
		if (uint8(HolderPriority) >= OwnPriority)
		{
			return false;
		}
		// One holder often has several slots in a row, but must be moved only once.
		if (!OutDisplaced->ContainsByPredicate([Holder](const TPair<AAIController*, ECirclePriority>& Each) { return Each.Key == Holder; }))
		{
			OutDisplaced->Emplace(Holder, HolderPriority);
		}
		return true;
	};
	while (true)
	{
		bool bMoved = false;
		if (RegionSize(OutFirst, OutLast, Num) < Num && Take(Wrap(OutFirst - 1, Num)))
		{
			OutFirst = Wrap(OutFirst - 1, Num);
			bMoved = true;
		}
		// The size is measured again for this side, because the step to the left may just have
		// taken the last slot of the ring.
		if (RegionSize(OutFirst, OutLast, Num) < Num && Take(Wrap(OutLast + 1, Num)))
		{
			OutLast = Wrap(OutLast + 1, Num);
			bMoved = true;
		}
		if (!bMoved)
		{
			return false;
		}
		if (RegionWidth(Slots, OutFirst, OutLast) >= Width)
		{
			return true;
		}
		// The whole ring can still be too narrow: 8 slots 45 degrees apart span 7 gaps, or 315
		// degrees.
		if (RegionSize(OutFirst, OutLast, Num) >= Num)
		{
			return false;
		}
	}
}

bool UCircleManagerComponent::GrowSector(int32 Start, float Width, float MinRadius, const AAIController* Controller, const TArray<FCircleSlot>& Slots,
	int32& OutFirst, int32& OutLast) const
{
	// The null list is what turns preempting off.
	return GrowRegion(Start, Width, MinRadius, Controller, Slots, OutFirst, OutLast, nullptr);
}

bool UCircleManagerComponent::GrowSectorPreempting(int32 Start, float Width, float MinRadius, const AAIController* Controller,
	const TArray<FCircleSlot>& Slots, int32& OutFirst, int32& OutLast, TArray<TPair<AAIController*, ECirclePriority>>& OutDisplaced) const
{
	return GrowRegion(Start, Width, MinRadius, Controller, Slots, OutFirst, OutLast, &OutDisplaced);
}

// ---- Sectors ----

int32 UCircleManagerComponent::GetClosestSlotIndex(const FLeaderTargetInfo& Record, float AngleDeg)
{
	const TArray<FCircleSlot>& Slots = Record.Slots;
	const int32 Num = Slots.Num();
	if (Num == 0)
	{
		return INDEX_NONE;
	}
	const float First = Slots[0].AngleDeg;
	const float Last = Slots[Num - 1].AngleDeg;
	// Past either end the nearer slot may lie across 360.
	if (AngleDeg > Last && AngleDeg - Last > First + 360.f - AngleDeg)
	{
		// With the first slot at 10 and the last at 325, an angle of 355 is 30 from the last but
		// only 15 from the first.
		return 0;
	}
	if (AngleDeg < First && First - AngleDeg > AngleDeg + 360.f - Last)
	{
		// The mirror case: with the first slot at 20 and the last at 358, an angle of 2 is 18 from
		// the first but 4 from the last.
		return Num - 1;
	}
	int32 Low = 0;
	int32 High = Num - 1;
	// Narrows down to two neighbouring slots around the angle; a ring of one slot skips the loop
	// and gives slot 0.
	while (High - Low > 1)
	{
		const int32 Middle = (Low + High) / 2;
		if (AngleDeg >= Slots[Middle].AngleDeg)
		{
			Low = Middle;
		}
		else
		{
			High = Middle;
		}
	}
	// Ties go to the lower slot.
	return FMath::Abs(AngleDeg - Slots[Low].AngleDeg) > FMath::Abs(AngleDeg - Slots[High].AngleDeg) ? High : Low;
}

template<typename FunctionType>
void UCircleManagerComponent::ForEachSlotOfSector(FLeaderTargetInfo& Record, const FCircleSector& Sector, FunctionType&& Function) const
{
	const int32 Num = Record.Slots.Num();
	if (Num == 0)
	{
		return;
	}
	// From the slot nearest MinYaw upwards, wrapping, stopping before the slot nearest MaxYaw.
	const int32 Start = GetClosestSlotIndex(Record, Sector.MinYaw);
	const int32 End = GetClosestSlotIndex(Record, Sector.MaxYaw);
	// On 8 slots from 0 in steps of 45, a sector from 315 to 45 visits slots 7 and 0. A sector
	// whose two ends share the same nearest slot visits none.
	for (int32 Index = Start; Index != End; Index = (Index + 1) % Num)
	{
		Function(Record.Slots[Index]);
	}
}

// Marks a sector's slots for the member, firmly with bLock or else as a reservation of
// ReservationSeconds. Returns false if another member held any of them, though the remaining slots
// are still taken. Without a ring there can be no conflict, so the answer is true.
bool UCircleManagerComponent::LockCircleSector(AAIController* Controller, const FCircleSector& Sector, bool bLock)
{
	FLeaderTargetInfo* Record = FindRecord(Controller);
	if (!Record || Record->Slots.IsEmpty())
	{
		return true;
	}
	bool bResult = true;
	const float ReservedUntil = GetNow() + ReservationSeconds;
	ForEachSlotOfSector(*Record, Sector, [Controller, bLock, ReservedUntil, &bResult](FCircleSlot& Slot)
	{
		const AAIController* Holder = Slot.Holder.Get();
		if (!Holder || Holder == Controller)
		{
			Slot.Holder = Controller;
			if (bLock)
			{
				Slot.bLocked = true;
			}
			else
			{
				// This also turns the member's own firm lock back into a reservation.
				Slot.bLocked = false;
				Slot.LockTime = ReservedUntil;
			}
			return;
		}
		bResult = false;
		// A firm lock overtakes another's reservation, and still reports the conflict.
		if (bLock && !Slot.bLocked)
		{
			Slot.bLocked = true;
			Slot.Holder = Controller;
		}
	});
	return bResult;
}

void UCircleManagerComponent::UnlockCircleSector(AAIController* Controller, const FCircleSector& Sector)
{
	FLeaderTargetInfo* Record = FindRecord(Controller);
	if (!Record)
	{
		return;
	}
	ForEachSlotOfSector(*Record, Sector, [Controller](FCircleSlot& Slot)
	{
		// Slots that have passed to another member since the lock are left alone. LockTime can
		// stay, because a slot without a holder counts as free whatever its time.
		if (Slot.Holder.Get() == Controller)
		{
			Slot.Holder = nullptr;
			Slot.bLocked = false;
		}
	});
}

// Only searches and writes Sector; the callers lock the result themselves. It tries the slot
// nearest the member first and then works outwards on both sides.
bool UCircleManagerComponent::FindAvailableSector(AAIController* Controller, FCircleSector& Sector)
{
	FLeaderTargetInfo* Record = FindRecord(Controller);
	float Angle = 0.f;
	float Width = 0.f;
	float MinRadius = 0.f;
	if (!Record || Record->Slots.IsEmpty() || !GetMemberGeometry(Controller, *Record, Angle, Width, MinRadius))
	{
		return false;
	}
	const TArray<FCircleSlot>& Slots = Record->Slots;
	const auto Found = [&Sector, &Slots](int32 First, int32 Last)
	{
		Sector = FCircleSector(Slots[First].AngleDeg, Slots[Last].AngleDeg);
		return true;
	};
	const int32 Home = GetClosestSlotIndex(*Record, Angle);
	int32 First = Home;
	int32 Last = Home;
	// After a failure First and Last hold the blocked region around the home slot, and the search
	// continues from its ends.
	if (GrowSector(Home, Width, MinRadius, Controller, Slots, First, Last))
	{
		return Found(First, Last);
	}

	// Outwards from the home slot, the nearer side first (the left one on a tie).
	int32 Left = First;
	int32 Right = Last;
	// The first blocked region serves as a marker: a side that arrives at it again has gone round
	// the ring and is done. If the home slot is not available, the first region that fails later
	// takes that role.
	bool bRemembered = IsSlotAvailable(Slots[Home], Controller, MinRadius, false);
	int32 RememberedFirst = First;
	int32 RememberedLast = Last;
	bool bLeftDone = false;
	bool bRightDone = false;
	// Every attempt starts at a new free slot, so twice round the ring is a safe bound.
	for (int32 Attempt = 0; Attempt < 2 * Slots.Num() + 2 && !(bLeftDone && bRightDone); ++Attempt)
	{
		// With Home 4, Left 3 and Right 6 the distances are 1 and 2, so the left side goes next. A
		// finished side leaves all further attempts to the other.
		const bool bTakeRight = !bRightDone && (bLeftDone || FMath::Abs(Right - Home) < FMath::Abs(Left - Home));
		const int32 From = bTakeRight ? Right : Left;
		const int32 Next = NextFreeSlot(From, bTakeRight ? 1 : -1, MinRadius, Controller, Slots);
		// A whole lap met no free slot other than From, so the search ends.
		if (Next == From)
		{
			return false;
		}
		int32 TryFirst = Next;
		int32 TryLast = Next;
		if (GrowSector(Next, Width, MinRadius, Controller, Slots, TryFirst, TryLast))
		{
			return Found(TryFirst, TryLast);
		}
		bool bBackAtRemembered = false;
		if (!bRemembered)
		{
			bRemembered = true;
			RememberedFirst = TryFirst;
			RememberedLast = TryLast;
		}
		else
		{
			bBackAtRemembered = TryFirst == RememberedFirst && TryLast == RememberedLast;
		}
		if (bTakeRight)
		{
			// Continues from the far end of the failed region, so that its slots are not tried
			// again as starting points.
			Right = TryLast;
			bRightDone = bBackAtRemembered;
		}
		else
		{
			Left = TryFirst;
			bLeftDone = bBackAtRemembered;
		}
	}
	return false;
}

// Gives the member a sector, or the full circle when there is no ring or no room. With bPreempt it
// may grow over slots of lower priorities, whose holders are then given new sectors.
FCircleSector UCircleManagerComponent::FindAndLockSector(AAIController* Controller, bool bPreempt, bool bLock)
{
	const FCircleSector FullCircle(0.f, 360.f);
	FLeaderTargetInfo* Record = FindRecord(Controller);
	if (!Record || Record->Slots.IsEmpty())
	{
		return FullCircle;
	}
	if (!IsFresh(*Record))
	{
		// This call does not wait for the new ring; it goes on with the slots at hand.
		RequestCircleUpdate(*Record);
	}
	if (bPreempt)
	{
		float Angle = 0.f;
		float Width = 0.f;
		float MinRadius = 0.f;
		if (!GetMemberGeometry(Controller, *Record, Angle, Width, MinRadius))
		{
			return FullCircle;
		}
		int32 First = 0;
		int32 Last = 0;
		TArray<TPair<AAIController*, ECirclePriority>> Displaced;
		const int32 Home = GetClosestSlotIndex(*Record, Angle);
		if (!GrowSectorPreempting(Home, Width, MinRadius, Controller, Record->Slots, First, Last, Displaced))
		{
			return FullCircle;
		}
		const FCircleSector Grown(Record->Slots[First].AngleDeg, Record->Slots[Last].AngleDeg);
		// The highest priority is moved first and so has the first choice of the remaining slots;
		// equal ones keep the order in which the growth met them.
		Displaced.StableSort([](const TPair<AAIController*, ECirclePriority>& A, const TPair<AAIController*, ECirclePriority>& B)
		{
			return uint8(A.Value) > uint8(B.Value);
		});
		for (const TPair<AAIController*, ECirclePriority>& Each : Displaced)
		{
			AAIController* Other = Each.Key;
			UAICircleSectorComponent* OtherSector = IsValid(Other) ? Other->FindComponentByClass<UAICircleSectorComponent>() : nullptr;
			if (!OtherSector)
			{
				continue;
			}
			// Its old slots are given up before the new search, so they do not linger in its name
			// once it has moved elsewhere.
			UnlockCircleSector(Other, OtherSector->GetCircleSector());
			// Calls itself for the displaced member, which can in turn displace others. This ends
			// because each level displaces strictly lower priorities only.
			OtherSector->SetCircleSector(FindAndLockSector(Other, true, true), true);
		}
		return Grown;
	}
	FCircleSector Sector;
	if (FindAvailableSector(Controller, Sector))
	{
		LockCircleSector(Controller, Sector, bLock);
		return Sector;
	}
	return FullCircle;
}

FVector UCircleManagerComponent::GetCircleLocation(AAIController* Controller, float AngleDeg)
{
	FLeaderTargetInfo* Record = FindRecord(Controller);
	if (!Record || Record->Slots.IsEmpty())
	{
		return FVector::ZeroVector;
	}
	if (!IsFresh(*Record))
	{
		RequestCircleUpdate(*Record);
	}
	// The result is an offset from the target and not a world position: a slot at 90 degrees with
	// radius 300 and Z 20 gives about (0, 300, 20).
	const FCircleSlot& Slot = Record->Slots[GetClosestSlotIndex(*Record, AngleDeg)];
	const float Radians = FMath::DegreesToRadians(Slot.AngleDeg);
	return FVector(Slot.Radius * FMath::Cos(Radians), Slot.Radius * FMath::Sin(Radians), Slot.Z);
}

// Moves one step along the ring from the slot nearest From towards the one nearest To, and returns
// that slot's offset from the target. A zero From means the pawn's own location, and a zero To the
// middle of the member's sector.
FVector UCircleManagerComponent::GetLocationInCircleSector(AAIController* Controller, float StepAngle, const FVector& From, const FVector& To)
{
	using namespace CircleManagerPrivate;
	FLeaderTargetInfo* Record = FindRecord(Controller);
	if (!Record || Record->Slots.IsEmpty())
	{
		return FVector::ZeroVector;
	}
	const int32 Num = Record->Slots.Num();
	const FVector Center = RootLocation(Record->Target.Get());
	const APawn* Pawn = Controller->GetPawn();
	const int32 Current = GetClosestSlotIndex(*Record, AngleOf(Center, !From.IsZero() ? From : RootLocation(Pawn)));
	float Desired = 0.f;
	if (!To.IsZero())
	{
		Desired = AngleOf(Center, To);
	}
	else
	{
		const UAICircleSectorComponent* SectorComponent = Controller->FindComponentByClass<UAICircleSectorComponent>();
		const FCircleSector Sector = SectorComponent ? SectorComponent->GetCircleSector() : FCircleSector();
		// The second form is for sectors across 0 degrees: 320 to 80 gives 320 + 120 / 2 = 380,
		// which is brought back to 20 below.
		Desired = Sector.MaxYaw > Sector.MinYaw ? (Sector.MinYaw + Sector.MaxYaw) * 0.5f : Sector.MinYaw + (Sector.MaxYaw + 360.f - Sector.MinYaw) * 0.5f;
		if (Desired > 360.f)
		{
			Desired -= 360.f;
		}
		else if (Desired < 0.f)
		{
			Desired += 360.f;
		}
	}
	const int32 Wanted = GetClosestSlotIndex(*Record, Desired);
	const int32 Half = Num / 2;
	// Picks the shorter way round: on 16 slots, going from 1 to 14 is 13 upwards, more than 8, so
	// the direction is -1. At exactly half the ring it is 1 in both cases.
	int32 Direction = 1;
	if (Wanted > Current)
	{
		Direction = Wanted - Current > Half ? -1 : 1;
	}
	else if (Wanted < Current)
	{
		Direction = Current - Wanted < Half ? -1 : 1;
	}
	// 16 slots and a StepAngle of 45 give 1 + 2 = 3 slots; the 1 makes a small angle still move by
	// one slot.
	const int32 Steps = 1 + int32(float(Num) * StepAngle / 360.f);
	const int32 Apart = FMath::Abs(Wanted - Current);
	// Apart and Num - Apart are the distances both ways round. If either is shorter than a step,
	// the wanted slot is taken directly so as not to overshoot it: from 1 to 15 of 16 is 2 slots
	// backwards, less than 3.
	const int32 Chosen = Apart >= Steps && Num - Apart >= Steps ? Wrap(Current + Direction * Steps, Num) : Wanted;
	const FCircleSlot& Slot = Record->Slots[Chosen];
	const float Radians = FMath::DegreesToRadians(Slot.AngleDeg);
	return FVector(Slot.Radius * FMath::Cos(Radians), Slot.Radius * FMath::Sin(Radians), Slot.Z);
}
