// Gameplay effects on a real component in a real world: every modifier operation on base and
// current values, lasting and periodic effects on the world's timers, removal, granted tags and
// tag events, the effect delegates, time remaining by owning tags, level-scaled and set-by-caller
// magnitudes, attribute change reports, bad input and a destroyed component.

#include "EffectTestHelpers.h"
#include "Engine/World.h"
#include "GameplayEffectModCallbackData.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/ScopedLogCapture.h"
#include "NativeGameplayTags.h"
#include "ScopedMountPoint.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

// Defining these tags natively registers them, and with them their parents such as
// EffectTest.Status, so the lookups by name in Tag and Tags succeed. The tests rely on the shape
// of the tree: Stun and Burn share a parent, and so do Dash and Shield.
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_EffectTest_Stun, "EffectTest.Status.Stun")
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_EffectTest_Burn, "EffectTest.Status.Burn")
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_EffectTest_CooldownDash, "EffectTest.Cooldown.Dash")
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_EffectTest_CooldownShield, "EffectTest.Cooldown.Shield")
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_EffectTest_Asset_Poison, "EffectTest.Asset.Poison")
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_EffectTest_Data_Damage, "EffectTest.Data.Damage")

namespace GameplayEffectTests
{
using namespace EffectTestHelpers;

// One row of the aggregation test. Each entry of Modifiers becomes an effect of its own, so the
// expected value covers combining across effects rather than inside one.
struct FAggregationCase
{
	const char* Name;
	TArray<FModifierSpec> Modifiers;
	float ExpectedCurrent;
};

// The rows share one world and a Health base of 10, so a row would pass its state on if its
// effects were not all removed. The checks at the end of the loop confirm that the next row starts
// from 10 with no active effect.
TEST(GameplayEffects, LastingEffectsChangeTheCurrentValueByTheAggregationRuleAndRemovalRestoresIt)
{
	// The rule behind the numbers is ((base + adds) * multipliers / divisors * compound
	// multipliers) + final adds, with an override replacing the whole result. Multipliers and
	// divisors of the additive kind sum their distance from 1: two of 1.5 give 1 + 0.5 + 0.5 = 2,
	// hence 20, and two divisors of 2 give 3, hence 10 / 3. The last row runs (10 + 2) * 1.5 / 2 *
	// 2 + 1 = 19.
	const TArray<FAggregationCase> Cases = {
		{"additive", {{EGameplayModOp::Additive, 5.f}}, 15.f},
		{"add base is additive", {{EGameplayModOp::AddBase, 5.f}, {EGameplayModOp::Additive, -2.f}}, 13.f},
		{"one multiplier", {{EGameplayModOp::Multiplicitive, 1.5f}}, 15.f},
		{"two additive multipliers add as offsets", {{EGameplayModOp::MultiplyAdditive, 1.5f}, {EGameplayModOp::MultiplyAdditive, 1.5f}}, 20.f},
		{"two compound multipliers multiply", {{EGameplayModOp::MultiplyCompound, 1.5f}, {EGameplayModOp::MultiplyCompound, 1.5f}}, 22.5f},
		{"division", {{EGameplayModOp::Division, 2.f}}, 5.f},
		{"two divisors add as offsets", {{EGameplayModOp::DivideAdditive, 2.f}, {EGameplayModOp::DivideAdditive, 2.f}}, 10.f / 3.f},
		{"override wins over the rest", {{EGameplayModOp::Additive, 5.f}, {EGameplayModOp::Override, 7.f}, {EGameplayModOp::Multiplicitive, 3.f}}, 7.f},
		{"final add comes after multiplying", {{EGameplayModOp::AddFinal, 3.f}, {EGameplayModOp::Multiplicitive, 2.f}}, 23.f},
		{"all together", {{EGameplayModOp::Additive, 2.f}, {EGameplayModOp::Multiplicitive, 1.5f}, {EGameplayModOp::Division, 2.f}, {EGameplayModOp::MultiplyCompound, 2.f}, {EGameplayModOp::AddFinal, 1.f}}, 19.f},
	};
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	const FGameplayAttribute Health = UEffectTestAttributeSet::GetHealthAttribute();
	World.AbilitySystem->SetNumericAttributeBase(Health, 10.f);
	for (const FAggregationCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TArray<FActiveGameplayEffectHandle> Handles;
		for (const FModifierSpec& Modifier : Case.Modifiers)
		{
			UGameplayEffect* Effect = MakeEffect(EGameplayEffectDurationType::Infinite);
			AddModifier(Effect, Health, Modifier.Op, Modifier.Magnitude);
			Handles.Add(World.Apply(Effect));
			ASSERT_TRUE(Handles.Last().IsValid());
		}
		EXPECT_NEAR(World.AbilitySystem->GetNumericAttribute(Health), Case.ExpectedCurrent, 1e-4f);
		// A lasting modifier without a period must not write to the base, or removal could not
		// restore the value.
		EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttributeBase(Health), 10.f);
		for (const FActiveGameplayEffectHandle& Handle : Handles)
		{
			EXPECT_TRUE(World.AbilitySystem->RemoveActiveGameplayEffect(Handle));
		}
		EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttribute(Health), 10.f);
		EXPECT_EQ(World.AbilitySystem->GetNumActiveGameplayEffects(), 0);
	}
}

struct FExecutionCase
{
	const char* Name;
	EGameplayModOp::Type Op;
	float Magnitude;
	float ExpectedBase;
};

