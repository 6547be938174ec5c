/*
 * Takes hits on an AI character and turns them into lost health, hit reactions, faints or death.
 * Hits are filtered and scaled on entry, then OnTakeDamage lowers the health and picks the
 * outcome. A faint pauses the behaviour tree and ends in ragdoll; a death runs through
 * MakeHimDead, which chooses a montage, a strategy object or plain ragdoll. Some of these finish
 * later, by timer, montage delegate or tick, so bRunAfterDeadActions and bDeathFinished decide who
 * runs the closing actions. LastHitDamage carries the fatal hit to those later steps.
 */
#include "Characters/Components/Health/AiHealthComponent.h"

#include "AI/AICommonActionInterface.h"
#include "AI/AIDeathStrategy.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "AITypes.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Enemies/Machines/BaseEnemyTurret.h"
#include "Enemies/FriendlyAICharacter.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Online/GameStatistics.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Player/Progression/ExpType.h"
#include "TimerManager.h"
#include "Weapons/Damage/ExplosionComponent.h"
#include "Weapons/Firearms/Rifle.h"

namespace AiHealthComponentPrivate
{
// Strength of the damage stimulus every reported hit gives the AI.
constexpr float DamageStimulusStrength = 20.f;

// One entry of a list picked with a fraction in [0, 1] (1 picks the last).
int32 PickIndex(float Fraction, int32 Num)
{
	// The clamp covers a fraction of 1: with 4 entries, 0.6 gives 2 while 1.0 gives 4, lowered to
	// 3. An empty list has no valid index, so callers check the count first.
	return FMath::Clamp(int32(Fraction * float(Num)), 0, Num - 1);
}

// A missing pawn or target counts as not hostile, so callers that turn away non-hostile shooters
// must decide for themselves what a null means.
bool IsHostile(const APawn* Pawn, const AActor* Target)
{
	return Pawn != nullptr && Target != nullptr && UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Pawn, Target) == ETeamAttitude::Hostile;
}

// Only the root component is considered; a capsule attached elsewhere in the actor is not found.
UCapsuleComponent* GetCapsule(const AActor* Owner)
{
	return Owner != nullptr ? Cast<UCapsuleComponent>(Owner->GetRootComponent()) : nullptr;
}
}

UAiHealthComponent::UAiHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	// Death strategies are searched for and ticked from TickComponent, so ticking has to go on
	// after the owner has died.
	bDisableTickOnOwnerDeath = false;
}

// ---- Initialisation ----

void UAiHealthComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// Needs to be ready before the first hit can ask for an animation.
	BuildHitAnimationsByBone();
	MainMesh = UPawnFunctionLibrary::GetMainMesh(GetOwner());
	if (const USkeletalMeshComponent* Mesh = MainMesh.Get())
	{
		// Taken now, while the mesh still sits where it was set up, because a ragdoll moves it
		// away from that place.
		InitialMeshRelativeLocation = Mesh->GetRelativeLocation();
		InitialMeshRelativeRotation = Mesh->GetRelativeRotation();
	}
	if (AAICharacter* Character = Cast<AAICharacter>(GetOwner()))
	{
		// The unique add keeps a repeated initialisation from binding the handler twice, which
		// would handle one blast two times.
		Character->OnRadialDamageRecieved.AddUniqueDynamic(this, &UAiHealthComponent::TakeRadialDamage);
	}
}

void UAiHealthComponent::BeginPlay()
{
	Super::BeginPlay();
	// Squared once so that the speed test on a hit needs no square root: a threshold of 300 is
	// compared as 90000. A later change of VelocityThreshold has no effect on the stored square.
	VelocityThresholdSquared = VelocityThreshold * VelocityThreshold;
	if (const UCapsuleComponent* Capsule = AiHealthComponentPrivate::GetCapsule(GetOwner()))
	{
		// Has to be read before the first faint, which puts the faint profile on the capsule.
		SavedCapsuleProfile = Capsule->GetCollisionProfileName();
	}
	ReactionBlockers.Reset();
	for (UActorComponent* Blocker : GetAICommonActionComponents(GetOwner()))
	{
		ReactionBlockers.Add(Blocker);
	}
}

void UAiHealthComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		// The faint, death montage and damage chain timers all call back into this component and
		// must not fire once play has ended.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

void UAiHealthComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!RadialOrigin.IsZero())
	{
		ApplyRagdollToMeshes(FVector::ZeroVector, GetRagdollBone());
	}
	SmoothRagdollBlendOut(DeltaTime);
	// Ticked before the search below, so a strategy that the search creates gets its first tick in
	// the next frame. The local pointer is used because a strategy that finishes inside its tick
	// clears the member.
	if (UAIDeathStrategy* Strategy = TickableDeathStrategy.Get())
	{
		Strategy->TickStrategy(DeltaTime);
	}
	TickDeathStrategyCheck();
	TryToGetUp(DeltaTime);
}

