// Giving and clearing abilities, refused grants, one activation with its tags and callbacks,
// ending twice or inside the activation, the blueprint activation event, input ids, an ability
// system that is gone, and abilities granted by active effects.

#include "AbilityTestFixture.h"

#include "Logging/ScopedLogCapture.h"

namespace
{
TEST_F(AbilityTest, GivenAbilitiesGetOneInstanceAndAreFoundByHandleClassAndInputId)
{
	// Two separate classes let the lookup by class tell the specs apart.
	UClass* Dash = AbilityClass();
	UClass* Shield = AbilityClass();
	// Zero is a real input id; an ability without one carries INDEX_NONE, the default of Give.
	const FGameplayAbilitySpecHandle DashHandle = Give(Dash, 0);
	const FGameplayAbilitySpecHandle ShieldHandle = Give(Shield, 3);
	ASSERT_TRUE(DashHandle.IsValid());
	ASSERT_NE(DashHandle, ShieldHandle);
	EXPECT_EQ(Abilities->GetActivatableAbilities().Num(), 2);

	UAbilityTestAbility* DashInstance = Instance(DashHandle);
	ASSERT_NE(DashInstance, nullptr);
	EXPECT_TRUE(DashInstance->IsInstantiated());
	EXPECT_EQ(DashInstance->GetClass(), Dash);
	EXPECT_EQ(DashInstance->Given, 1);
	// The instance knows its spec and actors from the grant on.
	EXPECT_EQ(DashInstance->GetCurrentAbilitySpecHandle(), DashHandle);
	EXPECT_EQ(DashInstance->GetOwningActorFromActorInfo(), Actor);
	EXPECT_EQ(DashInstance->GetAvatarActorFromActorInfo(), Actor);
	EXPECT_EQ(DashInstance->GetAbilitySystemComponentFromActorInfo(), Abilities);
	EXPECT_EQ(DashInstance->GetWorld(), World->GetWorld());

	EXPECT_EQ(Abilities->FindAbilitySpecFromClass(Shield)->Handle, ShieldHandle);
	EXPECT_EQ(Abilities->FindAbilitySpecFromInputID(0)->Handle, DashHandle);
	EXPECT_EQ(Abilities->FindAbilitySpecFromInputID(3)->Handle, ShieldHandle);
	EXPECT_EQ(Abilities->FindAbilitySpecFromInputID(7), nullptr);
	// Both classes derive from UAbilityTestAbility, yet asking for the base finds neither: the
	// lookup wants the exact class.
	EXPECT_EQ(Abilities->FindAbilitySpecFromClass(UAbilityTestAbility::StaticClass()), nullptr);

	Abilities->ClearAbility(DashHandle);
	// The pointer is read after the clear, which works because the instance is only marked as
	// garbage at this point and not yet collected.
	EXPECT_EQ(DashInstance->Removed, 1);
	EXPECT_TRUE(DashInstance->IsGarbage());
	EXPECT_EQ(Abilities->FindAbilitySpecFromHandle(DashHandle), nullptr);
	// Clearing a handle that is already gone changes nothing, so Shield's spec remains as the
	// single one.
	Abilities->ClearAbility(DashHandle);
	EXPECT_EQ(Abilities->GetActivatableAbilities().Num(), 1);
	Abilities->ClearAllAbilities();
	EXPECT_EQ(Abilities->GetActivatableAbilities().Num(), 0);
	// A handle outlives its spec, and using it afterwards fails quietly with false.
	EXPECT_FALSE(Abilities->TryActivateAbility(ShieldHandle));
}

TEST_F(AbilityTest, GrantsOfNoClassOrAnotherInstancingPolicyAreRefusedByName)
{
	const struct
	{
		const TCHAR* Name;
		UClass* Class;
		// Set only where there is no class to ask. The other rows use the class's own name, which
		// is made at run time and cannot be written into the table.
		const TCHAR* Logged;
	} Cases[] = {
		{TEXT("no class"), nullptr, TEXT("(None)")},
		{TEXT("not instanced"), AbilityClass([](UAbilityTestAbility& A) { A.InstancingPolicy = EGameplayAbilityInstancingPolicy::NonInstanced; }), nullptr},
		{TEXT("instanced per execution"),
			AbilityClass([](UAbilityTestAbility& A) { A.InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerExecution; }), nullptr},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A fresh capture per case keeps an earlier refusal's error from satisfying this one.
		FScopedLogCapture Log;
		const FGameplayAbilitySpecHandle Handle = Give(Case.Class);
		// A refusal shows in two ways: the handle is invalid, and no spec is left behind in the
		// list.
		EXPECT_FALSE(Handle.IsValid());
		EXPECT_EQ(Abilities->GetActivatableAbilities().Num(), 0);
		const FString Named = Case.Class ? Case.Class->GetName() : FString(Case.Logged);
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, *Named)) << *Named;
	}
}