// Puts a lasting bonus on Health first and then executes an instant effect, to show that the
// operation works on the base of 10 and not on the current 110. Multiplying by 1.5 must give a
// base of 15 and a current value of 115; applied to 110 it would give 165.
TEST(GameplayEffects, InstantEffectsChangeTheBaseValueUnderActiveModifiers)
{
	// Division by 4 turns 10 into 2.5, while a divisor of 0 is ignored and the base stays at 10.
	// Final add and compound multiply have no other modifier to combine with here, so they act as
	// a plain add and multiply.
	const TArray<FExecutionCase> Cases = {
		{"additive", EGameplayModOp::Additive, 5.f, 15.f},
		{"multiplicitive", EGameplayModOp::Multiplicitive, 1.5f, 15.f},
		{"division", EGameplayModOp::Division, 4.f, 2.5f},
		{"division by zero leaves it", EGameplayModOp::Division, 0.f, 10.f},
		{"override", EGameplayModOp::Override, 3.f, 3.f},
		{"multiply compound", EGameplayModOp::MultiplyCompound, 2.f, 20.f},
		{"add final", EGameplayModOp::AddFinal, 1.f, 11.f},
	};
	for (const FExecutionCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new world for each row resets the base and the hook counters, which the checks below
		// expect to be exactly 1.
		FEffectWorld World;
		ASSERT_NE(World.Actor, nullptr);
		const FGameplayAttribute Health = UEffectTestAttributeSet::GetHealthAttribute();
		World.Attributes->InitHealth(10.f);
		// A lasting +100 stays on top of whatever the base becomes.
		UGameplayEffect* Buff = MakeEffect(EGameplayEffectDurationType::Infinite);
		AddModifier(Buff, Health, EGameplayModOp::Additive, 100.f);
		const FActiveGameplayEffectHandle BuffHandle = World.Apply(Buff);

		UGameplayEffect* Instant = MakeEffect(EGameplayEffectDurationType::Instant);
		AddModifier(Instant, Health, Case.Op, Case.Magnitude);
		const FActiveGameplayEffectHandle Handle = World.Apply(Instant);
		// An instant effect never becomes active, so its handle refers to nothing and IsValid is
		// false; WasSuccessfullyApplied is what tells it from a refused effect.
		EXPECT_FALSE(Handle.IsValid());
		EXPECT_TRUE(Handle.WasSuccessfullyApplied());
		EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttributeBase(Health), Case.ExpectedBase);
		EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttribute(Health), Case.ExpectedBase + 100.f);
		// The infinite buff has no period, so it does not pass through the execute hooks and the
		// count is 1, not 2. The division by zero row also counts once, since the hooks run even
		// though the value stays the same.
		EXPECT_EQ(World.Attributes->PreExecuteCalls, 1);
		EXPECT_EQ(World.Attributes->PostExecuteCalls, 1);

		World.AbilitySystem->RemoveActiveGameplayEffect(BuffHandle);
		EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), Case.ExpectedBase);
		EXPECT_EQ(World.AbilitySystem->GetNumActiveGameplayEffects(), 0);
	}
}

// Both hook flags are on, so Health takes 8 * 0.5 = 4 and ends at 14, while Armor is refused and
// stays at 10. The two modifiers sit in one effect, which shows that refusing one does not stop
// the other.
TEST(GameplayEffects, ExecuteHooksMayChangeOrRefuseAChangeAndPreAttributeChangeClamps)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	World.Attributes->InitHealth(10.f);
	World.Attributes->InitArmor(10.f);
	World.Attributes->InitMana(50.f);
	World.Attributes->bRefuseArmorExecutions = true;
	World.Attributes->bHalveExecutedMagnitudes = true;

	UGameplayEffect* Instant = MakeEffect(EGameplayEffectDurationType::Instant);
	AddModifier(Instant, UEffectTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, 8.f);
	AddModifier(Instant, UEffectTestAttributeSet::GetArmorAttribute(), EGameplayModOp::Additive, 8.f);
	World.Apply(Instant);
	EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), 14.f);
	EXPECT_FLOAT_EQ(World.Attributes->GetArmor(), 10.f);
	EXPECT_EQ(World.Attributes->PreExecuteCalls, 2);
	// Only the change that went through is reported after.
	EXPECT_EQ(World.Attributes->PostExecuteCalls, 1);
	EXPECT_FLOAT_EQ(World.Attributes->LastPostExecuteMagnitude, 4.f);

	// A lasting +80 on Mana 50 is clamped to 100 while it lasts; the base is untouched.
	UGameplayEffect* Surge = MakeEffect(EGameplayEffectDurationType::Infinite);
	AddModifier(Surge, UEffectTestAttributeSet::GetManaAttribute(), EGameplayModOp::Additive, 80.f);
	const FActiveGameplayEffectHandle SurgeHandle = World.Apply(Surge);
	// PreAttributeChange sees the aggregated 130 and cuts it to 100 in the current value only.
	// Were the clamp to reach the base, removing the effect could not bring Mana back to 50.
	EXPECT_FLOAT_EQ(World.Attributes->GetMana(), 100.f);
	EXPECT_FLOAT_EQ(World.Attributes->Mana.GetBaseValue(), 50.f);
	World.AbilitySystem->RemoveActiveGameplayEffect(SurgeHandle);
	EXPECT_FLOAT_EQ(World.Attributes->GetMana(), 50.f);
}

TEST(GameplayEffects, ADurationEffectLastsItsGameTimeThenRestoresTheValueAndItsTags)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	const FGameplayAttribute Health = UEffectTestAttributeSet::GetHealthAttribute();
	World.Attributes->InitHealth(10.f);
	UGameplayEffect* Effect = MakeEffect(EGameplayEffectDurationType::HasDuration, 2.f);
	AddModifier(Effect, Health, EGameplayModOp::Additive, 10.f);
	Effect->InheritableOwnedTagsContainer.Added.AddTag(TAG_EffectTest_Stun);

	int32 Removed = 0;
	// Counts removals, so that expiry can be shown to report itself once and the later failed
	// removal not at all.
	World.AbilitySystem->OnAnyGameplayEffectRemovedDelegate().AddLambda([&Removed](const FActiveGameplayEffect&) { ++Removed; });
	const FActiveGameplayEffectHandle Handle = World.Apply(Effect);
	ASSERT_TRUE(Handle.IsValid());
	EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), 20.f);
	EXPECT_TRUE(World.AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_Stun));

	World.TestWorld.AdvanceSeconds(1.9);
	EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), 20.f);
	EXPECT_EQ(Removed, 0);
	World.TestWorld.AdvanceSeconds(0.2);
	EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), 10.f);
	EXPECT_FALSE(World.AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_Stun));
	EXPECT_EQ(World.AbilitySystem->GetActiveGameplayEffect(Handle), nullptr);
	EXPECT_EQ(Removed, 1);
	// Gone already: removing it again does nothing.
	EXPECT_FALSE(World.AbilitySystem->RemoveActiveGameplayEffect(Handle));
	EXPECT_EQ(Removed, 1);
}

