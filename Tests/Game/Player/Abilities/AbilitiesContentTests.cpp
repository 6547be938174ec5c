// The game's own ability content: the skill tree's nine branches with their perk effects, and the
// player of the starting map, whose ability system starts from the default attributes and the
// initial effects, and whose raised skill levels grant the tree's perks.

#include "Abilities/GameplayAbility.h"
#include "Components/PointLightComponent.h"
#include "Player/Abilities/GameplayAbilityShockWave.h"
#include "Content/ContentLoader.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/DataTable.h"
#include "GameFramework/PlayerController.h"
#include "GameplayEffect.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/GameNativeTags.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Progression/SkillsBranch.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Follows the links that turn a raised level into effects: attribute name to row, row to perk
// lists, perk list to effect classes.
TEST(AbilitiesContent, TheSkillTreeHasTheNineBranchesWithTheirPerks)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const UDataTable* Tree = FContentLoader::Get().LoadAsset<UDataTable>(TEXT("/Game/Core/DT_SkillTree"));
	ASSERT_NE(Tree, nullptr);
	// A table that loads is not enough, so its load errors are checked separately; only the first
	// one is printed.
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Game/Core/DT_SkillTree"));
	EXPECT_TRUE(Errors.IsEmpty()) << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);

	const FGameplayAttribute Levels[] = {
		UAttributeSetBase::GetWeaponsLevelAttribute(), UAttributeSetBase::GetArmorLevelAttribute(), UAttributeSetBase::GetVisionLevelAttribute(),
		UAttributeSetBase::GetTechnologyLevelAttribute(), UAttributeSetBase::GetDeductionLevelAttribute(), UAttributeSetBase::GetFocusLevelAttribute(),
		UAttributeSetBase::GetExplosivesLevelAttribute(), UAttributeSetBase::GetHealingLevelAttribute(), UAttributeSetBase::GetSpeechLevelAttribute(),
	};
	// Together with the nine lookups below, this count rules out extra rows.
	EXPECT_EQ(Tree->GetRowNames().Num(), 9);
	for (const FGameplayAttribute& Level : Levels)
	{
		// Rows are keyed by the attribute's name, so renaming an attribute means renaming its row.
		// The false turns off the missing-row warning, as the assertion below reports it.
		const FSkillsBranch* Branch = Tree->FindRow<FSkillsBranch>(FName(*Level.GetName()), TEXT("AbilitiesContent"), false);
		ASSERT_NE(Branch, nullptr) << *Level.GetName();
		// A row copied under a new name would still be found but refer to the old attribute; this
		// catches it.
		EXPECT_EQ(Branch->AttributeReference, Level) << *Level.GetName();
		EXPECT_TRUE(Branch->SecondaryAttributeReference.IsValid()) << *Level.GetName();
		EXPECT_FALSE(Branch->PerksForSkillLevel.IsEmpty()) << *Level.GetName();
		for (const TPair<int32, FGameplayEffectsForSkillLevel>& Perks : Branch->PerksForSkillLevel)
		{
			// Keys are skill levels and the player starts at 0, so the content's perks have to
			// begin at 1 or higher.
			EXPECT_GT(Perks.Key, 0) << *Level.GetName();
			ASSERT_FALSE(Perks.Value.GameplayEffects.IsEmpty()) << *Level.GetName() << " " << Perks.Key;
			for (const TSubclassOf<UGameplayEffect>& Effect : Perks.Value.GameplayEffects)
			{
				ASSERT_NE(Effect.Get(), nullptr) << *Level.GetName() << " " << Perks.Key;
				// An effect's settings live on its class default object, so nothing has to be
				// applied to read them.
				const UGameplayEffect* Definition = Effect->GetDefaultObject<UGameplayEffect>();
				// An instant effect would leave nothing active to grant a tag, and a timed one
				// would run out, while perks have to last.
				EXPECT_EQ(Definition->DurationPolicy, EGameplayEffectDurationType::Infinite) << *Effect->GetName();
				// Either a modifier or a granted tag is enough. An effect that worked only by
				// other means would fail here.
				EXPECT_TRUE(!Definition->Modifiers.IsEmpty() || !Definition->GetGrantedTags().IsEmpty()) << *Effect->GetName() << " does something";
			}
		}
	}
}

