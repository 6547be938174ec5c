/*
 * Runs the kill list on a clock and reports what follows. BeginPlay gives each victim found a
 * watch object bound to its health and controller events; Tick fires the kills that are due, and
 * the watches call back into the Report methods as the deaths unfold. Work that must wait, such as
 * shooting a statue or reading a booster after its death, is left in PendingShatters or in a flag
 * on the watch and picked up by a later pass of Tick.
 */
#include "Dev/DevDeathsDirector.h"

#include "Dev/DevDeathsWatch.h"

#include "AI/AIBoostComponent.h"
#include "AI/AIDamageControlComponent.h"
#include "AI/AIDeathStrategy.h"
#include "AI/DeathStrategies/ActorCrashesActorDeathStrategy.h"
#include "GameFramework/Controller.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Weapons/Weapon.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "Interaction/FrozenActor.h"
#include "Kismet/GameplayStatics.h"
#include "PhysicsEngine/ConstraintInstance.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevDeaths, Log, All);

ADevDeathsDirector::ADevDeathsDirector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevDeathsDirector::BeginPlay()
{
	Super::BeginPlay();
	for (int32 Index = 0; Index < Kills.Num(); ++Index)
	{
		APawn* Victim = FindVictim(Kills[Index].Victim);
		UAiHealthComponent* Health = Victim != nullptr ? Victim->FindComponentByClass<UAiHealthComponent>() : nullptr;
		if (Health == nullptr)
		{
			UE_LOG(LogDevDeaths, Warning, TEXT("Deaths: no AI with a health component named %s"), *Kills[Index].Victim.ToString());
			continue;
		}
		// The watch carries the victim and the kill index, so one set of handlers can serve every
		// victim and still tell them apart.
		UDevDeathsWatch* Watch = NewObject<UDevDeathsWatch>(this);
		Watch->Director = this;
		Watch->Victim = Victim;
		Watch->KillIndex = Index;
		Health->OnDeathStrategyBegin.AddUniqueDynamic(Watch, &UDevDeathsWatch::OnStrategyBegin);
		// The body's after-dead actions run once its strategy has finished.
		Health->OnAfterDeadActions.AddUObject(Watch, &UDevDeathsWatch::OnStrategyFinished);
		Health->OnDeath.AddUniqueDynamic(Watch, &UDevDeathsWatch::OnDeath);
		// The controller is looked up once, here: a victim not yet possessed at this point gets no
		// critical state report.
		const AController* Controller = Victim->GetController();
		if (UAIDamageControlComponent* Control = Controller != nullptr ? Controller->FindComponentByClass<UAIDamageControlComponent>() : nullptr)
		{
			Control->OnCriticalState.AddUniqueDynamic(Watch, &UDevDeathsWatch::OnCriticalState);
		}
		// Watches is a reflected property, so this reference keeps the watch from being garbage
		// collected.
		Watches.Add(Watch);
	}
}

APawn* ADevDeathsDirector::FindVictim(FName Name) const
{
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		// Compares the object name, not the label shown in the editor.
		if (It->GetFName() == Name)
		{
			return *It;
		}
	}
	return nullptr;
}

FString ADevDeathsDirector::StrategyName(const UAIDeathStrategy* Strategy)
{
	return Strategy != nullptr ? Strategy->GetClass()->GetName() : FString(TEXT("none"));
}

void ADevDeathsDirector::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Elapsed += DeltaSeconds;
	// A loop rather than a single test, so a long frame skips no entry: with StartDelay and
	// Interval at 1, kills fall due at 1, 2 and 3 seconds, and a frame going from 0.9 to 3.1 fires
	// all three in order.
	while (NextKill < Kills.Num() && Elapsed >= StartDelay + NextKill * Interval)
	{
		Kill(NextKill++);
	}
	// Walks backwards because RemoveAt shifts the later entries down; those have been visited
	// already.
	for (int32 Pending = PendingShatters.Num() - 1; Pending >= 0; --Pending)
	{
		if (Elapsed >= PendingShatters[Pending].Value)
		{
			ShatterStatue(PendingShatters[Pending].Key);
			PendingShatters.RemoveAt(Pending);
		}
	}
	for (UDevDeathsWatch* Watch : Watches)
	{
		if (Watch->bBoostReportPending && Watch->Victim.IsValid())
		{
			Watch->bBoostReportPending = false;
			ReportBoost(*Watch->Victim.Get());
		}
	}
	// Statues are found by scanning the world, and ReportedStatues keeps one that stays shattered
	// from being logged on every tick.
	for (TActorIterator<AFrozenActor> It(GetWorld()); It; ++It)
	{
		if (It->IsShattered() && !ReportedStatues.Contains(*It))
		{
			ReportedStatues.Add(*It);
			UE_LOG(LogDevDeaths, Display, TEXT("Statue %s shattered (%s)"), *It->GetName(), It->IsHidden() ? TEXT("hidden") : TEXT("shown"));
		}
	}
}