TEST_F(AbilityTest, AnActivationHoldsItsTagsAndIsHeardOnceEvenWhenEndedTwice)
{
	const FGameplayTag Dashing = Tag(TEXT("AbilityTest.State.Dashing"));
	// The ways to end differ in when the end arrives: after TryActivateAbility has returned, or
	// while it is still on the stack. All four must leave the same counts and the same
	// notifications.
	enum class EEnd
	{
		Later,
		Twice,
		InsideActivation,
		TwiceInsideActivation,
	};
	const struct
	{
		const TCHAR* Name;
		EEnd End;
	} Cases[] = {
		{TEXT("ended later"), EEnd::Later},
		{TEXT("ended twice later"), EEnd::Twice},
		{TEXT("ended inside its activation"), EEnd::InsideActivation},
		{TEXT("ended twice inside its activation, once from its own end listener"), EEnd::TwiceInsideActivation},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = AbilityClass([&](UAbilityTestAbility& A)
		{
			A.ActivationOwnedTags.AddTag(Dashing);
			// The flags go onto the default object before the grant, so the instance made by Give
			// starts out with them.
			A.bEndOnActivate = Case.End == EEnd::InsideActivation;
			A.bEndTwiceOnActivate = Case.End == EEnd::TwiceInsideActivation;
		});
		const FGameplayAbilitySpecHandle Handle = Give(Class);
		UAbilityTestAbility* Ability = Instance(Handle);
		TArray<FString> Heard;
		// Comparing against the granted instance proves that listeners receive that instance and
		// not the class default object.
		Abilities->AbilityActivatedCallbacks.AddLambda([&](UGameplayAbility* A) { Heard.Add(A == Ability ? TEXT("activated") : TEXT("other")); });
		Abilities->AbilityEndedCallbacks.AddLambda([&](UGameplayAbility* A) { Heard.Add(A == Ability ? TEXT("ended") : TEXT("other")); });
		Abilities->OnAbilityEnded.AddLambda([&](const FAbilityEndedData& Data)
		{
			Heard.Add(Data.AbilitySpecHandle == Handle && !Data.bWasCancelled ? TEXT("ended data") : TEXT("wrong data"));
		});

		ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
		// Checked for every case, because for the two that end inside the activation IsActive is
		// already false by now.
		EXPECT_TRUE(Ability->bActiveWhileActivating);
		if (Case.End == EEnd::Later || Case.End == EEnd::Twice)
		{
			EXPECT_TRUE(Ability->IsActive());
			EXPECT_TRUE(IsActive(Handle));
			EXPECT_TRUE(Abilities->HasMatchingGameplayTag(Dashing));
			// An active instance does not activate again.
			EXPECT_FALSE(Abilities->TryActivateAbility(Handle));
			World->Step(3);
			Ability->K2_EndAbility();
			if (Case.End == EEnd::Twice)
			{
				// The second end must be a no-op. If it counted, Ends would be 2, and the spec's
				// active count and the Dashing count would be taken down once too often.
				Ability->K2_EndAbility();
			}
		}
		EXPECT_FALSE(Ability->IsActive());
		EXPECT_FALSE(IsActive(Handle));
		// The count is compared as well as the flag, since an ability ended twice could leave a
		// wrong number behind an inactive state.
		EXPECT_EQ(Abilities->FindAbilitySpecFromHandle(Handle)->ActiveCount, 0);
		EXPECT_FALSE(Abilities->HasMatchingGameplayTag(Dashing));
		EXPECT_EQ(Abilities->GetTagCount(Dashing), 0);
		EXPECT_EQ(Ability->Activations, 1);
		EXPECT_EQ(Ability->Ends, 1);
		// The comparison is exact in number and order. Even an ability that ends inside its own
		// activation must be reported as activated first, then ended, then with its end data.
		EXPECT_EQ(Heard, TArray<FString>({TEXT("activated"), TEXT("ended"), TEXT("ended data")}));

		// And it activates again afterwards.
		EXPECT_TRUE(Abilities->TryActivateAbility(Handle));
		EXPECT_EQ(Ability->Activations, 2);
		// This stops the run just started in the two cases that end later; in the others the
		// ability has already ended itself again.
		Ability->K2_CancelAbility();
		Abilities->ClearAllAbilities();
		// The listeners hold this iteration's Ability, Handle and Heard by reference, so they must
		// be gone before the next iteration begins.
		Abilities->AbilityActivatedCallbacks.Clear();
		Abilities->AbilityEndedCallbacks.Clear();
		Abilities->OnAbilityEnded.Clear();
	}
}

