/*
 * Chooses which known target an AI fights. Requests, ticks and weapon reports lead to
 * EvaluateTargets, which first decides whether a change is needed, then tries the configured
 * strategies in order over the owner's target records. The first strategy to return a pawn wins
 * and is remembered as CurrentStrategy, which limits how far later evaluations go down the list.
 * The outcome is applied through the owner's ChangeTarget or ClearTarget, so Init must have set
 * the owner before anything can be chosen.
 */
#include "AI/Perception/TargetsManager.h"

#include "AI/AggressorsInterface.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/FPPCharacter.h"

namespace TargetsManagerPrivate
{
// Player-controlled targets below this visual attention are passed over by the two threat
// strategies.
constexpr float FullAttention = 100.f;
// A high-priority target this close to the AI is taken whatever fights it already.
constexpr float HighPrioCloseDistance = 500.f;

// In sight for the strategies: close, or not lost from sight.
bool IsInSight(const FTargetInfo& Record)
{
	return Record.bIsClose || !Record.bLostEyeContactWithEnemy;
}

// The list of who fights a target sits on the target's controller. Null means no target, no
// controller or a controller without the interface, and callers must tell that apart from an empty
// list.
const IAggressorsInterface* FindAggressors(const APawn* Target)
{
	return Target ? Cast<IAggressorsInterface>(Target->GetController()) : nullptr;
}

// HIGH takes at most one fighter, NEUTRAL none, LOW any.
bool AggressorCountFits(EPriority Priority, int32 Count)
{
	switch (Priority)
	{
	case EPriority::HIGH:
		return Count <= 1;
	case EPriority::NEUTRAL:
		return Count == 0;
	default:
		return true;
	}
}
}

void FTargetsManager::Init(UAITargetsComponent* InOwner)
{
	Owner = InOwner;
	ActorOnShootingLine = nullptr;
	bEvaluationPending = false;
	CurrentStrategy = ETargetsManagerStrategy::None;
}

float FTargetsManager::GetNow() const
{
	const UWorld* World = Owner ? Owner->GetWorld() : nullptr;
	return World ? World->GetTimeSeconds() : 0.f;
}

// Stamping the switch time makes ticked evaluations wait the full minimum interval. With the
// strategy at None, the next selection may go through the whole list.
void FTargetsManager::ForceTarget(APawn* Target)
{
	LastSwitchTime = GetNow();
	CurrentStrategy = ETargetsManagerStrategy::None;
	if (Owner)
	{
		Owner->ChangeTarget(Target);
	}
}

// An immediate request ignores the minimum interval and returns whether ChangeTarget was called.
// Deferred requests merge into one flag, return false and do not carry the candidate along.
bool FTargetsManager::RequestEvaluation(bool bNow, APawn* Candidate)
{
	if (bNow)
	{
		return EvaluateTargets(GetNow(), Candidate);
	}
	bEvaluationPending = true;
	return false;
}

void FTargetsManager::Tick(float /*DeltaTime*/)
{
	if (!bEvaluationPending && !Config.bMakeContinuousSwitchTargetUpdate)
	{
		return;
	}
	const float Now = GetNow();
	// A pending request stays pending until the interval has passed. With a minimum of 2 s and a
	// switch at 10 s, a request at 11 s is served by the first tick later than 12 s.
	if (Now - LastSwitchTime > Config.MinTimeBetweenSwitchTarget)
	{
		EvaluateTargets(Now, nullptr);
		bEvaluationPending = false;
	}
}

// Keeps one entry per weapon, the newest result replacing the older one. EvaluateTargets reads
// these entries to decide whether the current target is still worth keeping.
void FTargetsManager::SetWeaponShootResult(uint64 WeaponKey, ECanShootResult Result)
{
	// Kept in the order of the first reports, so the summary never depends on where objects live.
	for (TPair<uint64, ECanShootResult>& Entry : WeaponShootResults)
	{
		if (Entry.Key == WeaponKey)
		{
			Entry.Value = Result;
			return;
		}
	}
	WeaponShootResults.Add(TPair<uint64, ECanShootResult>(WeaponKey, Result));
}

