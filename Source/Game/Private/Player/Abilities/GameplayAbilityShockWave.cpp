/*
 * Runs each shock wave as a chain of callbacks after the ability itself has already ended.
 * Activation plays the montage, the montage's notify calls ExecuteShockWave, and that requests an
 * asynchronous sweep whose answer sends one visibility trace per acceptable target. The last trace
 * to answer hands the wave on to be applied: a lethal wave kills and is dropped at once, a plain
 * one stays until its stun ends. The steps find their wave by its number in Waves and give up
 * quietly if it is gone. The weapon state, flash timer, beams and death count are shared by all
 * waves, so overlapping waves meet there.
 */
#include "Player/Abilities/GameplayAbilityShockWave.h"

#include "AI/Perception/AISensesControlComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/CleanBodiesManager.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "Enemies/FriendlyAiAnimTypes.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "NiagaraComponent.h"
#include "NiagaraDataInterfaceArrayFunctionLibrary.h"
#include "NiagaraFunctionLibrary.h"
#include "Online/GameStatistics.h"
#include "Player/FPPCharacter.h"
#include "Player/GameNativeTags.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Damage/ShockwaveDamageType.h"
#include "Weapons/Weapon.h"

namespace ShockWavePrivate
{
// A null actor, or one without a root component, yields the world origin, so callers need no check
// of their own.
FVector RootLocation(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// The component is looked for on the controller, not on the pawn, so a target without a controller
// gives null and its senses are left as they are.
UAISensesControlComponent* FindSensesControl(AActor* Target)
{
	const APawn* Pawn = Cast<APawn>(Target);
	const AController* Controller = Pawn ? Pawn->GetController() : nullptr;
	return Controller ? Controller->FindComponentByClass<UAISensesControlComponent>() : nullptr;
}
}

UGameplayAbilityShockWave::UGameplayAbilityShockWave(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The last visibility answer fires this delegate with the number of its wave, which leads
	// straight back into this object.
	OnTracesFinished.BindUObject(this, &UGameplayAbilityShockWave::OnVisibilityTracesFinished);
}

void UGameplayAbilityShockWave::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	SweepObjectTypes.AddObjectTypesToQuery(ECC_Pawn);
	// The radius is copied into the shape here, so a later change of SkillRadius does not reach
	// the sweep until the ability is given again.
	SweepShape = FCollisionShape::MakeSphere(SkillRadius);
	AbilityInputId = uint8(UMyAbilitySystemComponent::ShockWaveInputId);
	const AActor* Owner = ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr;
	// May stay null when the owner has no such light; the code that switches the light checks for
	// that.
	PointLight = GetComponentByNameOrClass<UPointLightComponent>(Owner, PointLightComponentName);
}

void UGameplayAbilityShockWave::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	if (!CanActivateAbility(Handle, ActorInfo))
	{
		return;
	}
	CommitAbility(Handle, ActorInfo, ActivationInfo);
	// Any other kind of owner plays no montage and binds no notify, so activation alone sets off
	// no wave for it, though the use is still reported.
	if (Cast<AFPPCharacter>(GetOwningActorFromActorInfo()))
	{
		StartShockWaveMontage();
	}
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->SendShockwaveUsedEvent();
	}
	// The notify, the sweep, the traces and the timers carry the wave on.
	EndAbility(Handle, ActorInfo, ActivationInfo, false, false);
}

