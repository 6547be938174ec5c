// The shield on the player of a running world: for its duration its effect is on the player (hits
// lose the game's protection share), the player's hit sound gives way to the shield's, the overlay
// made once at the grant is on the viewport and flickers once per burst of hits; at the end all of
// it comes down and the cooldown (as long as the ShieldCooldown attribute) starts from there.

#include "DashShieldTestFixture.h"

#include "Blueprint/UserWidget.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPHealthComponent.h"

namespace DashShieldTest
{
class FShieldTest : public FDashShieldTest
{
protected:
	void SetUp() override
	{
		FDashShieldTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		ASSERT_NE(ShieldCooldown(), nullptr);
		Protection = ContentClass(TEXT("/Game/Characters/Player/Abilities/GE_ShieldProtection.GE_ShieldProtection_C"));
		ASSERT_NE(Protection, nullptr);
		SetAttribute(UAttributeSetBase::GetShieldCooldownAttribute(), 4.f);
		Health = Player->HealthComponent;
		ASSERT_NE(Health, nullptr);
		OwnSound = NewCue();
		ShieldSound = NewCue();
		StartSound = NewCue();
		Health->DamageSound = OwnSound;
	}

	void TearDown() override
	{
		for (USoundCue* Cue : {OwnSound, ShieldSound, StartSound})
		{
			if (Cue)
			{
				Cue->RemoveFromRoot();
			}
		}
		FDashShieldTest::TearDown();
	}

	UDashShieldTestShield* GiveShield(float Duration)
	{
		UClass* Class = AbilityClass<UDashShieldTestShield>([&](UDashShieldTestShield& Shield)
		{
			Shield.CooldownGameplayEffectClass = ShieldCooldown();
			Shield.ShieldDuraction = Duration;
			Shield.AbilityDamageSound = ShieldSound;
			Shield.ShieldStartSound = StartSound;
			Shield.AppliedGameplayEffect = Protection;
			Shield.SkillDisplayEffectClass = UDashShieldTestOverlay::StaticClass();
			Shield.DisplayEffectZOrder = 7;
			Shield.OpacityChangeOnHitMin = 0.2f;
			Shield.OpacityChangeOnHitMax = 0.6f;
			Shield.OpacityChangeTime = 0.3f;
		});
		return Instance<UDashShieldTestShield>(Give(Class, UMyAbilitySystemComponent::ShieldInputId));
	}

	// Health lost to one hit through the engine (not a point hit: the player's damage interval
	// leaves those alone).
	float Hit(float Damage)
	{
		const float Before = Health->Health;
		UGameplayStatics::ApplyDamage(Player, Damage, nullptr, nullptr, UDamageType::StaticClass());
		return Before - Health->Health;
	}

	float Mitigation() const
	{
		return Abilities->GetNumericAttribute(UAttributeSetBase::GetSkillBonusDamageMitigationAttribute());
	}