void FTargetsManager::RemoveTargetsOutOfWeaponRange(TArray<FTargetInfo*>& Candidates) const
{
	const APawn* OwnerPawn = Owner ? Owner->GetOwnerPawn() : nullptr;
	const UWeaponComponent* Weapons = OwnerPawn ? OwnerPawn->FindComponentByClass<UWeaponComponent>() : nullptr;
	// Without a pawn or a weapon component there is no range to test, so the candidates stay as
	// they are.
	if (!Weapons)
	{
		return;
	}
	const float Range = Weapons->GetCurrentWeaponRange();
	const float RangeSq = Range * Range;
	const FVector From = OwnerPawn->GetActorLocation();
	for (int32 Index = 0; Index < Candidates.Num();)
	{
		const AActor* Actor = Candidates[Index] ? Candidates[Index]->Target.Get() : nullptr;
		// A target exactly at the range counts as outside, so a range of 0 drops every live
		// target. Records whose target is gone stay in and are passed over by the strategies.
		if (Actor && FVector::DistSquared(From, Actor->GetActorLocation()) >= double(RangeSq))
		{
			// The last entry moves into this slot, so the index must not advance or that entry
			// would go untested. This also changes the order, which decides ties and first-match
			// strategies.
			Candidates.RemoveAtSwap(Index);
			continue;
		}
		++Index;
	}
}

// Returns true only when ChangeTarget was called. A current target is kept unless a weapon report
// or a better-ranked strategy gives a reason to look again; having none is reason enough.
bool FTargetsManager::EvaluateTargets(float Now, APawn* Candidate)
{
	if (!Owner)
	{
		return false;
	}
	APawn* Current = nullptr;
	if (Candidate)
	{
		// A candidate with a record takes the place of the current target in the tests below; one
		// without a record counts as having no current target.
		Current = Owner->GetTargetInfoForActor(Candidate) ? Candidate : nullptr;
	}
	else
	{
		Current = Owner->GetTargetCharacter();
	}

	if (!Current)
	{
		CurrentStrategy = ETargetsManagerStrategy::None;
	}
	else
	{
		// A forced target is never switched away.
		if (Owner->IsActorSpotted(Current))
		{
			return false;
		}
		bool bNeeded = false;
		bool bResetStrategy = false;
		for (const TPair<uint64, ECanShootResult>& Entry : WeaponShootResults)
		{
			const ECanShootResult Result = Entry.Value;
			// An invalid or inviolable target ends the scan at once and does not itself reset the
			// strategy, so the search may still stop at CurrentStrategy.
			if (Result == ECanShootResult::TargetNotValid || Result == ECanShootResult::TargetInviolable)
			{
				bNeeded = true;
				break;
			}
			if (Result == ECanShootResult::AllyOnShootingLine || Result == ECanShootResult::CanHurtOtherAlliesByAccident
				|| Result == ECanShootResult::TargetNotInWeaponRange || Result == ECanShootResult::TargetNotInCone
				|| Result == ECanShootResult::EyesLineOfSightFailed || Result == ECanShootResult::WeaponLineOfSightFailed
				|| Result == ECanShootResult::AnotherTargetOnShootingLine)
			{
				bNeeded = true;
				bResetStrategy = true;
			}
		}
		// A reset opens the whole list. With strategies A, B, C and B current, only A and B are
		// tried; after the reset C can be reached too.
		if (bResetStrategy)
		{
			CurrentStrategy = ETargetsManagerStrategy::None;
		}
		// Only the first strategy is compared: a target chosen by any later one is questioned on
		// each evaluation, so that a better-ranked strategy can take over.
		if (!bNeeded && Config.bCheckHigherPriorityStrategies && Config.Strategies.Num() > 0 && Config.Strategies[0] != CurrentStrategy)
		{
			bNeeded = true;
		}
		if (!bNeeded)
		{
			return false;
		}
	}

	TArray<FTargetInfo*> Records = Owner->GetAllTargets();
	if (Config.bWeaponRangeCheck)
	{
		// This filters the local array of pointers only; the number of targets asked for further
		// down still comes from the owner.
		RemoveTargetsOutOfWeaponRange(Records);
	}

	APawn* Result = nullptr;
	for (const ETargetsManagerStrategy Strategy : Config.Strategies)
	{
		Result = SelectTargetByStrategy(Strategy, Candidate, Records);
		if (Result)
		{
			// Stored even if the pick equals the current target, so the target can stay while its
			// rank in the list changes.
			CurrentStrategy = Strategy;
			break;
		}
		// Strategies after the one that chose the current target are not tried.
		if (Strategy == CurrentStrategy && CurrentStrategy != ETargetsManagerStrategy::None)
		{
			break;
		}
	}

	if (!Current && !Result)
	{
		if (Owner->GetNumTargets() == 0)
		{
			CurrentStrategy = ETargetsManagerStrategy::None;
			Owner->ClearTarget(nullptr);
			return false;
		}
		// Without a candidate the same call already gave null above, so this fallback matters when
		// the candidate passed in had no record.
		Result = Owner->GetTargetCharacter();
	}
	// If there is a current target and no strategy found anything, neither this branch nor the
	// next runs and the target stays.
	if (Result && Result != Current)
	{
		LastSwitchTime = Now;
		Owner->ChangeTarget(Result);
		return true;
	}
	if (!Current)
	{
		CurrentStrategy = ETargetsManagerStrategy::None;
		Owner->ClearTarget(nullptr);
	}
	return false;
}

