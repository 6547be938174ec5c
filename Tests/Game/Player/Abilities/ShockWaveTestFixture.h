#pragma once

// A running world of the game's mode whose player (at the origin, facing +X, standing still) has
// the shock-wave blueprint granted, enemies placed around it and walls to hide them; frames of
// 1/64 s. Sounds are test cues the ability instance is given; the lethal particles are looping
// test systems.

#include "GameFramework/PlayerController.h"
#include "ShockWaveTestTypes.h"
#include "TestWorld.h"

#include "AI/Perception/AISensesControlComponent.h"
#include "AI/BaseAIController.h"
#include "AudioDevice.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Content/ContentLoader.h"
#include "Core/CleanBodiesManager.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NiagaraSystem.h"
#include "Player/Abilities/GameplayAbilityShockWave.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Sound/SoundCue.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace ShockWaveTest
{
inline const TCHAR* const BlueprintPath = TEXT("/Game/Characters/Player/Abilities/GA_ShockWave.GA_ShockWave_C");

class FShockWaveTest : public ::testing::Test
{
protected:
	static constexpr double Frame = 1.0 / 64.0;

	void SetUp() override
	{
		srand(11);
		UShockWaveTestDeathStrategy::Running().Reset();
		FTestWorldOptions Options;
		Options.GameModeClass = AShockWaveTestGameMode::StaticClass();
		Options.FrameSeconds = Frame;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController() ? Cast<AShockWaveTestPlayer>(World->GetPlayerController()->GetPawn()) : nullptr;
		ASSERT_NE(Player, nullptr);
		Player->GetCharacterMovement()->DisableMovement();
		Player->SetActorLocationAndRotation(FVector(0.0, 0.0, 100.0), FRotator::ZeroRotator);
		Abilities = Player->AbilitySystemComponent;
		ASSERT_NE(Abilities, nullptr);
		UClass* Blueprint = LoadClass<UGameplayAbilityShockWave>(nullptr, BlueprintPath);
		ASSERT_NE(Blueprint, nullptr);
		for (const TCHAR* Asset : {TEXT("/Game/Characters/Player/Abilities/GA_ShockWave"), TEXT("/Game/Characters/Player/Abilities/AM_ShockWave")})
		{
			const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(Asset);
			ASSERT_TRUE(Errors.IsEmpty()) << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);
		}
		Handle = Abilities->GiveAbility(FGameplayAbilitySpec(Blueprint, 1));
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		Wave = Spec ? Cast<UGameplayAbilityShockWave>(Spec->GetPrimaryInstance()) : nullptr;
		ASSERT_NE(Wave, nullptr);
		Wave->TriggerSound.SoundToPlay = TriggerCue = NewCue();
		Wave->AfterEffectSound1.SoundToPlay = AfterCue1 = NewCue();
		Wave->AfterEffectSound2.SoundToPlay = AfterCue2 = NewCue();
		for (FAudioInfo* Info : {&Wave->TriggerSound, &Wave->AfterEffectSound1, &Wave->AfterEffectSound2})
		{
			Info->Volume = 1.f;
			Info->Pitch = 1.f;
		}
	}

	void TearDown() override
	{
		World.Reset();
		UShockWaveTestDeathStrategy::Running().Reset();
	}

	static USoundCue* NewCue()
	{
		USoundCue* Cue = NewObject<USoundCue>(GetTransientPackage());
		Cue->Duration = 1.f;
		Cue->AddToRoot();
		return Cue;
	}

	static UNiagaraSystem* NewLoopingSystem()
	{
		UNiagaraSystem* System = NewObject<UNiagaraSystem>(GetTransientPackage());
		System->bLooping = true;
		System->AddToRoot();
		return System;
	}

	// An enemy at Location (feet on the player's level), standing still, of the given team.
	AShockWaveTestEnemy* SpawnEnemy(const FVector& Location, uint8 Team = ShockWaveTestTeams::Enemy)
	{
		FActorSpawnParameters Params;
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		AShockWaveTestEnemy* Enemy = World->Spawn<AShockWaveTestEnemy>(AShockWaveTestEnemy::StaticClass(), FTransform(Location + FVector(0.0, 0.0, 100.0)), Params);
		EXPECT_NE(Enemy, nullptr);
		if (!Enemy)
		{
			return nullptr;
		}
		Enemy->GetCharacterMovement()->DisableMovement();
		if (ABaseAIController* AI = Cast<ABaseAIController>(Enemy->GetController()))
		{
			AI->SetGenericTeamId(FGenericTeamId(Team));
		}
		return Enemy;
	}

	// A wall across the X axis at X, 20 thick and 400 wide and tall, centred on the Y axis at Y.
	void SpawnWall(double X, double Y = 0.0)
	{
		AShockWaveTestWall* Wall = World->Spawn<AShockWaveTestWall>(AShockWaveTestWall::StaticClass(), FTransform(FVector(X, Y, 100.0)));
		ASSERT_NE(Wall, nullptr);
		Wall->Box->SetBoxExtent(FVector(10.0, 200.0, 200.0));
	}

	static UAISensesControlComponent* Senses(const AShockWaveTestEnemy* Enemy)
	{
		const AController* Controller = Enemy ? Enemy->GetController() : nullptr;
		return Controller ? Controller->FindComponentByClass<UAISensesControlComponent>() : nullptr;
	}

	static bool IsBlinded(const AShockWaveTestEnemy* Enemy)
	{
		const UAISensesControlComponent* Control = Senses(Enemy);
		return Control && Control->IsBlinded();
	}

	// The last senses-blocked value each enemy's senses control broadcast (none: never).
	void ListenToSensesBlocked(const TArray<AShockWaveTestEnemy*>& Enemies)
	{
		for (AShockWaveTestEnemy* Enemy : Enemies)
		{
			if (UAISensesControlComponent* Control = Senses(Enemy))
			{
				Control->OnSensesBlocked.AddLambda([this, Enemy](bool bBlocked) { SensesBlocked.Add(Enemy, bBlocked); });
			}
		}
	}

	// Steps until the wave's sweep and traces are answered (a few frames).
	void StepUntilTracesAnswered()
	{
		World->Step(3);
		ASSERT_EQ(Wave->GetPendingTraceCount(), 0);
	}

	// The moments (game times) at which the sound started: a kept component's first play may
	// report its start twice.
	int32 Plays(const USoundBase* Sound) const
	{
		TSet<double> Moments;
		for (const FAudioPlayedSound& Played : FAudioDevice::GetForWorld(World->GetWorld())->GetPlayedSounds())
		{
			if (Played.Sound == Sound)
			{
				Moments.Add(Played.WorldTimeSeconds);
			}
		}
		return Moments.Num();
	}

	void MakeLethal()
	{
		Abilities->AddLooseGameplayTag(FGameplayTag::RequestGameplayTag(TEXT("Ability.ShockWave.Upgrades.LethalOnHit")));
	}

	TUniquePtr<FTestWorld> World;
	AShockWaveTestPlayer* Player = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	FGameplayAbilitySpecHandle Handle;
	UGameplayAbilityShockWave* Wave = nullptr;
	USoundCue* TriggerCue = nullptr;
	USoundCue* AfterCue1 = nullptr;
	USoundCue* AfterCue2 = nullptr;
	TMap<const AShockWaveTestEnemy*, bool> SensesBlocked;
};
}