	UClass* Protection = nullptr;
	UFPPHealthComponent* Health = nullptr;
	USoundCue* OwnSound = nullptr;
	USoundCue* ShieldSound = nullptr;
	USoundCue* StartSound = nullptr;
};

// One second of shield: the start sound, the overlay at its z-order, the telemetry, the effect
// taking four fifths of a hit and the shield's hit sound in place of the player's; no cooldown
// until the end, which takes it all away, commits the 4 s cooldown and ends the ability. After the
// cooldown the same overlay comes up again.
TEST_F(FShieldTest, TheShieldLastsItsDurationAndTheCooldownRunsFromItsEnd)
{
	UDashShieldTestShield* Shield = GiveShield(1.f);
	ASSERT_NE(Shield, nullptr);
	EXPECT_EQ(Shield->AbilityInputId, 3);
	UUserWidget* Overlay = Shield->SkillDisplayEffectWidget;
	ASSERT_NE(Overlay, nullptr);
	EXPECT_TRUE(Overlay->IsA<UDashShieldTestOverlay>());
	EXPECT_FALSE(Overlay->IsInViewport());
	ASSERT_FLOAT_EQ(Hit(10.f), 10.f);
	EXPECT_EQ(Plays(OwnSound), 1);

	Abilities->ShieldInputPressed();
	Abilities->ShieldInputReleased();
	ASSERT_TRUE(Shield->IsActive());
	EXPECT_EQ(Plays(StartSound), 1);
	EXPECT_TRUE(Overlay->IsInViewport());
	EXPECT_EQ(Overlay->GetViewportZOrder(), 7);
	ASSERT_FALSE(SkillEvents().IsEmpty());
	EXPECT_EQ(SkillEvents().Last(), TEXT("shield"));
	EXPECT_FLOAT_EQ(Mitigation(), 0.8f);
	EXPECT_FLOAT_EQ(CooldownLeft(Shield), 0.f);

	World->AdvanceSeconds(0.5);
	EXPECT_NEAR(Hit(10.f), 2.f, 1e-4f);
	EXPECT_EQ(Plays(ShieldSound), 1);
	EXPECT_EQ(Plays(OwnSound), 1) << "the shield's sound replaces the player's";

	World->AdvanceSeconds(0.4);
	EXPECT_TRUE(Shield->IsActive());
	EXPECT_EQ(Commits, 0);
	World->AdvanceSeconds(0.15);
	EXPECT_FALSE(Shield->IsActive());
	EXPECT_EQ(Commits, 1);
	EXPECT_GT(CooldownLeft(Shield), 3.9f) << "the cooldown starts at the end";
	EXPECT_FALSE(Overlay->IsInViewport());
	EXPECT_FLOAT_EQ(Mitigation(), 0.f);
	World->AdvanceSeconds(0.5);
	EXPECT_FLOAT_EQ(Hit(10.f), 10.f);
	EXPECT_EQ(Plays(OwnSound), 2);
	EXPECT_EQ(Plays(ShieldSound), 1);

	Abilities->ShieldInputPressed();
	EXPECT_FALSE(Shield->IsActive()) << "on cooldown";
	World->AdvanceSeconds(3.6);
	Abilities->ShieldInputPressed();
	ASSERT_TRUE(Shield->IsActive());
	EXPECT_EQ(Shield->SkillDisplayEffectWidget, Overlay);
	EXPECT_TRUE(Overlay->IsInViewport());
	EXPECT_EQ(Plays(StartSound), 2);
}

// Two hits 0.1 s apart flicker the overlay once, to a draw between the bounds; its opacity comes
// back 0.3 s after the first hit, and the next hit flickers again.
TEST_F(FShieldTest, OneFlickerAnswersABurstOfHits)
{
	UDashShieldTestShield* Shield = GiveShield(5.f);
	ASSERT_NE(Shield, nullptr);
	UUserWidget* Overlay = Shield->SkillDisplayEffectWidget;
	ASSERT_NE(Overlay, nullptr);
	Overlay->SetRenderOpacity(0.9f);
	Abilities->ShieldInputPressed();
	ASSERT_TRUE(Shield->IsActive());

	Hit(10.f);
	const float Flicker = Overlay->GetRenderOpacity();
	EXPECT_TRUE(Shield->IsFlickerRunning());
	EXPECT_GE(Flicker, 0.2f);
	EXPECT_LE(Flicker, 0.6f);
	World->AdvanceSeconds(0.1);
	EXPECT_GT(Hit(30.f), 0.f);
	EXPECT_FLOAT_EQ(Overlay->GetRenderOpacity(), Flicker) << "a hit during the flicker is ignored";
	World->AdvanceSeconds(0.15);
	EXPECT_TRUE(Shield->IsFlickerRunning());
	World->AdvanceSeconds(0.07);
	EXPECT_FALSE(Shield->IsFlickerRunning());
	EXPECT_FLOAT_EQ(Overlay->GetRenderOpacity(), 0.9f);

	EXPECT_GT(Hit(60.f), 0.f);
	EXPECT_TRUE(Shield->IsFlickerRunning());
	EXPECT_LE(Overlay->GetRenderOpacity(), 0.6f);
}

// A duration of 0 or less starts no timer: the shield stays up and no cooldown is committed.
TEST_F(FShieldTest, WithoutADurationTheShieldStaysUpAndCommitsNothing)
{
	for (const float Duration : {0.f, -1.f})
	{
		UDashShieldTestShield* Shield = GiveShield(Duration);
		ASSERT_NE(Shield, nullptr);
		Abilities->ShieldInputPressed();
		ASSERT_TRUE(Shield->IsActive()) << Duration;
		World->AdvanceSeconds(10.0);
		EXPECT_TRUE(Shield->IsActive()) << Duration;
		EXPECT_TRUE(Shield->SkillDisplayEffectWidget->IsInViewport()) << Duration;
		EXPECT_NEAR(Hit(10.f), 2.f, 1e-4f) << Duration;
		EXPECT_EQ(Commits, 0) << Duration;
		EXPECT_FLOAT_EQ(CooldownLeft(Shield), 0.f) << Duration;
		Abilities->ClearAbility(Shield->GetCurrentAbilitySpecHandle());
		Abilities->RemoveActiveGameplayEffect(Shield->GetShieldEffectHandle(), -1);
	}
}
}