// Seeds the stream at first use. A stream left at its default seed would give every character the
// same sequence of death choices.
FRandomStream& UAiHealthComponent::GetRandom()
{
	if (!bRandomSeeded)
	{
		Random.GenerateNewSeed();
		bRandomSeeded = true;
	}
	return Random;
}

// ---- Damage intake ----

void UAiHealthComponent::TakeAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser)
{
	if (InstigatedBy != nullptr)
	{
		// Friendly fire counts only from a shooter whose weapon may hurt allies.
		const APawn* InstigatorPawn = InstigatedBy->GetPawn();
		// An unknown damaged actor or an instigator without a pawn skips this filter, and the hit
		// goes on to the base.
		if (DamagedActor != nullptr && InstigatorPawn != nullptr && !AiHealthComponentPrivate::IsHostile(InstigatorPawn, DamagedActor))
		{
			const UWeaponComponent* Weapons = InstigatorPawn->FindComponentByClass<UWeaponComponent>();
			if (Weapons == nullptr || !Weapons->CanDamageAllies())
			{
				return;
			}
		}
		if (Cast<AAIController>(InstigatedBy) != nullptr)
		{
			Damage *= DamageMultiplierForAIDamageCausers;
		}
	}
	Super::TakeAnyDamage(DamagedActor, Damage, DamageType, InstigatedBy, DamageCauser);
}

void UAiHealthComponent::TakePointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser)
{
	if (InstigatedBy != nullptr)
	{
		// A point hit from a pawn that is not hostile is never taken, whatever its weapon allows.
		const APawn* InstigatorPawn = InstigatedBy->GetPawn();
		if (InstigatorPawn != nullptr && !AiHealthComponentPrivate::IsHostile(InstigatorPawn, DamagedActor))
		{
			return;
		}
		if (Cast<AAIController>(InstigatedBy) != nullptr)
		{
			Damage *= DamageMultiplierForAIDamageCausers;
		}
	}
	Super::TakePointDamage(DamagedActor, Damage, InstigatedBy, HitLocation, HitComponent, BoneName, ShotFromDirection, DamageType, DamageCauser);

	// The base call above may have killed the character, so life is tested only now. Damage here
	// holds the AI scaling but not the multipliers applied further on, as it is a local copy.
	if (!bTriggerFaintOnHit || !IsAlive() || !BonesThatCanTriggerFaint.Contains(BoneName))
	{
		return;
	}
	// Each bone keeps its own sum. With a threshold of 50, hits of 30 and 25 on one bone reach 55
	// and trigger, while the same hits on two bones do not.
	float& BoneSum = BoneFaintDamage.FindOrAdd(BoneName);
	BoneSum += Damage;
	if (BoneSum < BoneDamageThreshold)
	{
		return;
	}
	const float Sum = BoneSum;
	// Cleared whether or not the speed test passes, so a slow target starts collecting again from
	// zero.
	BoneSum = 0.f;
	// Only a running AI stumbles into a faint from hits on these bones.
	const FVector Velocity = DamagedActor != nullptr ? DamagedActor->GetVelocity() : FVector::ZeroVector;
	if (Velocity.SizeSquared2D() > VelocityThresholdSquared)
	{
		const FDamageInfo Record = FDamageInfo::Make(Sum, DamageType, GetDamageCategory(DamageCauser), false, InstigatedBy, DamageCauser, GetOwner(),
			{HitLocation, HitComponent, BoneName, ShotFromDirection});
		// The forced call goes through even during an interaction, and bCanBeFainted is not asked
		// on this path.
		MakeFainted(Record, true);
	}
}

// Applies the player's difficulty table before the base multipliers. Only hits instigated by the
// first player controller are scaled here; damage from others goes straight to the base.
void UAiHealthComponent::ApplyDamageMultipliers(FDamageInfo& Info)
{
	const UWorld* World = GetWorld();
	AMyPlayerController* Player = World != nullptr ? Cast<AMyPlayerController>(World->GetFirstPlayerController()) : nullptr;
	if (Player != nullptr && Info.InstigatedBy.Get() == Player && GetOwner() != nullptr)
	{
		for (const TPair<TSubclassOf<APawn>, FVector4>& Entry : Player->DifficultyDamageMultipliers)
		{
			// The first entry whose class fits the owner is used and ends the loop, so factors of
			// a parent and a child class never add up.
			if (Entry.Key == nullptr || !GetOwner()->IsA(Entry.Key))
			{
				continue;
			}
			if (AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this))
			{
				// Four components for four difficulties: new game plus takes the hardest one.
				const int32 Index = AMyGameState::GetDifficultyTableIndex(static_cast<int32>(GameState->GetDifficultyLevel()), 4);
				Info.Damage *= float(Entry.Value[Index]);
			}
			break;
		}
	}
	Super::ApplyDamageMultipliers(Info);
}