void UGameplayAbilityShockWave::StartShockWaveMontage()
{
	AActor* Owner = GetOwningActorFromActorInfo();
	UMyAbilitySystemComponent* Abilities = Owner ? Owner->FindComponentByClass<UMyAbilitySystemComponent>() : nullptr;
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Owner);
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	// Without an ability system there is nothing to bind the notify to, and without an anim
	// instance nothing to play it, so the weapon is left untouched as well.
	if (!Abilities || !AnimInstance)
	{
		return;
	}
	// MontageLength makes the call return the montage's length in seconds, which becomes the
	// weapon's ActionTimer below.
	const float Length = AnimInstance->Montage_Play(ShockWaveAnim, 1.f, EMontagePlayReturnType::MontageLength, 0.f, true);
	// Bound before the weapon lookup, so an owner without a weapon component still gets its wave.
	// The unique add keeps a second activation before the notify from setting off two waves at
	// once.
	Abilities->ShockwaveAnticipationEndDelegate.AddUniqueDynamic(this, &UGameplayAbilityShockWave::ExecuteShockWave);

	UFPPWeaponComponent* Weapons = Owner->FindComponentByClass<UFPPWeaponComponent>();
	if (!Weapons)
	{
		return;
	}
	if (AWeapon* Weapon = Weapons->GetCurrentWeapon(); Weapon && Weapon->bIsReloading)
	{
		Weapon->InterruptReload();
	}
	// Read after the reload has been interrupted and before the state is overwritten;
	// ExecuteShockWave puts this value back.
	SavedWeaponEquipState = Weapons->GetWeaponEquipState();
	// The weapon stays lowered for as long as the montage plays.
	Weapons->SetWeaponEquipState(EWeaponEquipState::Action);
	Weapons->ActionTimer = Length;
}

// Asks for the tag at the moment of the call. ExecuteShockWave stores the answer in the wave,
// while ShockwaveKill asks again.
bool UGameplayAbilityShockWave::IsLethal() const
{
	const AActor* Owner = GetOwningActorFromActorInfo();
	const UMyAbilitySystemComponent* Abilities = Owner ? Owner->FindComponentByClass<UMyAbilitySystemComponent>() : nullptr;
	return Abilities && Abilities->HasMatchingGameplayTag(TAG_Ability_ShockWave_Upgrades_LethalOnHit);
}

void UGameplayAbilityShockWave::ExecuteShockWave()
{
	using namespace ShockWavePrivate;
	PlayAudioInfo(TriggerSound, TriggerSoundComponent, 0.f);
	AActor* Owner = GetOwningActorFromActorInfo();
	if (UMyAbilitySystemComponent* Abilities = Owner ? Owner->FindComponentByClass<UMyAbilitySystemComponent>() : nullptr)
	{
		// One activation pays for one wave: unbinding here keeps a later notify from setting off
		// another until the ability is activated again.
		Abilities->ShockwaveAnticipationEndDelegate.RemoveDynamic(this, &UGameplayAbilityShockWave::ExecuteShockWave);
	}
	const bool bLethal = IsLethal();
	if (!bLethal)
	{
		if (PointLight)
		{
			PointLight->SetVisibility(true, true);
		}
	}
	else if (LethalShockwaveUserParticle && UPawnFunctionLibrary::GetMainMesh(Owner))
	{
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, LethalShockwaveUserParticle, RootLocation(Owner) + LethalShockwaveUserParticleOffset,
			FRotator::ZeroRotator, FVector(1.0), true, true, ENCPoolMethod::None, true);
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Set in both forms, although only the plain one turns the light on. All waves share the
	// handle, so a new wave restarts the countdown and the flash lasts from the latest one.
	World->GetTimerManager().SetTimer(FlashTimer, this, &UGameplayAbilityShockWave::OnFlashTimer, FlashTime, false);

	const uint32 WaveId = ++LastWaveId;
	// The entry must exist before the sweep is requested, because the answer looks it up by
	// number. The lethal flag is fixed now, so the later steps of this wave agree on its form.
	Waves.Add(WaveId).bLethal = bLethal;
	const FVector Centre = RootLocation(Owner);
	const FTraceDelegate SweepAnswer = FTraceDelegate::CreateUObject(this, &UGameplayAbilityShockWave::OnShockwaveSweepFinished, WaveId);
	// Start and end are the same point, so this finds what lies within the sphere around the
	// owner. The answer comes later through the delegate, and the rest of this method runs before
	// it.
	World->AsyncSweepByObjectType(EAsyncTraceType::Multi, Centre, Centre, FQuat::Identity, SweepObjectTypes, SweepShape, SweepQueryParams, &SweepAnswer);

	if (UFPPWeaponComponent* Weapons = Owner ? Owner->FindComponentByClass<UFPPWeaponComponent>() : nullptr)
	{
		Weapons->SetWeaponEquipState(SavedWeaponEquipState);
	}
}