void ADevDeathsDirector::Kill(int32 Index)
{
	const FDevDeathsKill& Entry = Kills[Index];
	APawn* Victim = FindVictim(Entry.Victim);
	if (Victim == nullptr)
	{
		return;
	}
	APlayerController* PlayerController = GetWorld()->GetFirstPlayerController();
	APawn* Player = PlayerController != nullptr ? PlayerController->GetPawn() : nullptr;
	// The player's weapon as the causer makes it a projectile hit.
	const UWeaponComponent* Weapons = Player != nullptr ? Player->FindComponentByClass<UWeaponComponent>() : nullptr;
	AActor* Causer = Weapons != nullptr && Weapons->GetCurrentWeapon() != nullptr ? static_cast<AActor*>(Weapons->GetCurrentWeapon()) : static_cast<AActor*>(Player);
	// With no player pawn the shot comes from the director's own position.
	const FVector From = Player != nullptr ? Player->GetActorLocation() : GetActorLocation();
	for (UDevDeathsWatch* Watch : Watches)
	{
		if (Watch->KillIndex == Index)
		{
			// Stored before the damage is applied, because the strategy may finish inside that
			// call and ReportFinish measures the distance moved from this point.
			Watch->ShotAt = Victim->GetActorLocation();
		}
	}
	// The state before the shot, to set beside the report Tick makes after the booster's death.
	ReportBoost(*Victim);
	FHitResult Hit;
	Hit.BoneName = Entry.Bone;
	Hit.ImpactPoint = Victim->GetActorLocation();
	Hit.Location = Hit.ImpactPoint;
	// The body is what is hit, so bones that are shot off count the hit.
	Hit.Component = Victim->FindComponentByClass<USkeletalMeshComponent>();
	UE_LOG(LogDevDeaths, Display, TEXT("Shooting %s in the %s with %s"), *Victim->GetName(), *Entry.Bone.ToString(),
		Entry.DamageType != nullptr ? *Entry.DamageType->GetName() : TEXT("DamageType"));
	// The direction is the unit vector from shooter to victim, or zero if both stand at the same
	// spot. An entry without a damage type falls back to the base UDamageType.
	UGameplayStatics::ApplyPointDamage(Victim, Entry.Damage, (Victim->GetActorLocation() - From).GetSafeNormal(), Hit, PlayerController, Causer,
		Entry.DamageType != nullptr ? Entry.DamageType : TSubclassOf<UDamageType>(UDamageType::StaticClass()));
}

void ADevDeathsDirector::ReportBegin(UDevDeathsWatch& Watch)
{
	APawn* Victim = Watch.Victim.Get();
	const UAiHealthComponent* Health = Victim != nullptr ? Victim->FindComponentByClass<UAiHealthComponent>() : nullptr;
	// ReportFinish calls this method too, so bBegun lets whichever call comes first write the log
	// and turns the other into a no-op.
	if (Health == nullptr || Watch.bBegun)
	{
		return;
	}
	Watch.bBegun = true;
	const USkeletalMeshComponent* Mesh = Victim->FindComponentByClass<USkeletalMeshComponent>();
	const UAnimInstance* Anim = Mesh != nullptr ? Mesh->GetAnimInstance() : nullptr;
	const UAnimMontage* Montage = Anim != nullptr ? Anim->GetCurrentActiveMontage() : nullptr;
	UE_LOG(LogDevDeaths, Display, TEXT("%s dies by %s (montage %s)"), *Victim->GetName(), *StrategyName(Health->CurrentDeathStrategy.Get()),
		Montage != nullptr ? *Montage->GetName() : TEXT("none"));
	if (const UActorCrashesActorDeathStrategy* Crash = Cast<UActorCrashesActorDeathStrategy>(Health->CurrentDeathStrategy.Get()))
	{
		if (const APawn* Target = Crash->GetCrashTarget())
		{
			UE_LOG(LogDevDeaths, Display, TEXT("%s drops onto %s"), *Victim->GetName(), *Target->GetName());
		}
	}
}

