// Core hot paths: name lookups against a plain case-folding hash map.
#include "BenchmarkRatio.h"
#include "CoreMinimal.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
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

// A case-folding map of the same names that allocates nothing per lookup: the plain hash-map
// cost that name lookup by text is measured against. It hashes and compares with the engine's own
// case-insensitive helpers, so only the table machinery differs.
struct FFoldedHash
{
	using is_transparent = void;
	SIZE_T operator()(std::string_view Text) const { return SIZE_T(FCString::StrihashBytes(Text.data(), Text.size())); }
};

struct FFoldedEqual
{
	using is_transparent = void;
	bool operator()(std::string_view A, std::string_view B) const
	{
		return A.size() == B.size() && FCString::StrnieqBytes(A.data(), B.data(), A.size());
	}
};

using FFoldedMap = std::unordered_map<std::string, int32, FFoldedHash, FFoldedEqual>;

FFoldedMap MakeFoldedMap(const TArray<FString>& Names)
{
	FFoldedMap Map;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		Map.emplace(std::string(Names[Index].View()), Index);
	}
	return Map;
}
}

// The same lookups in the case-folding map, for scale: each starts from the C string, as the name
// lookup does.
static void BM_FoldedMapFind(benchmark::State& State)
{
	const TArray<FString> Names = CoreBenchmarks::MakeNames(4096);
	const CoreBenchmarks::FFoldedMap Map = CoreBenchmarks::MakeFoldedMap(Names);
	int32 Index = 0;
	for (auto _ : State)
	{
		auto It = Map.find(std::string_view(*Names[Index++ & 4095]));
		benchmark::DoNotOptimize(It);
	}
}
BENCHMARK(BM_FoldedMapFind);

// Name lookup of existing names over the case-folding map lookup of the same names, interleaved:
// each side looks up all 4096 names, in a differently-cased spelling half of the time.
static void BM_FNameFindExistingOverFoldedMap(benchmark::State& State)
{
	const TArray<FString> Names = CoreBenchmarks::MakeNames(4096);
	TArray<FString> Lookups;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		FName Added(*Names[Index]);
		Lookups.Add(Index % 2 ? Names[Index].ToUpper() : Names[Index]);
	}
	const CoreBenchmarks::FFoldedMap Map = CoreBenchmarks::MakeFoldedMap(Names);
	int64 MapFound = 0;
	int64 NamesFound = 0;
	BenchmarkRatio::MeasureInterleaved(State,
		"FoldedMap", [&]() {
			for (const FString& Lookup : Lookups)
			{
				const auto It = Map.find(std::string_view(*Lookup));
				MapFound += It != Map.end();
				benchmark::DoNotOptimize(It);
			}
		},
		"FName", [&]() {
			for (const FString& Lookup : Lookups)
			{
				const FName Found(*Lookup, FNAME_Find);
				NamesFound += !Found.IsNone();
				benchmark::DoNotOptimize(Found);
			}
		},
		int64(Lookups.Num()));
	if (MapFound != NamesFound || MapFound != State.iterations() * int64(Lookups.Num()))
	{
		State.SkipWithError("a name was not found");
	}
}
BENCHMARK(BM_FNameFindExistingOverFoldedMap);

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