// The steps share one player and build on each other: starting values, granted abilities, shield
// input, raised skill, then reset. Reordering them changes what the later expectations mean.
TEST(AbilitiesContent, ThePlayerStartsFromTheDefaultAttributesAndGainsTheTreesPerks)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/MAP_StartingMap");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const AFPPCharacter* Player = World.GetPlayerController() ? Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn()) : nullptr;
	ASSERT_NE(Player, nullptr);
	UMyAbilitySystemComponent* Abilities = Player->AbilitySystemComponent;
	ASSERT_NE(Abilities, nullptr);
	const UAttributeSetBase* Attributes = Abilities->GetAttributeSetBase();
	ASSERT_NE(Attributes, nullptr);
	// These checks do not stop the test, so one run names every listed package that has errors.
	for (const TCHAR* Package : {TEXT("/Game/Characters/Player/BP_PlayerCharacter"), TEXT("/Game/Core/BP_DataTableStore"),
			 TEXT("/Game/Characters/Player/Abilities/GE_PlayerDefaultAttributes"), TEXT("/Game/Characters/Player/Abilities/GE_PlayerBaseRecovery"),
			 TEXT("/Game/Characters/Player/Abilities/GE_PlayerStartingAbilities")})
	{
		const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(Package);
		EXPECT_TRUE(Errors.IsEmpty()) << Package << ": " << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);
	}

	// No skills yet; the starting kits fit; the cooldowns are set; recovery comes from the initial effect.
	EXPECT_EQ(Attributes->GetWeaponsLevel(), 0.f);
	EXPECT_EQ(Attributes->GetTotalHealingItemCap(), 3.f);
	EXPECT_GT(Attributes->GetDashCooldown(), 0.f);
	EXPECT_GT(Attributes->GetShockWaveCooldown(), 0.f);
	EXPECT_GT(Attributes->GetShieldCooldown(), 0.f);
	// The neutral starting value, against which the speech perk's 1.1 is measured below.
	EXPECT_EQ(Attributes->GetApprovalMultiplier(), 1.f);
	EXPECT_GT(Attributes->GetSkillBonusHealingAutoRegeneration(), 0.f);
	// Counts only effects that are still active; the default attributes set their values and leave
	// none behind.
	EXPECT_EQ(Abilities->GetNumActiveGameplayEffects(), 2) << "recovery and the starting abilities";

	// The starting abilities, once each, the input-driven ones on their input ids.
	const struct
	{
		const TCHAR* Class;
		int32 InputID;
	} Expected[] = {
		{TEXT("GA_Dash_C"), 0}, {TEXT("GA_ShockWave_C"), 1}, {TEXT("GA_Slomo_C"), 2}, {TEXT("GA_Shield_C"), 3},
		{TEXT("GA_Throwing_C"), INDEX_NONE}, {TEXT("GA_ArmorRicochet_C"), INDEX_NONE}, {TEXT("GA_Takedown_C"), INDEX_NONE},
	};
	// Equal counts, plus a match for each distinct class below, mean that no ability is extra or
	// granted twice.
	ASSERT_EQ(Abilities->GetActivatableAbilities().Num(), int32(UE_ARRAY_COUNT(Expected)));
	for (const auto& Entry : Expected)
	{
		// Matched by class name, where "_C" is the suffix of a Blueprint's generated class.
		// INDEX_NONE marks abilities bound to no input.
		const FGameplayAbilitySpec* Found = Abilities->GetActivatableAbilities().FindByPredicate(
			[&Entry](const FGameplayAbilitySpec& Spec) { return Spec.Ability && Spec.Ability->GetClass()->GetName() == Entry.Class; });
		ASSERT_NE(Found, nullptr) << Entry.Class;
		EXPECT_EQ(Found->InputID, Entry.InputID) << Entry.Class;
	}
	// The shock wave found the player's flash light.
	const UGameplayAbilityShockWave* ShockWave = Cast<UGameplayAbilityShockWave>(Abilities->FindAbilitySpecFromInputID(1)->GetPrimaryInstance());
	// A primary instance exists only for abilities instanced per actor, so a change of instancing
	// policy would show up here.
	ASSERT_NE(ShockWave, nullptr);
	ASSERT_NE(ShockWave->GetPointLight(), nullptr);
	EXPECT_FALSE(ShockWave->GetPointLight()->IsVisible());
	// The shield's input reaches the shield.
	Abilities->ShieldInputPressed();
	const FGameplayAbilitySpec* Shield = Abilities->FindAbilitySpecFromInputID(3);
	ASSERT_NE(Shield, nullptr);
	// No frame is stepped after the press, so the activation has to happen within the input call
	// itself.
	EXPECT_TRUE(Shield->IsActive());
	// Ends the shield so that the skill checks below start with no ability running.
	Abilities->CancelAllAbilities();

	// Two levels of speech: the approval perk and the greyed-out dialogue options.
	const AMyGameState* State = World.GetWorld()->GetGameState<AMyGameState>();
	// Without this guard a missing tree would look like wrong perk values below.
	ASSERT_TRUE(State && State->DataTableStore && State->DataTableStore->SkillTree);
	// Jumps from 0 to 2 in one change and steps no frame, so the perks have to be granted while
	// the attribute changes.
	Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSpeechLevelAttribute(), 2.f);
	// 1.1 has no exact binary form, hence the tolerant comparison; the whole numbers above are
	// compared exactly.
	EXPECT_FLOAT_EQ(Attributes->GetApprovalMultiplier(), 1.1f);
	EXPECT_TRUE(Abilities->CanShowUnavailableOptionsAsGrayedOut());
	// A skill reset puts the values back; the perks stay on.
	Abilities->ApplyDefaultAttributes();
	// The level returns to 0 while the option granted at level 2 remains, so a perk cannot be
	// inferred from the current level after a reset.
	EXPECT_EQ(Attributes->GetSpeechLevel(), 0.f);
	EXPECT_TRUE(Abilities->CanShowUnavailableOptionsAsGrayedOut());
}