void UGameplayAbilityShockWave::OnFlashTimer()
{
	if (PointLight)
	{
		PointLight->SetVisibility(false, true);
	}
}

void UGameplayAbilityShockWave::OnShockwaveSweepFinished(const FTraceHandle& /*Handle*/, FTraceDatum& Datum, uint32 WaveId)
{
	FShockWaveRun* Wave = Waves.Find(WaveId);
	if (!Wave)
	{
		return;
	}
	Wave->SweptHits.Reset();
	Wave->VisibleFlags.Reset();
	if (Datum.OutHits.Num() == 0)
	{
		Waves.Remove(WaveId);
		return;
	}
	Wave->PendingTraceCount = 0;
	// The trace answers arrive asynchronously, so none can finish the wave while this loop is
	// still adding to it. With three hits of which one is friendly, two traces go out and
	// PendingTraceCount ends at 2.
	for (const FHitResult& Hit : Datum.OutHits)
	{
		TraceVisibilityToTarget(WaveId, Hit);
	}
	// Every hit was dropped: no answer will come to finish this wave.
	if (const FShockWaveRun* Left = Waves.Find(WaveId); Left && Left->PendingTraceCount == 0)
	{
		Waves.Remove(WaveId);
	}
}

void UGameplayAbilityShockWave::TraceVisibilityToTarget(uint32 WaveId, const FHitResult& Hit)
{
	using namespace ShockWavePrivate;
	AActor* Owner = GetOwningActorFromActorInfo();
	const APawn* OwnerPawn = Cast<APawn>(Owner);
	AActor* Target = Hit.GetActor();
	if (!OwnerPawn || !Cast<APawn>(Target)
		|| UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(OwnerPawn, Target) != ETeamAttitude::Hostile)
	{
		return;
	}
	const UAiHealthComponent* Health = Target->FindComponentByClass<UAiHealthComponent>();
	// Immune and dead targets are dropped before any trace, so they are neither blinded nor
	// stunned nor killed.
	if (!Health || Health->DamageTypeImmunity.Contains(UShockwaveDamageType::StaticClass()) || !Health->IsAlive())
	{
		return;
	}
	FShockWaveRun* Wave = Waves.Find(WaveId);
	UWorld* World = GetWorld();
	if (!Wave || !World)
	{
		return;
	}
	// The hit and its flag are added together, so both arrays share one index, and that index
	// travels with the trace as its user data. The third accepted hit gets index 2, and its answer
	// sets VisibleFlags[2]. Adding to one array alone would credit answers to the wrong target.
	const int32 Index = Wave->SweptHits.Add(Hit);
	++Wave->PendingTraceCount;
	Wave->VisibleFlags.Add(0);

	FCollisionQueryParams Params = FCollisionQueryParams::DefaultQueryParam;
	// The trace starts inside the owner, whose own body must not count as a hit.
	Params.AddIgnoredActor(Owner);
	const FTraceDelegate TraceAnswer = FTraceDelegate::CreateUObject(this, &UGameplayAbilityShockWave::OnVisibilityTraceFinished, WaveId);
	World->AsyncLineTraceByChannel(EAsyncTraceType::Multi, RootLocation(Owner), Target->GetTargetLocation(), ECC_Visibility, Params,
		FCollisionResponseParams(ECR_Block), &TraceAnswer, uint32(Index));
}