// Handles radial damage from a causer with an explosion component and leaves the rest to the base.
// The distance runs between the two actors' locations. With an outer radius of 800 and a cutoff
// share of 0.5, a target at 300 is hurt, while one at 500 loses no health here and only plays the
// heavy hit.
float UAiHealthComponent::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const UExplosionComponent* Explosion = DamageCauser != nullptr ? DamageCauser->FindComponentByClass<UExplosionComponent>() : nullptr;
	if (Explosion == nullptr || !DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	}
	// The cast is valid only because the type test above has let nothing but radial events
	// through.
	const FRadialDamageEvent& Radial = static_cast<const FRadialDamageEvent&>(DamageEvent);
	const float Cutoff = Radial.Params.OuterRadius * Explosion->DamageCutoffRadiusPercentage;
	const double Distance = GetOwner() != nullptr ? FVector::Dist(GetOwner()->GetActorLocation(), DamageCauser->GetActorLocation()) : 0.0;

	const UDamageType* RadialType = Radial.DamageTypeClass != nullptr ? Radial.DamageTypeClass->GetDefaultObject<UDamageType>() : nullptr;
	UPrimitiveComponent* FirstHit = Radial.ComponentHits.Num() > 0 ? Radial.ComponentHits[0].GetComponent() : nullptr;
	FDamageInfo Record = FDamageInfo::Make(DamageAmount, RadialType, GetDamageCategory(DamageCauser), true, EventInstigator, DamageCauser, GetOwner(),
		{Radial.Origin, FirstHit, NAME_None, FVector::ZeroVector});

	if (Distance < Radial.Params.InnerRadius)
	{
		// Set before the base call below, since that call may already kill the character.
		bAllowBloodyDismember = true;
	}
	// Only the heart of the blast hurts; beyond it the AI only reacts.
	const bool bWithinCutoff = Distance < Cutoff;
	float Applied = 0.f;
	if (bWithinCutoff)
	{
		Applied = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	}
	// A dead body gets neither faint nor hit animation; its death has already been handled inside
	// the base call.
	if (!IsAlive())
	{
		return Applied;
	}
	if (bWithinCutoff && bCanBeFainted)
	{
		MakeFainted(Record, false);
		return Applied;
	}
	// Raised for this one call only, so that later ordinary hits choose their animation by their
	// own rules.
	bForceHeavyHit = true;
	PlayHitAnimation(Record);
	bForceHeavyHit = false;
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
	{
		AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &UAiHealthComponent::UnlockForcedHeavyHitAnimation);
	}
	return Applied;
}