void ADevDeathsDirector::ReportFinish(UDevDeathsWatch& Watch)
{
	APawn* Victim = Watch.Victim.Get();
	if (Victim == nullptr)
	{
		return;
	}
	// A strategy done within its start finishes before the health announces its begin.
	ReportBegin(Watch);
	const UAiHealthComponent* Health = Victim->FindComponentByClass<UAiHealthComponent>();
	const USkeletalMeshComponent* Mesh = Victim->FindComponentByClass<USkeletalMeshComponent>();
	UE_LOG(LogDevDeaths, Display, TEXT("%s's %s finished (%s)"), *Victim->GetName(), *StrategyName(Health != nullptr ? Health->CurrentDeathStrategy.Get() : nullptr),
		Mesh != nullptr && Mesh->IsSimulatingPhysics() ? TEXT("ragdoll") : TEXT("standing"));
	const double Moved = FVector::Dist(Watch.ShotAt, Victim->GetActorLocation());
	// Shifts of up to a metre are left out of the log, so only strategies that really carry the
	// body along show up.
	if (Moved > 100.0)
	{
		UE_LOG(LogDevDeaths, Display, TEXT("%s moved %.0f cm before its end"), *Victim->GetName(), Moved);
	}
	const UActorCrashesActorDeathStrategy* Crash = Health != nullptr ? Cast<UActorCrashesActorDeathStrategy>(Health->CurrentDeathStrategy.Get()) : nullptr;
	if (const APawn* Target = Crash != nullptr ? Crash->GetCrashTarget() : nullptr)
	{
		const UHealthComponent* TargetHealth = Target->FindComponentByClass<UHealthComponent>();
		UE_LOG(LogDevDeaths, Display, TEXT("%s crushed %s (%s)"), *Victim->GetName(), *Target->GetName(),
			TargetHealth != nullptr && TargetHealth->IsAlive() ? TEXT("alive") : TEXT("dead"));
	}
	ReportBlast(*Victim);
	if (Kills.IsValidIndex(Watch.KillIndex) && Kills[Watch.KillIndex].bShatterAfterFreeze)
	{
		// Keeps the due time on the Elapsed clock: a finish at 3.2 seconds with a ShatterDelay of
		// 0.5 is shot on the first tick at or after 3.7. The index is stored instead of the pawn,
		// so ShatterStatue looks the victim up again and does nothing if it is gone.
		PendingShatters.Add(TPair<int32, float>(Watch.KillIndex, Elapsed + ShatterDelay));
	}
}

void ADevDeathsDirector::ReportBlast(const APawn& Exploded) const
{
	const USkeletalMeshComponent* Mesh = Exploded.FindComponentByClass<USkeletalMeshComponent>();
	if (Mesh == nullptr)
	{
		return;
	}
	TArray<FName> Bones;
	Mesh->GetBoneNames(Bones);
	TArray<FString> Torn;
	for (const FName& Bone : Bones)
	{
		// A broken physics constraint is what marks a joint as torn; bones without a constraint
		// are passed over.
		if (const FConstraintInstance* Constraint = Mesh->FindConstraintInstance(Bone); Constraint != nullptr && Constraint->IsBroken())
		{
			Torn.Add(Bone.ToString());
		}
	}
	// With no torn joint the death is not treated as an explosion, and the neighbours' health is
	// not logged either.
	if (Torn.Num() == 0)
	{
		return;
	}
	UE_LOG(LogDevDeaths, Display, TEXT("%s tore apart at %s"), *Exploded.GetName(), *FString::Join(Torn, TEXT(", ")));
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		const UHealthComponent* Health = It->FindComponentByClass<UHealthComponent>();
		// Only wounded pawns within 10 metres are listed: one at 80 of 100 health 600 cm away is
		// logged, one at full health beside it is not.
		if (*It != &Exploded && Health != nullptr && Health->Health < Health->MaxHealth && FVector::Dist(It->GetActorLocation(), Exploded.GetActorLocation()) < 1000.0)
		{
			UE_LOG(LogDevDeaths, Display, TEXT("The blast left %s at %.0f of %.0f health"), *It->GetName(), Health->Health, Health->MaxHealth);
		}
	}
}