// Null means this strategy has no pick and the caller may try the next. Records hold their targets
// weakly, so a target can be null. On a tie the earlier record wins.
APawn* FTargetsManager::SelectTargetByStrategy(ETargetsManagerStrategy Strategy, APawn* /*Candidate*/, const TArray<FTargetInfo*>& Records)
{
	using namespace TargetsManagerPrivate;
	APawn* OwnerPawn = Owner ? Owner->GetOwnerPawn() : nullptr;
	switch (Strategy)
	{
	case ETargetsManagerStrategy::ForcePlayerOneAggresor:
		for (const FTargetInfo* Record : Records)
		{
			APawn* Target = Record->Target.Get();
			const IAggressorsInterface* Aggressors = FindAggressors(Target);
			// A player whose controller lacks the aggressors interface fails here, unlike in the
			// strategies below, where a missing interface lifts the limit.
			if (Cast<AFPPCharacter>(Target) && Record->bIsSeen && Aggressors && Aggressors->GetAggressors().IsEmpty())
			{
				return Target;
			}
		}
		return nullptr;

	case ETargetsManagerStrategy::HighPrio:
	{
		const AActor* OwnerController = Owner ? Owner->GetOwner() : nullptr;
		APawn* Pick = nullptr;
		EPriority PickPriority = EPriority::LOW;
		double PickDistanceSquared = 0.0;
		for (const FTargetInfo* Record : Records)
		{
			APawn* Target = Record->Target.Get();
			const UGameplayComponent* Gameplay = Target && IsInSight(*Record) ? Target->FindComponentByClass<UGameplayComponent>() : nullptr;
			if (!Gameplay || Gameplay->PriorityAsTarget == EPriority::LOW)
			{
				continue;
			}
			const IAggressorsInterface* Aggressors = FindAggressors(Target);
			const bool bNear = OwnerController && FVector::Dist(Target->GetActorLocation(), OwnerController->GetActorLocation()) <= HighPrioCloseDistance;
			// A HIGH target with two fighters is skipped at 600 cm but allowed at 500 cm. A target
			// without the interface is never skipped for its count.
			if (Aggressors && !AggressorCountFits(Gameplay->PriorityAsTarget, Aggressors->GetAggressors().Num()) && !bNear)
			{
				continue;
			}
			const double DistanceSquared = OwnerPawn ? FVector::DistSquared(Target->GetActorLocation(), OwnerPawn->GetActorLocation()) : 0.0;
			// The first eligible target is taken as it is. A later one must be both nearer and of
			// no lower enum value: a nearer equal replaces it, a farther one of higher value does
			// not. Without an owner pawn all distances are 0 and the first one stays.
			if (!Pick || (DistanceSquared < PickDistanceSquared && uint8(Gameplay->PriorityAsTarget) >= uint8(PickPriority)))
			{
				Pick = Target;
				PickPriority = Gameplay->PriorityAsTarget;
				PickDistanceSquared = DistanceSquared;
			}
		}
		return Pick;
	}

	case ETargetsManagerStrategy::MaxDamageApplied:
	{
		APawn* Pick = nullptr;
		float Best = 0.f;
		for (const FTargetInfo* Record : Records)
		{
			APawn* Target = Record->Target.Get();
			// Starting from 0 means a target that has dealt no recorded damage is never picked,
			// which leaves the choice to later strategies.
			if (Target && Record->DamageReceived > Best)
			{
				Best = Record->DamageReceived;
				Pick = Target;
			}
		}
		return Pick;
	}

	case ETargetsManagerStrategy::ClosestWithoutAggressors:
	{
		// Three tiers: aggressors that nobody fights, then aggressors, then targets nobody fights.
		APawn* Pick = nullptr;
		float Best = 0.f;
		bool bAggressorMode = false;
		bool bFreeMode = false;
		for (const FTargetInfo* Record : Records)
		{
			APawn* Target = Record->Target.Get();
			if (!Target)
			{
				continue;
			}
			float Threat = 0.f;
			if (UPawnFunctionLibrary::IsActorControlledByPlayer(Target))
			{
				if (Record->VisualAttention < FullAttention)
				{
					continue;
				}
				// Players stand outside the tiers: their threat competes with whatever Best holds
				// at that point, and a later tier reset can still displace them.
				Threat = GetThreatByDistance(Target, OwnerPawn);
			}
			else
			{
				const bool bAggressor = Aggressors.Contains(Target);
				const IAggressorsInterface* TheirAggressors = FindAggressors(Target);
				const bool bFree = TheirAggressors && TheirAggressors->GetAggressors().IsEmpty();
				// Reaching a higher tier resets Best so that weaker threats there can win. After a
				// free outsider with threat 40, an aggressor with 5 takes over, and then a free
				// aggressor with 2. Pick is not cleared, so the earlier choice survives if the new
				// tier's threat is 0.
				if (bAggressor && !bAggressorMode)
				{
					bAggressorMode = true;
					Best = 0.f;
				}
				if (bAggressor && bFree && bAggressorMode && !bFreeMode)
				{
					bFreeMode = true;
					Best = 0.f;
				}
				// Free aggressors always qualify, busy ones until a free aggressor has been met,
				// and free outsiders until any aggressor has been met. The rest keep threat 0 and
				// cannot win.
				if ((bAggressor && bFree) || (bAggressor && !bFreeMode) || (bFree && !bAggressorMode))
				{
					Threat = GetThreatByDistance(Target, OwnerPawn);
				}
			}
			if (Threat > Best)
			{
				Best = Threat;
				Pick = Target;
			}
		}
		return Pick;
	}

	case ETargetsManagerStrategy::TargetWithMaxThreat:
	{
		APawn* BestInSight = nullptr;
		APawn* BestOutOfSight = nullptr;
		float BestInSightThreat = 0.f;
		float BestOutOfSightThreat = 0.f;
		for (const FTargetInfo* Record : Records)
		{
			APawn* Target = Record->Target.Get();
			if (!Target || (UPawnFunctionLibrary::IsActorControlledByPlayer(Target) && Record->VisualAttention < FullAttention))
			{
				continue;
			}
			const float Threat = GetThreatByDistance(Target, OwnerPawn);
			// Both groups are ranked in one pass, and sight outweighs threat: a visible target
			// with threat 1 beats a hidden one with 90. The first in each group is taken even at
			// threat 0, so a target beyond all threat levels can still be chosen.
			APawn*& Pick = IsInSight(*Record) ? BestInSight : BestOutOfSight;
			float& Best = IsInSight(*Record) ? BestInSightThreat : BestOutOfSightThreat;
			if (!Pick || Threat > Best)
			{
				Pick = Target;
				Best = Threat;
			}
		}
		return BestInSight ? BestInSight : BestOutOfSight;
	}

	case ETargetsManagerStrategy::LeastRotation:
	{
		if (!OwnerPawn)
		{
			return nullptr;
		}
		const FVector Forward = OwnerPawn->GetActorForwardVector().GetSafeNormal();
		APawn* Pick = nullptr;
		double BestAngle = 0.0;
		for (const FTargetInfo* Record : Records)
		{
			APawn* Target = Record->Target.Get();
			// Being close does not make up for lost eye contact here, unlike in IsInSight.
			if (!Target || Record->bLostEyeContactWithEnemy)
			{
				continue;
			}
			const FVector ToTarget = (Target->GetActorLocation() - OwnerPawn->GetActorLocation()).GetSafeNormal();
			// The angle is measured in 3D, so height counts as well. A target at the pawn's own
			// location gives a zero direction and thus counts as 90 degrees.
			const double Angle = FMath::Acos(FMath::Clamp(FVector::DotProduct(Forward, ToTarget), -1.0, 1.0));
			if (!Pick || Angle < BestAngle)
			{
				Pick = Target;
				BestAngle = Angle;
			}
		}
		return Pick;
	}

	case ETargetsManagerStrategy::TargetOnShootingLine:
	{
		AActor* OnLine = ActorOnShootingLine.Get();
		if (!OnLine)
		{
			return nullptr;
		}
		// The actor is used up by one try, even if no record matches it, for example after the
		// weapon range filter removed it.
		ActorOnShootingLine = nullptr;
		for (const FTargetInfo* Record : Records)
		{
			if (Record->Target.Get() == OnLine)
			{
				return Record->Target.Get();
			}
		}
		return nullptr;
	}

	case ETargetsManagerStrategy::PlayerAsTarget:
		for (const FTargetInfo* Record : Records)
		{
			APawn* Target = Record->Target.Get();
			if (!UPawnFunctionLibrary::IsActorControlledByPlayer(Target))
			{
				continue;
			}
			// The first player-controlled record decides alone: if it is out of sight or has too
			// many fighters, the strategy gives up without trying another player.
			if (!IsInSight(*Record))
			{
				return nullptr;
			}
			const IAggressorsInterface* TheirAggressors = FindAggressors(Target);
			const UGameplayComponent* Gameplay = Target->FindComponentByClass<UGameplayComponent>();
			if (TheirAggressors && Gameplay && !AggressorCountFits(Gameplay->PriorityAsTarget, TheirAggressors->GetAggressors().Num()))
			{
				return nullptr;
			}
			return Target;
		}
		return nullptr;

	default:
		return nullptr;
	}
}

