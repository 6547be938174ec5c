// Core hot paths: name lookups against a plain string hash map.
#include "CoreMinimal.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

namespace CoreBenchmarks
{
TArray<FString> MakeNames(int32 Count)
{
	TArray<FString> Names;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Names.Add(FString::Printf(TEXT("BenchmarkName_Object%d"), Index * 7919));
	}
	return Names;
}
}

// An existing name looked up by its text (the cost of FName(TEXT("...")) in game code).
static void BM_FNameFindExisting(benchmark::State& State)
{
	const TArray<FString> Names = CoreBenchmarks::MakeNames(4096);
	for (const FString& Name : Names)
	{
		FName Added(*Name);
	}
	int32 Index = 0;
	for (auto _ : State)
	{
		FName Found(*Names[Index++ & 4095], FNAME_Find);
		benchmark::DoNotOptimize(Found);
	}
}
BENCHMARK(BM_FNameFindExisting);

// The same lookups in a std::unordered_map keyed by std::string, for scale.
static void BM_StdStringMapFind(benchmark::State& State)
{
	const TArray<FString> Names = CoreBenchmarks::MakeNames(4096);
	std::unordered_map<std::string, int32> Map;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		Map.emplace(std::string(*Names[Index]), Index);
	}
	int32 Index = 0;
	for (auto _ : State)
	{
		auto It = Map.find(std::string(*Names[Index++ & 4095]));
		benchmark::DoNotOptimize(It);
	}
}
BENCHMARK(BM_StdStringMapFind);

// Comparing two names: an index compare.
static void BM_FNameCompare(benchmark::State& State)
{
	const FName A(TEXT("Weapon_Rifle")), B(TEXT("weapon_rifle"));
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(A == B);
	}
}
BENCHMARK(BM_FNameCompare);

// Names as map keys, the common use in game code.
static void BM_FNameMapFind(benchmark::State& State)
{
	const TArray<FString> Names = CoreBenchmarks::MakeNames(4096);
	TMap<FName, int32> Map;
	TArray<FName> Keys;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		Keys.Add(FName(*Names[Index]));
		Map.Add(Keys.Last(), Index);
	}
	int32 Index = 0;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Map.Find(Keys[Index++ & 4095]));
	}
}
BENCHMARK(BM_FNameMapFind);

BENCHMARK_MAIN();