TEST_F(AbilityTest, TheBaseActivationRunsTheBlueprintActivationGraph)
{
	UClass* Class = AbilityClass();
	int32 GraphRuns = 0;
	// The handler stands in for a blueprint graph. It is looked up by function name and receives
	// the running instance as its context, so it can end that instance directly.
	Class->SetFunctionHandler(TEXT("K2_ActivateAbility"), [&GraphRuns](UObject* Context, void*)
	{
		++GraphRuns;
		// The graph ends the ability itself, as blueprint abilities do.
		CastChecked<UGameplayAbility>(Context)->K2_EndAbility();
	});
	const FGameplayAbilitySpecHandle Handle = Give(Class);
	// The result is true although the ability is already over when the call returns: it tells that
	// the activation happened, not that the ability still runs.
	ASSERT_TRUE(Abilities->TryActivateAbilityByClass(Class));
	EXPECT_EQ(GraphRuns, 1);
	EXPECT_FALSE(Instance(Handle)->IsActive());
	EXPECT_EQ(Instance(Handle)->Ends, 1);
	// This class was never granted, so there is no spec to activate.
	EXPECT_FALSE(Abilities->TryActivateAbilityByClass(AbilityClass()));
}

TEST_F(AbilityTest, InputIdsActivateInactiveSpecsAndReachActiveOnes)
{
	const struct
	{
		const TCHAR* Name;
		bool bActiveFirst;
		bool bPress;
		bool bRelease;
		// The first press on an inactive spec is spent on activating it and is not also delivered
		// as a press, hence 1 activation and 0 presses in the first row.
		int32 Activations;
		int32 Presses;
		int32 Releases;
	} Cases[] = {
		{TEXT("press while inactive activates"), false, true, false, 1, 0, 0},
		{TEXT("press and release after activating by press"), false, true, true, 1, 0, 1},
		{TEXT("press while active is heard"), true, true, false, 1, 1, 0},
		{TEXT("press and release while active"), true, true, true, 1, 1, 1},
		{TEXT("release without a press does nothing"), true, false, true, 1, 0, 0},
		{TEXT("release while inactive does nothing"), false, false, true, 0, 0, 0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FGameplayAbilitySpecHandle Handle = Give(AbilityClass(), 2);
		// A second ability on id 1 shows that presses and releases of id 2 stay with their own
		// spec.
		const FGameplayAbilitySpecHandle Other = Give(AbilityClass(), 1);
		if (Case.bActiveFirst)
		{
			// Activating by handle leaves the input unpressed, which is what the row with a
			// release but no press depends on.
			ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
		}
		if (Case.bPress)
		{
			Abilities->PressInputID(2);
			// The spec remembers the press whether it activated the ability or was passed on to a
			// running one.
			EXPECT_TRUE(Abilities->FindAbilitySpecFromHandle(Handle)->InputPressed);
		}
		if (Case.bRelease)
		{
			// A release is delivered only to a running ability whose input was pressed. Running
			// but never pressed gives 0 releases, and so does an inactive one.
			Abilities->ReleaseInputID(2);
			EXPECT_FALSE(Abilities->FindAbilitySpecFromHandle(Handle)->InputPressed);
		}
		const UAbilityTestAbility* Ability = Instance(Handle);
		EXPECT_EQ(Ability->Activations, Case.Activations);
		EXPECT_EQ(Ability->Presses, Case.Presses);
		EXPECT_EQ(Ability->Releases, Case.Releases);
		// Another input id is left alone.
		EXPECT_EQ(Instance(Other)->Activations, 0);
		// The next case binds ids 2 and 1 again, and specs kept from this one would answer to them
		// too.
		Abilities->ClearAllAbilities();
	}
}

TEST_F(AbilityTest, ClearingARunningAbilityEndsItOnceAndItIsHeardNoMore)
{
	const FGameplayTag Trigger = Tag(TEXT("AbilityTest.Event.Clear"));
	const FGameplayAbilitySpecHandle Handle = Give(AbilityClass([&](UAbilityTestAbility& A)
	{
		// The trigger source is left at its default, which the event further down relies on.
		FAbilityTriggerData Data;
		Data.TriggerTag = Trigger;
		A.AbilityTriggers.Add(Data);
		A.ActivationOwnedTags.AddTag(Tag(TEXT("AbilityTest.State.Clearing")));
	}));
	UAbilityTestAbility* Ability = Instance(Handle);
	int32 Ended = 0;
	int32 AbilityHeardEnd = 0;
	Abilities->AbilityEndedCallbacks.AddLambda([&Ended](UGameplayAbility*) { ++Ended; });
	// The event carries no payload, and a null one is enough to trigger.
	ASSERT_EQ(Abilities->HandleGameplayEvent(Trigger, nullptr), 1);
	Ability->OnGameplayAbilityEnded.AddLambda([&AbilityHeardEnd](UGameplayAbility*) { ++AbilityHeardEnd; });

	// Clearing first ends the running ability as cancelled and only then removes it, so the end is
	// still reported to both kinds of listener and the owned tag is given back.
	Abilities->ClearAbility(Handle);
	EXPECT_EQ(Ability->CancelledEnds, 1);
	EXPECT_EQ(Ability->Removed, 1);
	EXPECT_EQ(Ended, 1);
	EXPECT_EQ(AbilityHeardEnd, 1);
	EXPECT_FALSE(Abilities->HasMatchingGameplayTag(Tag(TEXT("AbilityTest.State.Clearing"))));
	// Its trigger went with it.
	EXPECT_EQ(Abilities->HandleGameplayEvent(Trigger, nullptr), 0);
	// The instance is still reachable through the raw pointer, but ending it again must not report
	// a second end.
	Ability->K2_EndAbility();
	EXPECT_EQ(Ended, 1);
	EXPECT_EQ(Ability->Activations, 1);
}

TEST_F(AbilityTest, AnAbilitySystemThatIsGoneEndsItsAbilitiesAndNeverReportsAgain)
{
	// The tag gives the activation by tag further down something that would match if the spec had
	// survived.
	const FGameplayAbilitySpecHandle Handle = Give(AbilityClass([](UAbilityTestAbility& A) { A.AbilityTags.AddTag(Tag(TEXT("AbilityTest.Skill.Gone"))); }));
	UAbilityTestAbility* Ability = Instance(Handle);
	ASSERT_TRUE(Abilities->TryActivateAbility(Handle));
	// Both counters start after the activation, so any value in Activated would come from a new
	// one after the actor is gone.
	int32 Ended = 0;
	int32 Activated = 0;
	Abilities->AbilityEndedCallbacks.AddLambda([&Ended](UGameplayAbility*) { ++Ended; });
	Abilities->AbilityActivatedCallbacks.AddLambda([&Activated](UGameplayAbility*) { ++Activated; });

	// Destroying the actor ends the ability as cancelled while the listeners are still bound, so
	// exactly one end is heard.
	Actor->Destroy();
	EXPECT_EQ(Ability->CancelledEnds, 1);
	EXPECT_EQ(Ended, 1);
	EXPECT_TRUE(Ability->IsGarbage());
	EXPECT_EQ(Abilities->GetActivatableAbilities().Num(), 0);

	// Whatever still holds the component hears nothing more.
	EXPECT_FALSE(Abilities->TryActivateAbilitiesByTag(Tags({TEXT("AbilityTest.Skill.Gone")})));
	// The ability was given without an input id, so INDEX_NONE is the very id its spec carried; a
	// spec left behind would match it.
	Abilities->PressInputID(INDEX_NONE);
	World->Step(2);
	EXPECT_EQ(Ended, 1);
	EXPECT_EQ(Activated, 0);
}
}

