// Abilities by tag: activation by a parent of their tags, required and blocked owner tags with
// the failure tags they report, abilities blocking and cancelling others while they run, and
// CancelAbilities' with/without/ignore filters.

#include "AbilityTestFixture.h"

namespace
{
TEST_F(AbilityTest, ActivationByTagMatchesParentsAndNeedsEveryTag)
{
	const FGameplayAbilitySpecHandle Dash = Give(AbilityClass([](UAbilityTestAbility& A) { A.AbilityTags = Tags({TEXT("AbilityTest.Skill.Dash")}); }));
	// Two tags from different branches let one query name both, which no other ability here can
	// satisfy.
	const FGameplayAbilitySpecHandle Shield = Give(AbilityClass([](UAbilityTestAbility& A)
	{
		A.AbilityTags = Tags({TEXT("AbilityTest.Skill.Shield"), TEXT("AbilityTest.Kind.Defence")});
	}));
	const FGameplayAbilitySpecHandle Stomp = Give(AbilityClass([](UAbilityTestAbility& A) { A.AbilityTags = Tags({TEXT("AbilityTest.Move.Stomp")}); }));
	const struct
	{
		const TCHAR* Name;
		// Each tag of the query must be met by one of the ability's tags or by a child of it.
		// Skill with Kind.Defence leaves only Shield, because Dash has the first but not the
		// second.
		FGameplayTagContainer Query;
		bool bAny;
		bool bDash;
		bool bShield;
		bool bStomp;
	} Cases[] = {
		{TEXT("parent tag"), Tags({TEXT("AbilityTest.Skill")}), true, true, true, false},
		{TEXT("exact tag"), Tags({TEXT("AbilityTest.Skill.Dash")}), true, true, false, false},
		{TEXT("every tag of the query"), Tags({TEXT("AbilityTest.Skill"), TEXT("AbilityTest.Kind.Defence")}), true, false, true, false},
		{TEXT("a child does not match its parent"), Tags({TEXT("AbilityTest.Skill.Dash.Long")}), false, false, false, false},
		{TEXT("unrelated tag"), Tags({TEXT("AbilityTest.Other")}), false, false, false, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The result tells whether at least one ability started, so it is false exactly where all
		// three flags are false.
		EXPECT_EQ(Abilities->TryActivateAbilitiesByTag(Case.Query), Case.bAny);
		EXPECT_EQ(IsActive(Dash), Case.bDash);
		EXPECT_EQ(IsActive(Shield), Case.bShield);
		EXPECT_EQ(IsActive(Stomp), Case.bStomp);
		// An instance that is still active refuses to start again, so each case has to begin with
		// all three idle.
		Abilities->CancelAllAbilities();
	}
}

TEST_F(AbilityTest, RequiredAndBlockedOwnerTagsDecideActivationAndSayWhy)
{
	const struct
	{
		const TCHAR* Name;
		FGameplayTagContainer Owned;
		FGameplayTagContainer Required;
		FGameplayTagContainer Blocked;
		bool bActivates;
		// Left empty where the ability activates; otherwise it is the tag the fixture put into the
		// globals for that reason.
		FGameplayTag Failure;
	} Cases[] = {
		{TEXT("nothing asked"), {}, {}, {}, true, {}},
		{TEXT("required tag present"), Tags({TEXT("AbilityTest.State.Armed")}), Tags({TEXT("AbilityTest.State.Armed")}), {}, true, {}},
		{TEXT("required parent met by a child"), Tags({TEXT("AbilityTest.State.Armed.Rifle")}), Tags({TEXT("AbilityTest.State.Armed")}), {}, true, {}},
		{TEXT("one of two required missing"), Tags({TEXT("AbilityTest.State.Armed")}), Tags({TEXT("AbilityTest.State.Armed"), TEXT("AbilityTest.State.Aiming")}), {},
			false, TAG_AbilityTest_Fail_Missing},
		{TEXT("blocked tag present"), Tags({TEXT("AbilityTest.State.Stunned")}), {}, Tags({TEXT("AbilityTest.State.Stunned")}), false,
			TAG_AbilityTest_Fail_Blocked},
		{TEXT("blocked parent hit by a child"), Tags({TEXT("AbilityTest.State.Stunned.Hard")}), {}, Tags({TEXT("AbilityTest.State.Stunned")}), false,
			TAG_AbilityTest_Fail_Blocked},
		{TEXT("blocked tag absent"), Tags({TEXT("AbilityTest.State.Armed")}), {}, Tags({TEXT("AbilityTest.State.Stunned")}), true, {}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FGameplayAbilitySpecHandle Handle = Give(AbilityClass([&](UAbilityTestAbility& A)
		{
			A.ActivationRequiredTags = Case.Required;
			A.ActivationBlockedTags = Case.Blocked;
		}));
		// The owner gets its tags before the attempt, since they are compared at activation.
		// Owning Armed.Rifle satisfies a required Armed, and owning Stunned.Hard trips a blocked
		// Stunned.
		Abilities->AddLooseGameplayTags(Case.Owned);
		TArray<FGameplayTagContainer> Failures;
		Abilities->AbilityFailedCallbacks.AddLambda([&](const UGameplayAbility*, const FGameplayTagContainer& Why) { Failures.Add(Why); });

		EXPECT_EQ(Abilities->TryActivateAbility(Handle), Case.bActivates);
		EXPECT_EQ(IsActive(Handle), Case.bActivates);
		// A refusal is reported exactly once and a success not at all. The assert also guards the
		// access to the first element below.
		ASSERT_EQ(Failures.Num(), Case.bActivates ? 0 : 1);
		if (!Case.bActivates)
		{
			// The whole container is compared, so a second reason reported beside the expected one
			// would fail too.
			EXPECT_EQ(Failures[0], FGameplayTagContainer(Case.Failure));
		}
		// The listener refers to this iteration's Failures and must not outlive it.
		Abilities->AbilityFailedCallbacks.Clear();
		// Tags left on the owner would count for the next case, where a leftover Armed could
		// satisfy a requirement meant to fail.
		Abilities->RemoveLooseGameplayTags(Case.Owned);
		Abilities->ClearAllAbilities();
	}
}

TEST_F(AbilityTest, ARunningAbilityBlocksAndCancelsOthersByTag)
{
	const FGameplayAbilitySpecHandle Aim = Give(AbilityClass([](UAbilityTestAbility& A) { A.AbilityTags = Tags({TEXT("AbilityTest.Skill.Aim")}); }));
	const FGameplayAbilitySpecHandle Dash = Give(AbilityClass([](UAbilityTestAbility& A) { A.AbilityTags = Tags({TEXT("AbilityTest.Move.Dash")}); }));
	const FGameplayAbilitySpecHandle Takedown = Give(AbilityClass([](UAbilityTestAbility& A)
	{
		// Its own tag lies under the Skill parent it cancels, so without an exception for itself
		// it would end its own run.
		A.AbilityTags = Tags({TEXT("AbilityTest.Skill.Takedown")});
		A.CancelAbilitiesWithTag = Tags({TEXT("AbilityTest.Skill")});
		A.BlockAbilitiesWithTag = Tags({TEXT("AbilityTest.Move")});
	}));
	// Aim has to be running before the takedown starts, or there would be nothing to cancel.
	ASSERT_TRUE(Abilities->TryActivateAbility(Aim));

	// The takedown cancels the aim (a skill) but not itself, and blocks moves while it runs.
	ASSERT_TRUE(Abilities->TryActivateAbility(Takedown));
	EXPECT_FALSE(IsActive(Aim));
	EXPECT_EQ(Instance(Aim)->CancelledEnds, 1);
	EXPECT_TRUE(IsActive(Takedown));
	// Dash is tagged Move.Dash, a child of the blocked Move, and is refused although it names no
	// condition of its own.
	EXPECT_FALSE(Abilities->TryActivateAbility(Dash));
	EXPECT_TRUE(Abilities->AreAbilityTagsBlocked(Tags({TEXT("AbilityTest.Move.Dash")})));

	// The block lasts as long as the ability that set it, so ending the takedown lifts it and Dash
	// can start.
	Instance(Takedown)->K2_EndAbility();
	EXPECT_FALSE(Abilities->AreAbilityTagsBlocked(Tags({TEXT("AbilityTest.Move.Dash")})));
	EXPECT_TRUE(Abilities->TryActivateAbility(Dash));
}

TEST_F(AbilityTest, CancelAbilitiesFiltersByTagsAndSparesTheIgnoredOne)
{
	const FGameplayAbilitySpecHandle Dash = Give(AbilityClass([](UAbilityTestAbility& A) { A.AbilityTags = Tags({TEXT("AbilityTest.Skill.Dash")}); }));
	const FGameplayAbilitySpecHandle Shield = Give(AbilityClass([](UAbilityTestAbility& A)
	{
		A.AbilityTags = Tags({TEXT("AbilityTest.Skill.Shield"), TEXT("AbilityTest.Kind.Defence")});
	}));
	const FGameplayAbilitySpecHandle Stomp = Give(AbilityClass([](UAbilityTestAbility& A) { A.AbilityTags = Tags({TEXT("AbilityTest.Move.Stomp")}); }));
	enum class EIgnore
	{
		None,
		Shield,
	};
	const struct
	{
		const TCHAR* Name;
		// Unset and empty mean different things. Unset is passed as null and does not filter,
		// while a set but empty container asks for a tag and matches no ability.
		TOptional<FGameplayTagContainer> With;
		TOptional<FGameplayTagContainer> Without;
		// The table names the ability to spare, and its instance is looked up at the call.
		EIgnore Ignore;
		bool bDashCancelled;
		bool bShieldCancelled;
		bool bStompCancelled;
	} Cases[] = {
		{TEXT("everything"), {}, {}, EIgnore::None, true, true, true},
		{TEXT("with a parent tag"), Tags({TEXT("AbilityTest.Skill")}), {}, EIgnore::None, true, true, false},
		{TEXT("with, but without defence"), Tags({TEXT("AbilityTest.Skill")}), Tags({TEXT("AbilityTest.Kind.Defence")}), EIgnore::None, true, false, false},
		{TEXT("without skills"), {}, Tags({TEXT("AbilityTest.Skill")}), EIgnore::None, false, false, true},
		{TEXT("an empty with-container matches nothing"), FGameplayTagContainer(), {}, EIgnore::None, false, false, false},
		{TEXT("the ignored one stays"), Tags({TEXT("AbilityTest.Skill")}), {}, EIgnore::Shield, true, false, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		for (const FGameplayAbilitySpecHandle& Handle : {Dash, Shield, Stomp})
		{
			// All three must be running before each cancel, or an inactive one would pass for
			// cancelled below.
			ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
		}
		// An ability is cancelled when it matches With, does not match Without and is not the
		// ignored one. With Skill and without Kind.Defence, Dash goes, Shield is spared by its
		// second tag, and Stomp never matched.
		Abilities->CancelAbilities(Case.With.IsSet() ? &Case.With.GetValue() : nullptr, Case.Without.IsSet() ? &Case.Without.GetValue() : nullptr,
			Case.Ignore == EIgnore::Shield ? Instance(Shield) : nullptr);
		EXPECT_EQ(!IsActive(Dash), Case.bDashCancelled);
		EXPECT_EQ(!IsActive(Shield), Case.bShieldCancelled);
		EXPECT_EQ(!IsActive(Stomp), Case.bStompCancelled);
		// The spared abilities have to stop as well, otherwise the next case could not activate
		// them.
		Abilities->CancelAllAbilities();
	}

	// By handle, and only that one.
	ASSERT_TRUE(Abilities->TryActivateAbility(Dash));
	ASSERT_TRUE(Abilities->TryActivateAbility(Stomp));
	Abilities->CancelAbilityHandle(Dash);
	EXPECT_FALSE(IsActive(Dash));
	EXPECT_TRUE(IsActive(Stomp));
}
}

namespace
{
TEST_F(AbilityTest, FailureTagsAreTheRegisteredTagsTheSettingsName)
{
	UAbilitySystemGlobals& Globals = UAbilitySystemGlobals::Get();
	// The fixture saves the tags but not the names they are looked up from, so this test keeps the
	// two names it changes.
	const FName SavedNames[] = {Globals.ActivateFailCooldownName, Globals.ActivateFailTagsMissingName};
	Globals.ActivateFailCooldownName = TEXT("AbilityTest.Fail.Cooldown");
	// No tag of this name is registered, so the lookup has to leave the tag invalid instead of
	// making one.
	Globals.ActivateFailTagsMissingName = TEXT("AbilityTest.Fail.NeverRegistered");
	// Changing a name has no effect by itself; this call turns the names into tags.
	Globals.InitGlobalTags();
	EXPECT_EQ(Globals.ActivateFailCooldownTag, TAG_AbilityTest_Fail_Cooldown.GetTag());
	EXPECT_FALSE(Globals.ActivateFailTagsMissingTag.IsValid());

	// A reason without a tag still refuses the activation, with nothing to say why.
	const FGameplayAbilitySpecHandle Handle = Give(AbilityClass([](UAbilityTestAbility& A) { A.ActivationRequiredTags = Tags({TEXT("AbilityTest.State.Armed")}); }));
	TArray<FGameplayTagContainer> Failures;
	Abilities->AbilityFailedCallbacks.AddLambda([&](const UGameplayAbility*, const FGameplayTagContainer& Why) { Failures.Add(Why); });
	EXPECT_FALSE(Abilities->TryActivateAbility(Handle));
	// The failure is still announced once, only with an empty container.
	ASSERT_EQ(Failures.Num(), 1);
	EXPECT_TRUE(Failures[0].IsEmpty());

	// The names go back before the tags are looked up again, so that the globals hold matching
	// pairs when the fixture restores its own saved tags.
	Globals.ActivateFailCooldownName = SavedNames[0];
	Globals.ActivateFailTagsMissingName = SavedNames[1];
	Globals.InitGlobalTags();
}
}