void UAiHealthComponent::OnTakeDamage(FDamageInfo& Info)
{
	using namespace AiHealthComponentPrivate;
	AController* Instigator = Info.InstigatedBy.Get();
	const UWorld* World = GetWorld();
	APlayerController* Player = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	const bool bByPlayer = Instigator != nullptr && Instigator == Player;
	ARifle* Rifle = Cast<ARifle>(Info.DamageCauser.Get());
	UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this);
	const bool bCategoryPasses = HasFilterPassDamage(Info.DamageCategory);

	// Decides what a hit does: a hit that passes both tests costs health and leads to a reaction,
	// a faint or death, and a blocked one gives feedback only. The health is lowered first because
	// every later IsAlive test reads the result.
	if (CanBeDamagedBy(Instigator) && bCategoryPasses)
	{
		DecreaseHealth(Info.Damage);
		if (HeavyHitTimeToClearDamageReactChain > 0.f)
		{
			DamageReactChainDamage += Info.Damage;
			FTimerManager& Timers = GetWorld()->GetTimerManager();
			// A running timer is left alone, so further hits add to the sum without pushing its
			// clearing back.
			if (!Timers.IsTimerActive(DamageReactChainTimer))
			{
				Timers.SetTimer(DamageReactChainTimer, this, &UAiHealthComponent::ClearDamageReactChain, HeavyHitTimeToClearDamageReactChain, true);
			}
		}
		if (IsAlive())
		{
			PlayHitAnimation(Info);
			if (!bIsFainted)
			{
				// Damage taken while fainted is not added, so it cannot prepare the next faint.
				// The sum must exceed the limit: with a limit of 100, exactly 100 is not enough.
				AccumulatedDamage += Info.Damage;
				if (IsAlive() && AccumulatedDamage > AccumulatedDamageToFaint && bCanBeFainted && !bIsFainted)
				{
					MakeFainted(Info, false);
				}
			}
		}
		else
		{
			MakeHimDead(Info);
		}
		if (Instigator != nullptr)
		{
			ReportDamageToPerception(Instigator->GetPawn(), Info.DamageCategory, GetDamageLocation(Info));
		}
		if (Info.Damage > 0.f && bByPlayer)
		{
			bDamagedByPlayer = true;
			if (IsHostile(Player->GetPawn(), GetOwner()))
			{
				if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
				{
					HUD->OnDamageDealedToEnemy();
				}
			}
			if (Rifle != nullptr && Statistics != nullptr)
			{
				Statistics->CountBulletHit(Rifle);
				// The fraction is cut off for the statistics, so 12.9 counts as 12; the health has
				// lost the full amount.
				Statistics->CountDamageDealt(Rifle, int32(Info.Damage));
			}
		}
	}
	else
	{
		// A blocked hit still tells everyone it happened, with no damage.
		const bool bFeedback = Instigator != nullptr && IsAlive();
		if (bFeedback)
		{
			// Changed on a copy, as the caller's record must keep its damage.
			FDamageInfo Blocked = Info;
			Blocked.Damage = 0.f;
			OnDamageReceived.Broadcast(Blocked);
			ReportDamageToPerception(Instigator->GetPawn(), Info.DamageCategory, GetDamageLocation(Info));
		}
		if (bByPlayer)
		{
			if (!bCategoryPasses)
			{
				if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
				{
					HUD->ShowAmmoIneffective();
				}
			}
			if (Rifle != nullptr && Statistics != nullptr)
			{
				Statistics->CountBulletHit(Rifle);
			}
		}
		// Feedback has been sent already, and a second broadcast would report the hit twice. A
		// body that may still be damaged after death goes on to be recorded below.
		if (bFeedback || (!IsAlive() && !bCanBeDamagedAfterDeath))
		{
			return;
		}
	}
	LastHitDamage = Info;
	OnDamageReceived.Broadcast(Info);
}

// Says no to every hit whatever the arguments; in this class OnTakeDamage finds out about death by
// testing IsAlive after the health was lowered.
bool UAiHealthComponent::IsDamageLethal(float /*Damage*/, EWeaponDamageCategory /*DamageCategory*/, AController* /*InstigatedBy*/, AActor* /*DamageCauser*/)
{
	return false;
}

void UAiHealthComponent::DrainAccumulatedDamage(float DeltaTime)
{
	if (TimeToClearAccumulatedDamage > 0.f)
	{
		// Drains at a steady rate that empties a full limit in TimeToClearAccumulatedDamage: with
		// a limit of 100 and 5 seconds, half a second takes off 10. The sum stops at zero, and a
		// time of zero or less turns the drain off.
		AccumulatedDamage = FMath::Max(0.f, AccumulatedDamage - DeltaTime * AccumulatedDamageToFaint / TimeToClearAccumulatedDamage);
	}
}

// ---- Faint ----