// One row of the periodic test. The period is 1 s and the modifier adds 1 to a base of 10, so each
// expected base is 10 plus the number of executions so far.
struct FPeriodicCase
{
	const char* Name;
	EGameplayEffectDurationType Policy;
	float Duration;
	bool bExecuteOnApplication;
	// Base value after applying, then 1.5 s later and every second after that (half-way between
	// periods, so no sample sits on a period).
	TArray<float> ExpectedBases;
};

// Samples fall at 0, 1.5, 2.5, 3.5, 4.5 and 5.5 s. With a duration of 3.5 s the periods at 1, 2
// and 3 s run, so the first row climbs 11, 12, 13, 14 and then holds; without the execution on
// application it ends at 13. The gain stays because executions write the base, which expiry does
// not undo.
TEST(GameplayEffects, PeriodicEffectsChangeTheBaseValueEachPeriodAndKeepItAfterTheyEnd)
{
	const TArray<FPeriodicCase> Cases = {
		{"duration, executes on application", EGameplayEffectDurationType::HasDuration, 3.5f, true, {11.f, 12.f, 13.f, 14.f, 14.f, 14.f}},
		{"duration, first execution after a period", EGameplayEffectDurationType::HasDuration, 3.5f, false, {10.f, 11.f, 12.f, 13.f, 13.f, 13.f}},
		{"infinite", EGameplayEffectDurationType::Infinite, 0.f, true, {11.f, 12.f, 13.f, 14.f, 15.f, 16.f}},
	};
	for (const FPeriodicCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FEffectWorld World;
		ASSERT_NE(World.Actor, nullptr);
		World.Attributes->InitHealth(10.f);
		UGameplayEffect* Effect = MakeEffect(Case.Policy, Case.Duration, 1.f);
		Effect->bExecutePeriodicEffectOnApplication = Case.bExecuteOnApplication;
		AddModifier(Effect, UEffectTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, 1.f);
		World.Apply(Effect);
		for (int32 Second = 0; Second < Case.ExpectedBases.Num(); ++Second)
		{
			if (Second > 0)
			{
				World.TestWorld.AdvanceSeconds(Second == 1 ? 1.5 : 1.0);
			}
			EXPECT_FLOAT_EQ(World.Attributes->Health.GetBaseValue(), Case.ExpectedBases[Second]) << "sample " << Second;
			// Periods change the base; the current value follows it, with nothing on top.
			EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), Case.ExpectedBases[Second]);
		}
	}
}

// The two tag containers used here differ in purpose: InheritableGameplayEffectTags describes the
// effect itself, while InheritableOwnedTagsContainer is granted to the target. Poison carries only
// the first and Burn only the second, so each removal call can match only one of them.
TEST(GameplayEffects, RemovalByTagsTakesOnlyTheMatchingEffects)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	const FGameplayAttribute Armor = UEffectTestAttributeSet::GetArmorAttribute();
	UGameplayEffect* Poison = MakeEffect(EGameplayEffectDurationType::Infinite);
	Poison->InheritableGameplayEffectTags.Added.AddTag(TAG_EffectTest_Asset_Poison);
	AddModifier(Poison, Armor, EGameplayModOp::Additive, -3.f);
	UGameplayEffect* Burn = MakeEffect(EGameplayEffectDurationType::Infinite);
	Burn->InheritableOwnedTagsContainer.Added.AddTag(TAG_EffectTest_Burn);
	AddModifier(Burn, Armor, EGameplayModOp::Additive, -1.f);

	World.Apply(Poison);
	// Applying the same definition twice leaves two active effects, as no stacking is set up, so
	// Armor reads 2 * -3 - 1 = -7.
	World.Apply(Poison);
	World.Apply(Burn);
	EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttribute(Armor), -7.f);
	// Asset tags match parent-aware; granted tags are not asset tags.
	EXPECT_EQ(World.AbilitySystem->RemoveActiveEffectsWithTags(Tags({TEXT("EffectTest.Asset")})), 2);
	EXPECT_EQ(World.AbilitySystem->RemoveActiveEffectsWithTags(Tags({TEXT("EffectTest.Status.Burn")})), 0);
	EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttribute(Armor), -1.f);
	EXPECT_EQ(World.AbilitySystem->RemoveActiveEffectsWithGrantedTags(Tags({TEXT("EffectTest.Status")})), 1);
	EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttribute(Armor), 0.f);

	// An effect that removes others as it is applied.
	World.Apply(Poison);
	UGameplayEffect* Cure = MakeEffect(EGameplayEffectDurationType::Instant);
	Cure->RemoveGameplayEffectsWithTags.Added.AddTag(TAG_EffectTest_Asset_Poison);
	// The cure is instant and has no modifiers, so all it does is take the poison away. Zero
	// active effects afterwards also shows that it did not stay itself.
	World.Apply(Cure);
	EXPECT_EQ(World.AbilitySystem->GetNumActiveGameplayEffects(), 0);
	EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttribute(Armor), 0.f);
}

