// Ability system hot paths: a tag match on a component owning 30 tags (hit on a parent, hit on a
// leaf, miss), applying and removing a duration effect with two modifiers, and a whole world
// frame with 1,000 active duration effects on 100 components beside the same frame without them.

#include "AbilityBenchmarkTypes.h"
#include "BenchmarkEngine.h"

#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameplayEffect.h"
#include "GameplayTagsManager.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

namespace GameplayAbilitiesBenchmarksPrivate
{
// Boots the engine before reading GEngine, so a benchmark can call this first. It returns null
// when there is no engine or no play world, and the callers turn that into a skipped benchmark.
UWorld* GetWorld()
{
	BenchmarkEngine::BootEngine();
	return GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
}

// Registers the name and returns its tag. The queried tags come through here as well as the owned
// ones, so the miss case asks for a registered tag that the component lacks, not for an invalid
// one.
FGameplayTag AddTag(const FString& Name)
{
	return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(*Name));
}

// 30 tags in three branches of ten, as a player mid-fight might own them.
void AddThirtyTags(UAbilitySystemComponent* AbilitySystem)
{
	const TCHAR* Branches[] = {TEXT("Bench.Status"), TEXT("Bench.Cooldown"), TEXT("Bench.Ability.Passive")};
	for (const TCHAR* Branch : Branches)
	{
		for (int32 Index = 0; Index < 10; ++Index)
		{
			// Gives names such as Bench.Cooldown.Tag0 to Bench.Cooldown.Tag9. Only these leaves
			// are added, never the branch names themselves, and the parent case depends on that.
			AbilitySystem->AddLooseGameplayTag(AddTag(FString::Printf(TEXT("%s.Tag%d"), Branch, Index)));
		}
	}
}

// Builds the effect in code with fixed magnitudes: 10 added to health and a factor of 1.5 on
// armor, so each modifier works on its own attribute. The caller must call RemoveFromRoot when it
// is done.
UGameplayEffect* MakeDurationEffect(float Duration)
{
	UGameplayEffect* Effect = NewObject<UGameplayEffect>(GetTransientPackage());
	// Callers hold the effect by raw pointer only, which would not keep it from garbage
	// collection.
	Effect->AddToRoot();
	Effect->DurationPolicy = EGameplayEffectDurationType::HasDuration;
	Effect->DurationMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(Duration));
	FGameplayModifierInfo& Add = Effect->Modifiers.AddDefaulted_GetRef();
	Add.Attribute = UBenchAttributeSet::GetHealthAttribute();
	Add.ModifierOp = EGameplayModOp::Additive;
	Add.ModifierMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(10.f));
	FGameplayModifierInfo& Multiply = Effect->Modifiers.AddDefaulted_GetRef();
	Multiply.Attribute = UBenchAttributeSet::GetArmorAttribute();
	Multiply.ModifierOp = EGameplayModOp::Multiplicitive;
	Multiply.ModifierMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(1.5f));
	return Effect;
}

// Shared body of the three tag benchmarks. Spawning, adding tags and registering the queried tag
// all happen before the loop, so an iteration is one query and nothing else.
void MatchTag(benchmark::State& State, const TCHAR* TagName)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	ABenchAbilityActor* Actor = Cast<ABenchAbilityActor>(World->SpawnActor(ABenchAbilityActor::StaticClass(), nullptr, nullptr));
	AddThirtyTags(Actor->AbilitySystem);
	const FGameplayTag Tag = AddTag(TagName);
	const UAbilitySystemComponent* AbilitySystem = Actor->AbilitySystem;
	for (auto _ : State)
	{
		// Without this the compiler could drop a query whose result is unused.
		benchmark::DoNotOptimize(AbilitySystem->HasMatchingGameplayTag(Tag));
	}
	State.counters["owned"] = double(AbilitySystem->GetOwnedGameplayTags().Num());
	Actor->Destroy();
}
}

static void BM_HasMatchingGameplayTag_Parent(benchmark::State& State)
{
	// Bench.Cooldown is not among the added tags. The hit comes from the ten leaves below it.
	GameplayAbilitiesBenchmarksPrivate::MatchTag(State, TEXT("Bench.Cooldown"));
}
BENCHMARK(BM_HasMatchingGameplayTag_Parent)->Unit(benchmark::kNanosecond);