// Each level covers the distances from the previous maximum up to its own, and its threat falls
// linearly to 0 across that band. No gameplay component, no observer or a distance beyond the last
// level gives 0.
float FTargetsManager::GetThreatByDistance(const APawn* Target, const APawn* Observer)
{
	const UGameplayComponent* Gameplay = Target && Observer ? Target->FindComponentByClass<UGameplayComponent>() : nullptr;
	if (!Gameplay)
	{
		return 0.f;
	}
	const float Distance = float(FVector::Dist(Target->GetActorLocation(), Observer->GetActorLocation()));
	float PreviousMax = 0.f;
	for (const FThreatLevel& Level : Gameplay->ThreatLevels)
	{
		if (Distance < Level.MaxDistance)
		{
			// With levels of 500 cm at 10 and 1500 cm at 4 and a multiplier of 1, 250 cm gives
			// 250/500*10 = 5 and 1000 cm gives 500/1000*4 = 2. At exactly 500 cm the second band
			// starts at its full 4. The levels must be sorted by rising MaxDistance, which also
			// keeps the divisor above 0.
			return (Level.MaxDistance - Distance) / (Level.MaxDistance - PreviousMax) * Level.ThreatValue * Gameplay->ThreatMultiplier;
		}
		PreviousMax = Level.MaxDistance;
	}
	return 0.f;
}
