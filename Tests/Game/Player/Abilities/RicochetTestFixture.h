/*
 * Sets up each test in a fixed order: world, player, blueprint class, granted ability, and then an
 * instance tuned so that rifle hits always qualify. A test places targets, sends a hit through the
 * engine's damage path with Shoot, steps the world and reads the outcome from Flying, Searches and
 * Plays. Those three look at live engine state on each call and store nothing, so a test that
 * needs a difference must take the earlier value itself.
 */
#pragma once

// A running world of the game's mode with the ricochet blueprint granted to the player (who stands
// still, facing +X), enemy targets placed around the player, enemy rifles whose shots the tests
// land on the player as point damage, and counts of the sounds the hits play.

#include "RicochetTestTypes.h"
#include "TestWorld.h"

#include "AudioDevice.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/HitResult.h"
#include "EngineUtils.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "Player/Abilities/GameplayTask_GetRicochetData.h"
#include "Player/Abilities/GameplayAbilityArmorRicochet.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Sound/SoundCue.h"
#include "UObject/Package.h"
#include "Weapons/Projectiles/ProjectilePool.h"

#include <gtest/gtest.h>

namespace RicochetTest
{
inline const TCHAR* const BlueprintPath = TEXT("/Game/Characters/Player/Abilities/GA_ArmorRicochet.GA_ArmorRicochet_C");

class FRicochetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The same seed before every test makes draws from the C generator repeat from run to run.
		srand(7);
		FTestWorldOptions Options;
		Options.GameModeClass = ARicochetTestGameMode::StaticClass();
		Options.FrameSeconds = 1.0 / 64.0;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController() ? Cast<ARicochetTestPlayer>(World->GetPlayerController()->GetPawn()) : nullptr;
		ASSERT_NE(Player, nullptr);
		// Without movement the player neither falls nor gets pushed, so positions worked out from
		// PlayerLocation stay valid while the world steps.
		Player->GetCharacterMovement()->DisableMovement();
		Player->SetActorRotation(FRotator::ZeroRotator);
		Abilities = Player->AbilitySystemComponent;
		ASSERT_NE(Abilities, nullptr);
		BlueprintClass = LoadClass<UGameplayAbilityArmorRicochet>(nullptr, BlueprintPath);
		ASSERT_NE(BlueprintClass, nullptr);
		const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Game/Characters/Player/Abilities/GA_ArmorRicochet"));
		// The conditional keeps the message from indexing an empty array.
		ASSERT_TRUE(Errors.IsEmpty()) << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);
		Handle = Abilities->GiveAbility(FGameplayAbilitySpec(BlueprintClass, 1));
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		Ricochet = Spec ? Cast<UGameplayAbilityArmorRicochet>(Spec->GetPrimaryInstance()) : nullptr;
		ASSERT_NE(Ricochet, nullptr);
		// These settings go on the granted instance, not on the class default, so they end with
		// this world. A chance of 1 takes luck out of the outcome.
		Ricochet->AmmoTypesToRicochet = {EAmmoType::Rifle};
		Ricochet->ChanceToRicochet = 1.f;
		// Separate cues let Plays tell a received hit from a missed one.
		Ricochet->HitReceivedSound.Sound = HitCue = NewCue();
		Ricochet->MissedHitSound.Sound = MissedCue = NewCue();
		// Comes last because the rifle is placed relative to the player.
		Rifle = SpawnRifle();
	}

	void TearDown() override
	{
		World.Reset();
	}

	// Rooted so that garbage collection leaves the cue alone while tests hold only raw pointers to
	// it.
	static USoundCue* NewCue()
	{
		USoundCue* Cue = NewObject<USoundCue>(GetTransientPackage());
		Cue->Duration = 1.f;
		Cue->AddToRoot();
		return Cue;
	}

	FVector PlayerLocation() const { return Player->GetActorLocation(); }

	// Spawned 2000 units below the player, away from the targets around it. AlwaysSpawn keeps an
	// overlap from refusing or shifting the actor.
	ARicochetTestRifle* SpawnRifle()
	{
		FActorSpawnParameters Parameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		return World->GetWorld()->SpawnActor<ARicochetTestRifle>(ARicochetTestRifle::StaticClass(),
			FTransform(PlayerLocation() + FVector(0.0, 0.0, -2000.0)), Parameters);
	}

	// At Degrees from the player's forward direction (to the left for positive), Distance away.
	ARicochetTestTarget* SpawnTarget(float Degrees, double Distance, uint8 Team = RicochetTestTeams::Enemy)
	{
		// Yaw alone sets the direction, so targets stand at the player's height. 90 degrees and a
		// distance of 500 give the player's location plus (0, 500, 0).
		const FVector Direction = FRotator(0.0, Degrees, 0.0).Vector();
		FActorSpawnParameters Parameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		ARicochetTestTarget* Target = World->GetWorld()->SpawnActor<ARicochetTestTarget>(ARicochetTestTarget::StaticClass(),
			FTransform(PlayerLocation() + Direction * Distance), Parameters);
		if (Target)
		{
			Target->GetCharacterMovement()->DisableMovement();
			// Written after the spawn, so anything that reads the team while the actor is spawning
			// still sees the class default, Enemy.
			Target->TeamID = FGenericTeamId(Team);
		}
		return Target;
	}

	// A shot of Causer lands on the player at HitLocation.
	void Shoot(AActor* Causer, const FVector& HitLocation)
	{
		// The shot travels along -X, into the front of a player facing +X. The instigator is
		// passed as null, which leaves Causer as the only link to the shooter.
		FHitResult Hit(Player, Player->GetCapsuleComponent(), HitLocation, FVector(-1.0, 0.0, 0.0));
		UGameplayStatics::ApplyPointDamage(Player, 1.f, FVector(-1.0, 0.0, 0.0), Hit, nullptr, Causer, UDamageType::StaticClass());
	}

	// The usual hit: 30 units ahead of the player's centre and 20 above it.
	void Shoot() { Shoot(Rifle, PlayerLocation() + FVector(30.0, 0.0, 20.0)); }

	int32 Plays(const USoundBase* Sound) const
	{
		int32 Count = 0;
		for (const FAudioPlayedSound& Played : FAudioDevice::GetForWorld(World->GetWorld())->GetPlayedSounds())
		{
			Count += Played.Sound == Sound ? 1 : 0;
		}
		return Count;
	}

	// Ricochet projectiles out of the pool.
	TArray<ARicochetTestProjectile*> Flying() const
	{
		// Pooled projectiles remain actors in the world, so the iterator meets them too and
		// IsInPool has to sort them out.
		TArray<ARicochetTestProjectile*> Found;
		for (TActorIterator<ARicochetTestProjectile> It(World->GetWorld()); It; ++It)
		{
			if (!It->IsInPool())
			{
				Found.Add(*It);
			}
		}
		return Found;
	}

	int32 Searches() const
	{
		int32 Count = 0;
		for (const UGameplayTask* Task : Abilities->GetKnownTasks())
		{
			// The && binds before the ?:, so a task counts as 1 only if it is a ricochet search
			// and is still unfinished. Finished ones may linger among the known tasks.
			Count += Cast<UGameplayTask_GetRicochetData>(Task) && !Task->IsFinished() ? 1 : 0;
		}
		return Count;
	}

	TUniquePtr<FTestWorld> World;
	// The raw pointers from here on are filled by SetUp and, apart from the rooted cues, are good
	// only until TearDown drops the world.
	ARicochetTestPlayer* Player = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	UClass* BlueprintClass = nullptr;
	FGameplayAbilitySpecHandle Handle;
	UGameplayAbilityArmorRicochet* Ricochet = nullptr;
	ARicochetTestRifle* Rifle = nullptr;
	USoundCue* HitCue = nullptr;
	USoundCue* MissedCue = nullptr;
};
}