// Follows one tag count through an effect and through loose tags. Stun goes 1 (effect), 2 (loose),
// 1 (effect removed), 0 (loose removed), and listeners on the tag and on its parent record the
// changes.
TEST(GameplayEffects, GrantedAndLooseTagsShareOneCountWithBothEventKinds)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	UAbilitySystemComponent* AbilitySystem = World.AbilitySystem;
	TArray<int32> NewOrRemoved;
	TArray<int32> AnyChange;
	TArray<int32> ParentAnyChange;
	// NewOrRemoved fires only when the count moves to or from zero, AnyCountChange on each change.
	// Recording the counts in arrays makes both the number and the order of the calls checkable.
	AbilitySystem->RegisterGameplayTagEvent(TAG_EffectTest_Stun, EGameplayTagEventType::NewOrRemoved).AddLambda([&](const FGameplayTag Tag, int32 Count) {
		EXPECT_EQ(Tag, FGameplayTag(TAG_EffectTest_Stun));
		NewOrRemoved.Add(Count);
	});
	AbilitySystem->RegisterGameplayTagEvent(TAG_EffectTest_Stun, EGameplayTagEventType::AnyCountChange).AddLambda([&](const FGameplayTag, int32 Count) { AnyChange.Add(Count); });
	AbilitySystem->RegisterGameplayTagEvent(Tag(TEXT("EffectTest.Status")), EGameplayTagEventType::AnyCountChange).AddLambda([&](const FGameplayTag, int32 Count) { ParentAnyChange.Add(Count); });

	UGameplayEffect* Stun = MakeEffect(EGameplayEffectDurationType::Infinite);
	Stun->InheritableOwnedTagsContainer.Added.AddTag(TAG_EffectTest_Stun);
	const FActiveGameplayEffectHandle First = World.Apply(Stun);
	AbilitySystem->AddLooseGameplayTag(TAG_EffectTest_Stun);
	AbilitySystem->AddLooseGameplayTag(TAG_EffectTest_Burn);
	EXPECT_EQ(AbilitySystem->GetTagCount(TAG_EffectTest_Stun), 2);
	// The parent adds up its children: Stun 2 plus Burn 1.
	EXPECT_EQ(AbilitySystem->GetTagCount(Tag(TEXT("EffectTest.Status"))), 3);
	EXPECT_TRUE(AbilitySystem->HasMatchingGameplayTag(Tag(TEXT("EffectTest"))));
	EXPECT_TRUE(AbilitySystem->HasAllMatchingGameplayTags(Tags({TEXT("EffectTest.Status.Stun"), TEXT("EffectTest.Status.Burn")})));
	EXPECT_FALSE(AbilitySystem->HasAllMatchingGameplayTags(Tags({TEXT("EffectTest.Status.Stun"), TEXT("EffectTest.Cooldown")})));
	EXPECT_TRUE(AbilitySystem->HasAnyMatchingGameplayTags(Tags({TEXT("EffectTest.Cooldown"), TEXT("EffectTest.Status")})));
	// Owned tags list the explicit ones once each, without counts or parents, hence Stun and Burn
	// only.
	EXPECT_EQ(AbilitySystem->GetOwnedGameplayTags(), Tags({TEXT("EffectTest.Status.Stun"), TEXT("EffectTest.Status.Burn")}));

	AbilitySystem->RemoveActiveGameplayEffect(First);
	// The loose tag still holds the count at 1, so the target keeps the tag after the effect that
	// granted it has gone.
	EXPECT_TRUE(AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_Stun));
	AbilitySystem->RemoveLooseGameplayTag(TAG_EffectTest_Stun);
	EXPECT_FALSE(AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_Stun));
	EXPECT_EQ(NewOrRemoved, (TArray<int32>{1, 0}));
	EXPECT_EQ(AnyChange, (TArray<int32>{1, 2, 1, 0}));
	// The parent stops at 1 and not 0, because the loose Burn is left.
	EXPECT_EQ(ParentAnyChange, (TArray<int32>{1, 2, 3, 2, 1}));

	// Below zero stays at zero, with a warning, and fires nothing.
	FScopedLogCapture Log;
	AbilitySystem->RemoveLooseGameplayTag(TAG_EffectTest_Stun, 2);
	EXPECT_EQ(AbilitySystem->GetTagCount(TAG_EffectTest_Stun), 0);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("EffectTest.Status.Stun")));
	EXPECT_EQ(AnyChange.Num(), 4);
	AbilitySystem->AddLooseGameplayTag(TAG_EffectTest_Stun);
	EXPECT_EQ(AbilitySystem->GetTagCount(TAG_EffectTest_Stun), 1);

	AbilitySystem->SetLooseGameplayTagCount(TAG_EffectTest_Stun, 5);
	EXPECT_EQ(AbilitySystem->GetTagCount(TAG_EffectTest_Stun), 5);
	AbilitySystem->SetLooseGameplayTagCount(TAG_EffectTest_Stun, 0);
	EXPECT_FALSE(AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_Stun));
	// Going from 1 to 5 adds no entry, as the tag was there already; the second 1 and 0 come from
	// the add and the reset to 0.
	EXPECT_EQ(NewOrRemoved, (TArray<int32>{1, 0, 1, 0}));
}

// An instant and a lasting effect report differently: both report applied, only the lasting one
// reports added, and removed comes when its 1 s duration ends. The levels 2 and 3 differ, so the
// Added record would show a mix-up between the two specs.
TEST(GameplayEffects, AddedAppliedAndRemovedDelegatesReportTheSpecAndHandle)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	UAbilitySystemComponent* AbilitySystem = World.AbilitySystem;
	// Holds plain values copied inside the callback, so the records stay readable after the active
	// effect itself is gone.
	struct FCall
	{
		const UGameplayEffect* Def;
		int32 Handle;
		float Level;
	};
	TArray<FCall> Added;
	TArray<FCall> Applied;
	TArray<FCall> Removed;
	AbilitySystem->OnActiveGameplayEffectAddedDelegateToSelf.AddLambda([&](UAbilitySystemComponent* Target, const FGameplayEffectSpec& Spec, FActiveGameplayEffectHandle Handle) {
		EXPECT_EQ(Target, AbilitySystem);
		// Added when it is in place: its tags are owned and it can be found.
		EXPECT_NE(AbilitySystem->GetActiveGameplayEffect(Handle), nullptr);
		Added.Add({Spec.Def, Handle.GetHandle(), Spec.GetLevel()});
	});
	AbilitySystem->OnGameplayEffectAppliedDelegateToSelf.AddLambda([&](UAbilitySystemComponent*, const FGameplayEffectSpec& Spec, FActiveGameplayEffectHandle Handle) {
		Applied.Add({Spec.Def, Handle.GetHandle(), Spec.GetLevel()});
	});
	AbilitySystem->OnAnyGameplayEffectRemovedDelegate().AddLambda([&](const FActiveGameplayEffect& Effect) {
		Removed.Add({Effect.Spec.Def, Effect.Handle.GetHandle(), Effect.Spec.GetLevel()});
	});

	UGameplayEffect* Instant = MakeEffect(EGameplayEffectDurationType::Instant);
	UGameplayEffect* Lasting = MakeEffect(EGameplayEffectDurationType::HasDuration, 1.f);
	World.Apply(Instant, 2.f);
	const FActiveGameplayEffectHandle Handle = World.Apply(Lasting, 3.f);
	ASSERT_EQ(Added.Num(), 1);
	EXPECT_EQ(Added[0].Def, Lasting);
	EXPECT_EQ(Added[0].Handle, Handle.GetHandle());
	EXPECT_EQ(Added[0].Level, 3.f);
	// The instant effect comes first, with INDEX_NONE because no active effect stands behind it,
	// then the lasting one under the handle that Apply returned. The asserted count also guards
	// the indexing below.
	ASSERT_EQ(Applied.Num(), 2);
	EXPECT_EQ(Applied[0].Def, Instant);
	EXPECT_EQ(Applied[0].Handle, INDEX_NONE);
	EXPECT_EQ(Applied[1].Handle, Handle.GetHandle());
	EXPECT_TRUE(Removed.IsEmpty());
	World.TestWorld.AdvanceSeconds(1.1);
	ASSERT_EQ(Removed.Num(), 1);
	EXPECT_EQ(Removed[0].Def, Lasting);
	EXPECT_EQ(Removed[0].Handle, Handle.GetHandle());
}