void UGameplayAbilityShockWave::OnVisibilityTraceFinished(const FTraceHandle& /*Handle*/, FTraceDatum& Datum, uint32 WaveId)
{
	FShockWaveRun* Wave = Waves.Find(WaveId);
	// The user data is the index given out when the trace was sent; it is checked before it is
	// used on the array.
	if (!Wave || !Wave->VisibleFlags.IsValidIndex(int32(Datum.UserData)))
	{
		return;
	}
	uint8& bVisible = Wave->VisibleFlags[int32(Datum.UserData)];
	// The flag starts at 0 and an empty answer leaves it there, so a target counts as seen only if
	// the trace hit something. An answer listing just pawns ends at 1, so one enemy does not hide
	// another; a blocking wall in the list turns it back to 0. Hits that do not block are passed
	// over.
	if (Datum.OutHits.Num() > 0)
	{
		bVisible = 1;
	}
	for (const FHitResult& Hit : Datum.OutHits)
	{
		if (!Hit.bBlockingHit || Cast<APawn>(Hit.GetActor()))
		{
			continue;
		}
		// Something that is no pawn stands between the player and the target.
		bVisible = 0;
		break;
	}
	// Answers may come in any order; whichever brings the count to zero carries the wave on, so
	// this happens once per wave.
	if (--Wave->PendingTraceCount == 0)
	{
		OnTracesFinished.ExecuteIfBound(WaveId);
	}
}

void UGameplayAbilityShockWave::OnVisibilityTracesFinished(uint32 WaveId)
{
	using namespace ShockWavePrivate;
	FShockWaveRun* Wave = Waves.Find(WaveId);
	if (!Wave)
	{
		return;
	}
	Wave->AffectedHits.Reset();
	TArray<FVector> Positions;
	for (int32 Index = 0; Index < Wave->SweptHits.Num(); ++Index)
	{
		if (Wave->VisibleFlags[Index])
		{
			const FHitResult& Hit = Wave->AffectedHits.Add_GetRef(Wave->SweptHits[Index]);
			// Positions are taken now, not from the sweep, so the beams aim at where the targets
			// have moved to in the meantime.
			Positions.Add(RootLocation(Hit.GetActor()));
		}
	}
	const bool bLethal = Wave->bLethal;
	if (bLethal && LethalShockwaveParticleBeam)
	{
		const int32 GroupSize = LethalShockwaveParticleGroupSizeWhenAdditionalBeam;
		// With a group size of 3, 2 victims get 1 system, 3 get 2 and 7 get 3 (7 / 3 + 1). A size
		// below 1 is caught first, which also avoids dividing by zero. Each system receives the
		// full list of positions, not just its group's share.
		const int32 BeamCount = GroupSize < 1 ? 1 : Wave->AffectedHits.Num() / GroupSize + 1;
		const FVector Origin = RootLocation(GetOwningActorFromActorInfo());
		for (int32 Beam = 0; Beam < BeamCount; ++Beam)
		{
			if (UNiagaraComponent* System = UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, LethalShockwaveParticleBeam, Origin,
					FRotator::ZeroRotator, FVector(1.0), true, true, ENCPoolMethod::AutoRelease, true))
			{
				UNiagaraDataInterfaceArrayFunctionLibrary::SetNiagaraArrayVector(System, LethalShockwaveParticleBeamPositionDataName, Positions);
				DeadlyShockwaveBeams.Add(System);
			}
		}
	}
	// Killing may destroy actors and so reach back into this ability: work on a copy.
	const TArray<FHitResult> Affected = Wave->AffectedHits;
	for (const FHitResult& Hit : Affected)
	{
		AffectTarget(bLethal, Hit);
	}
	// Called after the loop so that every victim is already queued; for a plain wave with nothing
	// queued it returns at once.
	SpawnParticleOnNextEnemy();

	// Looked up again because the calls above may have changed Waves, which would leave the old
	// pointer dangling.
	Wave = Waves.Find(WaveId);
	UWorld* World = GetWorld();
	// A lethal wave has no stun to wait for, so its entry goes now; its beams and particles live
	// on in members of their own.
	if (bLethal || !Wave || !World)
	{
		Waves.Remove(WaveId);
		return;
	}
	World->GetTimerManager().SetTimer(Wave->StunTimer, FTimerDelegate::CreateUObject(this, &UGameplayAbilityShockWave::EndStun, WaveId), StunTime, false);
	// A stun of no length starts no timer: it ends at once.
	if (!World->GetTimerManager().IsTimerActive(Wave->StunTimer))
	{
		EndStun(WaveId);
	}
}

