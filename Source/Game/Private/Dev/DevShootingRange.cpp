#include "Dev/DevShootingRange.h"

#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "Weapons/Firearms/Rifle.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevRange, Log, All);

namespace DevShootingRangePrivate
{
FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("nothing"));
}

const TCHAR* ShootingTypeName(EShootingType Type)
{
	switch (Type)
	{
	case EShootingType::VE_Manual:
		return TEXT("one shot a pull");
	case EShootingType::VE_BurstTime:
		return TEXT("bursts");
	case EShootingType::VE_Automatic:
		return TEXT("automatic");
	default:
		return TEXT("no shooting type");
	}
}
}

ADevShootingRange::ADevShootingRange(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void ADevShootingRange::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		if (StartDelay > 0.f)
		{
			World->GetTimerManager().SetTimer(PullTimer, this, &ADevShootingRange::PressTriggers, StartDelay, false);
		}
		else
		{
			World->GetTimerManager().SetTimerForNextTick(this, &ADevShootingRange::PressTriggers);
		}
	}
}

void ADevShootingRange::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::EndPlay(EndPlayReason);
}

void ADevShootingRange::PressTriggers()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		AActor* Actor = *It;
		UWeaponComponent* Holder = Actor->FindComponentByClass<UWeaponComponent>();
		const APawn* Pawn = Cast<APawn>(Actor);
		const bool bShooter = Holder && Pawn && !UPawnFunctionLibrary::IsControlledByPlayer(Pawn) && (ShooterTag.IsNone() || Actor->ActorHasTag(ShooterTag));
		if (bShooter)
		{
			if (ARifle* Rifle = Cast<ARifle>(Holder->GetCurrentWeapon()))
			{
				Holders.Add(Holder);
				WatchRifle(*Rifle);
			}
		}
		else if (UHealthComponent* Health = (bShooter || Holder) ? nullptr : Actor->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDamageReceived.AddUniqueDynamic(this, &ADevShootingRange::OnTargetDamaged);
			UE_LOG(LogDevRange, Display, TEXT("Target %s stands with %.0f health"), *Actor->GetName(), Health->MaxHealth);
		}
	}
	for (const TWeakObjectPtr<UWeaponComponent>& Holder : Holders)
	{
		Holder->StartShooting();
	}
	UE_LOG(LogDevRange, Display, TEXT("Range: %d triggers held for %.1f s"), Holders.Num(), HoldSeconds);
	World->GetTimerManager().SetTimer(PullTimer, this, &ADevShootingRange::PullAgain, PullInterval, true);
	World->GetTimerManager().SetTimer(ReleaseTimer, this, &ADevShootingRange::ReleaseTriggers, HoldSeconds, false);
}

void ADevShootingRange::WatchRifle(ARifle& Rifle)
{
	const FRifleParameters& Config = Rifle.GetWeaponConfig();
	UE_LOG(LogDevRange, Display, TEXT("%s holds %s \"%s\": %s, %d shots a minute, %.0f damage a hit%s"), *DevShootingRangePrivate::NameOf(Rifle.GetOwnerCharacter()),
		*Rifle.GetName(), *Config.DisplayName.ToString(), DevShootingRangePrivate::ShootingTypeName(Config.ShootingTypeEnum), Config.RateOfFire,
		Rifle.GetHitDamage(true), Config.bCanOverheat ? TEXT(", overheats") : TEXT(""));
	TWeakObjectPtr<ARifle> Weak(&Rifle);
	ShotCounts.Add(Weak, 0);
	Rifle.OnShotTaken.AddWeakLambda(this, [this, Weak]()
	{
		if (ARifle* Shooter = Weak.Get())
		{
			int32& Count = ShotCounts.FindOrAdd(Weak);
			++Count;
			UE_LOG(LogDevRange, Display, TEXT("%s shot %d"), *Shooter->GetName(), Count);
			if (ShotNoiseLoudness > 0.f)
			{
				UMyAISense_Hearing::MakeNoiseHandler(Shooter, ShotNoiseLoudness, nullptr, Shooter->GetActorLocation(), 0.f, NAME_None);
			}
		}
	});
	Rifle.OnCriticalOverheatReached.AddWeakLambda(this, [](ARifle* Hot)
	{
		UE_LOG(LogDevRange, Display, TEXT("%s overheated (heat %.2f)"), *DevShootingRangePrivate::NameOf(Hot), Hot ? Hot->OverheatLevel : 0.f);
	});
	Rifle.OnCriticalOverheatFinished.AddWeakLambda(this, [](ARifle* Cool)
	{
		UE_LOG(LogDevRange, Display, TEXT("%s cooled down (heat %.2f)"), *DevShootingRangePrivate::NameOf(Cool), Cool ? Cool->OverheatLevel : 0.f);
	});
}

void ADevShootingRange::PullAgain()
{
	for (const TWeakObjectPtr<UWeaponComponent>& Holder : Holders)
	{
		if (UWeaponComponent* Weapons = Holder.Get(); Weapons && !Weapons->IsShooting())
		{
			Weapons->StartShooting();
		}
	}
}

void ADevShootingRange::ReleaseTriggers()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(PullTimer);
	}
	for (const TWeakObjectPtr<UWeaponComponent>& Holder : Holders)
	{
		if (UWeaponComponent* Weapons = Holder.Get())
		{
			Weapons->StopShooting(false);
		}
	}
	for (const TPair<TWeakObjectPtr<ARifle>, int32>& Pair : ShotCounts)
	{
		UE_LOG(LogDevRange, Display, TEXT("%s fired %d shots"), *DevShootingRangePrivate::NameOf(Pair.Key.Get()), Pair.Value);
	}
	UE_LOG(LogDevRange, Display, TEXT("Range: triggers released"));
}

void ADevShootingRange::OnTargetDamaged(const FDamageInfo& DamageInfo)
{
	// A range of tagged shooters tells only of its own rifles' hits.
	if (!ShooterTag.IsNone() && !ShotCounts.Contains(Cast<ARifle>(DamageInfo.DamageCauser.Get())))
	{
		return;
	}
	const AActor* Target = DamageInfo.DamagedActor.Get();
	const UHealthComponent* Health = Target ? Target->FindComponentByClass<UHealthComponent>() : nullptr;
	UE_LOG(LogDevRange, Display, TEXT("%s hit by %s for %.0f damage (%.0f health left)"), *DevShootingRangePrivate::NameOf(Target), *DevShootingRangePrivate::NameOf(DamageInfo.DamageCauser.Get()),
		DamageInfo.Damage, Health ? Health->Health : 0.f);
}
