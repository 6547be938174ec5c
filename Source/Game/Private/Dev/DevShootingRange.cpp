/*
 * Runs a timed firing session. PressTriggers sorts the level's actors into the player, the
 * shooters and the targets, hooks their events and pulls the triggers; PullAgain then restarts
 * whoever has stopped, until ReleaseTriggers ends the session and logs the totals. WatchRifle
 * enters each rifle in ShotCounts, which counts its shots and also tells OnTargetDamaged whether a
 * hit came from a watched rifle. Halfway through, the player may be moved to a shotgun, which is
 * watched and counted separately from the rifle.
 */
#include "Dev/DevShootingRange.h"

#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/StaticText.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Online/GameStatistics.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Firearms/ShotgunWeapon.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevRange, Log, All);

namespace DevShootingRangePrivate
{
// Null gives "nothing", so a weak pointer that no longer resolves can be logged directly.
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
	// Timers and events drive the whole session, so there is nothing to do per frame.
	PrimaryActorTick.bCanEverTick = false;
}

void ADevShootingRange::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		if (StartDelay > 0.f)
		{
			// PullTimer first serves the start delay; PressTriggers then reuses the handle for the
			// repeated pulls.
			World->GetTimerManager().SetTimer(PullTimer, this, &ADevShootingRange::PressTriggers, StartDelay, false);
		}
		else
		{
			// A timer with a rate of zero would be cleared and never fire, so a start without
			// delay goes through the next tick.
			World->GetTimerManager().SetTimerForNextTick(this, &ADevShootingRange::PressTriggers);
		}
	}
}

void ADevShootingRange::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		// Clears by object and not by handle, because the handles of the next-tick timers are not
		// kept.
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
		// An actor gets one role at most. The player is tested first and needs no tag; another
		// armed pawn must carry ShooterTag unless that is None; and only an actor without a weapon
		// component can be a target. An armed pawn without the required tag is therefore ignored,
		// even if it has health.
		UWeaponComponent* Holder = Actor->FindComponentByClass<UWeaponComponent>();
		const APawn* Pawn = Cast<APawn>(Actor);
		if (Holder && Pawn && UPawnFunctionLibrary::IsControlledByPlayer(Pawn))
		{
			UFPPWeaponComponent* PlayerWeapons = Cast<UFPPWeaponComponent>(Holder);
			// A rifle of the range's own, so the board's perks go on a fresh one.
			if (AFPPRifle* Rifle = PlayerWeapons ? Cast<AFPPRifle>(GivePlayer(*PlayerWeapons, PlayerRifleClass)) : nullptr)
			{
				ArmPlayer(*PlayerWeapons, *Rifle);
			}
		}
		else if (Holder && Pawn && (ShooterTag.IsNone() || Actor->ActorHasTag(ShooterTag)))
		{
			// A shooter whose current weapon is not an ARifle is left out, so its trigger is not
			// pulled.
			if (ARifle* Rifle = Cast<ARifle>(Holder->GetCurrentWeapon()))
			{
				Holders.Add(Holder);
				WatchRifle(*Rifle);
			}
		}
		else if (UHealthComponent* Health = Holder ? nullptr : Actor->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDamageReceived.AddUniqueDynamic(this, &ADevShootingRange::OnTargetDamaged);
			UE_LOG(LogDevRange, Display, TEXT("Target %s stands with %.0f health"), *Actor->GetName(), Health->MaxHealth);
		}
	}
	for (const TWeakObjectPtr<UWeaponComponent>& Holder : Holders)
	{
		// Triggers are pulled only after the walk is over, so the rifles are watched and the
		// targets bound before the first shot.
		Holder->StartShooting();
	}
	UE_LOG(LogDevRange, Display, TEXT("Range: %d triggers held for %.1f s"), Holders.Num(), HoldSeconds);
	World->GetTimerManager().SetTimer(PullTimer, this, &ADevShootingRange::PullAgain, PullInterval, true);
	World->GetTimerManager().SetTimer(ReleaseTimer, this, &ADevShootingRange::ReleaseTriggers, HoldSeconds, false);
	if (PlayerHolder.IsValid() && PlayerShotgunClass)
	{
		// With HoldSeconds at 10 the change comes after 5 s, leaving half the session to each
		// weapon. It needs a player armed earlier in this call, as ArmPlayer is what sets
		// PlayerHolder.
		World->GetTimerManager().SetTimer(ShotgunTimer, this, &ADevShootingRange::ChangePlayerToShotgun, HoldSeconds * 0.5f, false);
	}
}