// Follows one 2 s cooldown through normal, paused and slowed time. The remaining time goes from 2
// to 1.5 after 0.5 s, stays there for 1 s of pause, and falls to 1.0 when 1 s passes at half
// speed. The last 1.1 s then runs it out.
TEST(GameplayEffects, TimeRemainingByOwningTagFallsWithGameTimeStopsWhilePausedAndFollowsDilation)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	UGameplayEffect* Cooldown = MakeEffect(EGameplayEffectDurationType::HasDuration, 2.f);
	Cooldown->InheritableOwnedTagsContainer.Added.AddTag(TAG_EffectTest_CooldownDash);
	UGameplayEffect* Other = MakeEffect(EGameplayEffectDurationType::HasDuration, 10.f);
	Other->InheritableOwnedTagsContainer.Added.AddTag(TAG_EffectTest_Burn);
	// The longer effect goes in first, so a query that failed to filter by tag would return two
	// entries.
	World.Apply(Other);
	World.Apply(Cooldown);
	const FGameplayEffectQuery Query = FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(Tags({TEXT("EffectTest.Cooldown")}));
	// Key is the time left and Value the full duration, which has to stay 2 throughout. The -100
	// returned for an empty result lies far outside the expected times and cannot be mistaken for
	// the -1 that infinite effects report.
	auto Remaining = [&]() {
		const TArray<TPair<float, float>> Found = World.AbilitySystem->GetActiveEffectsTimeRemainingAndDuration(Query);
		EXPECT_EQ(Found.Num(), 1);
		if (!Found.IsEmpty())
		{
			EXPECT_FLOAT_EQ(Found[0].Value, 2.f);
		}
		return Found.IsEmpty() ? -100.f : Found[0].Key;
	};
	EXPECT_NEAR(Remaining(), 2.f, 1e-4f);
	World.TestWorld.AdvanceSeconds(0.5);
	EXPECT_NEAR(Remaining(), 1.5f, 0.02f);

	World.TestWorld.SetPaused(true);
	World.TestWorld.AdvanceSeconds(1.0);
	EXPECT_NEAR(Remaining(), 1.5f, 0.02f);
	World.TestWorld.SetPaused(false);

	UGameplayStatics::SetGlobalTimeDilation(World.TestWorld.GetWorld(), 0.5f);
	World.TestWorld.AdvanceSeconds(1.0);
	EXPECT_NEAR(Remaining(), 1.0f, 0.03f);
	// Full speed has to be back before the last step; at half speed 1.1 s would take off only 0.55
	// s and leave the cooldown running.
	UGameplayStatics::SetGlobalTimeDilation(World.TestWorld.GetWorld(), 1.f);

	World.TestWorld.AdvanceSeconds(1.1);
	EXPECT_TRUE(World.AbilitySystem->GetActiveEffectsTimeRemainingAndDuration(Query).IsEmpty());
	EXPECT_EQ(World.AbilitySystem->GetActiveEffects(FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(Tags({TEXT("EffectTest.Status.Burn")}))).Num(), 1);
	// Infinite effects report -1 for both.
	World.Apply(MakeEffect(EGameplayEffectDurationType::Infinite));
	// An empty query matches each active effect. The infinite one was applied last and is expected
	// at index 1, after Burn, which has used only 2.1 s of its 10 s.
	const TArray<TPair<float, float>> All = World.AbilitySystem->GetActiveEffectsTimeRemainingAndDuration(FGameplayEffectQuery());
	ASSERT_EQ(All.Num(), 2);
	EXPECT_EQ(All[1].Key, -1.f);
	EXPECT_EQ(All[1].Value, -1.f);
}

// One row of the curve test. The magnitude is Coefficient times the value of Row at Level, and as
// Health starts at 0, Expected is that magnitude itself.
struct FLevelCase
{
	const char* Name;
	float Coefficient;
	const TCHAR* Row;
	float Level;
	float Expected;
};

TEST(GameplayEffects, MagnitudesScaleWithLevelThroughACurveTable)
{
	// The fixture content has to be mounted before the load, or the /Test path does not resolve.
	MountTestFixtureContent();
	const UCurveTable* Table = LoadObject<UCurveTable>(nullptr, TEXT("/Test/Curves/CT_Scaling"));
	ASSERT_NE(Table, nullptr);
	// The Health row gives 100 at level 1 and 1000 at level 10, and level 5.5 interpolates to 550.
	// A coefficient of 0.5 at level 10 gives 0.5 * 1000 = 500, and 2 times the constant 10 in
	// Armor gives 20. A missing row leaves the bare coefficient, 3.
	const TArray<FLevelCase> Cases = {
		{"level 1", 1.f, TEXT("Health"), 1.f, 100.f},
		{"between keys", 1.f, TEXT("Health"), 5.5f, 550.f},
		{"last key", 1.f, TEXT("Health"), 10.f, 1000.f},
		{"coefficient", 0.5f, TEXT("Health"), 10.f, 500.f},
		{"constant row", 2.f, TEXT("Armor"), 7.f, 20.f},
		{"missing row leaves the value", 3.f, TEXT("Nope"), 5.f, 3.f},
	};
	for (const FLevelCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FEffectWorld World;
		ASSERT_NE(World.Actor, nullptr);
		UGameplayEffect* Effect = MakeEffect(EGameplayEffectDurationType::Instant);
		AddModifier(Effect, UEffectTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, 0.f);
		// Replaces the 0 given to AddModifier, which can only build a fixed magnitude without a
		// curve.
		Effect->Modifiers[0].ModifierMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(Case.Coefficient, Table, FName(Case.Row)));
		World.Apply(Effect, Case.Level);
		EXPECT_NEAR(World.Attributes->GetHealth(), Case.Expected, 1e-3f);
	}
}