void UAiHealthComponent::MakeFainted(FDamageInfo DamageInfo, bool bForce)
{
	using namespace AiHealthComponentPrivate;
	// Takes control away from the AI, then brings the body down, through a montage if one can play
	// or else at once. The force flag only skips the interaction test; a dead or already fainted
	// owner is refused either way.
	AActor* Owner = GetOwner();
	if (!IsAlive() || Owner == nullptr)
	{
		return;
	}
	if (!bForce)
	{
		const UPawnInteractionComponent* Interaction = Owner->FindComponentByClass<UPawnInteractionComponent>();
		if (Interaction != nullptr && Interaction->bIsInteracting)
		{
			return;
		}
	}
	if (bIsFainted)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner))
	{
		AnimInstance->StopAllMontages(0.f);
	}
	ExpireDamageStimulus(DamageInfo);
	if (UGameplayComponent* Gameplay = Owner->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->ThreatMultiplier = 0.f;
	}
	if (const APawn* Pawn = Cast<APawn>(Owner))
	{
		ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
		if (Controller != nullptr && Controller->IsBehaviorTreeControlRunning())
		{
			Controller->PauseBehaviorTreeControl(TEXT("Faint"));
		}
	}
	bRunAfterDeadActions = false;
	if (UCapsuleComponent* Capsule = GetCapsule(Owner))
	{
		Capsule->SetCollisionProfileName(CapsuleCollisionFaintProfileName);
	}
	// Stops again whatever the steps since the first stop may have started, so that nothing plays
	// over the faint.
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner))
	{
		AnimInstance->StopAllMontages(0.f);
	}

	bool bRagdollTimed = false;
	if (FaintAnimations.Num() > 0)
	{
		UAnimMontage* FaintMontage = FaintAnimations[PickIndex(FMath::FRand(), FaintAnimations.Num())];
		const float Length = UPawnFunctionLibrary::PlayAnimMontage(Owner, FaintMontage, 1.f, NAME_None);
		// Zero when the montage is missing or did not start, which sends the body into ragdoll
		// straight away below.
		const float UntilRagdoll = FaintMontage != nullptr && Length > 0.f ? Length - FaintMontage->BlendOut.GetBlendTime() : 0.f;
		if (UntilRagdoll > 0.f)
		{
			// The body falls into the ragdoll when the animation starts to blend out.
			GetWorld()->GetTimerManager().SetTimer(FaintRagdollTimer, this, &UAiHealthComponent::ActivateFaintRagdoll, UntilRagdoll, false);
			// The wait for getting up includes the animation: a 2 second montage with a 0.25
			// second blend and a TimeToGetUp of 5 gives 6.75.
			GetUpWait = UntilRagdoll + TimeToGetUp;
			bRagdollTimed = true;
		}
	}
	if (!bRagdollTimed)
	{
		// Blast records carry no bone and a zero direction, so they start from SimulateFromBone
		// without a push. For a shot, the stronger of the damage type's impulse and RagdollImpulse
		// is used.
		const FName Bone = DamageInfo.BoneName.IsNone() ? SimulateFromBone : DamageInfo.BoneName;
		const FVector Impulse = DamageInfo.DamageType != nullptr
			? DamageInfo.ShotFromDirection * FMath::Max(DamageInfo.DamageType->DamageImpulse, RagdollImpulse)
			: FVector::ZeroVector;
		ActivateRagdoll(Impulse, Bone);
		GetUpWait = TimeToGetUp;
	}
	// Set before the broadcast so that listeners already find the character fainted.
	bIsFainted = true;
	OnFaintStart.Broadcast();
}

void UAiHealthComponent::ActivateFaintRagdoll()
{
	// The timer passes no hit along, so after the animation the body falls from the default bone
	// without an impulse.
	ActivateRagdoll(FVector::ZeroVector, SimulateFromBone);
}

// ---- Perception ----

void UAiHealthComponent::ExpireDamageStimulus(const FDamageInfo& DamageInfo)
{
	const AController* Instigator = DamageInfo.InstigatedBy.Get();
	const APawn* OwnerPawn = Cast<APawn>(GetOwner());
	const ABaseAIController* Controller = OwnerPawn != nullptr ? Cast<ABaseAIController>(OwnerPawn->GetController()) : nullptr;
	UAIPerceptionComponent* Perception = Controller != nullptr ? Controller->GetAIPerceptionComponent() : nullptr;
	UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(this);
	const UMyAISense_Damage* Sense = System != nullptr ? System->GetSenseInstance<UMyAISense_Damage>() : nullptr;
	// Damage without an instigator, or an owner not driven by an ABaseAIController, leaves nothing
	// to forget.
	if (Instigator == nullptr || Perception == nullptr || Sense == nullptr)
	{
		return;
	}
	// A stimulus that is as old as it can be: the instigator's damage is forgotten at the next aging.
	FAIStimulus Stimulus(*Sense, -1.f, FAISystem::InvalidLocation, FAISystem::InvalidLocation);
	Stimulus.SetStimulusAge(TNumericLimits<float>::Max());
	Stimulus.SetExpirationAge(TNumericLimits<float>::Max());
	System->RegisterStimulus(Perception->GetListenerId(), Instigator->GetPawn(), Stimulus);
}

// Tells the damage sense where the hit landed and where the instigator's pawn stands. Without a
// pawn there is nobody to perceive, and nothing is sent.
void UAiHealthComponent::ReportDamageToPerception(APawn* InstigatorPawn, EWeaponDamageCategory DamageCategory, FVector Location)
{
	if (InstigatorPawn == nullptr)
	{
		return;
	}
	const FMyAIDamageEvent Event(GetOwner(), InstigatorPawn, AiHealthComponentPrivate::DamageStimulusStrength, Location, InstigatorPawn->GetActorLocation(), DamageCategory);
	UAIPerceptionSystem::OnEvent<FMyAIDamageEvent, UMyAISense_Damage>(GetWorld(), Event);
}

