/*
 * Breaks configured bone sets off a character in answer to damage. Direct hits arrive through the
 * health component's damage event, while blasts are queued and walked through one bone per timer
 * step; both paths end in ProcessBoneSetDamage, which sums damage per hit bone and hands a
 * qualifying set to DestroyBoneSet. The health component and mesh are found in InitializeComponent
 * and held weakly, so they are checked before use. Both paths share the damage totals and
 * bAnySetDestroyed, so a set broken by a bullet also counts when a blast is processed.
 */
#include "Characters/Components/Bones/DamageableBonesComponent.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Bones/RadialBoneDamage.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

UDamageableBonesComponent::UDamageableBonesComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine does not call InitializeComponent, and the health component
	// would never be found or listened to.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = false;
}

void UDamageableBonesComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// The first blast may play the effects as soon as its processing runs.
	RadialStepsSinceEffect = ParticleEachNthFrame;
}

void UDamageableBonesComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	HealthComponent = GetComponentByNameOrClass<UHealthComponent>(Owner);
	SkeletalMesh = GetComponentByNameOrClass<USkeletalMeshComponent>(Owner);
	// Activation comes after the lookups because Activate binds through HealthComponent; with the
	// pointer still empty it would bind nothing.
	Activate(true);
	if (bProcessRadialDamageEventForMultipleBones && HealthComponent.IsValid())
	{
		// This binding is made once here, apart from Activate and Deactivate, which handle the
		// direct-hit listener alone.
		HealthComponent->OnRadialDamageEventReceived.AddUniqueDynamic(this, &UDamageableBonesComponent::OnRadialDamageEventReceived);
	}
}

void UDamageableBonesComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	if (HealthComponent.IsValid())
	{
		// AddUnique keeps a repeated activation from binding twice, which would count every hit
		// double.
		HealthComponent->OnDamageReceived.AddUniqueDynamic(this, &UDamageableBonesComponent::OnDamage);
	}
}

void UDamageableBonesComponent::Deactivate()
{
	Super::Deactivate();
	if (HealthComponent.IsValid())
	{
		HealthComponent->OnDamageReceived.RemoveDynamic(this, &UDamageableBonesComponent::OnDamage);
	}
}

float UDamageableBonesComponent::GetAccumulatedBoneDamage(FName Bone) const
{
	const float* Total = AccumulatedBoneDamage.Find(Bone);
	return Total ? *Total : 0.f;
}

void UDamageableBonesComponent::OnDamage(const FDamageInfo& DamageInfo)
{
	for (const FDamgaeableBonesData& Set : Config)
	{
		if (Set.DamageHandlerBones.Contains(DamageInfo.BoneName))
		{
			ProcessBoneSetDamage(Set, DamageInfo);
		}
	}
}

void UDamageableBonesComponent::ProcessBoneSetDamage(const FDamgaeableBonesData& Set, const FDamageInfo& Hit)
{
	if (Set.bOnlyFPPCanDamage)
	{
		const AController* Instigator = Hit.InstigatedBy.Get();
		if (!Instigator || !Cast<AFPPCharacter>(Instigator->GetPawn()))
		{
			return;
		}
	}
	// Summed per hit bone: only hits reported on the set's own bone count towards it.
	AccumulatedBoneDamage.FindOrAdd(Hit.BoneName, 0.f) += Hit.Damage;

	const float* Total = AccumulatedBoneDamage.Find(Set.BoneName);
	// The threshold is inclusive: with HideBoneThreshold 500, hits of 300 and 200 on the set's own
	// bone give 500 and qualify. A set whose own bone was never hit has no total and cannot break.
	const bool bThresholdReached = Total && !(Set.HideBoneThreshold > *Total);
	const UHealthComponent* Health = HealthComponent.Get();
	if (!Health)
	{
		return;
	}
	const bool bOwnerQualifies = Set.bDamageableAfterDead || Health->IsAlive();
	// A share, not an absolute amount: 40 of 100 health gives 0.4, which passes the default limit
	// of 0.5, while 60 of 100 does not.
	const bool bHealthQualifies = Health->Health / Health->MaxHealth <= Set.MinPercentageOfHealthToActivate;
	if ((bCanDamageMoreThanOneSet || !bAnySetDestroyed) && bThresholdReached && bOwnerQualifies && bHealthQualifies)
	{
		DestroyBoneSet(Set, Hit.DamageCategory);
	}
}

