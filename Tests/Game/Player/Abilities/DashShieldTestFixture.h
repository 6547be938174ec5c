#pragma once

// A world of the game's mode whose possessed player stands on a floor that ends in a ledge at
// X = 200 above a lower floor 600 below; frames of 1/64 s. Ability classes are made at run time
// with their definitions shaped per case; their cooldowns are the game's cooldown effects, which
// last as long as the player's cooldown attributes say.

#include "DashShieldTestTypes.h"
#include "TestWorld.h"

#include "AudioDevice.h"
#include "Content/ContentLoader.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameplayEffect.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPMovementComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Sound/SoundCue.h"
#include "Templates/Function.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace DashShieldTest
{
inline FName NewAbilityClassName()
{
	static int32 Made = 0;
	return FName(*FString::Printf(TEXT("GA_DashShieldTest%d_C"), ++Made));
}

// A new class of the test ability AbilityType whose default object Configure shapes.
template<typename AbilityType>
UClass* AbilityClass(const TFunction<void(AbilityType&)>& Configure)
{
	UClass* Class = UClass::CreateDerivedClass(AbilityType::StaticClass(), GetTransientPackage(), NewAbilityClassName());
	Class->AddToRoot();
	Configure(*Class->GetDefaultObject<AbilityType>());
	return Class;
}

inline UClass* ContentClass(const TCHAR* Path)
{
	return LoadClass<UObject>(nullptr, Path);
}

inline UClass* DashCooldown()
{
	return ContentClass(TEXT("/Game/Characters/Player/Abilities/GE_DashCooldown.GE_DashCooldown_C"));
}

inline UClass* ShieldCooldown()
{
	return ContentClass(TEXT("/Game/Characters/Player/Abilities/GE_ShieldCooldown.GE_ShieldCooldown_C"));
}

inline USoundCue* NewCue()
{
	USoundCue* Cue = NewObject<USoundCue>(GetTransientPackage());
	Cue->Duration = 10.f;
	Cue->AddToRoot();
	return Cue;
}

class FDashShieldTest : public ::testing::Test
{
protected:
	static constexpr double Frame = 1.0 / 64.0;

	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ADashShieldTestGameMode::StaticClass();
		Options.FrameSeconds = Frame;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<ADashShieldTestPlayer>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		Abilities = Player->AbilitySystemComponent;
		Movement = Player->GetFPPMovementComponent();
		ASSERT_TRUE(Abilities && Movement);
		Statistics = UGlobalFunctionLibrary::GetGameStatistics(Player);
		ASSERT_NE(Statistics, nullptr);
		// The upper floor spans X -2200 to 200; the lower one lies 600 below it everywhere.
		AddBlock(FVector(-1000.0, 0.0, -50.0), FVector(1200.0, 2000.0, 50.0));
		AddBlock(FVector(0.0, 0.0, -650.0), FVector(20000.0, 20000.0, 50.0));
		Abilities->AbilityCommittedCallbacks.AddLambda([this](UGameplayAbility*) { ++Commits; });
		PlaceAt(FVector(-1500.0, 0.0, 0.0));
	}

	void TearDown() override
	{
		World.Reset();
	}

	void AddBlock(const FVector& Centre, const FVector& Extent)
	{
		ADashShieldTestBlock* Block = World->Spawn<ADashShieldTestBlock>(ADashShieldTestBlock::StaticClass(), FTransform(Centre));
		ASSERT_NE(Block, nullptr);
		Block->Box->SetBoxExtent(Extent);
	}

	// The player standing still with its feet at Feet, facing +X, settled on the ground.
	void PlaceAt(const FVector& Feet)
	{
		Player->SetActorLocationAndRotation(Feet + FVector(0.0, 0.0, 90.15), FRotator::ZeroRotator);
		Controller->SetControlRotation(FRotator::ZeroRotator);
		Movement->Velocity = FVector::ZeroVector;
		for (int32 Step = 0; Step < 120 && !Movement->IsMovingOnGround(); ++Step)
		{
			World->Step();
		}
		ASSERT_TRUE(Movement->IsMovingOnGround());
		World->Step(4);
	}

	FGameplayAbilitySpecHandle Give(UClass* Class, int32 InputId)
	{
		return Abilities->GiveAbility(FGameplayAbilitySpec(Class, 1, InputId));
	}

	template<typename AbilityType>
	AbilityType* Instance(FGameplayAbilitySpecHandle Handle) const
	{
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		return Spec ? Cast<AbilityType>(Spec->GetPrimaryInstance()) : nullptr;
	}

	void SetAttribute(const FGameplayAttribute& Attribute, float Value)
	{
		Abilities->SetNumericAttributeBase(Attribute, Value);
	}

	// Seconds left on the ability's cooldown (0 when none runs).
	static float CooldownLeft(const UGameplayAbility* Ability)
	{
		return Ability->GetCooldownTimeRemaining(Ability->GetCurrentActorInfo());
	}

	// How often the sound started on this world's audio device.
	int32 Plays(const USoundBase* Sound) const
	{
		int32 Count = 0;
		for (const FAudioPlayedSound& Played : FAudioDevice::GetForWorld(World->GetWorld())->GetPlayedSounds())
		{
			Count += Played.Sound == Sound ? 1 : 0;
		}
		return Count;
	}

	// The skills named by the telemetry skill events sent so far, in order.
	TArray<FString> SkillEvents() const
	{
		TArray<FString> Skills;
		for (const FGameStatisticsEvent& Event : Statistics->SentEvents)
		{
			if (Event.EventType == TEXT("skill_events"))
			{
				const FString* Skill = Event.StringFields.Find(TEXT("skill_used"));
				Skills.Add(Skill ? *Skill : FString());
			}
		}
		return Skills;
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	ADashShieldTestPlayer* Player = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	UFPPMovementComponent* Movement = nullptr;
	UGameStatistics* Statistics = nullptr;
	int32 Commits = 0;
};
}