// Falls back from the hit point to the causer, then to the instigator's pawn. A zero vector means
// no hit point, so a hit exactly at the world origin also takes the fallback. InvalidLocation
// comes back when all three are missing.
FVector UAiHealthComponent::GetDamageLocation(const FDamageInfo& DamageInfo) const
{
	if (!DamageInfo.HitLocation.IsZero())
	{
		return DamageInfo.HitLocation;
	}
	if (const AActor* Causer = DamageInfo.DamageCauser.Get())
	{
		return Causer->GetActorLocation();
	}
	const AController* Instigator = DamageInfo.InstigatedBy.Get();
	if (const APawn* Pawn = Instigator != nullptr ? Instigator->GetPawn() : nullptr)
	{
		return Pawn->GetActorLocation();
	}
	return FAISystem::InvalidLocation;
}

// ---- Death ----

void UAiHealthComponent::MakeHimDead(FDamageInfo& Info)
{
	// Stored first, because the ragdoll, the strategies and the kill event below all read the
	// fatal hit from this member.
	LastHitDamage = Info;
	if (bShouldEnterDyingState && !bDyingStateEntered)
	{
		// Health stays at zero; the next death completes it.
		bDyingStateEntered = true;
		OnEnterDyingState.Broadcast();
		return;
	}
	// A timer left from an earlier ragdoll must not end the one the dead body may be lying in.
	GetWorld()->GetTimerManager().ClearTimer(DeactivateRagdollTimer);

	// The base only marks the death: the body and OnDeath wait for the death strategy below.
	bRunAfterDeadActions = false;
	bBroadcastDeath = false;
	ExpireDamageStimulus(Info);
	Super::MakeHimDead(Info);
	// Both flags must be up again before the strategy is chosen, since the strategy or montage
	// lowers bRunAfterDeadActions when it wants the closing actions to wait.
	bRunAfterDeadActions = true;
	bBroadcastDeath = true;

	OnMakeHimDead.Broadcast();
	if (!bSkipDeathStrategy)
	{
		DoDeathStrategy();
	}
	CountKill(Info);
	// Reached with the flag still up only when nothing asked for a delay. A strategy that finished
	// inside its own start has run the actions, lowered the flag and set bDeathFinished; neither
	// branch then applies, and the actions do not run twice.
	if (bRunAfterDeadActions && CurrentDeathStrategy != nullptr && CurrentDeathStrategy->bRunAfterDeadActions)
	{
		AfterDeadActions();
		bRunAfterDeadActions = false;
	}
	else if (!bDeathFinished)
	{
		bRunAfterDeadActions = true;
	}
	BroadcastDeath(Cast<APawn>(GetOwner()));
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->SendKillEvent(LastHitDamage.DamageCauser.Get());
	}
}

// Credits the kill by who made it: the player, a friendly AI or a turret. Experience is given even
// when no statistics object exists.
void UAiHealthComponent::CountKill(const FDamageInfo& DamageInfo)
{
	using namespace AiHealthComponentPrivate;
	AActor* Owner = GetOwner();
	const AController* Instigator = DamageInfo.InstigatedBy.Get();
	const UWorld* World = GetWorld();
	const APlayerController* Player = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this);
	const APawn* InstigatorPawn = Instigator != nullptr ? Instigator->GetPawn() : nullptr;

	if (Instigator != nullptr && Instigator == Player)
	{
		if (Statistics != nullptr)
		{
			Statistics->CountEnemyKilled(Owner);
		}
		if (UFPPHudWidget* HUD = UGlobalFunctionLibrary::GetFPPHUDWidget(this))
		{
			HUD->PlayKillConfirmed();
		}
		UGlobalFunctionLibrary::AddExpPoints(this, ExpForKill, EExpType::Default, false);
	}
	else if (Cast<AFriendlyAICharacter>(InstigatorPawn) != nullptr)
	{
		if (Statistics != nullptr)
		{
			Statistics->CountEnemyKilledByFriendly(Owner);
		}
		// An ally's kill is the player's experience only when the player had a hand in it.
		if (bDamagedByPlayer)
		{
			UGlobalFunctionLibrary::AddExpPoints(this, ExpForKill, EExpType::Default, false);
		}
	}
	else if (Cast<ABaseEnemyTurret>(InstigatorPawn) != nullptr)
	{
		const APawn* PlayerPawn = Player != nullptr ? Player->GetPawn() : nullptr;
		const AActor* Causer = DamageInfo.DamageCauser.Get();
		// For a turret, the side is judged by the damage causer's attitude to the player's pawn; a
		// friendly one makes it count as the player's own kill.
		if (PlayerPawn != nullptr && Causer != nullptr
			&& UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(PlayerPawn, Causer) == ETeamAttitude::Friendly)
		{
			if (Statistics != nullptr)
			{
				Statistics->CountEnemyKilled(Owner);
			}
			UGlobalFunctionLibrary::AddExpPoints(this, ExpForKill, EExpType::Default, false);
		}
	}
}