void UDamageableBonesComponent::DestroyBoneSet(const FDamgaeableBonesData& Set, EWeaponDamageCategory Category)
{
	AActor* Owner = GetOwner();
	for (const FName& WeaponName : Set.WeaponComponentsNames)
	{
		if (UWeaponComponent* Weapons = GetComponentByNameOrClass<UWeaponComponent>(Owner, WeaponName))
		{
			Weapons->EnableNoWeaponMode(true, false, false, false);
		}
	}

	USkeletalMeshComponent* Mesh = SkeletalMesh.Get();
	if (Mesh)
	{
		Mesh->HideBoneByName(Set.BoneName, PBO_Term);
	}
	bAnySetDestroyed = true;

	bool bPlayEffects = true;
	if (Category == EWeaponDamageCategory::Explosive)
	{
		// An explosive break uses up a permit that ProcessRadialEvent grants. Without one the set
		// still breaks and the event is still broadcast, but sound and particle are left out, so a
		// blast that breaks many sets does not stack effects.
		bPlayEffects = bExplosiveEffectAllowed;
		if (bExplosiveEffectAllowed)
		{
			bExplosiveEffectAllowed = false;
			RadialStepsSinceEffect = 0;
		}
	}
	if (bPlayEffects && Mesh)
	{
		const FVector Location = Mesh->GetBoneLocation(Set.BoneName);
		if (Set.DestructionSound)
		{
			UGameplayStatics::PlaySoundAtLocation(this, Set.DestructionSound, Location, FRotator::ZeroRotator, 1.f, 1.f, 0.f);
		}
		if (Set.DestructionParticle)
		{
			FEffectsPool::SpawnEmitterAttached(GetWorld(), Set.DestructionParticle, Location, FRotator::ZeroRotator, FVector(1.0, 1.0, 1.0));
		}
	}

	OnBoneDamaged.Broadcast(Set.BoneName);

	if (!bCanDamageMoreThanOneSet && HealthComponent.IsValid())
	{
		// Direct hits are no longer needed after the single allowed break. The blast binding
		// stays, and there bAnySetDestroyed is what refuses a second set.
		HealthComponent->OnDamageReceived.RemoveDynamic(this, &UDamageableBonesComponent::OnDamage);
	}
}

void UDamageableBonesComponent::OnRadialDamageEventReceived(const FRadialDamageEvent& RadialDamageEvent, float /*DamageAmount*/, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	if (USkeletalMeshComponent* Mesh = RadialBoneDamage::QueueEvent(RadialDamageEvent, PendingRadialEvents, RadialProcessingTimer, GetWorld()))
	{
		ScheduleRadialStep(Mesh, 0);
	}
}

void UDamageableBonesComponent::ScheduleRadialStep(USkeletalMeshComponent* OwnerMesh, int32 Index)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The mesh is held weakly: it may be gone by the next frame.
	const TWeakObjectPtr<USkeletalMeshComponent> WeakMesh(OwnerMesh);
	// The weak lambda is skipped if this component is destroyed before the timer fires, so the
	// captured this is not used after its end.
	const FTimerDelegate Step = FTimerDelegate::CreateWeakLambda(this, [this, WeakMesh, Index]() { ProcessRadialEvent(WeakMesh.Get(), Index); });
	// The delay is the last frame's length, so a step falls about one frame later. The timer does
	// not loop; each step schedules the next one itself.
	World->GetTimerManager().SetTimer(RadialProcessingTimer, Step, World->GetDeltaSeconds(), false);
}

void UDamageableBonesComponent::ProcessRadialEvent(USkeletalMeshComponent* OwnerMesh, int32 CurrentIndex)
{
	if (PendingRadialEvents.Num() == 0 || !IsValid(OwnerMesh))
	{
		// Without a mesh no queued blast can be walked, so the whole list is dropped, not just its
		// head.
		PendingRadialEvents.Reset();
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(RadialProcessingTimer);
		}
		return;
	}

	// Counts bone steps, not blasts. With a limit of 10 and the counter starting at 10, the first
	// step makes it 11 and grants the permit; after an effect resets it to 0, the eleventh
	// following step grants the next.
	++RadialStepsSinceEffect;
	if (RadialStepsSinceEffect > ParticleEachNthFrame)
	{
		bExplosiveEffectAllowed = true;
	}

	// A copy: a set's breaking may take a new blast into the list.
	const FRadialDamageEvent Event = PendingRadialEvents[0];
	FDamageInfo Info;
	if (RadialBoneDamage::ComputeBoneDamage(Event, OwnerMesh, CurrentIndex, ExplosionDamageScaleFactor, GetOwner(), Info))
	{
		for (const FDamgaeableBonesData& Set : Config)
		{
			if (Set.DamageHandlerBones.Contains(Info.BoneName))
			{
				ProcessBoneSetDamage(Set, Info);
			}
		}
	}

	if (CurrentIndex + 1 < OwnerMesh->GetNumBones())
	{
		ScheduleRadialStep(OwnerMesh, CurrentIndex + 1);
		return;
	}
	// The head leaves the list only after its last bone, so every step of one blast reads the same
	// event. Two blasts on a 60-bone mesh take 120 steps.
	PendingRadialEvents.RemoveAt(0);
	if (PendingRadialEvents.Num() > 0)
	{
		ScheduleRadialStep(OwnerMesh, 0);
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(RadialProcessingTimer);
	}
}