void UGameplayAbilityShockWave::AffectTarget(bool bLethal, const FHitResult& Hit)
{
	AActor* Target = Hit.GetActor();
	if (!Target)
	{
		return;
	}
	UAiHealthComponent* Health = Target->FindComponentByClass<UAiHealthComponent>();
	if (bLethal)
	{
		if (LethalShockwaveParticleOnEnemy)
		{
			EnemiesAwaitingParticle.Add(Target);
		}
		if (Health)
		{
			// Counting and binding come before the kill, since the death may be carried out inside
			// it. A victim leaves the count either through its death event or through its end of
			// play, and each handler unbinds the other so that it is not counted twice.
			++PendingDeathCount;
			Health->PostDeathEvent.AddUObject(this, &UGameplayAbilityShockWave::OnPostDeathFromShockwave, Target);
			Target->OnEndPlay.AddUniqueDynamic(this, &UGameplayAbilityShockWave::HandleDeathCountOnDestroyed);
		}
	}
	if (Health)
	{
		if (bLethal)
		{
			ShockwaveKill(Target);
		}
		else
		{
			PlayStunAnimation(Target);
		}
	}
	if (UAISensesControlComponent* Senses = ShockWavePrivate::FindSensesControl(Target))
	{
		// EndStun undoes both calls for a plain wave. It is not scheduled for a lethal one, so
		// nothing here restores those victims' senses.
		Senses->Blind();
		Senses->SetSensesBlocked(true);
	}
}

void UGameplayAbilityShockWave::PlayStunAnimation(AActor* Target) const
{
	ACharacter* Character = Cast<ACharacter>(Target);
	const UAiHealthComponent* Health = Target->FindComponentByClass<UAiHealthComponent>();
	const UAIMovementComponent* Movement = Target->FindComponentByClass<UAIMovementComponent>();
	if (!Character || !Health || !Movement)
	{
		return;
	}
	const bool bCrouching = Movement->IsCrouching();
	const TArray<TObjectPtr<UAnimSequence>>* Anims = nullptr;
	if (Health->bUseDifferentSlotForStunAnimations)
	{
		Anims = bCrouching ? &Health->CrouchingStunAnims : &Health->StandingStunAnims;
	}
	else
	{
		// Only this branch falls back to the crouching set when there are no standing animations;
		// with the separate slot, an empty standing set means no animation.
		Anims = bCrouching || Health->StandingStunAnims.Num() == 0 ? &Health->CrouchingStunAnims : &Health->StandingStunAnims;
	}
	const int32 Count = Anims->Num();
	if (Count == 0)
	{
		return;
	}
	// With 4 animations a roll of 0.6 gives index 2. The Min covers a roll that reaches 1, which
	// would otherwise give 4, one past the end.
	const int32 Index = FMath::Min(FMath::FloorToInt(FMath::FRand() * float(Count)), Count - 1);
	UAnimSequence* Anim = (*Anims)[Index];
	if (Health->bUseDifferentSlotForStunAnimations)
	{
		const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Target);
		if (UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr)
		{
			// Plays once, with quarter-second blends, in the slot named by the target. The length
			// is the animation's own: EndStun does not cut it short.
			AnimInstance->PlaySlotAnimationAsDynamicMontage(Anim, Health->CustomStunSlotName, 0.25f, 0.25f, 1.f, 1, -1.f, 0.f);
		}
		return;
	}
	UGameplayScriptingFunctionLibrary::PlayAnimationOnALSCharacter(Character, AffectedEnemiesAnimPreset, Anim, nullptr, nullptr,
		0.5f, 0.5f, false, -1.f, ELayeredAnimationPriority::High, 0.f);
}

