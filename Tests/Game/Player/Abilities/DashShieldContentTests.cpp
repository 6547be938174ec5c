// The game's dash and shield content: the two ability blueprints load cleanly with their ability
// tags and cooldown effects, and on the player, from the game's default attributes, the dash's
// cooldown lasts the 3 s and the shield's the 12 s those attributes give, each granting its tag.

#include "DashShieldTestFixture.h"

#include "GameplayTagsManager.h"

namespace DashShieldTest
{
// Checks content first and behaviour second: the default attributes go on before either press,
// because the cooldown effects take their length from the player's attributes at the time they are
// applied.
TEST_F(FDashShieldTest, TheDashAndShieldBlueprintsCoolDownAsLongAsTheDefaultAttributesSay)
{
	const TCHAR* Assets[] = {
		TEXT("/Game/Characters/Player/Abilities/GA_Dash"),
		TEXT("/Game/Characters/Player/Abilities/GA_Shield"),
		TEXT("/Game/Characters/Player/Abilities/GE_DashCooldown"),
		TEXT("/Game/Characters/Player/Abilities/GE_ShieldCooldown"),
		TEXT("/Game/Characters/Player/Abilities/GE_ShieldProtection"),
		TEXT("/Game/Characters/Player/Abilities/C_DashForce"),
	};
	for (const TCHAR* Asset : Assets)
	{
		// The load has to come first, so that the errors asked for next are those of an asset that
		// was really read.
		ASSERT_NE(StaticLoadObject(UObject::StaticClass(), nullptr, Asset), nullptr) << Asset;
		const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(Asset);
		EXPECT_TRUE(Errors.IsEmpty()) << Asset << ": " << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);
	}
	// The _C suffix names the class generated from the blueprint, not the asset loaded above.
	UClass* DashClass = ContentClass(TEXT("/Game/Characters/Player/Abilities/GA_Dash.GA_Dash_C"));
	UClass* ShieldClass = ContentClass(TEXT("/Game/Characters/Player/Abilities/GA_Shield.GA_Shield_C"));
	ASSERT_TRUE(DashClass && DashClass->IsChildOf(UGameplayAbilityDash::StaticClass()));
	ASSERT_TRUE(ShieldClass && ShieldClass->IsChildOf(UGameplayAbilityShield::StaticClass()));
	// The exact match means that a child tag such as one below Ability.Dash.Ability would not
	// count.
	EXPECT_TRUE(DashClass->GetDefaultObject<UGameplayAbility>()->GetAssetTags().HasTagExact(FGameplayTag::RequestGameplayTag(TEXT("Ability.Dash.Ability"))));
	EXPECT_TRUE(ShieldClass->GetDefaultObject<UGameplayAbility>()->GetAssetTags().HasTagExact(FGameplayTag::RequestGameplayTag(TEXT("Ability.Shield.Ability"))));

	UClass* Defaults = ContentClass(TEXT("/Game/Characters/Player/Abilities/GE_PlayerDefaultAttributes.GE_PlayerDefaultAttributes_C"));
	ASSERT_NE(Defaults, nullptr);
	Abilities->ApplyGameplayEffectToSelf(Defaults->GetDefaultObject<UGameplayEffect>(), 1.f, Abilities->MakeEffectContext());
	const FGameplayAbilitySpecHandle DashHandle = Give(DashClass, UMyAbilitySystemComponent::DashInputId);
	const FGameplayAbilitySpecHandle ShieldHandle = Give(ShieldClass, UMyAbilitySystemComponent::ShieldInputId);
	UGameplayAbilityDash* Dash = Instance<UGameplayAbilityDash>(DashHandle);
	UGameplayAbilityShield* Shield = Instance<UGameplayAbilityShield>(ShieldHandle);
	ASSERT_TRUE(Dash && Shield);
	// The charge lasts as long as the force curve, so this also shows that the dash blueprint has
	// its curve.
	EXPECT_FLOAT_EQ(Dash->GetMaxChargeDuration(), 0.6f);

	Abilities->DashInputPressed();
	// 8 frames of 1/64 s hold the charge for at most 0.125 s, well short of 0.6 s, so the release
	// by hand ends it.
	World->Step(8);
	Abilities->DashInputReleased();
	EXPECT_FALSE(Dash->IsActive());
	// No frame runs between the release and this reading, so the full 3 s are still left.
	EXPECT_NEAR(CooldownLeft(Dash), 3.f, 1e-3f);
	EXPECT_TRUE(Abilities->HasMatchingGameplayTag(FGameplayTag::RequestGameplayTag(TEXT("Cooldown.Dash"))));

	Abilities->ShieldInputPressed();
	ASSERT_TRUE(Shield->IsActive());
	EXPECT_FLOAT_EQ(Abilities->GetNumericAttribute(UAttributeSetBase::GetSkillBonusDamageMitigationAttribute()), 0.8f);
	World->AdvanceSeconds(5.05);
	EXPECT_FALSE(Shield->IsActive());
	// A cooldown started at the press would have about 12 - 5.05 = 6.95 s left; more than 11.9 s
	// shows that it starts when the shield ends.
	EXPECT_GT(CooldownLeft(Shield), 11.9f);
	EXPECT_LE(CooldownLeft(Shield), 12.f);
	EXPECT_TRUE(Abilities->HasMatchingGameplayTag(FGameplayTag::RequestGameplayTag(TEXT("Cooldown.Shield"))));
	// The 0.8 seen while the shield was up must be gone with it.
	EXPECT_FLOAT_EQ(Abilities->GetNumericAttribute(UAttributeSetBase::GetSkillBonusDamageMitigationAttribute()), 0.f);
}
}