void ADevShootingRange::ArmPlayer(UFPPWeaponComponent& Holder, AFPPRifle& Rifle)
{
	PlayerHolder = &Holder;
	// Joining the holders comes before the perk checks, so a player without perks still takes part
	// and has its shots counted.
	Holders.Add(&Holder);
	WatchRifle(Rifle);
	UWeaponUpgradeComponent* Upgrades = Rifle.GetWeaponUpgradeComponent();
	UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	if (!Upgrades || !Progression || PlayerRiflePerks.IsEmpty())
	{
		return;
	}
	// As the upgrade board hands them out: saved and allowed by the board in use.
	for (const EWeaponUpgrade Perk : PlayerRiflePerks)
	{
		Progression->TovikWeaponUpgrades.Add(Perk);
		Progression->ActiveWeaponBoardUpgradeData.ActivePerks.AddUnique(Perk);
	}
	// Bound before the perks are activated, or the activations below would go unlogged.
	Upgrades->OnWeaponUpgrade.AddUniqueDynamic(this, &ADevShootingRange::OnPlayerPerk);
	// Equipped twice: a perk already on the rifle is not applied again.
	Upgrades->ActivateCachedPerks(true);
	Upgrades->ActivateCachedPerks(true);
	// Read after both equips, so the line shows the values the perks left behind.
	const FFPPRifleParameters& Config = Rifle.FPPWeaponConfig;
	UE_LOG(LogDevRange, Display, TEXT("%s after two equips: %d perks, pierce distance %.0f, more gore %s, %s, %d in the clip"), *Rifle.GetName(), Upgrades->GetActiveUpgrades().Num(),
		Config.PierceDistance, Config.bMoreGoreOnHit ? TEXT("on") : TEXT("off"), DevShootingRangePrivate::ShootingTypeName(Config.ShootingTypeEnum), Rifle.CurrentAmmoInClip);
}

void ADevShootingRange::OnPlayerPerk(EWeaponUpgrade Perk, bool bActivated)
{
	const UEnum* Perks = StaticEnum<EWeaponUpgrade>();
	UE_LOG(LogDevRange, Display, TEXT("Player rifle perk %s %s"), Perks ? *Perks->GetNameStringByValue(int64(Perk)) : TEXT("?"),
		bActivated ? TEXT("applied") : TEXT("removed"));
}

void ADevShootingRange::ChangePlayerToShotgun()
{
	UFPPWeaponComponent* Holder = PlayerHolder.Get();
	if (!Holder)
	{
		return;
	}
	// The trigger is let go before the weapon changes. Nothing here pulls it again: the holder is
	// still in Holders, so PullAgain starts the shotgun at its next turn.
	Holder->StopShooting(true);
	if (ARifle* Shotgun = GivePlayer(*Holder, PlayerShotgunClass))
	{
		WatchRifle(*Shotgun);
		UE_LOG(LogDevRange, Display, TEXT("Player changes to %s with %d shells"), *Shotgun->GetName(), PlayerShells);
	}
}