void ADevDeathsDirector::ShatterStatue(int32 Index)
{
	APawn* Victim = FindVictim(Kills[Index].Victim);
	if (Victim == nullptr)
	{
		return;
	}
	FHitResult Hit;
	// Aims at the same bone as the first shot, with the impact raised 50 cm above the actor's
	// location. Unlike in Kill, no component is set on the hit and the causer is the player's
	// pawn, not its weapon.
	Hit.BoneName = Kills[Index].Bone;
	Hit.ImpactPoint = Victim->GetActorLocation() + FVector(0.0, 0.0, 50.0);
	Hit.Location = Hit.ImpactPoint;
	APlayerController* PlayerController = GetWorld()->GetFirstPlayerController();
	UE_LOG(LogDevDeaths, Display, TEXT("Shooting the frozen %s"), *Victim->GetName());
	UGameplayStatics::ApplyPointDamage(Victim, 10.f, FVector(1.0, 0.0, 0.0), Hit, PlayerController, PlayerController != nullptr ? PlayerController->GetPawn() : nullptr,
		UDamageType::StaticClass());
}

void ADevDeathsDirector::ReportCriticalState(UDevDeathsWatch& Watch, EAICriticallyDamaged CriticallyDamaged)
{
	const APawn* Victim = Watch.Victim.Get();
	const AController* Controller = Victim != nullptr ? Victim->GetController() : nullptr;
	const UAIDamageControlComponent* Control = Controller != nullptr ? Controller->FindComponentByClass<UAIDamageControlComponent>() : nullptr;
	if (Control == nullptr)
	{
		return;
	}
	// Remembered for ReportDeath, which uses it to put the death down to the damage control.
	Watch.bCritical = true;
	UE_LOG(LogDevDeaths, Display, TEXT("%s is critically damaged (%s), destroyed in %.0f s"), *Victim->GetName(),
		*StaticEnum<EAICriticallyDamaged>()->GetNameStringByValue(static_cast<int64>(CriticallyDamaged)),
		Control->bDestroyAfterDuration ? Control->DestructionDelay : 0.f);
}

void ADevDeathsDirector::ReportDeath(UDevDeathsWatch& Watch)
{
	const APawn* Victim = Watch.Victim.Get();
	if (Victim == nullptr)
	{
		return;
	}
	if (Watch.bCritical)
	{
		UE_LOG(LogDevDeaths, Display, TEXT("%s was destroyed by its damage control"), *Victim->GetName());
	}
	// The booster ends its boost on the same death announcement: its state is read on the next tick.
	Watch.bBoostReportPending = Victim->FindComponentByClass<UAIBoostComponent>() != nullptr;
}

void ADevDeathsDirector::ReportBoost(const APawn& Booster)
{
	// Kill calls this for every victim, and those that are no boosters leave here without a log
	// line.
	const UAIBoostComponent* Boost = Booster.FindComponentByClass<UAIBoostComponent>();
	if (Boost == nullptr)
	{
		return;
	}
	TArray<FString> Allies;
	for (const TWeakObjectPtr<APawn>& Ally : Boost->AlliesToBoost)
	{
		if (const APawn* Each = Ally.Get())
		{
			Allies.Add(Each->GetName());
		}
	}
	int32 ShownIcons = 0;
	for (const TWeakObjectPtr<UIconWidgetComponent>& Icon : Boost->GetCreatedIcons())
	{
		// Icons already destroyed or switched to invisible add nothing, so a boost that has ended
		// can show 0 while its list still holds entries.
		ShownIcons += Icon.IsValid() && Icon->bIconVisible ? 1 : 0;
	}
	UE_LOG(LogDevDeaths, Display, TEXT("%s's boost is %s: allies %s, %d icons shown"), *Booster.GetName(), Boost->IsBoostActive() ? TEXT("on") : TEXT("off"),
		Allies.Num() > 0 ? *FString::Join(Allies, TEXT(", ")) : TEXT("none"), ShownIcons);
}