void UGameplayAbilityShockWave::ShockwaveKill(AActor* SkillTarget)
{
	UAiHealthComponent* Health = SkillTarget ? SkillTarget->FindComponentByClass<UAiHealthComponent>() : nullptr;
	// Blueprints can call this directly, so it repeats checks the wave has already made, and it
	// does nothing while the owner lacks the lethal upgrade.
	if (!IsLethal() || !Health || !Health->IsAlive())
	{
		return;
	}
	if (const UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(SkillTarget))
	{
		// An AI type missing from the map keeps whatever strategy it already had. The strategy has
		// to be in place before the damage below triggers the death.
		if (const TSoftClassPtr<UAIDeathStrategy>* Strategy = ShockwaveDeathStrategies.Find(AI->AIParams.AIType))
		{
			// Never loaded here: a class not in memory yet clears the forced strategy.
			UClass* Loaded = Strategy->Get();
			Health->ForcedDeathStrategy = Loaded && Loaded->IsChildOf(UAIDeathStrategy::StaticClass()) ? Loaded : nullptr;
		}
	}
	if (Cast<APawn>(SkillTarget))
	{
		FCleanBodiesManager::Get().AddIgnoredActor(SkillTarget);
	}
	AActor* Owner = GetOwningActorFromActorInfo();
	// One point more than the remaining health, so a target with 80 left is dealt 81.
	SkillTarget->TakeDamage(Health->Health + 1.f, FDamageEvent(UShockwaveDamageType::StaticClass()),
		Owner ? Owner->GetInstigatorController() : nullptr, Owner);
}

// Handles one queued victim and schedules itself for the next tick until the queue is empty, which
// spreads the cost of spawning over several frames.
void UGameplayAbilityShockWave::SpawnParticleOnNextEnemy()
{
	if (EnemiesAwaitingParticle.Num() == 0)
	{
		return;
	}
	AActor* Enemy = EnemiesAwaitingParticle.Last().Get();
	if (IsValid(Enemy) && LethalShockwaveParticleOnEnemy)
	{
		if (UNiagaraComponent* Particle = UNiagaraFunctionLibrary::SpawnSystemAttached(LethalShockwaveParticleOnEnemy, UPawnFunctionLibrary::GetMainMesh(Enemy),
				LethalShockwaveParticleOnEnemyAttachPoint, FVector::ZeroVector, FRotator::ZeroRotator, EAttachLocation::SnapToTargetIncludingScale,
				true, true, ENCPoolMethod::AutoRelease, true))
		{
			DeadlyShockwaveParticlesOnEnemies.Add(Enemy, Particle);
		}
	}
	// Popped whether or not a particle was spawned; otherwise a victim that is already gone would
	// hold up the rest of the queue.
	EnemiesAwaitingParticle.Pop();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &UGameplayAbilityShockWave::SpawnParticleOnNextEnemy);
	}
}

void UGameplayAbilityShockWave::OnPostDeathFromShockwave(AActor* Target)
{
	if (UWorld* World = GetWorld())
	{
		FTimerHandle CleaningTimer;
		const float Delay = FMath::FRandRange(ParticleOnEnemiesTimeBeforeCleaningMin, ParticleOnEnemiesTimeBeforeCleaningMax);
		// The local handle is enough, as the timer is not cancelled later. The target is passed
		// weakly because it may be destroyed during the delay.
		World->GetTimerManager().SetTimer(CleaningTimer,
			FTimerDelegate::CreateUObject(this, &UGameplayAbilityShockWave::CleanParticleOnEnemy, TWeakObjectPtr<AActor>(Target)), Delay, false);
		// A delay of zero starts no timer, so the particle is removed right away.
		if (!World->GetTimerManager().IsTimerActive(CleaningTimer))
		{
			CleanParticleOnEnemy(Target);
		}
	}
	DecreasePendingDeaths();
	if (Target)
	{
		Target->OnEndPlay.RemoveDynamic(this, &UGameplayAbilityShockWave::HandleDeathCountOnDestroyed);
	}
}