ARifle* ADevShootingRange::GiveRifle(UFPPWeaponComponent& Holder, TSubclassOf<AWeapon> Class, int32 Rounds)
{
	UBackpack* Backpack = UBackpack::GetFromWorldContext(&Holder);
	UWorld* World = Holder.GetWorld();
	// Returns null before anything is spawned, so a failure here leaves no stray weapon in the
	// level.
	if (!Backpack || !World || !Class)
	{
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = Holder.GetOwner();
	ARifle* Rifle = World->SpawnActor<ARifle>(Class.Get(), Holder.GetOwner()->GetActorTransform(), Parameters);
	if (!Rifle)
	{
		return nullptr;
	}
	// Tops up only an empty reserve: with Rounds at 30, a backpack that still holds 5 keeps its 5.
	if (Rifle->AmmoItem && Backpack->GetItemAmount(Rifle->AmmoItem.Get()) <= 0)
	{
		Backpack->AddItemsOfClassToBackpack(Rifle->AmmoItem.Get(), Rounds, false);
	}
	// The rifle is tied to its holder and has had its magazine inserted before it becomes the
	// current weapon.
	Rifle->AssignWeaponComponent(&Holder);
	Rifle->OnMagazineInsert();
	Backpack->CurrentWeapon = Rifle;
	Holder.SwitchWeaponTo(Rifle);
	return Rifle;
}

void ADevShootingRange::LogPlayerShot(ARifle& Rifle, int32 Shot)
{
	const AFPPCharacter* Player = Cast<AFPPCharacter>(Rifle.GetOwnerCharacter());
	UFPPHudWidget* HUD = Player ? Player->FPPHUDWidget.Get() : nullptr;
	// Without a HUD nothing is logged here, not even the shotgun's pellets.
	if (!HUD)
	{
		return;
	}
	if (const AShotgunWeapon* Shotgun = Cast<AShotgunWeapon>(&Rifle))
	{
		const UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this);
		// Looked up by class name, so shotguns of the same class share one count. A class not
		// counted yet has no entry and is logged as 0.
		const int32* Counted = Statistics ? Statistics->GlobalStats.BulletsShotByWeapon.Find(Rifle.GetClass()->GetFName()) : nullptr;
		UE_LOG(LogDevRange, Display, TEXT("%s shell %d: %d pellets (%d counted so far)"), *Rifle.GetName(), Shot, Shotgun->ShotsInShell, Counted ? *Counted : 0);
	}
	// The counters the HUD's blueprint would hold.
	if (!HUD->WB_StaticText_AmmoInClip)
	{
		// Made only when missing, so later shots reuse the same widget.
		HUD->WB_StaticText_AmmoInClip = CreateWidget<UStaticText>(static_cast<UWidget*>(HUD), UStaticText::StaticClass());
	}
	if (!HUD->WB_StaticText_AmmoBackpack)
	{
		HUD->WB_StaticText_AmmoBackpack = CreateWidget<UStaticText>(static_cast<UWidget*>(HUD), UStaticText::StaticClass());
	}
	// Comes after both counters exist, so that the texts read below are the refreshed ones; a
	// counter that could not be created shows as "-".
	HUD->RefreshAmmoCounters();
	UE_LOG(LogDevRange, Display, TEXT("HUD after %s shot %d: clip %s, reserve %s%s"), *Rifle.GetName(), Shot,
		HUD->WB_StaticText_AmmoInClip ? *HUD->WB_StaticText_AmmoInClip->GetText().ToString() : TEXT("-"),
		HUD->WB_StaticText_AmmoBackpack ? *HUD->WB_StaticText_AmmoBackpack->GetText().ToString() : TEXT("-"), HUD->bShouldReload ? TEXT(" (reload)") : TEXT(""));
}