// Turns off overlap events on the body's primitives, except those tagged to keep them, before the
// base announces the death. With bBroadcastDeath down the components are left as they are.
void UAiHealthComponent::BroadcastDeath(APawn* Pawn)
{
	static const FName OverlapAfterDeathTag(TEXT("OverlapAfterDeath"));
	if (bBroadcastDeath && Pawn != nullptr)
	{
		for (UActorComponent* Component : Pawn->GetComponents())
		{
			UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (Primitive != nullptr && !Primitive->ComponentHasTag(OverlapAfterDeathTag))
			{
				Primitive->SetGenerateOverlapEvents(false);
			}
		}
	}
	Super::BroadcastDeath(Pawn);
}

// Chooses how the body dies, in a fixed order: a queued montage, a forced animation, a forced
// strategy, then a random draw over animations and strategies together. Montages go on to
// PlayMontage and strategies to CreateDeathStrategies.
void UAiHealthComponent::DoDeathStrategy()
{
	using namespace AiHealthComponentPrivate;
	if (bPlayDeathSound && DeathSounds.Num() > 0 && GetOwner() != nullptr)
	{
		USoundBase* Sound = DeathSounds[PickIndex(GetRandom().FRand(), DeathSounds.Num())];
		UGameplayStatics::PlaySoundAtLocation(this, Sound, GetOwner()->GetActorLocation());
	}

	UAnimMontage* Montage = nullptr;
	if (bUseQueuedDeathMontage)
	{
		if (QueuedDeathMontage == nullptr)
		{
			if (bActivateRagdoll)
			{
				ActivateRagdollLastDamage();
			}
			return;
		}
		Montage = QueuedDeathMontage;
	}
	else if (ForcedDeathAnimation != nullptr)
	{
		Montage = ForcedDeathAnimation;
	}
	else if (ForcedDeathStrategy != nullptr)
	{
		CreateDeathStrategies(ForcedDeathStrategy);
		return;
	}
	else
	{
		const int32 Count = DeathAnims.Num() + DeathStrategies.Num();
		if (Count == 0)
		{
			if (bActivateRagdoll)
			{
				ActivateRagdollLastDamage();
			}
			return;
		}
		// Animations take the low indices and strategies follow. With 3 animations and 2
		// strategies, a draw of 0.7 gives 3, which is strategy 3 - 3 = 0.
		const int32 Index = PickIndex(GetRandom().FRand(), Count);
		if (Index < DeathAnims.Num())
		{
			Montage = DeathAnims[Index];
		}
		else if (bDeathStrategiesAllowed)
		{
			if (bCheckDeathStrategiesBeforeExecute)
			{
				// The tick asks the strategies one by one; the body waits for the one that runs.
				bRunAfterDeadActions = false;
				// The draw only settled that a strategy is wanted; the search starts from the head
				// of the list, whatever index was drawn.
				CheckedDeathStrategyIndex = 0;
				bCheckingDeathStrategies = true;
				return;
			}
			const TSubclassOf<UAIDeathStrategy> StrategyClass = DeathStrategies[Index - DeathAnims.Num()];
			if (StrategyClass != nullptr)
			{
				CreateDeathStrategies(StrategyClass);
			}
			else if (bActivateRagdoll)
			{
				ActivateRagdollLastDamage();
			}
			return;
		}
	}
	if (Montage == nullptr)
	{
		return;
	}
	if (bIsFainted)
	{
		// A fainted body lies in ragdoll already: no montage can play on it.
		if (bActivateRagdoll)
		{
			ActivateRagdollLastDamage();
		}
		return;
	}
	PlayMontage(Montage);
}

// Spreads the search over frames, keeping its place in CheckedDeathStrategyIndex. With 5
// strategies and 2 checks a tick, the third tick asks the last one and then reaches the end. An
// empty entry ends the search just as the end of the list does.
void UAiHealthComponent::TickDeathStrategyCheck()
{
	if (!bCheckingDeathStrategies)
	{
		return;
	}
	APawn* Pawn = Cast<APawn>(GetOwner());
	for (int32 Checked = 0; Checked < NumberOfCheckedDeathStrategiesInTick; ++Checked)
	{
		const TSubclassOf<UAIDeathStrategy> StrategyClass = DeathStrategies.IsValidIndex(CheckedDeathStrategyIndex) ? DeathStrategies[CheckedDeathStrategyIndex] : nullptr;
		UAIDeathStrategy* Default = StrategyClass != nullptr ? StrategyClass->GetDefaultObject<UAIDeathStrategy>() : nullptr;
		if (Default == nullptr)
		{
			// The list is exhausted: no strategy applies, the body falls with an impulse of its own.
			bCheckingDeathStrategies = false;
			bRunAfterDeadActions = true;
			bActivateRagdollOnForceDeath = true;
			ForceDeath(LastHitDamage.ShotFromDirection * NoDeathStrategyImpulseMagnitude, LastHitDamage.BoneName);
			return;
		}
		// The class default object is asked, so a strategy that declines costs no new object.
		if (Default->CheckIfCanExecuteDeathStrategy(Pawn, LastHitDamage))
		{
			bCheckingDeathStrategies = false;
			bDeathStrategyFromCheck = true;
			CreateDeathStrategies(StrategyClass);
			return;
		}
		++CheckedDeathStrategyIndex;
	}
}