static void BM_HasMatchingGameplayTag_Leaf(benchmark::State& State)
{
	// Equal to one of the added leaves: the third branch, index 7.
	GameplayAbilitiesBenchmarksPrivate::MatchTag(State, TEXT("Bench.Ability.Passive.Tag7"));
}
BENCHMARK(BM_HasMatchingGameplayTag_Leaf)->Unit(benchmark::kNanosecond);

static void BM_HasMatchingGameplayTag_Miss(benchmark::State& State)
{
	// Shares only the root Bench with the owned tags, and no added tag lies at or below it.
	GameplayAbilitiesBenchmarksPrivate::MatchTag(State, TEXT("Bench.Elsewhere.Tag3"));
}
BENCHMARK(BM_HasMatchingGameplayTag_Miss)->Unit(benchmark::kNanosecond);

// Each iteration removes what it applied, so the component starts every one without effects from
// earlier ones and the cost does not grow with the iteration count.
static void BM_ApplyAndRemoveDurationEffect(benchmark::State& State)
{
	using namespace GameplayAbilitiesBenchmarksPrivate;
	UWorld* World = GetWorld();
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	ABenchAbilityActor* Actor = Cast<ABenchAbilityActor>(World->SpawnActor(ABenchAbilityActor::StaticClass(), nullptr, nullptr));
	UAbilitySystemComponent* AbilitySystem = Actor->AbilitySystem;
	UGameplayEffect* Effect = MakeDurationEffect(5.f);
	// Made once, so that building a context stays out of the timing.
	const FGameplayEffectContextHandle Context = AbilitySystem->MakeEffectContext();
	for (auto _ : State)
	{
		// No engine frame runs inside the loop, so the effect goes away through its handle and not
		// because its five seconds ran out.
		const FActiveGameplayEffectHandle Handle = AbilitySystem->ApplyGameplayEffectToSelf(Effect, 1.f, Context);
		AbilitySystem->RemoveActiveGameplayEffect(Handle);
	}
	Effect->RemoveFromRoot();
	Actor->Destroy();
}
BENCHMARK(BM_ApplyAndRemoveDurationEffect)->Unit(benchmark::kMicrosecond);

// Arg: active duration effects in the world, ten per component (0: the same frame without them).
static void BM_WorldFrame_ActiveDurationEffects(benchmark::State& State)
{
	using namespace GameplayAbilitiesBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GetWorld();
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const int32 NumEffects = int32(State.range(0));
	const int32 NumComponents = 100;
	// A million seconds is over eleven days, so no effect expires while the frames are timed.
	UGameplayEffect* Effect = MakeDurationEffect(1.0e6f);
	TArray<AActor*> Actors;
	for (int32 Index = 0; Index < NumComponents; ++Index)
	{
		const FVector Location(double(Index) * 100.0, 0.0, 0.0);
		ABenchAbilityActor* Actor = Cast<ABenchAbilityActor>(World->SpawnActor(ABenchAbilityActor::StaticClass(), &Location, nullptr));
		Actors.Add(Actor);
		// 1000 / 100 gives ten effects per component and 0 gives none. The division drops any
		// remainder: an argument of 250 would apply two each, 200 in all.
		for (int32 EffectIndex = 0; EffectIndex < NumEffects / NumComponents; ++EffectIndex)
		{
			Actor->AbilitySystem->ApplyGameplayEffectToSelf(Effect, 1.f, Actor->AbilitySystem->MakeEffectContext());
		}
	}
	// The first frame arms the timers set since the last one.
	Loop.Tick();
	// Counted from the components and not taken from the argument, so the effects counter shows
	// what was really active when the timing began.
	int32 Active = 0;
	for (AActor* Actor : Actors)
	{
		Active += Cast<ABenchAbilityActor>(Actor)->AbilitySystem->GetNumActiveGameplayEffects();
	}
	for (auto _ : State)
	{
		Loop.Tick();
	}
	State.counters["effects"] = double(Active);
	for (AActor* Actor : Actors)
	{
		Actor->Destroy();
	}
	// The effect stays rooted through this frame and is released only after the actors that used
	// it have been destroyed.
	Loop.Tick();
	Effect->RemoveFromRoot();
}
BENCHMARK(BM_WorldFrame_ActiveDurationEffects)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}