// Modifier 0 finds its number by name and modifier 1 by tag. Both numbers are put on the spec and
// not on the effect, so one definition can serve applications with different values.
TEST(GameplayEffects, SetByCallerMagnitudesComeFromTheSpecByNameOrTag)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	UGameplayEffect* Effect = MakeEffect(EGameplayEffectDurationType::Instant);
	AddModifier(Effect, UEffectTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, 0.f);
	AddModifier(Effect, UEffectTestAttributeSet::GetArmorAttribute(), EGameplayModOp::Additive, 0.f);
	Effect->Modifiers[0].ModifierMagnitude.MagnitudeCalculationType = EGameplayEffectMagnitudeCalculation::SetByCaller;
	Effect->Modifiers[0].ModifierMagnitude.SetByCallerMagnitude.DataName = FName(TEXT("Heal"));
	Effect->Modifiers[1].ModifierMagnitude.MagnitudeCalculationType = EGameplayEffectMagnitudeCalculation::SetByCaller;
	Effect->Modifiers[1].ModifierMagnitude.SetByCallerMagnitude.DataTag = TAG_EffectTest_Data_Damage;

	// The spec is built by hand, since Apply takes only a definition and a level and leaves no
	// place to set values.
	FGameplayEffectSpec Spec(Effect, World.AbilitySystem->MakeEffectContext(), 1.f);
	// Both values must be set before the spec is applied, because an instant effect executes
	// inside the apply call.
	Spec.SetSetByCallerMagnitude(FName(TEXT("Heal")), 12.f);
	Spec.SetSetByCallerMagnitude(TAG_EffectTest_Data_Damage, -4.f);
	World.AbilitySystem->ApplyGameplayEffectSpecToSelf(Spec);
	EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), 12.f);
	EXPECT_FLOAT_EQ(World.Attributes->GetArmor(), -4.f);

	// A value the caller did not set counts as 0, with a warning naming it.
	FScopedLogCapture Log;
	// A second spec from the same effect carries none of the values set on the first, so Health
	// gets 12 + 0 and stays at 12.
	World.AbilitySystem->ApplyGameplayEffectSpecToSelf(FGameplayEffectSpec(Effect, World.AbilitySystem->MakeEffectContext(), 1.f));
	EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), 12.f);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("Heal")));
}

// Takes Health through a base set, an instant effect, a buff coming and going, and the direct
// setter. The order matters, as each old value must equal the new value of the report before it.
TEST(GameplayEffects, AttributeChangeDelegateReportsOldAndNewValuesAndWhatChangedThem)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	const FGameplayAttribute Health = UEffectTestAttributeSet::GetHealthAttribute();
	// bModData keeps only whether execution data came with the report. Effect is the definition
	// behind the change, null when the value was set directly.
	struct FChange
	{
		float OldValue;
		float NewValue;
		bool bModData;
		const UGameplayEffect* Effect;
	};
	TArray<FChange> Changes;
	World.AbilitySystem->GetGameplayAttributeValueChangeDelegate(Health).AddLambda([&](const FOnAttributeChangeData& Data) {
		EXPECT_EQ(Data.Attribute, Health);
		Changes.Add({Data.OldValue, Data.NewValue, Data.GEModData != nullptr, Data.GESpec ? Data.GESpec->Def.Get() : nullptr});
	});
	World.AbilitySystem->SetNumericAttributeBase(Health, 10.f);
	UGameplayEffect* Instant = MakeEffect(EGameplayEffectDurationType::Instant);
	AddModifier(Instant, Health, EGameplayModOp::Additive, 5.f);
	World.Apply(Instant);
	UGameplayEffect* Buff = MakeEffect(EGameplayEffectDurationType::Infinite);
	AddModifier(Buff, Health, EGameplayModOp::Multiplicitive, 2.f);
	const FActiveGameplayEffectHandle BuffHandle = World.Apply(Buff);
	World.AbilitySystem->RemoveActiveGameplayEffect(BuffHandle);
	// Setting the same base again changes nothing and reports nothing.
	World.AbilitySystem->SetNumericAttributeBase(Health, 15.f);
	World.Attributes->SetHealth(1.f);

	ASSERT_EQ(Changes.Num(), 5);
	// Only the instant effect carries mod data, because it alone executes. The buff is named both
	// when it comes (15 * 2 = 30) and when it goes (back to 15). The repeated base of 15 has no
	// row, which is why five reports are expected.
	const FChange Expected[] = {
		{0.f, 10.f, false, nullptr},
		{10.f, 15.f, true, Instant},
		{15.f, 30.f, false, Buff},
		{30.f, 15.f, false, Buff},
		{15.f, 1.f, false, nullptr},
	};
	for (int32 Index = 0; Index < 5; ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_FLOAT_EQ(Changes[Index].OldValue, Expected[Index].OldValue);
		EXPECT_FLOAT_EQ(Changes[Index].NewValue, Expected[Index].NewValue);
		EXPECT_EQ(Changes[Index].bModData, Expected[Index].bModData);
		EXPECT_EQ(Changes[Index].Effect, Expected[Index].Effect);
	}
}