void ADevShootingRange::WatchRifle(ARifle& Rifle)
{
	const FRifleParameters& Config = Rifle.GetWeaponConfig();
	UE_LOG(LogDevRange, Display, TEXT("%s holds %s \"%s\": %s, %d shots a minute, %.0f damage a hit%s"), *DevShootingRangePrivate::NameOf(Rifle.GetOwnerCharacter()),
		*Rifle.GetName(), *Config.DisplayName.ToString(), DevShootingRangePrivate::ShootingTypeName(Config.ShootingTypeEnum), Config.RateOfFire,
		Rifle.GetHitDamage(true), Config.bCanOverheat ? TEXT(", overheats") : TEXT(""));
	TWeakObjectPtr<ARifle> Weak(&Rifle);
	// Entered at zero straight away, so a rifle that never fires still appears in the totals, and
	// OnTargetDamaged knows it from the start.
	ShotCounts.Add(Weak, 0);
	Rifle.OnShotTaken.AddWeakLambda(this, [this, Weak]()
	{
		if (ARifle* Shooter = Weak.Get())
		{
			int32& Count = ShotCounts.FindOrAdd(Weak);
			++Count;
			UE_LOG(LogDevRange, Display, TEXT("%s shot %d"), *Shooter->GetName(), Count);
			UWorld* World = GetWorld();
			if (World && UPawnFunctionLibrary::IsControlledByPlayer(Shooter->GetOwnerCharacter()))
			{
				// The shot's event comes before its round is paid for: the counters are read a
				// frame later.
				const int32 Shot = Count;
				// The shot number is captured by value: Count refers to a map entry that may have
				// changed or moved by the next frame. The rifle is captured weakly, as it may be
				// gone by then.
				World->GetTimerManager().SetTimerForNextTick(FTimerDelegate::CreateWeakLambda(this, [this, Weak, Shot]()
				{
					if (ARifle* Fired = Weak.Get())
					{
						LogPlayerShot(*Fired, Shot);
					}
				}));
			}
			APawn* Owner = Shooter->GetOwnerCharacter();
			// A loudness of zero or less silences both cases. The player's noise is placed where
			// the shot lands, another shooter's at the weapon itself.
			if (ShotNoiseLoudness > 0.f && UPawnFunctionLibrary::IsControlledByPlayer(Owner))
			{
				ReportPlayerShotNoise(*Shooter, *Owner);
			}
			else if (ShotNoiseLoudness > 0.f)
			{
				UMyAISense_Hearing::MakeNoiseHandler(Shooter, ShotNoiseLoudness, nullptr, Shooter->GetActorLocation(), 0.f, NAME_None);
			}
		}
	});
	Rifle.OnCriticalOverheatReached.AddWeakLambda(this, [](ARifle* Hot)
	{
		// A null rifle is logged as "nothing" with a heat of 0.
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
		// A rifle still firing is left alone; one that has stopped, such as after a single shot,
		// is pulled again. Holders that no longer exist are skipped.
		if (UWeaponComponent* Weapons = Holder.Get(); Weapons && !Weapons->IsShooting())
		{
			if (Weapons == PlayerHolder.Get())
			{
				// The player's trigger is let go of between pulls, as a player does.
				Weapons->StopShooting(false);
			}
			Weapons->StartShooting();
		}
	}
}

void ADevShootingRange::ReleaseTriggers()
{
	if (UWorld* World = GetWorld())
	{
		// The repeating pull has to stop first, or PullAgain would press the released triggers
		// again.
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
		// A rifle destroyed during the session keeps its count but is logged as "nothing".
		UE_LOG(LogDevRange, Display, TEXT("%s fired %d shots"), *DevShootingRangePrivate::NameOf(Pair.Key.Get()), Pair.Value);
	}
	UE_LOG(LogDevRange, Display, TEXT("Range: triggers released"));
}

// With ShooterTag at None hits from any causer are logged; with a tag set, the causer must be a
// rifle entered in ShotCounts.
void ADevShootingRange::OnTargetDamaged(const FDamageInfo& DamageInfo)
{
	// A range of tagged shooters tells only of its own rifles' hits.
	if (!ShooterTag.IsNone() && !ShotCounts.Contains(Cast<ARifle>(DamageInfo.DamageCauser.Get())))
	{
		return;
	}
	const AActor* Target = DamageInfo.DamagedActor.Get();
	const UHealthComponent* Health = Target ? Target->FindComponentByClass<UHealthComponent>() : nullptr;
	// A target that is gone or has no health component is logged with 0 health left.
	UE_LOG(LogDevRange, Display, TEXT("%s hit by %s for %.0f damage (%.0f health left)"), *DevShootingRangePrivate::NameOf(Target), *DevShootingRangePrivate::NameOf(DamageInfo.DamageCauser.Get()),
		DamageInfo.Damage, Health ? Health->Health : 0.f);
}

void ADevShootingRange::ReportPlayerShotNoise(ARifle& Rifle, APawn& Player)
{
	UWorld* World = GetWorld();
	const AController* Controller = Player.GetController();
	// The view point comes from the controller, so a player pawn without one makes no noise.
	if (!World || !Controller)
	{
		return;
	}
	// Where the player's aim meets the range: along its view, as the shot flies.
	FVector ViewLocation;
	FRotator ViewRotation;
	Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
	FCollisionQueryParams Params(TEXT("DevRangeShotNoise"), false, &Player);
	// The trace starts at the player's eyes, so both the player and the rifle are ignored, or it
	// could end on them at once.
	Params.AddIgnoredActor(&Rifle);
	FHitResult Hit;
	// The trace reaches 50000 units, 500 m at the engine's default scale. A shot that meets
	// nothing within that range makes no noise and no line.
	if (World->LineTraceSingleByChannel(Hit, ViewLocation, ViewLocation + ViewRotation.Vector() * 50000.0, ECC_Visibility, Params))
	{
		UE_LOG(LogDevRange, Display, TEXT("%.2f s: %s's shot lands at (%.0f, %.0f): a noise of loudness %.2f there"), World->GetTimeSeconds(), *Player.GetName(),
			Hit.ImpactPoint.X, Hit.ImpactPoint.Y, ShotNoiseLoudness);
		// The player is passed as the instigator, while the position is the impact point and not
		// the rifle's own.
		Rifle.MakeNoise(ShotNoiseLoudness, &Player, Hit.ImpactPoint);
	}
}

