// Gameplay events and owned tags trigger abilities: an event activates the specs with a trigger on
// its tag or a parent tag and hands them the payload; a retriggering ability restarts, another
// ignores the event while it runs; owned-tag triggers start with the tag, and the present kind
// ends with it.

#include "AbilityTestFixture.h"

#include "AbilitySystemBlueprintLibrary.h"
#include "Logging/ScopedLogCapture.h"

namespace
{
// Source defaults to GameplayEvent, so only the owned-tag test below has to name another one.
FAbilityTriggerData Trigger(const FGameplayTag& TriggerTag, EGameplayAbilityTriggerSource::Type Source = EGameplayAbilityTriggerSource::GameplayEvent)
{
	FAbilityTriggerData Data;
	Data.TriggerTag = TriggerTag;
	Data.TriggerSource = Source;
	return Data;
}

TEST_F(AbilityTest, AnEventTriggersAbilitiesOnItsTagOrAParentWithThePayload)
{
	// Matching runs upward from the event: AbilityTest.Event.Hit.Critical reaches this trigger as
	// its parent, while AbilityTest.Event.Hit does not reach the Critical trigger below.
	const FGameplayAbilitySpecHandle OnHit = Give(AbilityClass([](UAbilityTestAbility& A) { A.AbilityTriggers.Add(Trigger(Tag(TEXT("AbilityTest.Event.Hit")))); }));
	const FGameplayAbilitySpecHandle OnCritical = Give(AbilityClass([](UAbilityTestAbility& A)
	{
		A.AbilityTriggers.Add(Trigger(Tag(TEXT("AbilityTest.Event.Hit.Critical"))));
	}));
	const struct
	{
		const TCHAR* Name;
		const TCHAR* Event;
		int32 Activated;
		bool bOnHit;
		bool bOnCritical;
	} Cases[] = {
		{TEXT("the trigger's own tag"), TEXT("AbilityTest.Event.Hit"), 1, true, false},
		{TEXT("a child reaches both"), TEXT("AbilityTest.Event.Hit.Critical"), 2, true, true},
		{TEXT("a parent reaches neither"), TEXT("AbilityTest.Event"), 0, false, false},
		{TEXT("an unrelated tag"), TEXT("AbilityTest.Event.Heal"), 0, false, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FGameplayEventData Payload;
		Payload.Instigator = Actor;
		Payload.EventMagnitude = 7.f;
		// The return value counts the abilities the event started, so the Critical event gives 2
		// and its parent AbilityTest.Event gives 0. Payload.EventTag is left unset, and the tag
		// the ability sees comes from the first argument.
		EXPECT_EQ(Abilities->HandleGameplayEvent(Tag(Case.Event), &Payload), Case.Activated);
		EXPECT_EQ(IsActive(OnHit), Case.bOnHit);
		EXPECT_EQ(IsActive(OnCritical), Case.bOnCritical);
		if (Case.bOnHit)
		{
			// OnHit is the one inspected because its trigger tag and the event can differ. For the
			// Critical event it must report Hit.Critical, the tag that was sent, and not Hit, the
			// tag it listens on.
			const UAbilityTestAbility* Ability = Instance(OnHit);
			ASSERT_TRUE(Ability->bHadEvent);
			EXPECT_EQ(Ability->LastEvent.EventTag, Tag(Case.Event));
			EXPECT_EQ(Ability->LastEvent.Instigator, Actor);
			EXPECT_EQ(Ability->LastEvent.EventMagnitude, 7.f);
			ASSERT_NE(Ability->GetCurrentEventData(), nullptr);
			EXPECT_EQ(Ability->GetCurrentEventData()->EventTag, Tag(Case.Event));
		}
		// An ability left running here would distort the next case's count and active flags.
		Abilities->CancelAllAbilities();
	}

	// The blueprint library reaches the actor's ability system the same way.
	UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Actor, Tag(TEXT("AbilityTest.Event.Hit")), FGameplayEventData());
	EXPECT_TRUE(IsActive(OnHit));
	// The capture opens after the successful send, so the error it must hold can only come from
	// the plain AActor, which carries no ability system.
	FScopedLogCapture Log;
	UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(World->Spawn<AActor>(), Tag(TEXT("AbilityTest.Event.Hit")), FGameplayEventData());
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("has no ability system")));
}