namespace
{
UGameplayEffect* MakeGrantingEffect(EGameplayEffectDurationType Policy, UClass* Ability, int32 InputID, EGameplayEffectGrantedAbilityRemovePolicy Removal)
{
	UGameplayEffect* Effect = NewObject<UGameplayEffect>(GetTransientPackage());
	Effect->DurationPolicy = Policy;
	FGameplayAbilitySpecDef& Def = Effect->GrantedAbilities.AddDefaulted_GetRef();
	Def.Ability = Ability;
	Def.InputID = InputID;
	Def.RemovalPolicy = Removal;
	// The granted level is 2 while the tests apply the effect at level 1, so the spec's level
	// shows which of the two was used.
	Def.LevelScalableFloat = FScalableFloat(2.f);
	return Effect;
}
}

TEST_F(AbilityTest, ActiveEffectsGrantTheirAbilitiesWithInputIdsAndTakeThemBackByPolicy)
{
	// An instant effect grants nothing; a lasting one grants at its level with the input id it names.
	UClass* Class = AbilityClass();
	// The class is granted by nothing else, so finding no spec for it means the instant effect
	// granted none.
	Abilities->ApplyGameplayEffectToSelf(MakeGrantingEffect(EGameplayEffectDurationType::Instant, Class, 4, EGameplayEffectGrantedAbilityRemovePolicy::CancelAbilityImmediately),
		1.f, Abilities->MakeEffectContext());
	EXPECT_EQ(Abilities->FindAbilitySpecFromClass(Class), nullptr);

	const struct
	{
		const TCHAR* Name;
		EGameplayEffectGrantedAbilityRemovePolicy Removal;
		bool bRunning;
		// Whether the spec is still there right after the effect is removed, before the ability
		// has had a chance to end by itself.
		bool bKeptAfterRemoval;
		int32 CancelledEnds;
	} Cases[] = {
		{TEXT("cancel: idle"), EGameplayEffectGrantedAbilityRemovePolicy::CancelAbilityImmediately, false, false, 0},
		{TEXT("cancel: running is cancelled"), EGameplayEffectGrantedAbilityRemovePolicy::CancelAbilityImmediately, true, false, 1},
		{TEXT("on end: idle goes at once"), EGameplayEffectGrantedAbilityRemovePolicy::RemoveAbilityOnEnd, false, false, 0},
		{TEXT("on end: running stays until it ends"), EGameplayEffectGrantedAbilityRemovePolicy::RemoveAbilityOnEnd, true, true, 0},
		{TEXT("do nothing"), EGameplayEffectGrantedAbilityRemovePolicy::DoNothing, true, true, 0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Granted = AbilityClass();
		// An infinite effect does not run out, so the explicit removal below is what takes the
		// ability back.
		const FActiveGameplayEffectHandle Effect = Abilities->ApplyGameplayEffectToSelf(
			MakeGrantingEffect(EGameplayEffectDurationType::Infinite, Granted, 4, Case.Removal), 1.f, Abilities->MakeEffectContext());
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromClass(Granted);
		ASSERT_NE(Spec, nullptr);
		EXPECT_EQ(Spec->InputID, 4);
		EXPECT_EQ(Spec->Level, 2);
		// The handle is copied out because the spec may be gone once the effect is removed, and
		// Spec must not be read after that.
		const FGameplayAbilitySpecHandle Handle = Spec->Handle;
		UAbilityTestAbility* Ability = Instance(Handle);
		if (Case.bRunning)
		{
			// The input id it was granted with reaches it.
			Abilities->PressInputID(4);
			ASSERT_TRUE(IsActive(Handle));
		}

		ASSERT_TRUE(Abilities->RemoveActiveGameplayEffect(Effect));
		EXPECT_EQ(Abilities->FindAbilitySpecFromHandle(Handle) != nullptr, Case.bKeptAfterRemoval);
		// Only the cancel policy on a running ability gives 1. An idle ability has no run to
		// cancel, and the other two policies leave a running one alone.
		EXPECT_EQ(Ability->CancelledEnds, Case.CancelledEnds);
		if (Case.Removal == EGameplayEffectGrantedAbilityRemovePolicy::RemoveAbilityOnEnd && Case.bRunning)
		{
			// The removal was only postponed: the spec goes as soon as the ability ends.
			Ability->K2_EndAbility();
			EXPECT_EQ(Abilities->FindAbilitySpecFromHandle(Handle), nullptr);
		}
		// The do-nothing policy leaves a running spec bound to id 4 that nothing else takes away.
		Abilities->ClearAllAbilities();
	}
}