// Creates the strategy and starts it. It may finish inside OnStartDeathProcedure, so the members
// and the finish binding are set before that call; otherwise the finish would be missed or the
// tickable pointer set after it was cleared.
void UAiHealthComponent::CreateDeathStrategies(TSubclassOf<UAIDeathStrategy> DeathStrategyClass)
{
	if (DeathStrategyClass == nullptr)
	{
		return;
	}
	UAIDeathStrategy* Strategy = NewObject<UAIDeathStrategy>(this, DeathStrategyClass.Get());
	CurrentDeathStrategy = Strategy;
	if (Strategy->bIsTickable)
	{
		// Keeps MakeHimDead from running the closing actions while the strategy still has ticks to
		// do.
		bRunAfterDeadActions = false;
		TickableDeathStrategy = Strategy;
	}
	Strategy->OnDeathStrategyFinished.AddUniqueDynamic(this, &UAiHealthComponent::DeathStrategyFinished);
	Strategy->OnStartDeathProcedure(Cast<APawn>(GetOwner()), this, LastHitDamage);
	OnDeathStrategyBegin.Broadcast();
}

// Closes a death run by a strategy. The flag is up during the closing actions and down afterwards,
// and bDeathFinished tells a MakeHimDead still in progress not to raise it again.
void UAiHealthComponent::DeathStrategyFinished()
{
	bRunAfterDeadActions = true;
	if (bDeathStrategyFromCheck)
	{
		const APawn* Pawn = Cast<APawn>(GetOwner());
		if (UPawnMovementComponent* Movement = Pawn != nullptr ? Pawn->GetMovementComponent() : nullptr)
		{
			// Done only for a strategy found by the tick search; the directly created ones leave
			// the movement component ticking.
			Movement->SetComponentTickEnabled(false);
		}
		bDeathStrategyFromCheck = false;
	}
	TickableDeathStrategy = nullptr;
	AfterDeadActions();
	bRunAfterDeadActions = false;
	bDeathFinished = true;
}

// Plays a death montage and arranges what follows it: ragdoll at its end, or the closing actions
// when it starts to blend out. Without an anim instance the follow-up happens at once.
void UAiHealthComponent::PlayMontage(UAnimMontage* Montage)
{
	UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner());
	if (AnimInstance == nullptr)
	{
		if (bActivateRagdoll)
		{
			ActivateRagdollLastDamage();
		}
		else
		{
			AfterDeadActions();
		}
		return;
	}
	AnimInstance->StopAllMontages(0.f);
	AnimInstance->Montage_Play(Montage, 1.f);
	bRunAfterDeadActions = false;
	if (bActivateRagdoll)
	{
		DeathMontageEndedDelegate.BindUObject(this, &UAiHealthComponent::OnDeathMontageEnded);
		// The end delegate is attached to the playing instance of the montage, so the montage has
		// to be started first.
		AnimInstance->Montage_SetEndDelegate(DeathMontageEndedDelegate, Montage);
		return;
	}
	// A 3 second montage with a 0.25 second blend runs the actions after 2.75 seconds, before the
	// pose can blend back. A montage no longer than its blend runs them immediately.
	const float UntilBlendOut = Montage != nullptr ? Montage->GetPlayLength() - Montage->BlendOut.GetBlendTime() : 0.f;
	if (UntilBlendOut > 0.f)
	{
		GetWorld()->GetTimerManager().SetTimer(DeathMontageTimer, this, &UAiHealthComponent::OnAfterDeathMontage, UntilBlendOut, false);
	}
	else
	{
		AfterDeadActions();
	}
}

// An interrupted montage leads to ragdoll just like a finished one, so the body does not stay
// standing.
void UAiHealthComponent::OnDeathMontageEnded(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	ActivateRagdollLastDamage();
}

void UAiHealthComponent::OnAfterDeathMontage()
{
	AfterDeadActions();
}

// The common end of the death paths. PostDeathEvent fires on each call, after the base has done
// its part, so callers use the flags to avoid a second run.
void UAiHealthComponent::AfterDeadActions()
{
	Super::AfterDeadActions();
	PostDeathEvent.Broadcast();
}
