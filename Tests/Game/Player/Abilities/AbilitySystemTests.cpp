// The player's ability system on a running world: the attribute set it makes, the default
// attributes and initial effects at initialisation, the perks a skill level grants as it crosses
// the skill tree's keys, the initial abilities at begin play, the given and removed abilities it
// reports, the ability inputs by id, activation by tag and the game's native tags.

#include "AbilitiesTestFixture.h"

#include "Core/DataTableStore.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Player/GameNativeTags.h"
#include "ScopedMountPoint.h"
#include "UObject/UnrealType.h"
#include "Weapons/FPPWeaponComponent.h"

namespace AbilitiesTest
{
namespace
{
// The levels of the active effects that grant the perk tag of Key, in application order.
TArray<float> PerkLevels(const UAbilitySystemComponent& On, int32 Key)
{
	FGameplayTagContainer Tags;
	Tags.AddTag(PerkTag(Key));
	TArray<float> Levels;
	for (const FActiveGameplayEffectHandle& Handle : On.GetActiveEffects(FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(Tags)))
	{
		Levels.Add(On.GetActiveGameplayEffect(Handle)->Spec.GetLevel());
	}
	return Levels;
}

// "key@level" of every perk on the component, keys in order.
FString Perks(const UAbilitySystemComponent& On)
{
	TArray<FString> Parts;
	for (int32 Key = 0; Key <= 3; ++Key)
	{
		for (float Level : PerkLevels(On, Key))
		{
			Parts.Add(FString::Printf(TEXT("%d@%g"), Key, Level));
		}
	}
	return FString::Join(Parts, TEXT(" "));
}

void RemovePerks(UAbilitySystemComponent& On)
{
	for (int32 Key = 0; Key <= 3; ++Key)
	{
		FGameplayTagContainer Tags;
		Tags.AddTag(PerkTag(Key));
		On.RemoveActiveEffectsWithGrantedTags(Tags);
	}
}
}

TEST(AbilitiesAttributeSet, HoldsThirtyFiveAttributesInOrderWithTheSavedOnesFlagged)
{
	const struct
	{
		const TCHAR* Name;
		bool bSaved;
	} Expected[] = {
		{TEXT("WeaponsLevel"), true}, {TEXT("ArmorLevel"), true}, {TEXT("VisionLevel"), true}, {TEXT("TechnologyLevel"), true},
		{TEXT("DeductionLevel"), true}, {TEXT("FocusLevel"), true}, {TEXT("ExplosivesLevel"), true}, {TEXT("HealingLevel"), true},
		{TEXT("SpeechLevel"), true}, {TEXT("SkillBonusFirearmsDamage"), false}, {TEXT("SkillBonusDamageMitigation"), false},
		{TEXT("SkillBonusVisionRange"), false}, {TEXT("SkillBonusCSIRangeMod"), false}, {TEXT("SkillBonusTechExp"), false},
		{TEXT("SkillBonusDeductionExp"), false}, {TEXT("SkillBonusExplosiveDamageMitigation"), false}, {TEXT("SkillBonusFocus"), false},
		{TEXT("SkillBonusFocusUnlocking"), false}, {TEXT("SkillBonusFocusCombatActionMultiplier"), false}, {TEXT("BonusMaxHealth"), false},
		{TEXT("SkillBonusHealingRecoveryFuseBoxes"), false}, {TEXT("SkillBonusHealingAutoRegeneration"), false},
		{TEXT("SkillBonusSpeechExp"), false}, {TEXT("TotalHealingItemCap"), false}, {TEXT("DashCooldown"), true},
		{TEXT("ShockWaveCooldown"), true}, {TEXT("ShieldCooldown"), true}, {TEXT("GeneralExpBoost"), true},
		{TEXT("HighCaliberDamageMitigation"), true}, {TEXT("LowCaliberDamageMitigation"), true}, {TEXT("TackleDamageBoost"), true},
		{TEXT("CriticalDamageBoost"), true}, {TEXT("SlomoCooldown"), true}, {TEXT("SlomoResource"), true}, {TEXT("ApprovalMultiplier"), true},
	};
	const UAttributeSetBase* Fresh = GetDefault<UAttributeSetBase>();
	int32 Index = 0;
	for (TFieldIterator<FProperty> It(UAttributeSetBase::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It, ++Index)
	{
		ASSERT_LT(Index, int32(UE_ARRAY_COUNT(Expected))) << "more attributes than expected: " << *It->GetName();
		EXPECT_EQ(It->GetName(), FString(Expected[Index].Name)) << Index;
		EXPECT_EQ(It->HasAnyPropertyFlags(CPF_SaveGame), Expected[Index].bSaved) << Expected[Index].Name;
		const FGameplayAttribute Attribute(*It);
		EXPECT_TRUE(Attribute.IsGameplayAttributeDataProperty()) << Expected[Index].Name;
		EXPECT_EQ(Attribute.GetNumericValue(Fresh), 0.f) << Expected[Index].Name;
		EXPECT_EQ(Attribute.GetGameplayAttributeData(Fresh)->GetBaseValue(), 0.f) << Expected[Index].Name;
	}
	EXPECT_EQ(Index, 35);
}

// Default attributes first, then the initial effects in order (an empty entry skipped); the level
// bindings come before both, so a default WeaponsLevel of 2 grants the perks of keys 1 and 2.
TEST_F(FAbilitiesTest, InitialisationAppliesTheDefaultAttributesThenTheInitialEffects)
{
	UClass* Defaults = EffectClass([](UGameplayEffect& Effect)
	{
		AddModifier(Effect, UAttributeSetBase::GetWeaponsLevelAttribute(), EGameplayModOp::Override, 2.f);
		AddModifier(Effect, UAttributeSetBase::GetTotalHealingItemCapAttribute(), EGameplayModOp::Override, 3.f);
	});
	UClass* First = TaggedEffectClass(Tag(TEXT("AbilitiesTest.Initial.First")));
	UClass* Second = TaggedEffectClass(Tag(TEXT("AbilitiesTest.Initial.Second")));
	AAbilitiesTestPlayer* Configured = SpawnConfiguredPlayer([&](UMyAbilitySystemComponent& Component)
	{
		Component.DefaultAttributes = Defaults;
		Component.InitialEffects = {First, nullptr, Second};
	});
	ASSERT_NE(Configured, nullptr);
	UMyAbilitySystemComponent* Component = Configured->AbilitySystemComponent;

	UAttributeSetBase* Set = Component->GetAttributeSetBase();
	ASSERT_NE(Set, nullptr);
	EXPECT_EQ(Component->GetSpawnedAttributes().Num(), 1);
	EXPECT_EQ(UGlobalFunctionLibrary::GetAttributeSetBase(Configured), Set);
	EXPECT_EQ(Set->GetWeaponsLevel(), 2.f);
	EXPECT_EQ(Set->GetTotalHealingItemCap(), 3.f);
	for (const FDelegateHandle& Handle : Component->SkillLevelChangedHandles)
	{
		EXPECT_TRUE(Handle.IsValid());
	}
	EXPECT_EQ(Perks(*Component), TEXT("1@2 2@2"));

	// The initial effects stay on at level 1, in array order after the perks.
	const TArray<FActiveGameplayEffectHandle> Active = Component->GetActiveEffects(FGameplayEffectQuery());
	ASSERT_EQ(Active.Num(), 4);
	EXPECT_EQ(Component->GetGameplayEffectDefForHandle(Active[2])->GetClass(), First);
	EXPECT_EQ(Component->GetGameplayEffectDefForHandle(Active[3])->GetClass(), Second);
	EXPECT_EQ(Component->GetActiveGameplayEffect(Active[3])->Spec.GetLevel(), 1.f);

	// Applying the defaults again (the skill reset) puts the values back; the perks stay.
	Component->SetNumericAttributeBase(UAttributeSetBase::GetTotalHealingItemCapAttribute(), 9.f);
	Component->ApplyDefaultAttributes();
	EXPECT_EQ(Set->GetTotalHealingItemCap(), 3.f);
	EXPECT_EQ(Perks(*Component), TEXT("1@2 2@2"));

	// The player of the world has no defaults: its set starts at 0 and nothing was applied.
	ASSERT_NE(Abilities->GetAttributeSetBase(), nullptr);
	EXPECT_EQ(Abilities->GetAttributeSetBase()->GetTotalHealingItemCap(), 0.f);
	Abilities->ApplyDefaultAttributes();
	EXPECT_EQ(Abilities->GetNumActiveGameplayEffects(), 0);
}

// Perks of every key K with old < K <= new, each at the new level; lowering or keeping a level
// grants nothing, a key of 0 never comes from a raise, and a key crossed again is granted again.
TEST_F(FAbilitiesTest, RaisingASkillLevelGrantsThePerksOfTheLevelsItCrosses)
{
	const struct
	{
		const TCHAR* Name;
		float From;
		float To;
		const TCHAR* Granted;
	} Cases[] = {
		{TEXT("0 to 3"), 0.f, 3.f, TEXT("1@3 2@3 3@3")},
		{TEXT("0 to 1"), 0.f, 1.f, TEXT("1@1")},
		{TEXT("1 to 2.5"), 1.f, 2.5f, TEXT("2@2.5")},
		{TEXT("2 to 2"), 2.f, 2.f, TEXT("")},
		{TEXT("3 to 1"), 3.f, 1.f, TEXT("")},
	};
	const FGameplayAttribute Weapons = UAttributeSetBase::GetWeaponsLevelAttribute();
	for (const auto& Case : Cases)
	{
		Abilities->SetNumericAttributeBase(Weapons, Case.From);
		RemovePerks(*Abilities);
		Apply(SetAttributeEffectClass(Weapons, Case.To));
		EXPECT_EQ(Abilities->GetNumericAttribute(Weapons), Case.To) << Case.Name;
		EXPECT_EQ(Perks(*Abilities), Case.Granted) << Case.Name;
	}

	// Down and up again over the same key.
	Abilities->SetNumericAttributeBase(Weapons, 0.f);
	RemovePerks(*Abilities);
	Apply(SetAttributeEffectClass(Weapons, 2.f));
	Apply(SetAttributeEffectClass(Weapons, 1.f));
	Apply(SetAttributeEffectClass(Weapons, 2.f));
	EXPECT_EQ(Perks(*Abilities), TEXT("1@2 2@2 2@2"));

	// A branch without perks, a level without a branch and a tree that is gone grant nothing.
	RemovePerks(*Abilities);
	Apply(SetAttributeEffectClass(UAttributeSetBase::GetArmorLevelAttribute(), 3.f));
	Apply(SetAttributeEffectClass(UAttributeSetBase::GetSpeechLevelAttribute(), 3.f));
	Abilities->SetNumericAttributeBase(Weapons, 0.f);
	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(State && State->DataTableStore);
	State->DataTableStore->SkillTree = nullptr;
	Apply(SetAttributeEffectClass(Weapons, 3.f));
	EXPECT_EQ(Perks(*Abilities), TEXT(""));
	EXPECT_EQ(Abilities->GetNumActiveGameplayEffects(), 0);
}

// Only classes in memory are granted, and nothing is loaded for the others; each grant has no
// input id, level 1 and the component as its source, and is reported with its handle.
TEST_F(FAbilitiesTest, BeginPlayGrantsTheInitialAbilitiesThatAreInMemory)
{
	MountTestFixtureContent();
	const FSoftObjectPath NotLoaded(TEXT("/Test/Abilities/GA_AbilitiesNotLoaded.GA_AbilitiesNotLoaded_C"));
	ASSERT_EQ(TSoftClassPtr<UGameplayAbility>(NotLoaded).Get(), nullptr);
	UClass* Loaded = AbilityClass();
	UAbilitiesTestListener* Heard = NewObject<UAbilitiesTestListener>();
	Heard->AddToRoot();
	AAbilitiesTestPlayer* Configured = SpawnConfiguredPlayer([&](UMyAbilitySystemComponent& Component)
	{
		Component.InitialAbilities = {TSoftClassPtr<UGameplayAbility>(NotLoaded), TSoftClassPtr<UGameplayAbility>(AActor::StaticClass()),
			TSoftClassPtr<UGameplayAbility>(), TSoftClassPtr<UGameplayAbility>(Loaded)};
		Heard->Listen(&Component);
	});
	ASSERT_NE(Configured, nullptr);
	const TArray<FGameplayAbilitySpec>& Specs = Configured->AbilitySystemComponent->GetActivatableAbilities();
	ASSERT_EQ(Specs.Num(), 1);
	EXPECT_EQ(Specs[0].Ability->GetClass(), Loaded);
	EXPECT_EQ(Specs[0].InputID, INDEX_NONE);
	EXPECT_EQ(Specs[0].Level, 1);
	EXPECT_EQ(Specs[0].SourceObject.Get(), Configured->AbilitySystemComponent.Get());
	EXPECT_EQ(Heard->Joined(), TEXT("Added ") + Specs[0].Handle.ToString());
	EXPECT_EQ(TSoftClassPtr<UGameplayAbility>(NotLoaded).Get(), nullptr) << "left unloaded";
	EXPECT_NE(TSoftClassPtr<UGameplayAbility>(NotLoaded).LoadSynchronous(), nullptr) << "though it could be loaded";
	Heard->RemoveFromRoot();
}

// Every ability given is reported with its handle; a player ability reports its removal.
TEST_F(FAbilitiesTest, GivenAndRemovedAbilitiesAreReportedByHandle)
{
	const FGameplayAbilitySpecHandle Engine = Give(UGameplayAbility::StaticClass());
	const FGameplayAbilitySpecHandle Own = Give(AbilityClass());
	ASSERT_TRUE(Engine.IsValid() && Own.IsValid());
	EXPECT_EQ(Listener->Joined(), FString::Printf(TEXT("Added %s | Added %s"), *Engine.ToString(), *Own.ToString()));
	Listener->Log.Reset();
	Abilities->ClearAbility(Engine);
	EXPECT_TRUE(Listener->Log.IsEmpty()) << "an engine ability says nothing of its removal";
	Abilities->ClearAbility(Own);
	EXPECT_EQ(Listener->Joined(), TEXT("Removed ") + Own.ToString());
}

// Each input handler presses or releases its id, then tells the listeners; bullet time tells nobody.
TEST_F(FAbilitiesTest, TheAbilityInputsPressAndReleaseTheirIdsThenBroadcast)
{
	using FHandler = void (*)(UMyAbilitySystemComponent&);
	const struct
	{
		const TCHAR* Name;
		int32 InputId;
		FHandler Press;
		FHandler Release;
		const TCHAR* Heard;
	} Cases[] = {
		{TEXT("dash"), 0, [](UMyAbilitySystemComponent& A) { A.DashInputPressed(); }, [](UMyAbilitySystemComponent& A) { A.DashInputReleased(); },
			TEXT("Pressed 0 active | Released 0")},
		{TEXT("shock wave"), 1, [](UMyAbilitySystemComponent& A) { A.ShockWaveInputPressed(); }, [](UMyAbilitySystemComponent& A) { A.ShockWaveInputReleased(); },
			TEXT("Pressed 1 active | Released 1")},
		{TEXT("bullet time"), 2, [](UMyAbilitySystemComponent& A) { A.SlomoInputPressed(); }, nullptr, TEXT("")},
		{TEXT("shield"), 3, [](UMyAbilitySystemComponent& A) { A.ShieldInputPressed(); }, [](UMyAbilitySystemComponent& A) { A.ShieldInputReleased(); },
			TEXT("Pressed 3 active | Released 3")},
	};
	for (const auto& Case : Cases)
	{
		const FGameplayAbilitySpecHandle Handle = Give(AbilityClass(), Case.InputId);
		UAbilitiesTestAbility* Ability = Instance(Handle);
		ASSERT_NE(Ability, nullptr) << Case.Name;
		Listener->Log.Reset();
		Case.Press(*Abilities);
		if (Case.Release)
		{
			EXPECT_TRUE(Abilities->FindAbilitySpecFromHandle(Handle)->InputPressed) << Case.Name;
			Case.Release(*Abilities);
			EXPECT_FALSE(Abilities->FindAbilitySpecFromHandle(Handle)->InputPressed) << Case.Name;
		}
		EXPECT_EQ(Ability->Activations, 1) << Case.Name;
		Listener->Log.RemoveAll([](const FString& Entry) { return Entry.StartsWith(TEXT("Activated")); });
		EXPECT_EQ(Listener->Joined(), Case.Heard) << Case.Name;
	}
}

// The abilities without input ids start by their activation tags.
TEST_F(FAbilitiesTest, TheTagActivatedAbilitiesStartByTheirActivationTags)
{
	const FGameplayTag ActivationTags[] = {TAG_Ability_RepairKit_Ability, TAG_Ability_Stomp_Ability, TAG_Ability_Takedown_Ability, TAG_Ability_Throwing_Ability};
	TArray<FGameplayAbilitySpecHandle> Handles;
	for (const FGameplayTag& ActivationTag : ActivationTags)
	{
		Handles.Add(Give(AbilityClass([ActivationTag](UAbilitiesTestAbility& Ability) { Ability.AbilityTags.AddTag(ActivationTag); })));
	}
	for (int32 Index = 0; Index < Handles.Num(); ++Index)
	{
		FGameplayTagContainer Wanted;
		Wanted.AddTag(ActivationTags[Index]);
		EXPECT_TRUE(Abilities->TryActivateAbilitiesByTag(Wanted)) << *ActivationTags[Index].ToString();
		for (int32 Other = 0; Other < Handles.Num(); ++Other)
		{
			EXPECT_EQ(Instance(Handles[Other])->Activations, Other <= Index ? 1 : 0) << *ActivationTags[Index].ToString();
		}
	}
}

// The fourteen tags are registered by name; the greyed-out options follow the perk that grants it.
TEST_F(FAbilitiesTest, TheNativeTagsAreRegisteredAndThePassivesAreOwnedTags)
{
	const struct
	{
		const TCHAR* Name;
		FGameplayTag Native;
	} Natives[] = {
		{TEXT("Ability.ArmorRicochet.Trigger"), TAG_Ability_ArmorRicochet_Trigger},
		{TEXT("Ability.Dash.Ability"), TAG_Ability_Dash_Ability},
		{TEXT("Ability.Passive.InstantEnemyScan"), TAG_Ability_Passive_InstantEnemyScan},
		{TEXT("Ability.Passive.ReloadWhilePunch"), TAG_Ability_Passive_ReloadWhilePunch},
		{TEXT("Ability.Passive.ShowImportantMapPoints"), TAG_Ability_Passive_ShowImportantMapPoints},
		{TEXT("Ability.Passive.UnlockUnavailableOptionsAsGrayedOut"), TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut},
		{TEXT("Ability.RepairKit.Ability"), TAG_Ability_RepairKit_Ability},
		{TEXT("Ability.ShockWave.Upgrades.LethalOnHit"), TAG_Ability_ShockWave_Upgrades_LethalOnHit},
		{TEXT("Ability.Slomo.Upgrade.GainSlomoAfterKill"), TAG_Ability_Slomo_Upgrade_GainSlomoAfterKill},
		{TEXT("Ability.Stomp.Ability"), TAG_Ability_Stomp_Ability},
		{TEXT("Ability.Takedown.Ability"), TAG_Ability_Takedown_Ability},
		{TEXT("Ability.Throwing.Ability"), TAG_Ability_Throwing_Ability},
		{TEXT("PlayerState.Dialogue"), TAG_PlayerState_Dialogue},
		{TEXT("PlayerState.NoWeaponMode"), TAG_PlayerState_NoWeaponMode},
	};
	for (const auto& Native : Natives)
	{
		const FGameplayTagNode* Node = UGameplayTagsManager::Get().FindTagNode(FName(Native.Name));
		ASSERT_NE(Node, nullptr) << Native.Name;
		EXPECT_TRUE(Node->bExplicit) << Native.Name;
		EXPECT_TRUE(Node->DevComment.IsEmpty()) << Native.Name;
		EXPECT_EQ(FGameplayTag::RequestGameplayTag(FName(Native.Name)), Native.Native) << Native.Name;
	}
	EXPECT_EQ(UFPPWeaponComponent::NoWeaponModeTag(), TAG_PlayerState_NoWeaponMode.GetTag());

	UClass* Perk = TaggedEffectClass(TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut);
	EXPECT_FALSE(Abilities->CanShowUnavailableOptionsAsGrayedOut());
	Apply(Perk);
	EXPECT_TRUE(Abilities->CanShowUnavailableOptionsAsGrayedOut());
	FGameplayTagContainer Granted;
	Granted.AddTag(TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut);
	Abilities->RemoveActiveEffectsWithGrantedTags(Granted);
	EXPECT_FALSE(Abilities->CanShowUnavailableOptionsAsGrayedOut());
}
}