TEST_F(AbilityTest, AnEventWhileTheAbilityRunsRestartsItOnlyWhenItRetriggers)
{
	const struct
	{
		const TCHAR* Name;
		bool bRetrigger;
		int32 Activated;
		int32 Activations;
		int32 Ends;
	} Cases[] = {
		{TEXT("retriggers: ends and activates again"), true, 1, 2, 1},
		{TEXT("does not retrigger: the event is ignored"), false, 0, 1, 0},
	};
	const FGameplayTag Event = Tag(TEXT("AbilityTest.Event.Ricochet"));
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Capturing the loop's locals by reference works because AbilityClass calls the lambda
		// before it returns.
		const FGameplayAbilitySpecHandle Handle = Give(AbilityClass([&](UAbilityTestAbility& A)
		{
			A.AbilityTriggers.Add(Trigger(Event));
			A.bRetriggerInstancedAbility = Case.bRetrigger;
		}));
		FGameplayEventData First;
		First.EventMagnitude = 1.f;
		FGameplayEventData Second;
		Second.EventMagnitude = 2.f;
		ASSERT_EQ(Abilities->HandleGameplayEvent(Event, &First), 1);
		// With retriggering, the second event ends the first run and starts another: 2
		// activations, 1 end, magnitude 2. Without it nothing starts, and the first payload's
		// magnitude of 1 must survive.
		EXPECT_EQ(Abilities->HandleGameplayEvent(Event, &Second), Case.Activated);
		const UAbilityTestAbility* Ability = Instance(Handle);
		EXPECT_TRUE(Ability->IsActive());
		EXPECT_EQ(Ability->Activations, Case.Activations);
		EXPECT_EQ(Ability->Ends, Case.Ends);
		EXPECT_EQ(Ability->LastEvent.EventMagnitude, Case.bRetrigger ? 2.f : 1.f);
		// A restart has to give back the first run's count before adding its own; a 2 here would
		// mean the spec never becomes inactive after one end.
		EXPECT_EQ(Abilities->FindAbilitySpecFromHandle(Handle)->ActiveCount, 1);
		// Both cases listen on the same event, so an ability kept from the first would add to the
		// second's count.
		Abilities->ClearAllAbilities();
	}
}

TEST_F(AbilityTest, OwnedTagTriggersStartWithTheTagAndThePresentKindEndsWithIt)
{
	const FGameplayTag Dialogue = Tag(TEXT("AbilityTest.State.Dialogue"));
	const FGameplayAbilitySpecHandle Added = Give(AbilityClass([&](UAbilityTestAbility& A)
	{
		A.AbilityTriggers.Add(Trigger(Dialogue, EGameplayAbilityTriggerSource::OwnedTagAdded));
	}));
	const FGameplayAbilitySpecHandle Present = Give(AbilityClass([&](UAbilityTestAbility& A)
	{
		A.AbilityTriggers.Add(Trigger(Dialogue, EGameplayAbilityTriggerSource::OwnedTagPresent));
	}));

	Abilities->AddLooseGameplayTag(Dialogue);
	EXPECT_TRUE(IsActive(Added));
	EXPECT_TRUE(IsActive(Present));
	// No payload was sent; the triggering tag itself arrives as the event tag.
	EXPECT_EQ(Instance(Present)->LastEvent.EventTag, Dialogue);
	// A second count is no new tag.
	Abilities->AddLooseGameplayTag(Dialogue);
	EXPECT_EQ(Instance(Added)->Activations, 1);

	// The tag was added twice, so both counts must go before the owner loses it and the present
	// kind ends.
	Abilities->RemoveLooseGameplayTag(Dialogue, 2);
	EXPECT_TRUE(IsActive(Added));
	EXPECT_FALSE(IsActive(Present));
	EXPECT_EQ(Instance(Present)->CancelledEnds, 1);

	// A cleared ability is triggered no more.
	Abilities->ClearAbility(Present);
	// Added outlived the tag's removal and must be stopped first, or the new tag would find it
	// still running and its activations would stay at 1.
	Abilities->CancelAllAbilities();
	Abilities->AddLooseGameplayTag(Dialogue);
	EXPECT_EQ(Instance(Added)->Activations, 2);
	EXPECT_EQ(Abilities->GetActivatableAbilities().Num(), 1);
}
}