void UGameplayAbilityShockWave::CleanParticleOnEnemy(TWeakObjectPtr<AActor> Target)
{
	for (auto It = DeadlyShockwaveParticlesOnEnemies.CreateIterator(); It; ++It)
	{
		// Once the target is gone it can no longer be matched by address, so the first entry whose
		// key is no longer valid is taken instead. Each call removes at most one entry.
		if (It->Key.Get() == Target.Get() || (!Target.IsValid() && !IsValid(It->Key)))
		{
			if (It->Value)
			{
				It->Value->Deactivate();
			}
			It.RemoveCurrent();
			return;
		}
	}
}

void UGameplayAbilityShockWave::HandleDeathCountOnDestroyed(AActor* Actor, EEndPlayReason::Type /*EndPlayReason*/)
{
	DeadlyShockwaveParticlesOnEnemies.Remove(Actor);
	if (UAiHealthComponent* Health = Actor ? Actor->FindComponentByClass<UAiHealthComponent>() : nullptr)
	{
		// Keeps a death event that still follows from lowering the count a second time for this
		// actor.
		Health->PostDeathEvent.RemoveAll(this);
	}
	DecreasePendingDeaths();
}

void UGameplayAbilityShockWave::DecreasePendingDeaths()
{
	// The count covers the victims of all lethal waves together, so the beams of an earlier wave
	// stay on while victims of a later one are still pending.
	if (--PendingDeathCount != 0)
	{
		return;
	}
	for (UNiagaraComponent* Beam : DeadlyShockwaveBeams)
	{
		if (Beam)
		{
			Beam->Deactivate();
		}
	}
	DeadlyShockwaveBeams.Reset();
}

void UGameplayAbilityShockWave::EndStun(uint32 WaveId)
{
	FShockWaveRun Wave;
	// Takes the wave out of the map before anything else, so a second call for the same number
	// does nothing and the loop works on its own copy.
	if (!Waves.RemoveAndCopyValue(WaveId, Wave))
	{
		return;
	}
	for (int32 Index = 0; Index < Wave.SweptHits.Num(); ++Index)
	{
		AActor* Target = Wave.SweptHits[Index].GetActor();
		const UAiHealthComponent* Health = Target ? Target->FindComponentByClass<UAiHealthComponent>() : nullptr;
		// Walks the swept hits by the shared index and skips those that were never seen, so it
		// reaches the targets that were blinded. Those that have died or vanished since are left
		// alone.
		if (!Wave.VisibleFlags[Index] || !Health || !Health->IsAlive())
		{
			continue;
		}
		if (UAISensesControlComponent* Senses = ShockWavePrivate::FindSensesControl(Target))
		{
			Senses->Unblind();
			Senses->SetSensesBlocked(false);
		}
	}
	// Played once per wave, not per target, and also when traces were sent but no target turned
	// out to be visible.
	PlayAudioInfo(AfterEffectSound1, AfterEffectSound1Component, 0.f);
	PlayAudioInfo(AfterEffectSound2, AfterEffectSound2Component, 0.f);
}

// Zero does not mean that no wave is running: a wave waiting for its sweep, or in its stun, has no
// traces out.
int32 UGameplayAbilityShockWave::GetPendingTraceCount() const
{
	int32 Count = 0;
	for (const TPair<uint32, FShockWaveRun>& Wave : Waves)
	{
		Count += Wave.Value.PendingTraceCount;
	}
	return Count;
}
