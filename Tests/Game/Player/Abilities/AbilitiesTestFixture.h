#pragma once

// A world of the game's mode with its player, frames of 1/64 s (so game times add up exactly), a
// skill tree whose "WeaponsLevel" branch has perks at the keys 0 to 3, and effect and ability
// classes made at run time with their definitions shaped per case, as content makes them.

#include "AbilitiesTestTypes.h"
#include "TestWorld.h"

#include "Engine/DataTable.h"
#include "GameFramework/PlayerController.h"
#include "GameplayEffect.h"
#include "GameplayTagsManager.h"
#include "Kismet/GameplayStatics.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Progression/SkillsBranch.h"
#include "Templates/Function.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace AbilitiesTest
{
// A registered tag of that name.
inline FGameplayTag Tag(const TCHAR* Name)
{
	return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name));
}

inline FGameplayTag PerkTag(int32 Key)
{
	return Tag(*FString::Printf(TEXT("AbilitiesTest.Perk.%d"), Key));
}

// A new effect class whose default object Configure shapes.
inline UClass* EffectClass(const TFunction<void(UGameplayEffect&)>& Configure)
{
	static int32 Made = 0;
	UClass* Class = UClass::CreateDerivedClass(UGameplayEffect::StaticClass(), GetTransientPackage(),
		FName(*FString::Printf(TEXT("GE_AbilitiesTest%d_C"), ++Made)));
	Class->AddToRoot();
	Configure(*Class->GetDefaultObject<UGameplayEffect>());
	return Class;
}

inline void AddModifier(UGameplayEffect& Effect, const FGameplayAttribute& Attribute, EGameplayModOp::Type Op, float Magnitude)
{
	FGameplayModifierInfo& Modifier = Effect.Modifiers.AddDefaulted_GetRef();
	Modifier.Attribute = Attribute;
	Modifier.ModifierOp = Op;
	Modifier.ModifierMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(Magnitude));
}

// Stays on the player granting the tag, so its application (and level) can be read back.
inline UClass* TaggedEffectClass(FGameplayTag Granted)
{
	return EffectClass([Granted](UGameplayEffect& Effect)
	{
		Effect.DurationPolicy = EGameplayEffectDurationType::Infinite;
		Effect.InheritableOwnedTagsContainer.Added.AddTag(Granted);
	});
}

// Sets the attribute's base value once.
inline UClass* SetAttributeEffectClass(const FGameplayAttribute& Attribute, float Value)
{
	return EffectClass([Attribute, Value](UGameplayEffect& Effect)
	{
		AddModifier(Effect, Attribute, EGameplayModOp::Override, Value);
	});
}

// The perk effect of each key 0 to 3 of the test skill tree.
inline UClass* PerkClass(int32 Key)
{
	static TMap<int32, UClass*> Classes;
	if (UClass** Found = Classes.Find(Key))
	{
		return *Found;
	}
	return Classes.Add(Key, TaggedEffectClass(PerkTag(Key)));
}

// "WeaponsLevel" with perks at 0, 1, 2 and 3 (3 also lists an empty entry); "ArmorLevel" without
// perks.
inline UDataTable* SkillTree()
{
	static UDataTable* Table = nullptr;
	if (Table)
	{
		return Table;
	}
	Table = NewObject<UDataTable>(GetTransientPackage(), TEXT("DT_AbilitiesTestSkillTree"));
	Table->AddToRoot();
	Table->RowStruct = FSkillsBranch::StaticStruct();
	FSkillsBranch Weapons;
	Weapons.AttributeReference = UAttributeSetBase::GetWeaponsLevelAttribute();
	for (int32 Key = 0; Key <= 3; ++Key)
	{
		FGameplayEffectsForSkillLevel Perks;
		Perks.GameplayEffects.Add(PerkClass(Key));
		if (Key == 3)
		{
			Perks.GameplayEffects.Add(nullptr);
		}
		Weapons.PerksForSkillLevel.Add(Key, Perks);
	}
	Table->AddRow(TEXT("WeaponsLevel"), Weapons);
	FSkillsBranch Armor;
	Armor.AttributeReference = UAttributeSetBase::GetArmorLevelAttribute();
	Table->AddRow(TEXT("ArmorLevel"), Armor);
	return Table;
}

// A new test ability class whose default object Configure shapes.
inline UClass* AbilityClass(const TFunction<void(UAbilitiesTestAbility&)>& Configure = nullptr)
{
	static int32 Made = 0;
	UClass* Class = UClass::CreateDerivedClass(UAbilitiesTestAbility::StaticClass(), GetTransientPackage(),
		FName(*FString::Printf(TEXT("GA_AbilitiesTest%d_C"), ++Made)));
	Class->AddToRoot();
	if (Configure)
	{
		Configure(*Class->GetDefaultObject<UAbilitiesTestAbility>());
	}
	return Class;
}

class FAbilitiesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		AAbilitiesTestGameState::SkillTreeForTests() = SkillTree();
		FTestWorldOptions Options;
		Options.GameModeClass = AAbilitiesTestGameMode::StaticClass();
		Options.FrameSeconds = 1.0 / 64.0;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Player = World->GetPlayerController() ? Cast<AAbilitiesTestPlayer>(World->GetPlayerController()->GetPawn()) : nullptr;
		ASSERT_NE(Player, nullptr);
		Abilities = Player->AbilitySystemComponent;
		ASSERT_NE(Abilities, nullptr);
		Listener = NewObject<UAbilitiesTestListener>();
		Listener->AddToRoot();
		Listener->Listen(Abilities);
	}

	void TearDown() override
	{
		World.Reset();
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		AAbilitiesTestGameState::SkillTreeForTests() = nullptr;
	}

	// Another player whose ability system Configure sets up before it initialises.
	AAbilitiesTestPlayer* SpawnConfiguredPlayer(const TFunction<void(UMyAbilitySystemComponent&)>& Configure)
	{
		const FTransform Where(FVector(500.0, 0.0, 200.0));
		AAbilitiesTestPlayer* Spawned = Cast<AAbilitiesTestPlayer>(
			UGameplayStatics::BeginDeferredActorSpawnFromClass(World->GetWorld(), AAbilitiesTestPlayer::StaticClass(), Where));
		if (!Spawned || !Spawned->AbilitySystemComponent)
		{
			return nullptr;
		}
		Configure(*Spawned->AbilitySystemComponent);
		UGameplayStatics::FinishSpawningActor(Spawned, Where);
		return Spawned;
	}

	FGameplayAbilitySpecHandle Give(UClass* Class, int32 InputId = INDEX_NONE)
	{
		return Abilities->GiveAbility(FGameplayAbilitySpec(Class, 1, InputId));
	}

	UAbilitiesTestAbility* Instance(FGameplayAbilitySpecHandle Handle) const
	{
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromHandle(Handle);
		return Spec ? Cast<UAbilitiesTestAbility>(Spec->GetPrimaryInstance()) : nullptr;
	}

	void Apply(UClass* Effect, UAbilitySystemComponent* Target = nullptr)
	{
		UAbilitySystemComponent* On = Target ? Target : Abilities;
		On->ApplyGameplayEffectToSelf(Effect->GetDefaultObject<UGameplayEffect>(), 1.f, On->MakeEffectContext());
	}

	TUniquePtr<FTestWorld> World;
	AAbilitiesTestPlayer* Player = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	UAbilitiesTestListener* Listener = nullptr;
};
}