// Runs the bad inputs one after another in the same world and checks that nothing is left behind:
// the Burn tag, Armor and the number of active effects all return to their start.
TEST(GameplayEffects, BadInputIsRefusedOrSkippedAndTheRestStillApplies)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	FScopedLogCapture Log;
	const FActiveGameplayEffectHandle None = World.AbilitySystem->ApplyGameplayEffectToSelf(nullptr, 1.f, World.AbilitySystem->MakeEffectContext());
	EXPECT_FALSE(None.IsValid());
	// An instant effect that applied also has a handle value of -1, so only WasSuccessfullyApplied
	// separates the two outcomes.
	EXPECT_EQ(None.GetHandle(), -1);
	EXPECT_FALSE(None.WasSuccessfullyApplied());
	EXPECT_FALSE(World.AbilitySystem->MakeOutgoingSpec(nullptr, 1.f, FGameplayEffectContextHandle()).IsValid());

	// A modifier on an attribute of a set the component lacks is skipped; the tags still come.
	UGameplayEffect* Effect = MakeEffect(EGameplayEffectDurationType::Infinite);
	AddModifier(Effect, UEffectTestMissingSet::GetStaminaAttribute(), EGameplayModOp::Additive, 5.f);
	// This modifier follows the one that cannot apply, so Armor reaching 5 shows that a skipped
	// modifier does not hold up the later ones.
	AddModifier(Effect, UEffectTestAttributeSet::GetArmorAttribute(), EGameplayModOp::Additive, 5.f);
	Effect->InheritableOwnedTagsContainer.Added.AddTag(TAG_EffectTest_Burn);
	const FActiveGameplayEffectHandle Handle = World.Apply(Effect);
	EXPECT_TRUE(Handle.IsValid());
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("Stamina")));
	EXPECT_TRUE(World.AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_Burn));
	EXPECT_FLOAT_EQ(World.Attributes->GetArmor(), 5.f);
	EXPECT_FLOAT_EQ(World.AbilitySystem->GetNumericAttribute(UEffectTestMissingSet::GetStaminaAttribute()), 0.f);

	// Removing twice, or a handle that never was, is harmless.
	EXPECT_TRUE(World.AbilitySystem->RemoveActiveGameplayEffect(Handle));
	EXPECT_FALSE(World.AbilitySystem->RemoveActiveGameplayEffect(Handle));
	EXPECT_FALSE(World.AbilitySystem->RemoveActiveGameplayEffect(FActiveGameplayEffectHandle()));
	EXPECT_FALSE(World.AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_Burn));
	EXPECT_FLOAT_EQ(World.Attributes->GetArmor(), 0.f);

	// A duration of 0 is refused.
	EXPECT_FALSE(World.Apply(MakeEffect(EGameplayEffectDurationType::HasDuration, 0.f)).IsValid());
	EXPECT_EQ(World.AbilitySystem->GetNumActiveGameplayEffects(), 0);
}

// The periodic effect still has work to do when its actor is destroyed: executions that change
// Health, its expiry, and the loss of Stun. Each would raise Calls if a timer or a step of the
// teardown still reached a listener.
TEST(GameplayEffects, ADestroyedComponentNeverCallsADelegateAgain)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	int32 Calls = 0;
	World.AbilitySystem->OnAnyGameplayEffectRemovedDelegate().AddLambda([&Calls](const FActiveGameplayEffect&) { ++Calls; });
	World.AbilitySystem->GetGameplayAttributeValueChangeDelegate(UEffectTestAttributeSet::GetHealthAttribute()).AddLambda([&Calls](const FOnAttributeChangeData&) { ++Calls; });
	World.AbilitySystem->RegisterGameplayTagEvent(TAG_EffectTest_Stun).AddLambda([&Calls](const FGameplayTag, int32) { ++Calls; });
	UGameplayEffect* Periodic = MakeEffect(EGameplayEffectDurationType::HasDuration, 2.f, 0.5f);
	// Without an execution on application Health does not change yet, so the gain of the Stun tag
	// is the one call counted before the actor goes.
	Periodic->bExecutePeriodicEffectOnApplication = false;
	AddModifier(Periodic, UEffectTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, 1.f);
	Periodic->InheritableOwnedTagsContainer.Added.AddTag(TAG_EffectTest_Stun);
	World.Apply(Periodic);
	EXPECT_EQ(Calls, 1);
	// Taken after applying, so it includes the two timers of this effect, one for the duration and
	// one for the period. Both must be gone after the step that follows Destroy.
	const int32 TimersBefore = World.TestWorld.GetWorld()->GetTimerManager().GetNumTimers();

	World.Actor->Destroy();
	World.TestWorld.Step();
	EXPECT_EQ(World.TestWorld.GetWorld()->GetTimerManager().GetNumTimers(), TimersBefore - 2);
	// This passes the whole 2 s duration and its periods, so a timer left behind would have fired
	// by the last check.
	World.TestWorld.AdvanceSeconds(3.0);
	EXPECT_EQ(Calls, 1);
}

// Checks the loaded definition first and its behaviour second, so a change in the content shows up
// apart from a failure to apply it.
TEST(GameplayEffects, AnEffectFromContentAppliesItsModifiersDurationAndTags)
{
	MountTestFixtureContent();
	// The _C suffix names the class generated from the Blueprint; the effect's data sit in that
	// class's default object.
	UClass* Class = LoadClass<UGameplayEffect>(nullptr, TEXT("/Test/Abilities/GE_TestArmorBuff.GE_TestArmorBuff_C"));
	ASSERT_NE(Class, nullptr);
	const UGameplayEffect* Def = Class->GetDefaultObject<UGameplayEffect>();
	EXPECT_EQ(Def->DurationPolicy, EGameplayEffectDurationType::HasDuration);
	ASSERT_EQ(Def->Modifiers.Num(), 2);
	EXPECT_EQ(Def->Modifiers[0].Attribute, UEffectTestAttributeSet::GetArmorAttribute());
	EXPECT_EQ(Def->Modifiers[1].ModifierOp.GetValue(), EGameplayModOp::MultiplyCompound);
	EXPECT_EQ(Def->GetGrantedTags(), Tags({TEXT("EffectTest.Cooldown.Shield")}));
	EXPECT_TRUE(Def->GetAssetTags().HasTagExact(TAG_EffectTest_Asset_Poison));

	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	World.Attributes->InitArmor(10.f);
	World.Attributes->InitHealth(10.f);
	// MakeOutgoingSpec takes the class, unlike Apply, which takes a definition object. The
	// returned handle has to be checked before Data is dereferenced.
	const FGameplayEffectSpecHandle Spec = World.AbilitySystem->MakeOutgoingSpec(Class, 10.f, World.AbilitySystem->MakeEffectContext());
	ASSERT_TRUE(Spec.IsValid());
	const FActiveGameplayEffectHandle Handle = World.AbilitySystem->ApplyGameplayEffectSpecToSelf(*Spec.Data);
	ASSERT_TRUE(Handle.IsValid());
	// Armor + 0.01 x the Health row at level 10 (1000); Health x 1.5.
	EXPECT_FLOAT_EQ(World.Attributes->GetArmor(), 20.f);
	EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), 15.f);
	EXPECT_TRUE(World.AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_CooldownShield));
	// Runs past the end of the duration, after which Armor is back at its base and the granted tag
	// is gone.
	World.TestWorld.AdvanceSeconds(1.6);
	EXPECT_FLOAT_EQ(World.Attributes->GetArmor(), 10.f);
	EXPECT_FALSE(World.AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_CooldownShield));
}

