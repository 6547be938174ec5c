// Committing an ability applies its cooldown and cost effects: a 2 s cooldown blocks activation
// (the failure callbacks say why), its remaining time falls with game time, stands still while
// paused and follows time dilation; a cost that cannot be paid refuses the activation.

#include "AbilityTestFixture.h"

#include "Kismet/GameplayStatics.h"

namespace
{
class AbilityCooldownTest : public AbilityTest
{
protected:
	FGameplayAbilitySpecHandle GiveCooldownAbility()
	{
		return Give(AbilityClass([](UAbilityTestAbility& A)
		{
			A.CooldownGameplayEffectClass = UAbilityTestCooldownEffect::StaticClass();
			A.bCommitOnActivate = true;
			// Ending at once means a second attempt is refused by the cooldown and not by an
			// activation still running.
			A.bEndOnActivate = true;
		}));
	}

	// The result of Instance is used directly, so the handle must belong to an ability that is
	// still granted.
	float Remaining(FGameplayAbilitySpecHandle Handle) const { return Instance(Handle)->GetCooldownTimeRemaining(); }
};

TEST_F(AbilityCooldownTest, ACommittedCooldownBlocksActivationUntilItRunsOut)
{
	const FGameplayAbilitySpecHandle Handle = GiveCooldownAbility();
	UAbilityTestAbility* Ability = Instance(Handle);
	TArray<FGameplayTagContainer> Failures;
	Abilities->AbilityFailedCallbacks.AddLambda([&](const UGameplayAbility* Failed, const FGameplayTagContainer& Why)
	{
		EXPECT_EQ(Failed, Ability);
		Failures.Add(Why);
	});

	EXPECT_EQ(Remaining(Handle), 0.f);
	ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
	EXPECT_TRUE(Ability->bLastCommit);
	EXPECT_TRUE(Abilities->HasMatchingGameplayTag(TAG_AbilityTest_Cooldown));
	float TimeRemaining = 0.f;
	float Duration = 0.f;
	Ability->GetCooldownTimeRemainingAndDuration(Handle, Ability->GetCurrentActorInfo(), TimeRemaining, Duration);
	// No frame has passed since the commit, so the full 2 s remain and no tolerance for a frame is
	// needed.
	EXPECT_FLOAT_EQ(TimeRemaining, 2.f);
	EXPECT_FLOAT_EQ(Duration, 2.f);
	ASSERT_NE(Ability->GetCooldownTags(), nullptr);
	EXPECT_TRUE(Ability->GetCooldownTags()->HasTagExact(TAG_AbilityTest_Cooldown));

	// On cooldown: refused, with the cooldown failure tag; a commit fails too and applies nothing.
	EXPECT_FALSE(Abilities->TryActivateAbility(Handle));
	ASSERT_EQ(Failures.Num(), 1);
	EXPECT_TRUE(Failures[0].HasTagExact(TAG_AbilityTest_Fail_Cooldown));
	EXPECT_FALSE(Ability->CommitAbility(Handle, Ability->GetCurrentActorInfo(), Ability->GetCurrentActivationInfo()));
	// The one effect is from the first activation; a failed commit that still applied its cooldown
	// would make it two.
	EXPECT_EQ(Abilities->GetActiveEffects(FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(*Ability->GetCooldownTags())).Num(), 1);
	EXPECT_EQ(Ability->Activations, 1);

	World->AdvanceSeconds(1.0);
	EXPECT_NEAR(Remaining(Handle), 1.f, 0.02f);
	EXPECT_FALSE(Abilities->TryActivateAbility(Handle));
	// Together 1.0 + 1.05 = 2.05 s, slightly past the 2 s duration, so frame rounding cannot leave
	// the cooldown running.
	World->AdvanceSeconds(1.05);
	EXPECT_EQ(Remaining(Handle), 0.f);
	EXPECT_FALSE(Abilities->HasMatchingGameplayTag(TAG_AbilityTest_Cooldown));
	EXPECT_TRUE(Abilities->TryActivateAbility(Handle));
	EXPECT_EQ(Ability->Activations, 2);
	// Two refused activations were reported. The direct CommitAbility call failed as well, but
	// added no entry.
	EXPECT_EQ(Failures.Num(), 2);
}

TEST_F(AbilityCooldownTest, RemainingTimeFollowsGameTime)
{
	// Expected is 2 s minus the game time that passes in half a real second: at half speed 2 -
	// 0.25 = 1.75, at double speed 2 - 1 = 1, and paused the full 2.
	const struct
	{
		const TCHAR* Name;
		bool bPaused;
		float Dilation;
		float Expected;
	} Cases[] = {
		{TEXT("running"), false, 1.f, 1.5f},
		{TEXT("paused"), true, 1.f, 2.f},
		{TEXT("half speed"), false, 0.5f, 1.75f},
		{TEXT("double speed"), false, 2.f, 1.f},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FGameplayAbilitySpecHandle Handle = GiveCooldownAbility();
		ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
		// Set after the activation, so every case starts from the same 2 s cooldown and only the
		// frames that follow differ.
		UGameplayStatics::SetGlobalTimeDilation(World->GetWorld(), Case.Dilation);
		World->SetPaused(Case.bPaused);
		// Half a second of frames, however fast game time runs meanwhile (within a dilated frame).
		World->Step(30);
		// One frame of error is allowed, scaled by the dilation because a frame at double speed
		// covers twice the game time.
		EXPECT_NEAR(Remaining(Handle), Case.Expected, float(World->GetFrameSeconds()) * Case.Dilation + 0.001f);
		World->SetPaused(false);
		UGameplayStatics::SetGlobalTimeDilation(World->GetWorld(), 1.f);
		// At most 2 s are left, so 2.5 s at normal speed clears every case. The cases share one
		// cooldown tag, and a leftover would block the next activation.
		World->AdvanceSeconds(2.5);
		EXPECT_EQ(Remaining(Handle), 0.f);
		Abilities->ClearAllAbilities();
	}
}

TEST_F(AbilityCooldownTest, ACostThatCannotBePaidRefusesTheActivation)
{
	const FGameplayAbilitySpecHandle Handle = Give(AbilityClass([](UAbilityTestAbility& A)
	{
		A.CostGameplayEffectClass = UAbilityTestCostEffect::StaticClass();
		A.bCommitOnActivate = true;
		A.bEndOnActivate = true;
	}));
	const FGameplayAttribute Mana = UAbilityTestAttributeSet::GetManaAttribute();
	// 25 pays for two activations, which take 20 together and leave 5, too little for a third.
	Abilities->SetNumericAttributeBase(Mana, 25.f);
	TArray<FGameplayTagContainer> Failures;
	Abilities->AbilityFailedCallbacks.AddLambda([&](const UGameplayAbility*, const FGameplayTagContainer& Why) { Failures.Add(Why); });

	EXPECT_TRUE(Abilities->TryActivateAbility(Handle));
	EXPECT_TRUE(Abilities->TryActivateAbility(Handle));
	EXPECT_FLOAT_EQ(Abilities->GetNumericAttribute(Mana), 5.f);
	EXPECT_FALSE(Abilities->TryActivateAbility(Handle));
	// A refused activation takes nothing, not even the part that could be paid.
	EXPECT_FLOAT_EQ(Abilities->GetNumericAttribute(Mana), 5.f);
	ASSERT_EQ(Failures.Num(), 1);
	EXPECT_TRUE(Failures[0].HasTagExact(TAG_AbilityTest_Fail_Cost));
	EXPECT_EQ(Instance(Handle)->Activations, 2);
}
}