// The combined tags are checked twice, on the child's default object and on a target after
// applying it, because the target has to receive the result and not the parent's Shield tag.
TEST(GameplayEffects, AChildEffectClassInheritsTagsLessWhatItRemoves)
{
	MountTestFixtureContent();
	UClass* Child = LoadClass<UGameplayEffect>(nullptr, TEXT("/Test/Abilities/GE_TestArmorBuffChild.GE_TestArmorBuffChild_C"));
	ASSERT_NE(Child, nullptr);
	const UGameplayEffect* Def = Child->GetDefaultObject<UGameplayEffect>();
	// The parent's cooldown tag goes with its whole branch; the added tag comes in.
	EXPECT_EQ(Def->GetGrantedTags(), Tags({TEXT("EffectTest.Status.Burn")}));
	EXPECT_TRUE(Def->GetAssetTags().HasTagExact(TAG_EffectTest_Asset_Poison));
	EXPECT_EQ(Def->Modifiers.Num(), 2);

	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	const FActiveGameplayEffectHandle Handle = World.Apply(Def);
	ASSERT_TRUE(Handle.IsValid());
	EXPECT_TRUE(World.AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_Burn));
	EXPECT_FALSE(World.AbilitySystem->HasMatchingGameplayTag(TAG_EffectTest_CooldownShield));
}

// An attribute-based magnitude reads the applier's attribute when the effect is applied:
// Coefficient * (value + pre) + post, for a duration and for a modifier; a later change of the
// attribute leaves an applied effect as it was, and a target-side capture reads as 0.
TEST(GameplayEffects, AttributeBasedMagnitudesReadTheAppliersAttributeAtApplication)
{
	FEffectWorld World;
	ASSERT_NE(World.Actor, nullptr);
	// Builds magnitudes that capture Armor, so that only the three numbers and the captured side
	// differ between uses. With Armor at 3, the cooldown's 2, 1 and 0.5 give 2 * (3 + 1) + 0.5 =
	// 8.5 s.
	auto AttributeBased = [](float Coefficient, float Pre, float Post, EGameplayEffectAttributeCaptureSource Source) {
		FGameplayEffectModifierMagnitude Magnitude;
		Magnitude.MagnitudeCalculationType = EGameplayEffectMagnitudeCalculation::AttributeBased;
		Magnitude.AttributeBasedMagnitude.Coefficient = FScalableFloat(Coefficient);
		Magnitude.AttributeBasedMagnitude.PreMultiplyAdditiveValue = FScalableFloat(Pre);
		Magnitude.AttributeBasedMagnitude.PostMultiplyAdditiveValue = FScalableFloat(Post);
		Magnitude.AttributeBasedMagnitude.BackingAttribute.AttributeToCapture = UEffectTestAttributeSet::GetArmorAttribute();
		Magnitude.AttributeBasedMagnitude.BackingAttribute.AttributeSource = Source;
		return Magnitude;
	};
	World.AbilitySystem->SetNumericAttributeBase(UEffectTestAttributeSet::GetArmorAttribute(), 3.f);

	// Made with the default duration of 0, which would be refused, so the magnitude has to be
	// replaced before applying.
	UGameplayEffect* Cooldown = MakeEffect(EGameplayEffectDurationType::HasDuration);
	Cooldown->DurationMagnitude = AttributeBased(2.f, 1.f, 0.5f, EGameplayEffectAttributeCaptureSource::Source);
	Cooldown->InheritableOwnedTagsContainer.Added.AddTag(TAG_EffectTest_CooldownDash);
	World.Apply(Cooldown);
	// Armor changes after the cooldown is applied. Computed again from 10, the duration would be 2
	// * (10 + 1) + 0.5 = 22.5, so the expected 8.5 shows that it was fixed at application.
	World.AbilitySystem->SetNumericAttributeBase(UEffectTestAttributeSet::GetArmorAttribute(), 10.f);
	const FGameplayEffectQuery Query = FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(Tags({TEXT("EffectTest.Cooldown")}));
	const TArray<TPair<float, float>> Found = World.AbilitySystem->GetActiveEffectsTimeRemainingAndDuration(Query);
	ASSERT_EQ(Found.Num(), 1);
	EXPECT_FLOAT_EQ(Found[0].Value, 2.f * (3.f + 1.f) + 0.5f);

	UGameplayEffect* Heal = MakeEffect(EGameplayEffectDurationType::Instant);
	AddModifier(Heal, UEffectTestAttributeSet::GetHealthAttribute(), EGameplayModOp::Additive, 0.f);
	AddModifier(Heal, UEffectTestAttributeSet::GetManaAttribute(), EGameplayModOp::Additive, 0.f);
	Heal->Modifiers[0].ModifierMagnitude = AttributeBased(0.5f, 0.f, 1.f, EGameplayEffectAttributeCaptureSource::Source);
	// The target capture reads 0 even though source and target are the same component here, so
	// Mana gets 1 * (0 + 2) + 0 = 2 rather than 12.
	Heal->Modifiers[1].ModifierMagnitude = AttributeBased(1.f, 2.f, 0.f, EGameplayEffectAttributeCaptureSource::Target);
	World.Apply(Heal);
	// The heal is applied after the change, so it reads Armor as 10 and Health becomes 6.
	EXPECT_FLOAT_EQ(World.Attributes->GetHealth(), 0.5f * 10.f + 1.f);
	EXPECT_FLOAT_EQ(World.Attributes->GetMana(), 2.f);
}
}
